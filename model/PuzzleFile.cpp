#include "model/PuzzleFile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "model/WholeFile.h"

namespace plenk {

namespace {

// Writes all of `bytes` at offset 0 of an open file.
bool WriteAll(int fd, const RecordBytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadPuzzleFile(const std::string& path, PuzzleRecord& record) {
    const int fd = OpenRegularFile(path, O_RDWR);
    if (fd < 0) return false;
    std::vector<std::uint8_t> bytes(RecordSize, 0);
    std::size_t done = 0;
    bool failed = false;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) failed = true;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed) return false;
    PuzzleRecord loaded;
    Deserialize(bytes, loaded);
    if (loaded.Size < 1 || loaded.Size > GridMax) return false;
    record = loaded;
    return true;
}

bool WritePuzzleFile(const std::string& path, const PuzzleRecord& record) {
    const int fd = OpenRegularFile(path, O_RDWR);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, Serialize(record));
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

bool CreatePuzzleFile(const std::string& path, const PuzzleRecord& record) {
    const RecordBytes bytes = Serialize(record);
    return WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (FileExists(to)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace plenk
