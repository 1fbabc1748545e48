#include "grid/SolverKeys.h"

#include <algorithm>

#include "grid/CheckReveal.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"

namespace plenk {

namespace {

constexpr unsigned char Backspace = 8;

// The next white square from `s` in a direction, over any black squares; `s` itself at
// the edge of the grid.
Square NextWhite(const PuzzleRecord& p, Square s, Dir axis, int by) {
    for (Square t = Step(s, axis, by); p.Inside(t.x, t.y); t = Step(t, axis, by))
        if (!p.IsBlack(t.x, t.y)) return t;
    return s;
}

std::optional<Square> FirstEmptySquare(const PuzzleRecord& p, const Entry& e) {
    for (const Square s : EntrySquares(e))
        if (IsEmptySquare(p, s)) return s;
    return std::nullopt;
}

void StartOn(GridHost& host, const Entry& e) { PlaceSolverCursor(host, e.First, e); }

// An arrow key: its direction's axis wins; a square that lies in no entry of that axis
// takes its crossing entry instead, and one in no entry at all is not moved to.
void Arrow(GridHost& host, Dir axis, int by) {
    const PuzzleRecord& p = host.Record();
    const auto cursor = CursorSquare(p, host.Run());
    if (!cursor) {
        for (const Entry& e : SolverEntries(p))
            if (e.Direction == axis) return StartOn(host, e);
        return;
    }
    const Square target = NextWhite(p, *cursor, axis, by);
    auto entry = EntryThrough(p, target, axis);
    if (!entry) entry = EntryThrough(p, target, Opposite(axis));
    if (entry) PlaceSolverCursor(host, target, *entry);
}

// The place of the cursor's entry in `order`, or, without one, the place before the first
// entry (by > 0) or after the last (by < 0), so that one step lands on an end.
int PlaceInOrder(GridHost& host, const std::vector<Entry>& order, int by) {
    const auto current = CursorEntry(host.Record(), host.Run());
    const auto at = current ? std::find(order.begin(), order.end(), *current) : order.end();
    if (at != order.end()) return static_cast<int>(at - order.begin());
    return by > 0 ? -1 : static_cast<int>(order.size());
}

const Entry& Around(const std::vector<Entry>& order, int index) {
    const int n = static_cast<int>(order.size());
    return order[static_cast<std::size_t>(((index % n) + n) % n)];
}

// Tab (by 1) and Shift+Tab (by -1). The classic view's Ctrl+Tab keeps to walk order, and
// passes over no entry.
void WalkEntries(GridHost& host, int by) {
    const PuzzleRecord& p = host.Record();
    const bool solverView = host.Run().SolverView;
    const std::vector<Entry> order = solverView ? TabOrder(p) : SolverEntries(p);
    if (order.empty()) return;
    const int from = PlaceInOrder(host, order, by);
    if (solverView && host.Run().SkipFilledEntries)
        for (int step = 1; step <= static_cast<int>(order.size()); ++step) {
            const Entry& e = Around(order, from + step * by);
            if (const auto empty = FirstEmptySquare(p, e)) return PlaceSolverCursor(host, *empty, e);
        }
    StartOn(host, Around(order, from + by));  // every square filled: no entry is passed over
}

// Home (EntryStart) or End (EntryEnd).
void ToEntryEnd(GridHost& host, SolverKey end) {
    const auto entry = CursorEntry(host.Record(), host.Run());
    if (!entry) return WalkEntries(host, 1);
    const std::vector<Square> squares = EntrySquares(*entry);
    PlaceSolverCursor(host, end == SolverKey::EntryEnd ? squares.back() : squares.front(), *entry);
}

// The cursor's square loses its letter; it stays the first square of the highlight.
void ClearCursorSquare(GridHost& host) {
    const auto s = CursorSquare(host.Record(), host.Run());
    if (!s) return;
    host.Document().Apply(PuzzleEdit().SetGuess(*s, 0));
}

// The crossing entry through the cursor's square, the cursor staying on it; nothing where
// the square lies in one entry only.
void SwitchDirection(GridHost& host) {
    const PuzzleRecord& p = host.Record();
    const auto s = CursorSquare(p, host.Run());
    if (!s) return;
    if (const auto crossing = EntryThrough(p, *s, Opposite(host.Run().HighlightDirection)))
        PlaceSolverCursor(host, *s, *crossing);
}

// Backspace: where the cursor's square is empty the cursor first steps back, within its
// entry or from its first square to the last square of the entry before it in Tab order.
void EraseBackward(GridHost& host) {
    const PuzzleRecord& p = host.Record();
    const auto s = CursorSquare(p, host.Run());
    const auto entry = CursorEntry(p, host.Run());
    if (!s || !entry) return;
    if (IsEmptySquare(p, *s)) {
        const std::vector<Square> squares = EntrySquares(*entry);
        const auto at = std::find(squares.begin(), squares.end(), *s);
        if (at != squares.begin()) {
            PlaceSolverCursor(host, *(at - 1), *entry);
        } else {
            const std::vector<Entry> order = TabOrder(p);
            const Entry& before = Around(order, PlaceInOrder(host, order, -1) - 1);
            PlaceSolverCursor(host, EntrySquares(before).back(), before);
        }
    }
    ClearCursorSquare(host);
}

// After a letter: the cursor's new square in the cursor's colour; after an entry's last
// square, the entry plain again and the cursor on the next entry with an empty square.
void MoveOnAfterTyping(GridHost& host, Square typedAt, Dir dir) {
    const PuzzleRecord& p = host.Record();
    if (const auto cursor = host.Run().Cursor) return PaintTypedSquare(host, *cursor, LookOf(p, host.Run(), *cursor));
    PaintRun(host, typedAt, RunLook::Plain, dir);
    const auto typedInto = EntryThrough(p, typedAt, dir);
    const auto next = typedInto ? NextOpenEntry(p, *typedInto) : std::nullopt;
    if (next) PlaceSolverCursor(host, *FirstEmptySquare(p, *next), *next);
}

}  // namespace

bool IsEmptySquare(const PuzzleRecord& p, Square s) { return !p.HasGuess(s.x, s.y); }

std::vector<Entry> TabOrder(const PuzzleRecord& p) {
    std::vector<Entry> order = SolverEntries(p);  // walk order: each direction in number order
    std::stable_partition(order.begin(), order.end(), [](const Entry& e) { return e.Direction == Dir::Across; });
    return order;
}

std::optional<Entry> NextOpenEntry(const PuzzleRecord& p, const Entry& from) {
    const std::vector<Entry> order = TabOrder(p);
    const auto at = std::find(order.begin(), order.end(), from);
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin()) + 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Entry& e = order[(start + i) % order.size()];
        if (FirstEmptySquare(p, e)) return e;
    }
    return std::nullopt;
}

void PressSolverKey(GridHost& host, SolverKey key) {
    switch (key) {
    case SolverKey::Left: Arrow(host, Dir::Across, -1); break;
    case SolverKey::Right: Arrow(host, Dir::Across, 1); break;
    case SolverKey::Up: Arrow(host, Dir::Down, -1); break;
    case SolverKey::Down: Arrow(host, Dir::Down, 1); break;
    case SolverKey::NextEntry: WalkEntries(host, 1); break;
    case SolverKey::PreviousEntry: WalkEntries(host, -1); break;
    case SolverKey::EntryStart:
    case SolverKey::EntryEnd: ToEntryEnd(host, key); break;
    case SolverKey::ClearSquare: ClearCursorSquare(host); break;
    case SolverKey::SwitchDirection: SwitchDirection(host); break;
    }
}

void TypeSolverKey(GridHost& host, unsigned char c) {
    if (c == ' ') return SwitchDirection(host);
    if (c == Backspace) return EraseBackward(host);
    const auto typedAt = CursorSquare(host.Record(), host.Run());
    const Dir dir = host.Run().HighlightDirection;
    if (c == '+' && typedAt) MarkRevealed(host, *typedAt);
    TypeKey(host, c, dir);
    if (typedAt) MoveOnAfterTyping(host, *typedAt, dir);
}

}  // namespace plenk
