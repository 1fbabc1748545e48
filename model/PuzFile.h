#pragma once
// The Across Lite .puz format, which most crossword solvers open: a 52-byte header with
// checksums, the solution and the solver's board row by row, NUL-terminated strings
// (title, author, copyright, the clues in number order, notes), then extra sections.
// Every version in use is read whole into a crossword: 1.2c, 1.3 and 1.4, whose text is
// ISO-8859-1 (Windows ANSI in practice), and 2.0, whose text is UTF-8; the checksums
// checked; a locked solution unlocked; the extra sections read and written: rebus squares
// and their table (GRBS, RTBL), circles and shading (GEXT), the solver's rebus entries
// (RUSR) and the timer (LTIM).
#include <cstdint>
#include <span>
#include <vector>

#include "model/Crossword.h"

namespace plenk {

using PuzBytes = std::vector<std::uint8_t>;

// The format's running checksum over a region, starting from `seed`.
std::uint16_t PuzChecksum(std::span<const std::uint8_t> region, std::uint16_t seed);

// BadFile when the magic, the layout or a checksum of the puzzle itself fails, or when no
// key unlocks a locked solution; a damaged extra section is left out with a note. A
// diagramless puzzle is CannotHold. The clues are given the numbers of the grid's
// entries, in the file's order.
CrosswordRead ReadPuzFile(std::span<const std::uint8_t> bytes);

// What the writer does with the control characters of the text. A NUL would end its
// string early and shift every later one: it always goes as a blank.
enum class PuzControls {
    Kept,     // every other one as it is, so that a puzzle converted and read back is the same
    Blanked,  // every one a blank: a copy for solvers, whose programs show them as they can
};

// A version 1.3 file in Windows ANSI, or 2.0 in UTF-8 when some text has characters that
// Windows ANSI lacks; clues in the grid's entry order, each found by its number and
// direction (empty without one). Markup is written as plain text; a null square, which
// the format does not know, as a black one; a shade without its colour.
PuzBytes WritePuzFile(const Crossword& c, PuzControls controls = PuzControls::Kept);

}  // namespace plenk
