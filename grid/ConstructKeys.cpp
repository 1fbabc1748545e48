#include "grid/ConstructKeys.h"

#include "grid/GridInput.h"

namespace plenk {

namespace {

struct Move {
    Dir axis;
    int by;
};

std::optional<Move> MoveOf(ConstructKey key) {
    switch (key) {
    case ConstructKey::Left: return Move{Dir::Across, -1};
    case ConstructKey::Right: return Move{Dir::Across, 1};
    case ConstructKey::Up: return Move{Dir::Down, -1};
    case ConstructKey::Down: return Move{Dir::Down, 1};
    default: return std::nullopt;
    }
}

std::optional<Square> FirstWhite(const PuzzleRecord& p) {
    std::optional<Square> found;
    p.ForEachSquare([&](int x, int y) {
        if (!found && p.IsWhite(x, y)) found = Square{x, y};
    });
    return found;
}

// The next white square from `s` in a direction, over black squares; none at the edge.
std::optional<Square> NextWhite(const PuzzleRecord& p, Square s, Move move) {
    for (Square t = Step(s, move.axis, move.by); p.Inside(t.x, t.y); t = Step(t, move.axis, move.by))
        if (p.IsWhite(t)) return t;
    return std::nullopt;
}

Square LastOfRun(const PuzzleRecord& p, Square s, Dir dir) {
    while (p.IsWhite(Step(s, dir, 1))) s = Step(s, dir, 1);
    return s;
}

void MoveCursor(GridHost& host, ConstructKey key) {
    const PuzzleRecord& p = host.Record();
    RunState& state = host.Run();
    const auto cursor = state.Cursor && p.IsWhite(*state.Cursor) ? state.Cursor : std::nullopt;
    if (const auto move = MoveOf(key)) {
        const auto target = cursor ? NextWhite(p, *cursor, *move) : FirstWhite(p);
        if (!target) return;
        state.Direction = move->axis;
        return PlaceCursorAt(host, *target);
    }
    if (!cursor || (key != ConstructKey::RunStart && key != ConstructKey::RunEnd)) return;
    const Dir dir = state.HighlightDirection;
    state.Direction = dir;
    PlaceCursorAt(host, key == ConstructKey::RunStart ? FirstOfRun(p, *cursor, dir) : LastOfRun(p, *cursor, dir));
}

void MoveBrush(const PuzzleRecord& p, std::optional<Square>& brush, Move move) {
    if (!brush || !p.Inside(brush->x, brush->y)) {
        brush = Square{1, 1};
        return;
    }
    const Square next = Step(*brush, move.axis, move.by);
    if (p.Inside(next.x, next.y)) brush = next;
}

}  // namespace

void PressConstructKey(GridHost& host, ConstructKey key, std::optional<Square>& brush) {
    if (!InBlackSquareMode(host)) return MoveCursor(host, key);
    const PuzzleRecord& p = host.Record();
    if (const auto move = MoveOf(key)) return MoveBrush(p, brush, *move);
    if (key != ConstructKey::Paint || !brush || !p.Inside(brush->x, brush->y)) return;
    SetBlockAt(host, brush, p.IsWhite(*brush) ? SquareFill::Black : SquareFill::White);
}

}  // namespace plenk
