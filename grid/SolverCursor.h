#pragma once
// The solver's view's cursor: which entry it is in, and putting it on any square of an
// entry, with the clue list and the Clue window following it.
#include <optional>
#include <string>
#include <vector>

#include "grid/GridGeometry.h"
#include "model/PuzzleRecord.h"

namespace plenk {

class TClueWindow;
class TSolvePanel;

// The solve-mode windows that show where the cursor is; either may be missing.
struct SolveWindows {
    TSolvePanel* panel = nullptr;
    TClueWindow* clue = nullptr;
};

// An entry the solver can type into: one whose first square refers to a clue slot.
struct SolverEntry {
    Square first;
    Dir dir = Dir::Across;
    int slot = 0;
    int number = 0;  // the printed number of its first square
    bool operator==(const SolverEntry&) const = default;
};

// Every such entry in walk order: rows top to bottom, columns left to right, across
// before down at each square.
std::vector<SolverEntry> SolverEntries(const PuzzleRecord& p);
// The entry through a white square in `dir`, if it is one the solver can type into.
std::optional<SolverEntry> EntryThrough(const PuzzleRecord& p, Square s, Dir dir);
// The squares of an entry, first to last.
std::vector<Square> EntrySquares(const PuzzleRecord& p, const SolverEntry& e);
// "12 Across: ", as the Clue window leads the clue with it.
std::string EntryLabel(const SolverEntry& e);

// The square and the entry the cursor is in, in the highlight direction.
std::optional<Square> CursorSquare();
std::optional<SolverEntry> CursorEntry();
// What the Clue window shows: the current clue, led by its entry's label while the cursor
// is in an entry.
std::string SolverClueText();

// The cursor onto square `s` of `entry`: the old run plain, the new one highlighted from
// `s` to the entry's end, the entry's clue current; the direction becomes the entry's.
void PlaceSolverCursor(Square s, const SolverEntry& entry, const SolveWindows& windows);
// The clue list selects the cursor's entry and scrolls it into view (or selects nothing
// without a cursor), and the Clue window redraws.
void FollowCursor(const SolveWindows& windows);

}  // namespace plenk
