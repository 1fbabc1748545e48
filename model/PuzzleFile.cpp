/*
 * Reads and writes a puzzle file: the record at offset 0, in RecordSize bytes, then an optional
 * trailer with the extras. Reading takes the raw bytes first, decodes and checks the record, and
 * only then reads the trailer against it. Writing goes over an existing file in place and cuts it
 * to its new length, while a new file is built in memory and handed over whole. The functions that
 * take a descriptor leave it open; those that take a path close what they opened.
 */
#include "model/PuzzleFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/PlzTrailer.h"

namespace plenk {

namespace {

// Loops because pread may return fewer bytes than asked or be interrupted by a signal. The end of
// the file is no failure: the result is true and done falls short of count, so callers that care
// must look at done.
bool ReadAt(int fd, std::uint8_t* into, std::size_t count, off_t offset, std::size_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, into + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAt(int fd, const std::uint8_t* from, std::size_t count, off_t offset) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd, from + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A write of no bytes sets no errno, so one is given here for the caller to put into
            // words.
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Whether the bytes after the record are a trailer this program may replace or cut away.
bool TrailerIsOwn(int fd) {
    std::array<std::uint8_t, TrailerHeadSize> head{};
    std::size_t read = 0;
    // Only the bytes really read are judged, as the file may end inside the head. A failed read
    // counts as not own, which leaves the bytes in place.
    return ReadAt(fd, head.data(), head.size(), RecordSize, read) &&
           IsOwnTrailer(std::span<const std::uint8_t>(head.data(), read));
}

}  // namespace

bool ReadRecordBytes(int fd, RecordBytes& bytes) {
    // A file shorter than the record still succeeds, with zeros for the part it lacks.
    bytes.fill(0);
    std::size_t done = 0;
    return ReadAt(fd, bytes.data(), bytes.size(), 0, done);
}

bool ReadBytesAfterRecord(int fd, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    // Nothing follows the record: an empty result, not a failure.
    if (st.st_size <= RecordSize) return true;
    const auto size = std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), MaxPuzzleFileBytes) - RecordSize;
    bytes.resize(size);
    std::size_t done = 0;
    if (!ReadAt(fd, bytes.data(), bytes.size(), RecordSize, done)) return false;
    bytes.resize(done);  // the file was cut short meanwhile
    return true;
}

// Writes the record, then the trailer, then cuts the file, and reports success only once fsync has
// put it on the disk. On failure errno is still that of the call that failed, which
// WritePuzzleFile relies on.
bool WritePuzzleBytes(int fd, const PuzzleRecord& record, const PuzzleExtras& extras) {
    const RecordBytes bytes = Serialize(record);
    const std::vector<std::uint8_t> trailer = WriteTrailer(record, extras);
    if (!WriteAt(fd, bytes.data(), bytes.size(), 0)) return false;
    if (!trailer.empty()) {
        if (!WriteAt(fd, trailer.data(), trailer.size(), RecordSize)) return false;
        // A longer trailer from before would otherwise leave its tail behind the new one.
        if (::ftruncate(fd, static_cast<off_t>(RecordSize + trailer.size())) != 0) return false;
    } else if (TrailerIsOwn(fd) && ::ftruncate(fd, RecordSize) != 0) {
        return false;
    }
    return ::fsync(fd) == 0;
}

PuzzleContent ContentOf(const PuzzleRecord& record, const std::vector<std::uint8_t>& afterRecord) {
    TrailerRead read = ReadTrailer(record, afterRecord);
    return {record, std::move(read.Extras), std::move(read.Notes)};
}

std::vector<std::uint8_t> PuzzleFileBytes(const PuzzleRecord& record, const PuzzleExtras& extras) {
    const RecordBytes bytes = Serialize(record);
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    const std::vector<std::uint8_t> trailer = WriteTrailer(record, extras);
    file.insert(file.end(), trailer.begin(), trailer.end());
    return file;
}

bool RecordFromBytes(const RecordBytes& bytes, PuzzleRecord& record) {
    // Decoded into a local, so the caller's record stays as it was when the size is outside 1 to
    // GridMax, the range the square arrays are made for.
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

std::optional<PuzzleContent> ReadPuzzleContent(const std::string& path) {
    const OpenedFile file = OpenRegularFile(path, O_RDONLY, MaxPuzzleFileBytes);
    if (file.Fd < 0) return std::nullopt;
    RecordBytes bytes;
    std::vector<std::uint8_t> after;
    PuzzleRecord record;
    const bool read = ReadRecordBytes(file.Fd, bytes) && ReadBytesAfterRecord(file.Fd, after);
    ::close(file.Fd);
    // The trailer is read only against a record that passed its size check.
    if (!read || !RecordFromBytes(bytes, record)) return std::nullopt;
    return ContentOf(record, after);
}

FileOutcome WritePuzzleFile(const std::string& path, const PuzzleRecord& record, const PuzzleExtras& extras) {
    // However large the file has grown meanwhile: its trailer is cut to the one written.
    const OpenedFile file = OpenRegularFile(path, O_RDWR, UINT64_MAX);
    if (file.Fd < 0) return {file.Problem};
    FileOutcome outcome;
    // errno is read at once, before close can overwrite it.
    if (!WritePuzzleBytes(file.Fd, record, extras)) outcome.Problem = SystemWords(errno);
    // Closing can report a late write error; it counts only when no earlier problem stands, so the
    // first cause is the one told.
    if (::close(file.Fd) != 0 && outcome) outcome.Problem = SystemWords(errno);
    return outcome;
}

FileOutcome CreatePuzzleFile(const std::string& path, const PuzzleRecord& record, const PuzzleExtras& extras) {
    const std::vector<std::uint8_t> bytes = PuzzleFileBytes(record, extras);
    return WriteWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Anything at the path counts, a folder too; a link is followed to its target.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // The check comes first because rename would silently replace a file already at the new name.
    if (FileExists(to) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);  // the new name on the disk before anything is written under it
    return true;
}

}  // namespace plenk
