#pragma once
// The files a folder of puzzles holds beside them.
namespace plenk {

// The bylines file: a line for each puzzle, its name in upper case, a blank and its author,
// in Windows ANSI. Its name on disk is found without regard to case.
inline constexpr const char* BylinesFileName = "plenk.bys";

}  // namespace plenk
