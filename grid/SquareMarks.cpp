#include "grid/SquareMarks.h"

#include <algorithm>
#include <bitset>
#include <string>

#include "platform/Dc.h"

namespace plenk {

namespace {

// The numbers take a third of a square, as on a printed grid, but never so little that
// they cannot be read.
constexpr int SmallestNumber = 7;
constexpr int CornerGap = 2;  // from the square's outline to a number or the mark

// The grid's black squares, which alone give the numbers.
std::bitset<GridMax * GridMax> ShapeOf(const PuzzleRecord& p) {
    std::bitset<GridMax * GridMax> shape;
    p.ForEachSquare([&](int x, int y) { shape[static_cast<std::size_t>((y - 1) * GridMax + x - 1)] = p.IsWhite(x, y); });
    return shape;
}

// Each keystroke draws a square or two: the numbering of the grid's last shape is kept
// for them, so that a keystroke numbers no grid unless its black squares have changed.
const SquareNumbers& NumbersFor(const PuzzleRecord& p) {
    static int side = -1;
    static std::bitset<GridMax * GridMax> shape;
    static SquareNumbers numbers;
    const auto now = ShapeOf(p);
    if (side != p.Side() || now != shape) {
        side = p.Side();
        shape = now;
        numbers = NumberSquares(p);
    }
    return numbers;
}

void DrawNumber(Dc& dc, const PuzzleRecord& p, Square s, int number) {
    LogFont lf;
    lf.Height = SquareMarks::NumberHeight();
    lf.FaceName = "Helv";
    const HGdiObj font = dc.CreateFontIndirect(lf);
    dc.SelectObject(font);
    dc.SetTextColor(NumberColour);
    dc.SetBkMode(BkMode::Transparent);  // the square's white or yellow shows through
    dc.TextOut(SquareMarks::NumberLeft(p, s.x), SquareMarks::NumberTop(p, s.y), std::to_string(number));
    dc.SelectObject(dc.GetStockObject(StockObject::SystemFont));
    dc.DeleteObject(font);
}

void DrawRevealedMark(Dc& dc, const PuzzleRecord& p, Square s) {
    const HGdiObj brush = dc.CreateSolidBrush(RevealedColour);
    dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    const RectI r = SquareMarks::RevealedMark(p, s);
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(brush);
}

}  // namespace

int SquareMarks::NumberOf(Square s) const {
    if (!StartsAcross(p_, s.x, s.y) && !StartsDown(p_, s.x, s.y)) return 0;
    if (!numbers_) numbers_ = &NumbersFor(p_);
    return (**numbers_)[s.x - 1][s.y - 1];
}

int SquareMarks::NumberHeight() { return std::max(SmallestNumber, SquareSide() / 3); }
int SquareMarks::NumberLeft(const PuzzleRecord& p, int x) { return SquareLeft(p, x) + CornerGap; }
int SquareMarks::NumberTop(const PuzzleRecord& p, int y) { return SquareTop(p, y) + 1; }

// A small square in the top-right corner; with the null pen Rectangle fills all but its
// right and bottom pixel.
RectI SquareMarks::RevealedMark(const PuzzleRecord& p, Square s) {
    const int side = std::max(3, SquareSide() / 6);
    const int right = SquareLeft(p, s.x) + SquareSide() - CornerGap + 1;
    const int top = SquareTop(p, s.y) + CornerGap;
    return {right - side - 1, top, right, top + side + 1};
}

void SquareMarks::Draw(Dc& dc, Square s) const {
    const int number = NumberOf(s);
    const bool revealed = state_.RevealMarks[s.x - 1][s.y - 1];
    if (!number && !revealed) return;
    dc.SaveDC();
    if (number) DrawNumber(dc, p_, s, number);
    if (revealed) DrawRevealedMark(dc, p_, s);
    dc.RestoreDC(-1);
}

std::optional<SquareMarks> SolverViewMarks(const PuzzleRecord& p, const RunState& state) {
    if (!state.SolverView) return std::nullopt;
    return SquareMarks(p, state);
}

}  // namespace plenk
