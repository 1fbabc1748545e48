#pragma once
// Every .puz file in use, read whole into a crossword: versions 1.2c, 1.3 and 1.4, whose text
// is ISO-8859-1 (Windows ANSI in practice), and 2.0, whose text is UTF-8; the checksums
// checked; the extra sections after the notes read (rebus squares and their table, circles,
// the solver's rebus entries, the timer), so that what the program cannot hold can be named.
#include <span>

#include "model/Crossword.h"
#include "model/PuzExport.h"

namespace plenk {

// BadFile when the magic, the layout or a checksum of the puzzle itself fails; a damaged
// extra section is left out with a note. A scrambled solution is CannotHold ("locked
// puzzle"). The clues are given the numbers of the grid's entries, in the file's order.
CrosswordRead ReadPuzFile(std::span<const std::uint8_t> bytes);

// A version 1.3 file in Windows ANSI; clues in the grid's entry order, each found by its
// number and direction (empty without one). Markup is written as plain text.
PuzBytes WritePuzFile(const Crossword& c);

}  // namespace plenk
