#pragma once
// File names. Names on disk are found whatever their case: puzzles from old disks are
// upper case, and the program's own files (the settings, help and bylines files) may have
// come either way.
#include <cstdint>
#include <string>

#include "model/PuzzleFolder.h"

namespace plenk {

// The part of `path` after its last "/", "\" or ":" (the whole path when it has none),
// in upper case.
std::string FileNamePart(const std::string& path);

// The regular file in `directory` ("" for the current one) whose name equals `name`
// without regard to case, a file of exactly that name first; the plain join of the two
// when there is none.
std::string FindFileNoCase(const std::string& directory, const std::string& name);

}  // namespace plenk
