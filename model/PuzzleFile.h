#pragma once
// Moving the record between memory and a puzzle file. A file is opened for each access
// and closed right after; it is never held open.
#include <string>

#include "model/PuzzleRecord.h"

namespace plenk {

// Reads the first RecordSize bytes of an existing regular file that can be opened for
// reading and writing; a shorter file fills the rest with zeros. Fails, leaving `record`
// as it was, when the file cannot be opened or its Size lies outside 1..23.
bool ReadPuzzleFile(const std::string& path, PuzzleRecord& record);
// Replaces the first RecordSize bytes of an existing regular file, in place, without
// truncating it.
bool WritePuzzleFile(const std::string& path, const PuzzleRecord& record);
// Creates the file, or replaces an existing one, holding just the record; a failure
// leaves an existing file as it was (see WriteWholeFile).
bool CreatePuzzleFile(const std::string& path, const PuzzleRecord& record);
bool FileExists(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);  // fails if `to` exists

}  // namespace plenk
