#pragma once
// Files read and written whole. A write never leaves a file emptied or cut short, whatever
// happens on the way; a read opens nothing but a regular file, since a FIFO or a device
// that happens to bear the expected name would block or never end.
#include <optional>
#include <string>
#include <string_view>

namespace plenk {

// Creates or replaces the file at `path` with `bytes`. They go to a temporary file in the
// same folder, which is flushed to the disk and then renamed over the old file, so that
// the old file stays as it was until the new one is complete. A replaced file keeps its
// permissions. Fails, leaving everything as it was, when any step fails or when `path`
// names something other than a regular file (or a link to one) or a file the user may
// not write.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// The content of the regular file at `path`; nothing when there is none or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// open(2) with `flags`, for a regular file (or a link to one) only; -1 for anything else.
int OpenRegularFile(const std::string& path, int flags);

bool IsRegularFile(const std::string& path);

}  // namespace plenk
