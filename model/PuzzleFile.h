#pragma once
// Moving the record between memory and a puzzle file, and setting a puzzle file aside.
#include <cstdint>
#include <string>

#include "model/PuzzleRecord.h"
#include "model/WholeFile.h"

namespace plenk {

// No puzzle file is larger: the record, and what may follow it. A larger file is refused
// unread.
inline constexpr std::uint64_t MaxPuzzleFileBytes = 1024 * 1024;

// The first RecordSize bytes of an open file, a shorter file's rest as zeros; false with
// errno set when a read fails.
bool ReadRecordBytes(int fd, RecordBytes& bytes);
// Writes the bytes at offset 0 and syncs them to the disk; false with errno set when that fails.
bool WriteRecordBytes(int fd, const RecordBytes& bytes);
// The record in the bytes, when its Size lies in 1..23.
bool RecordFromBytes(const RecordBytes& bytes, PuzzleRecord& record);

// Reads the first RecordSize bytes of an existing regular file of at most
// MaxPuzzleFileBytes, opened for reading only; a shorter file fills the rest with zeros.
// Fails, leaving `record` as it was, when the file cannot be read or its Size lies outside
// 1..23.
bool ReadPuzzleFile(const std::string& path, PuzzleRecord& record);
// Replaces the first RecordSize bytes of an existing regular file, in place, without
// truncating it, and syncs them to the disk before it returns.
FileOutcome WritePuzzleFile(const std::string& path, const PuzzleRecord& record);
// Creates the file, or replaces an existing one, holding just the record; a failure
// leaves an existing file as it was (see WriteWholeFile).
FileOutcome CreatePuzzleFile(const std::string& path, const PuzzleRecord& record);
bool FileExists(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);  // fails if `to` exists

}  // namespace plenk
