#pragma once
// Moving the record between memory and a puzzle file, and setting a puzzle file aside.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "model/WholeFile.h"

namespace plenk {

// No puzzle file is larger: the record, and what may follow it. A larger file is refused
// unread.
inline constexpr std::uint64_t MaxPuzzleFileBytes = 1024 * 1024;

// The first RecordSize bytes of an open file, a shorter file's rest as zeros; false with
// errno set when a read fails.
bool ReadRecordBytes(int fd, RecordBytes& bytes);
// The bytes after the record in an open file of at most MaxPuzzleFileBytes; false with
// errno set when a read fails.
bool ReadBytesAfterRecord(int fd, std::vector<std::uint8_t>& bytes);
// Writes the record at offset 0 and the trailer of its extras after it, then syncs the
// file to the disk; false with errno set when that fails. A trailer this program wrote is
// replaced, or cut away when the extras are empty; bytes after the record that are not
// this program's, or a trailer of a later version, are left as they are unless there are
// extras to write in their place.
bool WritePuzzleBytes(int fd, const PuzzleRecord& record, const PuzzleExtras& extras);
// The record in the bytes, when its Size lies in 1..23.
bool RecordFromBytes(const RecordBytes& bytes, PuzzleRecord& record);

// A puzzle file's whole content: the record, and what its trailer holds beyond it.
struct PuzzleContent {
    PuzzleRecord Record;
    PuzzleExtras Extras;
    std::vector<std::string> Notes;  // what of the trailer could not be taken (ReadTrailer)
};
// The record and the trailer in bytes read after it.
PuzzleContent ContentOf(const PuzzleRecord& record, const std::vector<std::uint8_t>& afterRecord);
// The file's bytes, record and trailer, as a new file holds them.
std::vector<std::uint8_t> PuzzleFileBytes(const PuzzleRecord& record, const PuzzleExtras& extras);

// Reads the first RecordSize bytes of an existing regular file of at most
// MaxPuzzleFileBytes, opened for reading only; a shorter file fills the rest with zeros.
// Fails, leaving `record` as it was, when the file cannot be read or its Size lies outside
// 1..23.
bool ReadPuzzleFile(const std::string& path, PuzzleRecord& record);
// The record and the trailer of an existing regular file, as ReadPuzzleFile takes them.
std::optional<PuzzleContent> ReadPuzzleContent(const std::string& path);
// Writes the record and its extras into an existing regular file, in place (as
// WritePuzzleBytes), and syncs them to the disk before it returns.
FileOutcome WritePuzzleFile(const std::string& path, const PuzzleRecord& record, const PuzzleExtras& extras);
// Creates the file, or replaces an existing one, holding the record and the trailer of
// its extras; a failure leaves an existing file as it was (see WriteWholeFile).
FileOutcome CreatePuzzleFile(const std::string& path, const PuzzleRecord& record,
                             const PuzzleExtras& extras = NoExtras());
bool FileExists(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);  // fails if `to` exists

}  // namespace plenk
