#pragma once
// Crosswords from elsewhere (.puz and .ipuz files) are solved and built as the program's own
// puzzles: the chosen file becomes a .plz beside it, which then opens like any puzzle and
// keeps the solver's letters from then on.
#include <string>

#include "app/PuzzleFiles.h"

namespace plenk {

// The .plz that stands for a .puz or .ipuz file: the one made from it before, else the first
// name of "sunday.plz", "sunday-1.plz", "sunday-2.plz" ... that no file has yet, each found
// in any case. A .plz of the name that was not made from the file, a constructor's own
// puzzle, is never taken for it.
std::string PlzFor(const std::string& crosswordPath);

// When DialogPath names a .puz or .ipuz file: makes the .plz for it (the author added to
// the folder's bylines file) and puts that into DialogPath instead. A .plz made from it
// before holds the solver's letters, so the user is asked before it is replaced; No opens
// it as it is. False, with the reason said, when the command ends here: the file is
// refused or missing, the folder cannot be written, the .plz is open in another instance
// of the program (`current` is this one's hold), or the user cancelled. Any other path is
// left for the usual checks.
bool ConvertChosenCrossword(PuzzlePaths& paths, const PuzzleFileHold& current);

}  // namespace plenk
