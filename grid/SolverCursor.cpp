#include "grid/SolverCursor.h"

#include "grid/GridPainter.h"
#include "grid/RebusEntry.h"

namespace plenk {

namespace {

// The slot of the entry through a white square: following the cursor needs no numbering
// of the whole grid.
std::optional<int> SlotThrough(const PuzzleRecord& p, Square s, Dir dir) {
    if (!p.IsWhite(s)) return std::nullopt;
    const Square first = FirstOfRun(p, s, dir);
    if (!StartsEntry(p, first.x, first.y, dir)) return std::nullopt;
    const int slot = p.Ref(first.x, first.y, dir);
    if (!PuzzleRecord::IsSlot(slot)) return std::nullopt;
    return slot;
}

}  // namespace

std::vector<Entry> SolverEntries(const PuzzleRecord& p) {
    std::vector<Entry> entries;
    for (const Entry& e : Entries(p))
        if (PuzzleRecord::IsSlot(e.Slot)) entries.push_back(e);
    return entries;
}

std::optional<Entry> EntryThrough(const PuzzleRecord& p, Square s, Dir dir) {
    if (!SlotThrough(p, s, dir)) return std::nullopt;
    const Square first = FirstOfRun(p, s, dir);
    for (const Entry& e : Entries(p))
        if (e.First == first && e.Direction == dir) return e;
    return std::nullopt;
}

std::string EntryLabel(const Entry& e) { return EntryName(e.Number, e.Direction) + ": "; }

std::optional<Square> CursorSquare(const PuzzleRecord& p, const RunState& state) {
    if (!state.Cursor || !p.Inside(state.Cursor->x, state.Cursor->y)) return std::nullopt;
    return state.Cursor;
}

std::optional<Entry> CursorEntry(const PuzzleRecord& p, const RunState& state) {
    const auto s = CursorSquare(p, state);
    if (!s) return std::nullopt;
    return EntryThrough(p, *s, state.HighlightDirection);
}

std::optional<int> CursorSlot(const PuzzleRecord& p, const RunState& state) {
    const auto s = CursorSquare(p, state);
    return s ? SlotThrough(p, *s, state.HighlightDirection) : std::nullopt;
}

std::optional<int> CrossingSlot(const PuzzleRecord& p, const RunState& state) {
    const auto s = CursorSquare(p, state);
    return s ? SlotThrough(p, *s, Opposite(state.HighlightDirection)) : std::nullopt;
}

std::string SolverClueText(const PuzzleRecord& p, const RunState& state) {
    const std::string& clue = state.CurrentClue;
    const auto entry = CursorEntry(p, state);
    return entry ? EntryLabel(*entry) + clue : clue;
}

void PlaceSolverCursor(GridHost& host, Square s, const Entry& entry) {
    CommitRebus(host);
    RunState& state = host.Run();
    if (state.Cursor) PaintRun(host, *state.Cursor, RunLook::Plain, state.HighlightDirection);
    state.Cursor = s;
    state.HighlightDirection = entry.Direction;
    state.Direction = entry.Direction;
    PaintRun(host, s, RunLook::Highlighted, entry.Direction);
    state.CurrentClue = WholeClue(host.Record(), host.Document().Extras(), entry.Slot);
    host.ClueChanged();
}

}  // namespace plenk
