#pragma once
// The bylines file beside the puzzles: a line for each puzzle, its name in upper case, a
// blank and its author, in Windows ANSI. The solve-time lookup takes the first line that
// starts with the puzzle's name, letters compared without regard to case.
#include <QString>
#include <string>
#include <string_view>

#include "formats/BylineLookup.h"
#include "model/WholeFile.h"

namespace plenk {

// The bylines text with a line that gives the puzzle `name` its `author`, placed where the
// lookup finds it: the text as it was when the first line the lookup takes for the name is
// its own already; else the new line goes before that first line (one for a longer name
// that starts with this one) or, when there is none, at the end. The text keeps its own
// line ends (CR LF where it has none yet).
std::string WithByline(std::string_view bylines, const QString& name, const QString& author);

// Gives the puzzle at `puzzlePath` its author in the bylines file of its folder, which is
// made when there is none, and written whole; why not, when it cannot be written.
FileOutcome AddByline(const std::string& puzzlePath, const std::string& author);

}  // namespace plenk
