#include "construct/StatusWindow.h"

#include <algorithm>
#include <cstdio>

#include "model/EntryRules.h"
#include "platform/Dc.h"
#include "platform/Palette.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk {

namespace {

using palette::Navy;
constexpr int TextLeft = 5;
// The line must leave this much of the window's width free, or it is shortened.
constexpr int WidthReserve = 9;

int BlackSquares(const PuzzleRecord& p) {
    int black = 0;
    p.ForEachSquare([&](int x, int y) { black += p.IsBlack(x, y); });
    return black;
}

std::string RightAligned(int value, int places) {
    char text[16];
    // The places are a minimum: 7 in three places gives two spaces and the digit, while 1234 still
    // takes four characters.
    std::snprintf(text, sizeof text, "%*d", places, value);
    return text;
}

void EraseFirst(std::string& line, std::string_view what) {
    // A line without the text stays as it is.
    if (const auto at = line.find(what); at != std::string::npos) line.erase(at, what.size());
}

}  // namespace

std::string StatusLine(const PuzzleRecord& p) {
    // Whole-number division: 15 x 15 is 225, and the limit 37.
    const int limit = p.Size * p.Size / 6;
    const int black = BlackSquares(p);
    // Three places would not hold 100 and more: the count gives way to a warning.
    const std::string blackText = black >= 100 ? "! !" : RightAligned(black, 2);
    return "Words: " + RightAligned(CountEntries(p), 3) + "  Ratio: " + blackText + " / " + RightAligned(limit, 2);
}

std::string ShortenStatusLine(std::string line) {
    EraseFirst(line, "o");
    EraseFirst(line, "io");
    return line;
}

TStatusWindow::TStatusWindow(QWidget* parent, const std::string& title, const PuzzleRecord& record)
    : ToolWindow(parent, title, Layout.PanelLeft, Layout.NextPanelTop + Layout.PanelGap, 184,
                 GetSystemMetrics(SM_CYCAPTION) + 2 * Layout.CharHeight + 2),
      record_(record) {
    setFocusPolicy(Qt::TabFocus);  // F6 brings the keyboard here, for a screen reader to read it
}

void TStatusWindow::Paint(Dc& dc) {
    std::string line = StatusLine(record_);
    if (dc.GetTextExtent(line).cx > WindowWidth() - WidthReserve) line = ShortenStatusLine(std::move(line));
    dc.SetTextColor(Navy);
    // Centres the line in the height left under the caption, since the window's height includes
    // it.
    const int top = (WindowHeight() - Layout.CharHeight - GetSystemMetrics(SM_CYCAPTION)) / 2;
    dc.TextOut(TextLeft, top, line);
}

}  // namespace plenk
