#include "grid/SolverCursor.h"

#include "model/EntryRules.h"
#include "grid/ClueListBox.h"
#include "grid/ClueWindow.h"
#include "grid/GridPainter.h"
#include "grid/SolvePanel.h"
#include "model/RunState.h"

namespace plenk {

namespace {

Square Step(Square s, Dir dir, int by) {
    return dir == Dir::Across ? Square{s.x + by, s.y} : Square{s.x, s.y + by};
}

bool IsWhite(const PuzzleRecord& p, Square s) { return p.IsWhite(s.x, s.y); }

Square FirstOfRun(const PuzzleRecord& p, Square s, Dir dir) {
    while (IsWhite(p, Step(s, dir, -1))) s = Step(s, dir, -1);
    return s;
}

// The entry through a white square, all but its number: numbering takes a look at the
// whole grid, and following the cursor needs only the slot.
std::optional<SolverEntry> UnnumberedEntryThrough(const PuzzleRecord& p, Square s, Dir dir) {
    if (!IsWhite(p, s)) return std::nullopt;
    const Square first = FirstOfRun(p, s, dir);
    if (!StartsEntry(p, first.x, first.y, dir)) return std::nullopt;
    const int slot = p.Ref(first.x, first.y, dir);
    if (!PuzzleRecord::IsSlot(slot)) return std::nullopt;
    return SolverEntry{first, dir, slot, 0};
}

}  // namespace

std::vector<SolverEntry> SolverEntries(const PuzzleRecord& p) {
    std::vector<SolverEntry> entries;
    for (const Entry& e : Entries(p)) {
        const int slot = p.Ref(e.Col, e.Row, e.Direction);
        if (PuzzleRecord::IsSlot(slot)) entries.push_back({{e.Col, e.Row}, e.Direction, slot, e.Number});
    }
    return entries;
}

std::optional<SolverEntry> EntryThrough(const PuzzleRecord& p, Square s, Dir dir) {
    auto entry = UnnumberedEntryThrough(p, s, dir);
    if (entry) entry->number = NumberSquares(p)[entry->first.x - 1][entry->first.y - 1];
    return entry;
}

std::vector<Square> EntrySquares(const PuzzleRecord& p, const SolverEntry& e) {
    std::vector<Square> squares;
    for (Square s = e.first; IsWhite(p, s); s = Step(s, e.dir, 1)) squares.push_back(s);
    return squares;
}

std::string EntryLabel(const SolverEntry& e) {
    return std::to_string(e.number) + (e.dir == Dir::Across ? " Across: " : " Down: ");
}

std::optional<Square> CursorSquare() {
    if (!State.HasCursor()) return std::nullopt;
    return SquareAt(State.CursorX, State.CursorY);
}

std::optional<SolverEntry> CursorEntry() {
    const auto s = CursorSquare();
    if (!s) return std::nullopt;
    return EntryThrough(Puzzle, *s, State.HighlightDirection);
}

std::string SolverClueText() {
    const std::string clue = State.CurrentClue.Str();
    const auto entry = CursorEntry();
    return entry ? EntryLabel(*entry) + clue : clue;
}

void PlaceSolverCursor(Square s, const SolverEntry& entry, const SolveWindows& windows) {
    if (State.HasCursor()) PaintRun(State.CursorX, State.CursorY, RunLook::Plain, State.HighlightDirection);
    // A point of the square, as the clue list places the cursor on an entry's first square.
    State.CursorX = static_cast<std::int16_t>(SquareLeft(s.x));
    State.CursorY = static_cast<std::int16_t>(SquareTop(s.y));
    State.HighlightDirection = entry.dir;
    PaintRun(State.CursorX, State.CursorY, RunLook::Highlighted, entry.dir);
    State.CurrentClue = Puzzle.Clue(entry.slot);
    if (State.Direction != entry.dir) {
        State.Direction = entry.dir;
        if (windows.panel) windows.panel->Invalidate();  // the direction indicator
    }
    FollowCursor(windows);
}

void FollowCursor(const SolveWindows& windows) {
    if (windows.clue) windows.clue->Invalidate();
    if (!windows.panel) return;
    TClueListBox& list = windows.panel->ClueList();
    const auto cursor = CursorSquare();
    const auto entry = cursor ? UnnumberedEntryThrough(Puzzle, *cursor, State.HighlightDirection) : std::nullopt;
    if (entry) list.SelectSlot(entry->slot);
    else list.ClearSelection();
}

}  // namespace plenk
