#include "grid/SolverClueList.h"

#include "grid/ClueListBox.h"
#include "grid/SolverCursor.h"

namespace plenk {

namespace {

void AddSection(TClueListBox& list, const std::vector<Entry>& entries, Dir dir, const PuzzleRecord& p,
                const PuzzleExtras& extras) {
    list.AddHeading(dir == Dir::Across ? "ACROSS" : "DOWN");
    for (const Entry& e : entries)
        if (e.Direction == dir) list.AddClue(e.Slot, WholeClue(p, extras, e.Slot), std::to_string(e.Number) + "  ");
}

}  // namespace

void FillSolverClueList(TClueListBox& across, TClueListBox* down, const PuzzleRecord& p, const PuzzleExtras& extras) {
    const std::vector<Entry> entries = SolverEntries(p);  // walk order is number order
    AddSection(across, entries, Dir::Across, p, extras);
    AddSection(down ? *down : across, entries, Dir::Down, p, extras);
    across.WrapItems();
    if (down) down->WrapItems();
}

}  // namespace plenk
