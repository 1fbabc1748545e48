#include "grid/ClueBar.h"

#include <QPainter>

#include "grid/ClueWindow.h"
#include "grid/GridPainter.h"
#include "grid/SolverCursor.h"
#include "platform/Dc.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr Rgb BarColour = palette::PaleYellow;
constexpr Rgb ClueColour = palette::Navy;
constexpr int Margin = TClueBar::TextLeft;  // from the bar's edges to its text
constexpr int StatusGap = 24;  // between the clue and what the right end says
constexpr int MostLines = 2;
const std::string Ellipsis = "...";

int LineHeight() { return TClueBar::FontHeight() + 2; }

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The line cut, at a character, so that it fits with "..." after it.
std::string Shortened(std::string line, int width, const TextWidth& measure) {
    while (!line.empty() && measure(line + Ellipsis) > width) {
        do line.pop_back();
        while (!line.empty() && !StartsCharacter(line.back()));
    }
    return line + Ellipsis;
}

}  // namespace

TClueBar::TClueBar(QWidget* parent, const PuzzleRecord& p, const RunState& state)
    : QWidget(parent), p_(p), state_(state) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Clue"));
    setFocusPolicy(Qt::TabFocus);  // F6 brings the keyboard here, for a screen reader to read it
    ClueChanged();
}

int TClueBar::FontHeight() { return Layout.CharHeight * 5 / 4; }
int TClueBar::BarHeight() { return 2 * Margin + MostLines * LineHeight(); }

void TClueBar::ClueChanged() {
    std::string clue = CursorEntry(p_, state_) ? SolverClueText(p_, state_) : std::string();
    if (clue == clue_) return;  // typing on in the same entry: the bar stays as it is
    clue_ = std::move(clue);
    update();
}

void TClueBar::ShowTime(const std::string& time) {
    if (time == time_) return;
    time_ = time;
    update();
}

void TClueBar::PencilChanged() { update(); }

// A clue that takes more than two lines ends the second with "...": the list beside the
// grid shows it whole.
std::vector<std::string> TClueBar::Lines(const Dc& dc, int width) const {
    const TextWidth measure = [&dc](std::string_view s) { return dc.GetTextExtent(s).cx; };
    std::vector<std::string> lines = WrapClueText(clue_, width, measure);
    if (lines.size() > MostLines) {
        lines.resize(MostLines);
        lines.back() = Shortened(lines.back(), width, measure);
    }
    return lines;
}

// The time at the right end, "Pencil" before it while letters go in pencil; where they
// start.
int TClueBar::DrawStatus(Dc& dc) const {
    int left = width() - Margin;
    const auto drawLeftOf = [&](const std::string& text, Rgb colour) {
        if (left < width() - Margin) left -= StatusGap;
        left -= dc.GetTextExtent(text).cx;
        dc.SetTextColor(colour);
        dc.TextOut(left, Margin, text);
    };
    if (!time_.empty()) drawLeftOf(time_, ClueColour);
    if (state_.Pencil) drawLeftOf("Pencil", PencilColour);
    return left;
}

void TClueBar::Paint(Dc& dc) const {
    const HGdiObj brush = dc.CreateSolidBrush(BarColour);
    dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.Rectangle(0, 0, width(), height());
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(brush);

    LogFont lf;
    lf.Height = FontHeight();
    lf.FaceName = SystemFontDesc().FaceName;
    const HGdiObj font = dc.CreateFontIndirect(lf);
    dc.SelectObject(font);
    dc.SetBkMode(BkMode::Transparent);
    const int statusLeft = DrawStatus(dc);
    dc.SetTextColor(ClueColour);
    const int room = statusLeft - Margin - (statusLeft < width() - Margin ? StatusGap : 0);
    int y = Margin;
    for (const std::string& line : Lines(dc, room)) {
        dc.TextOut(Margin, y, line);
        y += LineHeight();
    }
    dc.SelectObject(dc.GetStockObject(StockObject::SystemFont));
    dc.DeleteObject(font);
}

void TClueBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Dc dc(&painter);
    Paint(dc);
}

}  // namespace plenk
