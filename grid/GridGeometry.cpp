#include "grid/GridGeometry.h"

#include "res/Layout.h"

namespace plenk {

namespace {

// How many squares a grid of the puzzle's size is shifted into the frame.
int GridShift(const PuzzleRecord& p) { return (GridMax - p.Side()) / 2; }

std::optional<GridPlace>& SolverPlace() {
    static std::optional<GridPlace> place;
    return place;
}

// The grid index of a client coordinate along one axis, from the grid's first outline
// line; 0, or beyond Size, is outside the grid.
int IndexAt(int at, int origin, int cell) { return at < origin ? 0 : (at - origin) / cell + 1; }

constexpr char Undecided = ' ';

}  // namespace

GridPlace ClassicPlace(const PuzzleRecord& p) {
    const int origin = GridOrigin(p);
    return {Layout.CellSize, origin, origin, {FrameMargin, FrameMargin, Layout.GridExtent, Layout.GridExtent}, 0};
}

GridPlace PlaceOf(const PuzzleRecord& p) { return SolverPlace() ? *SolverPlace() : ClassicPlace(p); }

void UseSolverPlace(const std::optional<GridPlace>& place) { SolverPlace() = place; }
bool InSolverPlace() { return SolverPlace().has_value(); }
int SquareSide() { return SolverPlace() ? SolverPlace()->Cell : Layout.CellSize; }

std::optional<Square> SquareAt(const PuzzleRecord& p, int px, int py) {
    const GridPlace at = PlaceOf(p);
    const Square s{IndexAt(px, at.Left, at.Cell), IndexAt(py, at.Top, at.Cell)};
    if (!p.Inside(s.x, s.y)) return std::nullopt;
    return s;
}

int GridOrigin(const PuzzleRecord& p) { return GridShift(p) * Layout.CellSize + FrameMargin; }

int SquareLeft(const PuzzleRecord& p, int x) {
    const GridPlace at = PlaceOf(p);
    return at.Left + (x - 1) * at.Cell;
}

int SquareTop(const PuzzleRecord& p, int y) {
    const GridPlace at = PlaceOf(p);
    return at.Top + (y - 1) * at.Cell;
}

int LetterNudge(char c) {
    switch (c) {
    case 'W': return -2;
    case 'I': return 2;
    case 'M': return -1;
    default: return 0;
    }
}

char ShownLetter(const PuzzleRecord& p, const RunState& state, Square s) {
    if (p.IsBlack(s.x, s.y)) return 0;
    if (state.SolveMode()) return static_cast<char>(p.Guess(s.x, s.y));
    const char letter = static_cast<char>(p.Sol(s.x, s.y));
    return letter == Undecided ? '?' : letter;
}

char PresentContent(const PuzzleRecord& p, const RunState& state, Square s) {
    const char letter = ShownLetter(p, state, s);
    return letter ? letter : ' ';
}

std::string PresentText(const PuzzleRecord& p, const PuzzleExtras& e, const RunState& state, Square s) {
    if (state.RebusEntry && state.Cursor == s) return state.RebusEntry->empty() ? " " : *state.RebusEntry;
    const SquareExtras& extra = e.At(s);
    const std::string& rebus = state.SolveMode() ? extra.RebusGuess : extra.Rebus;
    if (!rebus.empty() && !p.IsBlack(s.x, s.y)) return rebus;
    return std::string(1, PresentContent(p, state, s));
}

}  // namespace plenk
