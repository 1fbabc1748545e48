#include "grid/ClueWindow.h"

#include "grid/SolverCursor.h"
#include "model/WindowsAnsi.h"
#include "platform/Dc.h"
#include "platform/Palette.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr int TextMargin = 5;
constexpr std::size_t ForcedRun = 20;
constexpr Rgb ClueColour = palette::Navy;

int ClueTop() { return Layout.NextPanelTop + Layout.PanelGap; }
int ClueHeight() { return GetSystemMetrics(SM_CYCAPTION) + 4 * Layout.CharHeight + 2; }

bool IsBreak(char c) { return c == ' ' || c == '-'; }

// The longest head of `rest` that fits and is followed by a space or a hyphen; 0 if none.
std::size_t LastFittingBreak(std::string_view rest, int width, const TextWidth& measure) {
    if (rest.size() < 2) return 0;
    for (std::size_t n = rest.size() - 1; n >= 1; --n)
        if (IsBreak(rest[n]) && measure(rest.substr(0, n)) <= width) return n;
    return 0;
}

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The bytes of the first `characters` characters of a UTF-8 text.
std::size_t BytesOf(std::string_view text, std::size_t characters) {
    std::size_t n = 0;
    for (std::size_t seen = 0; n < text.size() && seen < characters; ++seen)
        do ++n;
        while (n < text.size() && !StartsCharacter(text[n]));
    return n;
}

// A head of at most 20 characters that fits, and at least one character whatever its width.
std::size_t ForcedHead(std::string_view rest, int width, const TextWidth& measure) {
    std::size_t characters = ForcedRun;
    std::size_t n = BytesOf(rest, characters);
    while (characters > 1 && measure(rest.substr(0, n)) > width) n = BytesOf(rest, --characters);
    return n;
}

}  // namespace

std::vector<std::string> WrapClueText(std::string_view text, int width, const TextWidth& measure) {
    if (text.empty()) return {};
    std::vector<std::string> lines;
    std::string rest(text);
    // Every pass takes at least one character off the front of rest, so the loop ends.
    while (measure(rest) > width) {
        if (const std::size_t n = LastFittingBreak(rest, width, measure)) {
            lines.push_back(rest.substr(0, n));
            const bool hyphen = rest[n] == '-';
            rest = (hyphen ? "-" : "") + rest.substr(n + 1);
        } else {
            const std::size_t head = ForcedHead(rest, width, measure);
            lines.push_back(rest.substr(0, head));
            rest.erase(0, head);
        }
    }
    if (!rest.empty()) lines.push_back(rest);
    return lines;
}

TClueWindow::TClueWindow(QWidget* parent, const std::string& title, const PuzzleRecord& p, const RunState& state)
    : ToolWindow(parent, title, Layout.PanelLeft, ClueTop(), SolveColumnWidth, ClueHeight()), p_(p), state_(state) {
    Layout.NextPanelTop = static_cast<std::int16_t>(y() + height());
    setFocusPolicy(Qt::TabFocus);  // F6 brings the keyboard here, for a screen reader to read it
}

std::string TClueWindow::ShownText() const {
    return state_.SolverView ? SolverClueText(p_, state_) : state_.CurrentClue;
}

std::vector<std::string> TClueWindow::Lines(const Dc& dc) const {
    const std::string text = ShownText();
    return WrapClueText(text, WindowWidth() - 2 * TextMargin, [&dc](std::string_view s) { return dc.GetTextExtent(s).cx; });
}

void TClueWindow::Paint(Dc& dc) {
    dc.SetTextColor(ClueColour);
    int y = TextMargin;
    for (const std::string& line : Lines(dc)) {
        dc.TextOut(TextMargin, y, line);
        y += Layout.CharHeight + 2;
    }
}

int TClueWindow::HeightFor(int lines) {
    return std::max(ClueHeight(), GetSystemMetrics(SM_CYCAPTION) + 2 * TextMargin + lines * (Layout.CharHeight + 2));
}

int TClueWindow::HeightNeeded() const {
    const Dc dc(nullptr);  // the screen's system font, as the window's paint uses
    return HeightFor(static_cast<int>(Lines(dc).size()));
}

}  // namespace plenk
