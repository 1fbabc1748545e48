#pragma once
// The solver's view's cursor: which entry it is in, and putting it on any square of an
// entry, the entry's clue current.
#include <optional>
#include <string>
#include <vector>

#include "grid/GridGeometry.h"
#include "grid/GridHost.h"
#include "model/EntryRules.h"
#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

// The entries the solver can type into, those whose first square refers to a clue slot,
// in walk order: rows top to bottom, columns left to right, across before down at each
// square.
std::vector<Entry> SolverEntries(const PuzzleRecord& p);
// The entry through a white square in `dir`, if it is one the solver can type into.
std::optional<Entry> EntryThrough(const PuzzleRecord& p, Square s, Dir dir);
// "12 Across: ", as the Clue window leads the clue with it.
std::string EntryLabel(const Entry& e);

// The square and the entry the cursor is in, in the highlight direction.
std::optional<Square> CursorSquare(const PuzzleRecord& p, const RunState& state);
std::optional<Entry> CursorEntry(const PuzzleRecord& p, const RunState& state);
// The clue slot of the cursor's entry, which the clue list follows: found without
// numbering the grid.
std::optional<int> CursorSlot(const PuzzleRecord& p, const RunState& state);
// The clue slot of the entry crossing the cursor's square, if it has one.
std::optional<int> CrossingSlot(const PuzzleRecord& p, const RunState& state);
// What the Clue window shows: the current clue, led by its entry's label while the cursor
// is in an entry.
std::string SolverClueText(const PuzzleRecord& p, const RunState& state);

// The cursor onto square `s` of `entry`: the old run plain, the new one highlighted (the
// whole entry, `s` in the cursor's colour), the entry's clue current; the direction
// becomes the entry's.
void PlaceSolverCursor(GridHost& host, Square s, const Entry& entry);

}  // namespace plenk
