#include "grid/GridGeometry.h"

#include "model/RunState.h"
#include "res/Layout.h"

namespace plenk {

namespace {

// How many squares a grid of the puzzle's size is shifted into the frame.
int GridShift() { return (GridMax - Puzzle.Size) / 2; }

// The grid index of a client coordinate along one axis; 0 or less, or beyond Size, is
// outside the grid.
int IndexAt(int p) {
    if (p < FrameMargin) return 0;
    return (p - FrameMargin) / Layout.CellSize + 1 - GridShift();
}

constexpr char Undecided = ' ';

}  // namespace

std::optional<Square> SquareAt(int px, int py) {
    const Square s{IndexAt(px), IndexAt(py)};
    if (!Puzzle.Inside(s.x, s.y)) return std::nullopt;
    return s;
}

int GridOrigin() { return GridShift() * Layout.CellSize + FrameMargin; }

int SquareLeft(int x) { return GridOrigin() + (x - 1) * Layout.CellSize; }
int SquareTop(int y) { return GridOrigin() + (y - 1) * Layout.CellSize; }

int LetterNudge(char c) {
    switch (c) {
    case 'W': return -2;
    case 'I': return 2;
    case 'M': return -1;
    default: return 0;
    }
}

char ShownLetter(Square s) {
    if (Puzzle.IsBlack(s.x, s.y)) return 0;
    if (State.SolveMode) return static_cast<char>(Puzzle.Guess(s.x, s.y));
    const char letter = static_cast<char>(Puzzle.Sol(s.x, s.y));
    return letter == Undecided ? '?' : letter;
}

char PresentContent(Square s) {
    const char letter = ShownLetter(s);
    return letter ? letter : ' ';
}

}  // namespace plenk
