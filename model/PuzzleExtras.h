#pragma once
// What today's crosswords hold beyond the classic record: circled and shaded squares,
// answers of more than one letter (rebus squares) and the solver's entries in them, null
// squares that give a grid its shape, every clue's whole text, the title, author,
// copyright and notes, and the solver's time and pencil marks. A .plz keeps them in a
// trailer after the record; a puzzle without any has none.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/PuzzleRecord.h"

namespace plenk {

struct SquareExtras {
    bool Circled = false;
    std::optional<std::uint32_t> Shade;  // 0xRRGGBB behind the letter
    bool Null = false;                   // no square at all: a hole in the grid's shape
    bool Pencil = false;                 // the solver's letter is pencilled in
    std::string Rebus;       // the whole answer in UTF-8 when it is more than one letter; the
                             // record's answer is its first letter
    std::string RebusGuess;  // the solver's entry of more than one letter, as Rebus
    bool Empty() const { return !Circled && !Shade && !Null && !Pencil && Rebus.empty() && RebusGuess.empty(); }
    bool operator==(const SquareExtras&) const = default;
};

// The letter the record keeps for an answer or entry of more than one letter: its first.
std::uint8_t RecordLetterOf(const std::string& utf8);
// More than one character: a rebus square's answer or entry.
bool IsRebusText(const std::string& utf8);

struct PuzzleExtras;
// A slot's whole clue in UTF-8: the extras' where they hold one, the record's otherwise.
std::string WholeClue(const PuzzleRecord& p, const PuzzleExtras& e, int slot);
// Nothing beyond the record, for a record that has no document.
const PuzzleExtras& NoExtras();

// A section of a tag this program does not know, kept as it came for the next program.
struct KeptSection {
    std::array<char, 4> Tag{};
    std::vector<std::uint8_t> Bytes;
    bool operator==(const KeptSection&) const = default;
};

struct PuzzleExtras {
    SquareExtras Squares[GridMax][GridMax];  // [x - 1][y - 1], as the record's arrays
    // Each slot's whole clue in UTF-8 when the record's 60 Windows ANSI characters cannot
    // hold it; empty where the record's clue is the whole of it.
    std::string Clues[ClueSlotCount];
    std::string Title, Author, Copyright, Notes;  // UTF-8
    // The name of the .puz or .ipuz file the puzzle was converted from; empty for a puzzle
    // of the program's own. Opening that file again finds its conversion by it.
    std::string MadeFrom;
    std::uint32_t SolvingSeconds = 0;
    std::vector<KeptSection> Kept;

    SquareExtras& At(Square s) { return Squares[s.x - 1][s.y - 1]; }
    const SquareExtras& At(Square s) const { return Squares[s.x - 1][s.y - 1]; }
    std::string& Clue(int slot) { return Clues[slot - 1]; }
    const std::string& Clue(int slot) const { return Clues[slot - 1]; }
    // Nothing beyond the classic record: such a puzzle is written without a trailer.
    bool Empty() const;
    bool operator==(const PuzzleExtras&) const = default;
};

}  // namespace plenk
