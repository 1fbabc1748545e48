#pragma once
// The Across Lite .puz format, which most crossword solvers open: a 52-byte header with
// checksums, the solution and the solver's board row by row, then NUL-terminated strings
// (title, author, copyright, the clues in number order, notes) in Windows ANSI, which the
// record's clues are in already.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/EntryRules.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// The contents of a .puz file, as written and as read back.
struct PuzPuzzle {
    int Width = 0;
    int Height = 0;
    std::string Solution;  // row by row from the top; '.' a black square
    std::string Board;     // the solver's letters; '-' an empty square
    std::string Title;
    std::string Author;
    std::string Copyright;
    std::vector<std::string> Clues;  // by number, across before down at one number
    std::string Notes;
    bool operator==(const PuzPuzzle&) const = default;
};

using PuzBytes = std::vector<std::uint8_t>;

// The format's running checksum over a region, starting from `seed`.
std::uint16_t PuzChecksum(std::span<const std::uint8_t> region, std::uint16_t seed);

// True when every white square of the grid holds a letter A-Z: a solver needs a solution.
bool IsReadyForPuz(const PuzzleRecord& p);
// The clue an entry carries: the slot its first square refers to; empty without one.
std::string ClueOfEntry(const PuzzleRecord& p, const Entry& e);
// The grid as a solver receives it: a blank board, the clues in walk order (which is
// number order, across first). Title and author are Windows ANSI text. Control
// characters in any of them become blanks.
PuzPuzzle PuzFromRecord(const PuzzleRecord& p, const std::string& title, const std::string& author);

// The format ends each string with a NUL: one inside a string is written as a blank.
PuzBytes WritePuz(const PuzPuzzle& puzzle);
// Nothing when the bytes are not a .puz file whose magic and checksums all hold.
std::optional<PuzPuzzle> ReadPuz(std::span<const std::uint8_t> bytes);

}  // namespace plenk
