#pragma once
// The files a folder of puzzles holds beside them.
#include <cstdint>

namespace plenk {

// The bylines file: a line for each puzzle, its name in upper case, a blank and its author,
// in Windows ANSI. Its name on disk is found without regard to case.
inline constexpr const char* BylinesFileName = "plenk.bys";
// No bylines file is larger: a line of a few dozen bytes for each puzzle of its folder.
inline constexpr std::uint64_t MaxBylinesBytes = 4 * 1024 * 1024;

}  // namespace plenk
