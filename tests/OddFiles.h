#pragma once
// Names that stand for something no reader can take as a file of its kind: a folder, a
// FIFO (a reader would wait for a writer for ever), a link to /dev/zero (which never ends)
// and a sparse file larger than any of the kind (it takes no room on the disk). Each with
// the reason a reader gives.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace plenk::test {

struct OddFile {
    std::string path;
    std::string reason;
};

// Made in `folder`, each named with `extension` ("x.ipuz" a folder); the sparse file is of
// `bytes`, more than the reader's `limit`.
inline std::vector<OddFile> MakeOddFiles(const std::filesystem::path& folder, const std::string& extension,
                                         std::uint64_t bytes, std::uint64_t limit) {
    namespace fs = std::filesystem;
    const auto path = [&](const char* stem) { return (folder / (stem + extension)).string(); };
    fs::create_directory(path("folder"));
    ::mkfifo(path("fifo").c_str(), 0600);
    fs::create_symlink("/dev/zero", path("zero"));
    std::ofstream(path("sparse")).close();
    fs::resize_file(path("sparse"), bytes);
    return {
        {path("folder"), "it is a folder"},
        {path("fifo"), "it is a FIFO"},
        {path("zero"), "it is a device"},
        {path("sparse"), "it is " + std::to_string(bytes) + " bytes, larger than such a file can be (at most " +
                             std::to_string(limit) + ")"},
    };
}

}  // namespace plenk::test
