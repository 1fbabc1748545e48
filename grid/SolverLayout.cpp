#include "grid/SolverLayout.h"

#include <algorithm>

#include "res/Layout.h"

namespace plenk {

namespace {

// The panel's list margins: 4 pixels left of a list, 7 right of the last, 4 between two;
// and its border.
constexpr int ListMargins = 11;
constexpr int ListGap = 4;
constexpr int PanelBorder = 2;

int SquareFor(int roomWide, int roomHigh, int side) {
    const int fit = (std::min(roomWide, roomHigh) - 2 * FramePad - 1) / std::max(side, 1);
    return std::clamp(fit, SmallestSquare, LargestSquare);
}

}  // namespace

SolverLayout LayOutSolverView(int width, int height, int side, int barHeight, int bylineHeight) {
    SolverLayout out;
    const int m = FrameMargin;
    out.ClueBar = {m, m, width - m, m + barHeight};
    const int top = out.ClueBar.bottom + SolverGap;
    // The grid keeps the panel at least as wide as the classic column.
    const int cell = SquareFor(width - 2 * m - SolverGap - SolveColumnWidth, height - m - top, side);
    const int extent = side * cell + 1 + 2 * FramePad;
    GridPlace& grid = out.Grid;
    grid.Cell = cell;
    grid.Frame = {m, top, m + extent, top + extent};
    grid.Left = m + FramePad;
    grid.Top = top + FramePad;
    grid.LetterHeight = cell * 3 / 5;

    const int panelBottom = height - m - (bylineHeight ? bylineHeight + SolverGap : 0);
    out.Panel = {grid.Frame.right + SolverGap, top, width - m, std::max(top, panelBottom)};
    if (bylineHeight) out.Byline = {out.Panel.left, out.Panel.bottom + SolverGap, out.Panel.right, out.Panel.bottom + SolverGap + bylineHeight};
    const int listsWidth = out.Panel.right - out.Panel.left - PanelBorder - ListMargins - ListGap;
    out.TwoLists = listsWidth >= 2 * NarrowestPairedList;
    return out;
}

}  // namespace plenk
