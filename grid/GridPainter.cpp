#include "grid/GridPainter.h"

#include <memory>
#include <string_view>

#include "app/PuzzleWindow.h"
#include "grid/SquareMarks.h"
#include "model/RunState.h"
#include "platform/Dc.h"
#include "res/Layout.h"

namespace plenk {

namespace {

std::unique_ptr<WindowDc> MainWindowDc() { return MainWindow()->Client().GetDC(); }

// A square's interior, in the selected brush, leaving its outline alone.
void FillInterior(Dc& dc, Square s) {
    const int left = SquareLeft(s.x), top = SquareTop(s.y);
    dc.Rectangle(left + 1, top + 1, left + 1 + Layout.CellSize, top + 1 + Layout.CellSize);
}

// A letter at its place in the square, in the context's colours.
void DrawLetter(Dc& dc, Square s, char letter) {
    dc.TextOut(SquareLeft(s.x) + Layout.LetterDX + LetterNudge(letter), SquareTop(s.y) + Layout.LetterDY,
               std::string_view(&letter, 1));
}

Square Next(Square s, Dir dir) { return dir == Dir::Across ? Square{s.x + 1, s.y} : Square{s.x, s.y + 1}; }

void PaintFrame(Dc& dc) {
    const HGdiObj frameBrush = dc.CreateSolidBrush(FrameColour);
    dc.SelectObject(frameBrush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.Rectangle(FrameMargin, FrameMargin, Layout.GridExtent, Layout.GridExtent);
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(frameBrush);
}

// A square with its outline, black or white, and its letter.
void PaintSquare(Dc& dc, Square s) {
    const bool black = Puzzle.IsBlack(s.x, s.y);
    dc.SelectObject(dc.GetStockObject(black ? StockObject::BlackBrush : StockObject::WhiteBrush));
    const int left = SquareLeft(s.x), top = SquareTop(s.y);
    dc.Rectangle(left, top, left + Layout.CellSize + 1, top + Layout.CellSize + 1);
    if (black) return;
    if (const char letter = ShownLetter(s)) DrawLetter(dc, s, letter);
}

// The run's squares on a context whose brush and colours the caller has chosen. The first
// square is always painted: callers pass a white one.
void DrawRun(Dc& dc, Square start, Dir dir) {
    const auto marks = SolverViewMarks();
    Square s = start;
    do {
        FillInterior(dc, s);
        if (const char letter = ShownLetter(s)) DrawLetter(dc, s, letter);
        if (marks) marks->Draw(dc, s);
        s = Next(s, dir);
    } while (Puzzle.IsWhite(s.x, s.y));
}

// Draws with `draw` in a look: the yellow brush and letter background, created for this
// drawing only, or the stock white brush and the context's white background.
template <typename F>
void InLook(Dc& dc, RunLook look, F&& draw) {
    const bool highlighted = look == RunLook::Highlighted;
    const HGdiObj brush = highlighted ? dc.CreateSolidBrush(HighlightColour)
                                      : dc.GetStockObject(StockObject::WhiteBrush);
    dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SetTextColor(LetterColour);
    if (highlighted) dc.SetBkColor(HighlightColour);
    draw();
    if (highlighted) {
        dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
        dc.DeleteObject(brush);
    }
}

void DrawRunLooking(Dc& dc, Square start, RunLook look, Dir dir) {
    InLook(dc, look, [&] { DrawRun(dc, start, dir); });
}

void CrossOut(Dc& dc, Square s) {
    const int q = Layout.CellSize / 4;
    const int farEnd = Layout.CellSize - q + 1;  // from the outline origin
    const int left = SquareLeft(s.x), top = SquareTop(s.y);
    dc.MoveTo(left + q, top + q);
    dc.LineTo(left + farEnd, top + farEnd);
    dc.MoveTo(left + farEnd, top + q);
    dc.LineTo(left + q, top + farEnd);
}

template <typename F>
void ForEachSquare(F&& f) {
    Puzzle.ForEachSquare([&](int x, int y) { f(Square{x, y}); });
}

}  // namespace

void PaintGrid(Dc& dc) {
    PaintFrame(dc);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SetTextColor(LetterColour);
    ForEachSquare([&](Square s) { PaintSquare(dc, s); });
    if (const auto marks = SolverViewMarks())
        ForEachSquare([&](Square s) {
            if (Puzzle.IsWhite(s.x, s.y)) marks->Draw(dc, s);
        });
    // The highlight is part of the picture, so it survives every repaint.
    if (State.HasCursor())
        if (const auto cursor = SquareAt(State.CursorX, State.CursorY))
            DrawRunLooking(dc, *cursor, RunLook::Highlighted, State.HighlightDirection);
}

void PaintRun(int px, int py, RunLook look, Dir dir) {
    const auto start = SquareAt(px, py);
    if (!start) return;
    auto dc = MainWindowDc();
    DrawRunLooking(**dc, *start, look, dir);
}

void PaintTypedSquare(Square s, char letter, RunLook look) {
    auto windowDc = MainWindowDc();
    Dc& dc = **windowDc;
    InLook(dc, look, [&] {
        FillInterior(dc, s);
        DrawLetter(dc, s, letter);
        if (const auto marks = SolverViewMarks()) marks->Draw(dc, s);
    });
}

void ShowMissingLetters(bool show) {
    auto windowDc = MainWindowDc();
    Dc& dc = **windowDc;
    dc.SetBkColor(White);
    dc.SetTextColor(show ? PeekColour : White);
    ForEachSquare([&](Square s) {
        const std::uint8_t guess = Puzzle.Guess(s.x, s.y);
        if (Puzzle.IsBlack(s.x, s.y) || (guess != 0 && guess != ' ')) return;
        const char answer = static_cast<char>(Puzzle.Sol(s.x, s.y));
        DrawLetter(dc, s, answer ? answer : ' ');
    });
}

void MarkMistakes() {
    std::vector<Square> wrong;
    ForEachSquare([&](Square s) {
        if (!Puzzle.IsBlack(s.x, s.y) && Puzzle.Guess(s.x, s.y) != Puzzle.Sol(s.x, s.y)) wrong.push_back(s);
    });
    CrossOutSquares(wrong);
}

void CrossOutSquares(const std::vector<Square>& squares) {
    auto windowDc = MainWindowDc();
    Dc& dc = **windowDc;
    const HGdiObj redPen = dc.CreatePen(PenStyle::Solid, 2, MistakeColour);
    const HGdiObj previous = dc.SelectObject(redPen);
    for (const Square& s : squares) CrossOut(dc, s);
    dc.SelectObject(previous);
    dc.DeleteObject(redPen);
}

}  // namespace plenk
