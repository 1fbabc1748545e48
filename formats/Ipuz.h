#pragma once
// The open JSON crossword format .ipuz, kind http://ipuz.org/crossword#1 (and the kinds
// built on it), read and written through Qt's JSON classes: dimensions, the puzzle grid
// (blocks, numbers, null squares, circles and shading with its colour), the solution and
// the solver's saved letters, several letters in a square included, the Across and Down
// clues in every form the format allows, title, author, copyright and notes. Text stays in
// the format's markup until the record needs it.
#include <cstdint>
#include <span>
#include <string>

#include "model/Crossword.h"

namespace plenk {

// BadFile when the bytes are not JSON, not a crossword, or their grid does not match their
// dimensions; CannotHold for a crossword whose entries run by rules of their own, a
// diagramless one or a barred grid. Clues given without a number take the numbers of
// their direction's entries in order.
CrosswordRead ReadIpuz(std::span<const std::uint8_t> bytes);

// UTF-8 JSON, every entry's clue in the [number, "clue"] form; plain text is escaped so
// that a reader of markup shows it as it is. "saved" only when the solver has letters.
std::string WriteIpuz(const Crossword& c);

}  // namespace plenk
