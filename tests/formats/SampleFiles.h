#pragma once
// The sample puzzles compiled into the build, and a folder of the test's own to write in.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace plenk::test {

inline std::vector<std::filesystem::path> SamplePuzzles() {
    std::vector<std::filesystem::path> samples;
    for (const auto& entry : std::filesystem::directory_iterator(PLENK_SAMPLES_DIR))
        if (entry.path().extension() == ".plz") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    return samples;
}

// A fresh, empty folder under the test's working folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::current_path() / (name + "." + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& file) const { return (path_ / file).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace plenk::test
