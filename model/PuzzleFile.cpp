#include "model/PuzzleFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plenk {

bool ReadRecordBytes(int fd, RecordBytes& bytes) {
    bytes.fill(0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteRecordBytes(int fd, const RecordBytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

bool RecordFromBytes(const RecordBytes& bytes, PuzzleRecord& record) {
    PuzzleRecord loaded;
    Deserialize(bytes, loaded);
    if (loaded.Size < 1 || loaded.Size > GridMax) return false;
    record = loaded;
    return true;
}

bool ReadPuzzleFile(const std::string& path, PuzzleRecord& record) {
    const OpenedFile file = OpenRegularFile(path, O_RDONLY, MaxPuzzleFileBytes);
    if (file.Fd < 0) return false;
    RecordBytes bytes;
    const bool read = ReadRecordBytes(file.Fd, bytes);
    ::close(file.Fd);
    return read && RecordFromBytes(bytes, record);
}

FileOutcome WritePuzzleFile(const std::string& path, const PuzzleRecord& record) {
    // However large the file has grown meanwhile: only its first bytes are written.
    const OpenedFile file = OpenRegularFile(path, O_RDWR, UINT64_MAX);
    if (file.Fd < 0) return {file.Problem};
    FileOutcome outcome;
    if (!WriteRecordBytes(file.Fd, Serialize(record))) outcome.Problem = SystemWords(errno);
    if (::close(file.Fd) != 0 && outcome) outcome.Problem = SystemWords(errno);
    return outcome;
}

FileOutcome CreatePuzzleFile(const std::string& path, const PuzzleRecord& record) {
    const RecordBytes bytes = Serialize(record);
    return WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (FileExists(to) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);  // the new name on the disk before anything is written under it
    return true;
}

}  // namespace plenk
