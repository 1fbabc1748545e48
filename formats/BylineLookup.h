#pragma once
// Reading the bylines file beside the puzzles (model/PuzzleFolder.h): a line for each
// puzzle, its name in upper case, a blank and its author, in Windows ANSI. The solve-time
// lookup takes the first line that starts with the puzzle's name, letters compared without
// regard to case; only the first 79 characters of a line are read.
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plenk {

// How a line stands to a puzzle's name. The lookup takes a line that starts with the name
// whatever follows; the line is the name's own when a blank or the line's end follows the
// name.
enum class BylineMatch { None, Start, Own };
BylineMatch MatchByline(const QString& line, const QString& name);

// The lines of a bylines file as the lookup reads them: without their line ends, each cut
// to its first 79 characters.
std::vector<QString> BylineLines(std::string_view bylines);

// The author that the bylines file in the puzzle's folder gives it on a line of its own
// name, whole; nothing without one.
std::optional<std::string> BylineAuthor(const std::string& puzzlePath);

}  // namespace plenk
