#include "grid/SolverKeys.h"

#include <algorithm>

#include "grid/CheckReveal.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "model/RunState.h"

namespace plenk {

namespace {

Square Step(Square s, Dir dir, int by) {
    return dir == Dir::Across ? Square{s.x + by, s.y} : Square{s.x, s.y + by};
}

// The next white square from `s` in a direction, over any black squares; `s` itself at
// the edge of the grid.
Square NextWhite(Square s, Dir axis, int by) {
    for (Square t = Step(s, axis, by); Puzzle.Inside(t.x, t.y); t = Step(t, axis, by))
        if (!Puzzle.IsBlack(t.x, t.y)) return t;
    return s;
}

void StartOn(const SolverEntry& e, const SolveWindows& windows) { PlaceSolverCursor(e.first, e, windows); }

// An arrow key: its direction's axis wins; a square that lies in no entry of that axis
// takes its crossing entry instead, and one in no entry at all is not moved to.
void Arrow(Dir axis, int by, const SolveWindows& windows) {
    const auto cursor = CursorSquare();
    if (!cursor) {
        for (const SolverEntry& e : SolverEntries(Puzzle))
            if (e.dir == axis) return StartOn(e, windows);
        return;
    }
    const Square target = NextWhite(*cursor, axis, by);
    auto entry = EntryThrough(Puzzle, target, axis);
    if (!entry) entry = EntryThrough(Puzzle, target, Opposite(axis));
    if (entry) PlaceSolverCursor(target, *entry, windows);
}

void WalkEntries(int by, const SolveWindows& windows) {
    const std::vector<SolverEntry> entries = SolverEntries(Puzzle);
    if (entries.empty()) return;
    const auto current = CursorEntry();
    const auto at = current ? std::find(entries.begin(), entries.end(), *current) : entries.end();
    const int n = static_cast<int>(entries.size());
    int next = by > 0 ? 0 : n - 1;
    if (at != entries.end()) next = (static_cast<int>(at - entries.begin()) + by + n) % n;
    StartOn(entries[static_cast<std::size_t>(next)], windows);
}

// Home (EntryStart) or End (EntryEnd).
void ToEntryEnd(SolverKey end, const SolveWindows& windows) {
    const auto entry = CursorEntry();
    if (!entry) return WalkEntries(1, windows);
    const std::vector<Square> squares = EntrySquares(Puzzle, *entry);
    PlaceSolverCursor(end == SolverKey::EntryEnd ? squares.back() : squares.front(), *entry, windows);
}

// The cursor's square loses its letter; it stays the first square of the highlight.
void ClearCursorSquare() {
    const auto s = CursorSquare();
    if (!s) return;
    Puzzle.Guess(s->x, s->y) = 0;
    State.Changed = true;
    PaintTypedSquare(*s, ' ', RunLook::Highlighted);
}

}  // namespace

bool IsEmptySquare(const PuzzleRecord& p, Square s) {
    const std::uint8_t guess = p.Guess(s.x, s.y);
    return guess == 0 || guess == ' ';
}

std::optional<SolverEntry> NextOpenEntry(const PuzzleRecord& p, const SolverEntry& from) {
    const std::vector<SolverEntry> entries = SolverEntries(p);
    const auto at = std::find(entries.begin(), entries.end(), from);
    const std::size_t start = at == entries.end() ? 0 : static_cast<std::size_t>(at - entries.begin()) + 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SolverEntry& e = entries[(start + i) % entries.size()];
        const std::vector<Square> squares = EntrySquares(p, e);
        if (std::any_of(squares.begin(), squares.end(), [&](Square s) { return IsEmptySquare(p, s); })) return e;
    }
    return std::nullopt;
}

void PressSolverKey(SolverKey key, const SolveWindows& windows) {
    switch (key) {
    case SolverKey::Left: Arrow(Dir::Across, -1, windows); break;
    case SolverKey::Right: Arrow(Dir::Across, 1, windows); break;
    case SolverKey::Up: Arrow(Dir::Down, -1, windows); break;
    case SolverKey::Down: Arrow(Dir::Down, 1, windows); break;
    case SolverKey::NextEntry: WalkEntries(1, windows); break;
    case SolverKey::PreviousEntry: WalkEntries(-1, windows); break;
    case SolverKey::EntryStart:
    case SolverKey::EntryEnd: ToEntryEnd(key, windows); break;
    case SolverKey::ClearSquare: ClearCursorSquare(); break;
    }
}

void TypeSolverKey(unsigned char c, const SolveWindows& windows) {
    const auto typedAt = CursorSquare();
    const Dir dir = State.HighlightDirection;
    if (c == '+' && typedAt) MarkRevealed(Puzzle, *typedAt);
    TypeKey(c, dir);
    const auto typedInto = typedAt && !State.HasCursor() ? EntryThrough(Puzzle, *typedAt, dir) : std::nullopt;
    if (typedInto)
        if (const auto next = NextOpenEntry(Puzzle, *typedInto)) {
            const std::vector<Square> squares = EntrySquares(Puzzle, *next);
            const Square empty =
                *std::find_if(squares.begin(), squares.end(), [](Square s) { return IsEmptySquare(Puzzle, s); });
            PlaceSolverCursor(empty, *next, windows);
            return;
        }
    FollowCursor(windows);
}

}  // namespace plenk
