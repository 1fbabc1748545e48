#pragma once
// The file set setup installs, and the files it reads and writes while copying it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace plenk {

// Copied in this order: the program files, then the bylines and the puzzles.
inline constexpr std::array<std::string_view, 15> InstallFiles = {
    "plenkapp",    "plenkapp.hlp", "plenkapp.ini", "libbwcc.so",   "plenkconv",    "plenkapp.wds",
    "plenk.bys",   "meadow.plz",
    "lantern.plz", "granite.plz",  "pebble_4.plz", "oak_elm.plz",  "tangible.plz", "the_kiln.plz", "marble2.plz",
};
inline constexpr std::size_t ProgramFileCount = 6;

// Puzzles and bylines go to the puzzles directory, the rest to the installation directory.
bool GoesToPuzzles(std::string_view name);

// One open file of the copy, closed when it goes.
class SetupFile {
public:
    // A regular file, by its bare name in the current directory.
    static SetupFile OpenSource(const std::string& name);
    // Created with the source's permission bits, replacing any file of that name.
    static SetupFile CreateDestination(const std::string& path, mode_t permissions);

    SetupFile(SetupFile&& other) noexcept;
    SetupFile& operator=(SetupFile&& other) noexcept;
    ~SetupFile();

    bool IsOpen() const { return fd_ >= 0; }
    std::int64_t Size() const;
    mode_t Permissions() const;
    // The bytes read or written, -1 on failure.
    long Read(char* buffer, std::size_t size);
    long Write(const char* buffer, std::size_t size);

private:
    explicit SetupFile(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace plenk
