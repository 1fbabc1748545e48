#pragma once
// How the solver's view lays out the client area while solving: the current clue in a bar
// along the top, the grid under it with squares as large as the height allows, and beside
// the grid the Solve panel, its clues in two lists side by side, ACROSS and DOWN, where
// the width leaves each enough room and in one list otherwise, the byline under it.
#include "grid/GridGeometry.h"
#include "platform/Gdi.h"

namespace plenk {

// However much room a small puzzle leaves, a square grows no larger than this.
inline constexpr int LargestSquare = 64;
// Nor smaller than this, however small the window.
inline constexpr int SmallestSquare = 8;
// The teal border around the grid.
inline constexpr int FramePad = 4;
// Between the bar, the grid, the panel and the byline.
inline constexpr int SolverGap = 6;
// Each of two lists gets at least this width, room for most clues in a line or two; where
// the panel has less, one list holds both sections (on a 1366 x 768 screen, for a 15 x 15
// puzzle).
inline constexpr int NarrowestPairedList = 360;

struct SolverLayout {
    RectI ClueBar;
    GridPlace Grid;
    RectI Panel;
    RectI Byline;  // empty without a byline
    bool TwoLists = false;
};

// For a client area of `width` x `height` pixels, a puzzle of `side` squares a side, a
// clue bar of `barHeight` and a byline of `bylineHeight` (0 for none).
SolverLayout LayOutSolverView(int width, int height, int side, int barHeight, int bylineHeight);

}  // namespace plenk
