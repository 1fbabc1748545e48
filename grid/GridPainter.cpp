#include "grid/GridPainter.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "grid/SquareMarks.h"
#include "model/Answers.h"
#include "platform/BackedWindow.h"
#include "platform/Dc.h"
#include "platform/Fonts.h"
#include "res/Layout.h"

namespace plenk {

namespace {

// What a drawing reads: the record, its extras, the run state and where the grid stands,
// never changed by it.
struct Scene {
    const PuzzleRecord& p;
    const RunState& state;
    const PuzzleExtras& e;
    GridPlace place = PlaceOf(p);
    int Left(Square s) const { return place.Left + (s.x - 1) * place.Cell; }
    int Top(Square s) const { return place.Top + (s.y - 1) * place.Cell; }
    // Show Fillability's shading of an entry few words fit over the puzzle's own shade.
    std::optional<Rgb> Shade(Square s) const {
        if (const auto tight = FillabilityShade(s)) return tight;
        const auto rgb = e.At(s).Shade;
        if (!rgb) return std::nullopt;
        return Rgb{static_cast<int>(*rgb >> 16 & 0xFF), static_cast<int>(*rgb >> 8 & 0xFF), static_cast<int>(*rgb & 0xFF)};
    }
    std::optional<Rgb> FillabilityShade(Square s) const {
        if (!state.Shading || !state.ConstructMode()) return std::nullopt;
        switch (state.Shading->At(s)) {
        case Tightness::None: return DeadEntryColour;
        case Tightness::Few: return TightEntryColour;
        case Tightness::Free: break;
        }
        return std::nullopt;
    }
    // The letter every word left would put in the square, while Show Fillability is on.
    char Forced(Square s) const {
        return state.Shading && state.ConstructMode() ? state.Shading->ForcedAt(s) : '\0';
    }
    // Pencil marks show grey only where the solver's view pencils letters in.
    bool Pencilled(Square s) const { return state.SolverView && state.SolveMode() && e.At(s).Pencil; }
};

Scene SceneOf(GridHost& host) { return {host.Record(), host.Run(), host.Document().Extras()}; }

// The letters' font of the solver's view's larger squares, selected while `draw` draws,
// on a transparent background: the square's interior is always filled first.
template <typename F>
void InLetterFont(Dc& dc, int height, F&& draw) {
    LogFont lf;
    lf.Height = height;
    lf.FaceName = SystemFontDesc().FaceName;
    dc.SaveDC();
    const HGdiObj font = dc.CreateFontIndirect(lf);
    dc.SelectObject(font);
    dc.SetBkMode(BkMode::Transparent);
    draw();
    dc.RestoreDC(-1);
    dc.DeleteObject(font);
}

// A square's interior, in the selected brush, leaving its outline alone.
void FillInterior(Dc& dc, const Scene& at, Square s) {
    const int left = at.Left(s), top = at.Top(s), cell = at.place.Cell;
    dc.Rectangle(left + 1, top + 1, left + 1 + cell, top + 1 + cell);
}

// A letter at its place in the square, in the context's colours. The classic letters are
// the system font's, placed by the letter metrics; the solver's view centres a larger
// letter in its square, a little low, clear of the entry's number.
void DrawLetter(Dc& dc, const Scene& at, Square s, char letter) {
    const std::string_view text(&letter, 1);
    if (!at.place.LetterHeight) {
        dc.TextOut(at.Left(s) + Layout.LetterDX + LetterNudge(letter), at.Top(s) + Layout.LetterDY, text);
        return;
    }
    const int cell = at.place.Cell;
    InLetterFont(dc, at.place.LetterHeight, [&] {
        const SizeI size = dc.GetTextExtent(text);
        dc.TextOut(at.Left(s) + 1 + (cell - 1 - size.cx) / 2, at.Top(s) + (cell - size.cy) / 2 + cell / 12, text);
    });
}

// A rebus square's letters in a font small enough for them to fit the square, centred.
void DrawRebus(Dc& dc, const Scene& at, Square s, const std::string& text) {
    const int cell = at.place.Cell;
    const int room = cell - 3;
    LogFont lf;
    lf.FaceName = "Helv";
    for (lf.Height = std::max<int>(Layout.CharHeight, at.place.LetterHeight);; --lf.Height) {
        const HGdiObj font = dc.CreateFontIndirect(lf);
        const HGdiObj previous = dc.SelectObject(font);
        const SizeI size = dc.GetTextExtent(text);
        if (size.cx <= room || lf.Height <= SmallestRebusHeight) {
            dc.TextOut(at.Left(s) + 1 + (cell - size.cx) / 2, at.Top(s) + 1 + (cell - size.cy) / 2, text);
            dc.SelectObject(previous);
            dc.DeleteObject(font);
            return;
        }
        dc.SelectObject(previous);
        dc.DeleteObject(font);
    }
}

// What the square shows in its letter's place; a pencilled letter in grey.
void DrawShown(Dc& dc, const Scene& at, Square s, const std::string& text) {
    const bool pencil = at.Pencilled(s);
    if (pencil) {
        dc.SaveDC();
        dc.SetTextColor(PencilColour);
    }
    if (text.size() == 1) DrawLetter(dc, at, s, text.front());
    else DrawRebus(dc, at, s, text);
    if (pencil) dc.RestoreDC(-1);
}

// An empty square's forced letter, faint, on the context's background.
void DrawForced(Dc& dc, const Scene& at, Square s) {
    const char forced = at.Forced(s);
    if (!forced) return;
    const Rgb previous = dc.SetTextColor(ForcedLetterColour);
    DrawLetter(dc, at, s, forced);
    dc.SetTextColor(previous);
}

// A circle inside the square's outline, over its letter.
void DrawCircle(Dc& dc, const Scene& at, Square s) {
    dc.SaveDC();
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, 1, CircleColour);
    dc.SelectObject(pen);
    dc.SelectObject(dc.GetStockObject(StockObject::NullBrush));
    const int left = at.Left(s), top = at.Top(s), cell = at.place.Cell;
    dc.Ellipse(left + 2, top + 2, left + cell, top + cell);
    dc.RestoreDC(-1);
    dc.DeleteObject(pen);
}

// Draws a white square's interior and content with `draw`, on its shade where it has one
// and the look is plain: the highlight covers the shade.
template <typename F>
void OnShade(Dc& dc, const Scene& at, Square s, RunLook look, F&& draw) {
    const auto shade = look == RunLook::Plain ? at.Shade(s) : std::nullopt;
    if (!shade) return draw();
    dc.SaveDC();
    const HGdiObj brush = dc.CreateSolidBrush(*shade);
    dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SetBkColor(*shade);
    draw();
    dc.RestoreDC(-1);
    dc.DeleteObject(brush);
}

void PaintFrame(Dc& dc, const Scene& at) {
    const HGdiObj frameBrush = dc.CreateSolidBrush(FrameColour);
    dc.SelectObject(frameBrush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    const RectI& frame = at.place.Frame;
    dc.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(frameBrush);
}

// A square with its outline, black or white, and what it shows; a null square is no
// square at all, and the frame shows through.
void PaintSquare(Dc& dc, const Scene& at, Square s) {
    if (at.e.At(s).Null) return;
    const bool black = at.p.IsBlack(s.x, s.y);
    dc.SelectObject(dc.GetStockObject(black ? StockObject::BlackBrush : StockObject::WhiteBrush));
    const int left = at.Left(s), top = at.Top(s), cell = at.place.Cell;
    dc.Rectangle(left, top, left + cell + 1, top + cell + 1);
    if (black) return;
    OnShade(dc, at, s, RunLook::Plain, [&] {
        if (at.Shade(s)) FillInterior(dc, at, s);
        if (ShownLetter(at.p, at.state, s)) DrawShown(dc, at, s, PresentText(at.p, at.e, at.state, s));
        else DrawForced(dc, at, s);
    });
    if (at.e.At(s).Circled) DrawCircle(dc, at, s);
}

// A white square's interior in the look's brush, what it shows and its marks.
void DrawInterior(Dc& dc, const Scene& at, Square s, RunLook look, const std::string& shown,
                  const std::optional<SquareMarks>& marks) {
    OnShade(dc, at, s, look, [&] {
        FillInterior(dc, at, s);
        if (!shown.empty()) DrawShown(dc, at, s, shown);
        else DrawForced(dc, at, s);
    });
    if (at.e.At(s).Circled) DrawCircle(dc, at, s);
    if (marks) marks->Draw(dc, s);
}

// The run's squares on a context whose brush and colours the caller has chosen for the
// look. The first square is always painted: callers pass a white one.
void DrawRun(Dc& dc, const Scene& at, Square start, RunLook look, Dir dir) {
    const auto marks = SolverViewMarks(at.p, at.state);
    Square s = start;
    do {
        const std::string shown = ShownLetter(at.p, at.state, s) ? PresentText(at.p, at.e, at.state, s) : std::string();
        DrawInterior(dc, at, s, look, shown, marks);
        s = Step(s, dir, 1);
    } while (at.p.IsWhite(s.x, s.y));
}

Rgb ColourOf(RunLook look) { return look == RunLook::Cursor ? CursorColour : HighlightColour; }

// Draws with `draw` in a look: the yellow (or the cursor's) brush and letter background,
// created for this drawing only, or the stock white brush and the context's white
// background.
template <typename F>
void InLook(Dc& dc, RunLook look, F&& draw) {
    const bool highlighted = look != RunLook::Plain;
    const HGdiObj brush = highlighted ? dc.CreateSolidBrush(ColourOf(look))
                                      : dc.GetStockObject(StockObject::WhiteBrush);
    dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SetTextColor(LetterColour);
    if (highlighted) dc.SetBkColor(ColourOf(look));
    draw();
    if (highlighted) {
        dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
        dc.DeleteObject(brush);
    }
}

// The solver's view's run: the entry's other squares in the look, then the cursor's own.
void DrawWholeRun(Dc& dc, const Scene& at, Square cursor, RunLook look, Dir dir) {
    const auto marks = SolverViewMarks(at.p, at.state);
    const auto draw = [&](Square s, RunLook as) {
        const std::string shown = ShownLetter(at.p, at.state, s) ? PresentText(at.p, at.e, at.state, s) : std::string();
        DrawInterior(dc, at, s, as, shown, marks);
    };
    InLook(dc, look, [&] {
        for (Square s = FirstOfRun(at.p, cursor, dir); at.p.IsWhite(s); s = Step(s, dir, 1))
            if (s != cursor) draw(s, look);
    });
    const RunLook own = look == RunLook::Plain ? look : RunLook::Cursor;
    InLook(dc, own, [&] { draw(cursor, own); });
}

void DrawRunLooking(Dc& dc, const Scene& at, Square start, RunLook look, Dir dir) {
    if (ShowsWholeRun(at.state)) return DrawWholeRun(dc, at, start, look, dir);
    InLook(dc, look, [&] { DrawRun(dc, at, start, look, dir); });
}

void CrossOut(Dc& dc, const Scene& at, Square s) {
    const int q = at.place.Cell / 4;
    const int farEnd = at.place.Cell - q + 1;  // from the outline origin
    const int left = at.Left(s), top = at.Top(s);
    dc.MoveTo(left + q, top + q);
    dc.LineTo(left + farEnd, top + farEnd);
    dc.MoveTo(left + farEnd, top + q);
    dc.LineTo(left + q, top + farEnd);
}

template <typename F>
void ForEachSquare(const PuzzleRecord& p, F&& f) {
    p.ForEachSquare([&](int x, int y) { f(Square{x, y}); });
}

}  // namespace

void PaintGrid(Dc& dc, const PuzzleRecord& p, const RunState& state) { PaintGrid(dc, p, state, NoExtras()); }

bool ShowsWholeRun(const RunState& state) { return state.SolverView && state.SolveMode(); }

void PaintGrid(Dc& dc, const PuzzleRecord& p, const RunState& state, const PuzzleExtras& e) {
    const Scene at{p, state, e};
    PaintFrame(dc, at);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SetTextColor(LetterColour);
    ForEachSquare(p, [&](Square s) { PaintSquare(dc, at, s); });
    if (const auto marks = SolverViewMarks(p, state))
        ForEachSquare(p, [&](Square s) {
            if (p.IsWhite(s.x, s.y)) marks->Draw(dc, s);
        });
    // The highlight is part of the picture, so it survives every repaint.
    if (state.Cursor && p.IsWhite(*state.Cursor))
        DrawRunLooking(dc, at, *state.Cursor, RunLook::Highlighted, state.HighlightDirection);
}

void PaintRun(GridHost& host, Square start, RunLook look, Dir dir) {
    if (!host.Record().Inside(start.x, start.y)) return;
    auto dc = host.GridDc();
    DrawRunLooking(**dc, SceneOf(host), start, look, dir);
}

void PaintSquaresNow(GridHost& host, std::span<const Square> squares) {
    auto dc = host.GridDc();
    const Scene at = SceneOf(host);
    for (const Square s : squares) PaintSquare(**dc, at, s);
}

void PaintTypedSquare(GridHost& host, Square s, RunLook look) {
    auto windowDc = host.GridDc();
    Dc& dc = **windowDc;
    const Scene at = SceneOf(host);
    InLook(dc, look, [&] {
        DrawInterior(dc, at, s, look, PresentText(at.p, at.e, at.state, s), SolverViewMarks(at.p, at.state));
    });
}

RunLook LookOf(const PuzzleRecord& p, const RunState& state, Square s) {
    if (!state.Cursor) return RunLook::Plain;
    const Dir dir = state.HighlightDirection;
    Square from = *state.Cursor;
    if (ShowsWholeRun(state)) {
        if (s == *state.Cursor) return RunLook::Cursor;
        from = FirstOfRun(p, from, dir);
    }
    for (Square t = from; p.IsWhite(t); t = Step(t, dir, 1))
        if (t == s) return RunLook::Highlighted;
    return RunLook::Plain;
}

void ShowChange(GridHost& host, const DocumentChange& change) {
    const PuzzleRecord& p = host.Record();
    for (const Square s : change.Letters) PaintTypedSquare(host, s, LookOf(p, host.Run(), s));
    for (const Square s : change.Marks) PaintTypedSquare(host, s, LookOf(p, host.Run(), s));
    if (!change.Blocks.empty()) {
        PaintSquaresNow(host, {change.Blocks.begin(), change.Blocks.size()});
        // The solver's view's numbers follow the black squares, a step taken back or done
        // again can change the run of the cursor, and a null square takes its outline away
        // from its neighbours.
        const bool null = std::any_of(change.Blocks.begin(), change.Blocks.end(),
                                      [&](Square s) { return host.Document().Extras().At(s).Null; });
        if (host.Run().SolverView || null || (change.History && host.Run().Cursor)) host.InvalidateGrid();
    }
    if (!change.Crossed.empty()) CrossOutSquares(host, change.Crossed);
    if (change.Whole) host.InvalidateGrid();
}

void ShowMissingLetters(GridHost& host, bool show) {
    auto windowDc = host.GridDc();
    Dc& dc = **windowDc;
    const Scene at = SceneOf(host);
    const auto marks = SolverViewMarks(at.p, at.state);
    dc.SetBkColor(White);
    dc.SetTextColor(show ? PeekColour : White);
    ForEachSquare(at.p, [&](Square s) {
        const std::uint8_t guess = at.p.Guess(s.x, s.y);
        if (at.p.IsBlack(s.x, s.y) || (guess != 0 && guess != ' ')) return;
        // The larger letters are drawn without a background, so white ones would not
        // cover the grey: the square is drawn again instead.
        if (!show && at.place.LetterHeight) {
            InLook(dc, RunLook::Plain, [&] { DrawInterior(dc, at, s, RunLook::Plain, {}, marks); });
            dc.SetTextColor(White);
            return;
        }
        const std::string answer = AnswerText(at.p, at.e, s);
        DrawShown(dc, at, s, answer.empty() ? std::string(" ") : answer);
        if (marks) marks->Draw(dc, s);  // over the letters, and again where white ones hid them
    });
}

void MarkMistakes(GridHost& host) {
    const PuzzleRecord& p = host.Record();
    std::vector<Square> wrong;
    ForEachSquare(p, [&](Square s) {
        if (!p.IsBlack(s.x, s.y) && !IsRightGuess(p, host.Document().Extras(), s)) wrong.push_back(s);
    });
    CrossOutSquares(host, wrong);
}

void CrossOutSquares(GridHost& host, std::span<const Square> squares) {
    auto windowDc = host.GridDc();
    Dc& dc = **windowDc;
    const Scene at = SceneOf(host);
    const HGdiObj redPen = dc.CreatePen(PenStyle::Solid, 2, MistakeColour);
    const HGdiObj previous = dc.SelectObject(redPen);
    for (const Square& s : squares) CrossOut(dc, at, s);
    dc.SelectObject(previous);
    dc.DeleteObject(redPen);
}

}  // namespace plenk
