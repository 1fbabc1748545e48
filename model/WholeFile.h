#pragma once
// Files read and written whole. A write never leaves a file emptied or cut short, whatever
// happens on the way, and is on the disk when it says it is done; a read opens nothing but
// a regular file, since a FIFO or a device that happens to bear the expected name would
// block or never end, and reads nothing larger than a file of its kind can be.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenk {

// What became of a file operation: done, or why not, for the user: the system's own words
// ("No space left on device") or what the path names instead of a file ("it is a folder").
struct FileOutcome {
    std::string Problem;  // empty when done
    explicit operator bool() const { return Problem.empty(); }
};

// Creates or replaces the file at `path` with `bytes`. They go to a temporary file in the
// same folder, which is synced to the disk and then renamed over the old file, and the
// folder is synced after the rename, so that the old file stays as it was until the new
// one is complete and the new one survives a power cut once this returns. A replaced file
// keeps its permissions. Fails, leaving everything as it was, when any step fails or when
// `path` names something other than a regular file (or a link to one) or a file the user
// may not write.
FileOutcome WriteWholeFile(const std::string& path, std::string_view bytes);

struct FileContent {
    std::optional<std::string> Bytes;  // nothing when the file was not read
    std::string Problem;               // why not
};

// The content of the regular file at `path`, when it is at most `limit` bytes long; a
// larger one is refused without a byte read.
FileContent ReadWholeFile(const std::string& path, std::uint64_t limit);

// A regular file opened, or why not.
struct OpenedFile {
    int Fd = -1;             // the caller closes it
    std::uint64_t Size = 0;  // as it was when opened
    std::string Problem;
};

// open(2) with `flags`, for a regular file (or a link to one) of at most `limit` bytes only.
OpenedFile OpenRegularFile(const std::string& path, int flags, std::uint64_t limit);

bool IsRegularFile(const std::string& path);

// Syncs the folder that holds `path`, so that a file renamed or made in it survives a power
// cut. A folder this user may not open for reading, or one whose file system keeps no such
// order, is passed over.
FileOutcome SyncFolderOf(const std::string& path);

// The system's words for an errno value.
std::string SystemWords(int error);

}  // namespace plenk
