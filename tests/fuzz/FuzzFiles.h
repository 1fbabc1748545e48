#pragma once
// What the fuzz targets share: a private folder for the files some readers need, and a
// check that stops the run with a message when a round trip fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace plenk::fuzz {

inline void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "round trip failed: %s\n", what);
    std::abort();
}

// A folder of this process's own, made once, reused by every input, and taken away with
// what is in it when the run ends (libFuzzer ends a run that found nothing with exit()).
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::filesystem::path(tmp ? tmp : "/tmp") / ("plenk-fuzz." + std::to_string(getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& Folder() {
    static const ScratchFolder folder;
    return folder.Path();
}

inline std::string WriteInput(const std::string& name, std::string_view bytes) {
    const std::string path = (Folder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace plenk::fuzz
