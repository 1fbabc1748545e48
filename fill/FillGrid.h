#pragma once
// The grid as the fill sees it: its entries ("slots") and the squares they run through,
// each square with the letter it holds or none. Found once from the record through the
// entry rules; the search then works on square letters alone.
#include <array>
#include <string>
#include <vector>

#include "model/EntryRules.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

inline constexpr int OpenSquare = -1;     // no letter yet: the fill's to choose
inline constexpr int ForeignSquare = -2;  // holds what no word has (a digit, say)

// A square's letter, 0 for A: from the record's code, OpenSquare or ForeignSquare.
int SquareLetter(std::uint8_t code);

struct FillSquare {
    int Col = 0;
    int Row = 0;
    std::array<int, 2> Slots{-1, -1};  // across slot, down slot; -1 where none
    std::array<int, 2> Positions{0, 0};  // the square's place in each of them
};

// An entry with the fill's indices of its squares.
struct FillSlot {
    Entry Where;
    std::vector<int> Squares;  // in reading order, Where.Length of them
    int Length() const { return static_cast<int>(Squares.size()); }
};

// Squares whose answer is more than one letter, each with its letters: given, in place,
// in every entry through them.
using RebusAnswers = std::vector<std::pair<Square, std::string>>;
RebusAnswers RebusAnswersOf(const PuzzleExtras& e);

class FillGrid {
public:
    // A rebus square stands in each of its entries as squares of its own, one a letter,
    // all given, crossing nothing.
    explicit FillGrid(const PuzzleRecord& p, const RebusAnswers& rebuses = {});

    const std::vector<FillSlot>& Slots() const { return slots_; }
    const std::vector<FillSquare>& Squares() const { return squares_; }
    // Every square's letter as the record holds it.
    const std::vector<int>& Givens() const { return givens_; }
    // The slot crossing `slot` at `position`, with its own position there; -1 where none.
    std::pair<int, int> Crossing(int slot, int position) const;
    // The slot running `dir` through the square, or -1.
    int SlotAt(int col, int row, Dir dir) const;
    // "12 across", as a message names the entry.
    std::string Name(int slot) const;

    // The slot's letters under `letters` (one per square), '.' where open, '?' where foreign.
    std::string Pattern(int slot, const std::vector<int>& letters) const;

private:
    int SquareAt(const PuzzleRecord& p, int col, int row);
    void AddRebusSquares(FillSlot& slot, int slotNo, Square s, const std::string& letters);

    std::vector<FillSlot> slots_;
    std::vector<FillSquare> squares_;
    std::vector<int> givens_;
    std::array<std::array<int, GridMax>, GridMax> squareIndex_{};  // [col - 1][row - 1], -1 for none
    // The slots through each rebus square, across and down, which stands for no one square.
    std::array<std::array<std::array<int, 2>, GridMax>, GridMax> rebusSlots_{};
};

}  // namespace plenk
