#include "construct/ConstructPanel.h"

#include <cstdio>
#include <initializer_list>

#include "construct/AutoclueWindow.h"
#include "construct/StatusWindow.h"
#include "grid/FocusButton.h"
#include "grid/GridGeometry.h"
#include "grid/GridInput.h"
#include "model/EntryRules.h"
#include "platform/Alert.h"
#include "platform/Dc.h"
#include "platform/Palette.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr int PanelWidth = 184;
constexpr int PanelClientHeight = 222;
// What the panel asks of a button; the custom-control button takes its face's size.
constexpr int RequestedButtonWidth = 65;
constexpr int RequestedButtonHeight = 40;

using palette::Blue;
using palette::Cyan;
using palette::Maroon;
using palette::Navy;
using palette::Teal;
using palette::Yellow;

// The size display: a plate, and on it the framed box of the number.
constexpr RectI SizePlate{92, 170, 178, 218};
constexpr RectI NumberBox{100, 178, 132, 210};

// A light is three dots in a row, each in a 5 x 5 box, 7 pixels apart.
struct Light {
    int left;
    int top;
};
constexpr Light AcrossLight{4, 53};    // between the black-square and the across button
constexpr Light DownLight{93, 53};     // between the letter and the down button
constexpr Light SymmetryLight{4, 162}; // between the clue-editor and the symmetry button

struct Point {
    int x;
    int y;
};
using Polyline = std::initializer_list<Point>;

void DrawLight(Dc& dc, Light light, bool on, HGdiObj onBrush) {
    dc.SelectObject(on ? onBrush : dc.GetStockObject(StockObject::WhiteBrush));
    for (int dot = 0; dot < 3; ++dot) {
        const int left = light.left + 7 * dot;
        dc.Ellipse(left, light.top, left + 5, light.top + 5);
    }
}

void DrawLights(Dc& dc, Dir direction, bool symmetryOn) {
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, 1, Blue);
    const HGdiObj brush = dc.CreateSolidBrush(Blue);
    dc.SelectObject(pen);
    DrawLight(dc, AcrossLight, direction == Dir::Across, brush);
    DrawLight(dc, DownLight, direction == Dir::Down, brush);
    DrawLight(dc, SymmetryLight, symmetryOn, brush);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(pen);
    dc.DeleteObject(brush);
}

void Stroke(Dc& dc, Rgb colour, std::initializer_list<Polyline> lines) {
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, 1, colour);
    dc.SelectObject(pen);
    for (const Polyline& line : lines) {
        dc.MoveTo(line.begin()->x, line.begin()->y);
        for (auto p = line.begin() + 1; p != line.end(); ++p) dc.LineTo(p->x, p->y);
    }
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.DeleteObject(pen);
}

// A teal plate with a raised edge and a framed yellow number: the puzzle's size.
void DrawSizeDisplay(Dc& dc, int size) {
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.Rectangle(SizePlate.left, SizePlate.top, SizePlate.right, SizePlate.bottom);
    Stroke(dc, Cyan, {{{93, 171}, {177, 171}}, {{94, 172}, {176, 172}}, {{93, 171}, {93, 217}}, {{94, 172}, {94, 216}}});
    Stroke(dc, Navy, {{{94, 216}, {177, 216}}, {{95, 215}, {177, 215}}, {{176, 216}, {176, 170}}, {{175, 216}, {175, 171}}});

    const HGdiObj tealPen = dc.CreatePen(PenStyle::Solid, 1, Teal);
    const HGdiObj tealBrush = dc.CreateSolidBrush(Teal);
    dc.SelectObject(tealPen);
    dc.SelectObject(tealBrush);
    dc.Rectangle(95, 173, 175, 215);
    const HGdiObj yellowPen = dc.CreatePen(PenStyle::Solid, 1, Yellow);
    dc.SelectObject(yellowPen);
    dc.Rectangle(NumberBox.left, NumberBox.top, NumberBox.right, NumberBox.bottom);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(tealPen);
    dc.DeleteObject(tealBrush);
    dc.DeleteObject(yellowPen);

    Stroke(dc, Maroon, {{{132, 181}, {132, 210}, {103, 210}}});

    char text[8];
    std::snprintf(text, sizeof text, "%2d", size);
    dc.SetTextColor(Yellow);
    dc.SetBkColor(Teal);
    const int width = dc.GetTextExtent(text).cx;
    const int boxSide = NumberBox.right - NumberBox.left;
    dc.TextOut(NumberBox.left + (boxSide - width) / 2, NumberBox.top + (boxSide - Layout.CharHeight) / 2, text);
}

}  // namespace

int ClueEditorStart(const PuzzleRecord& p, const RunState& state) {
    if (!state.Cursor || !p.Inside(state.Cursor->x, state.Cursor->y)) return 0;
    return state.Cursor->x * 100 + state.Cursor->y;
}

TConstructPanel::TConstructPanel(QWidget* parent, const std::string& title, ConstructHost& host)
    : ToolWindow(parent, title, Layout.PanelLeft, 3, PanelWidth, GetSystemMetrics(SM_CYCAPTION) + PanelClientHeight),
      host_(host) {
    Layout.NextPanelTop = static_cast<std::int16_t>(height() + 3);
    AddButton(BlackSquareButton, 2, 2);
    AddButton(LetterButton, 91, 2);
    AddButton(AcrossButton, 2, 60);
    AddButton(DownButton, 91, 60);
    AddButton(ClueEditorButton, 2, 111);
    AddButton(SymmetryButton, 2, 169);
}

void TConstructPanel::AddButton(int id, int x, int y) {
    // The clue editor's button keeps the focus for the editor it opens; the others hand
    // it back to the grid, so that typing goes on there.
    BorBtn* button = id == ClueEditorButton ? new BorBtn(id, QString(), Client()) : new TFocusButton(id, Client(), host_);
    button->setGeometry(x, y, RequestedButtonWidth, RequestedButtonHeight);
    NameFaceButton(*button);
    connect(button, &QAbstractButton::clicked, this, [this, id] { ButtonClicked(id); });
    buttons_[id] = button;
}

QAbstractButton* TConstructPanel::Button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void TConstructPanel::ButtonClicked(int id) {
    switch (id) {
    case BlackSquareButton: UseBlackSquareTool(); break;
    case LetterButton: UseLetterTool(); break;
    case AcrossButton: ChooseDirection(Dir::Across); break;
    case DownButton: ChooseDirection(Dir::Down); break;
    case ClueEditorButton: OpenClueEditor(); break;
    case SymmetryButton: ToggleSymmetry(); break;
    default: break;
    }
}

void TConstructPanel::EnableDirectionButtons(bool enable) {
    Button(AcrossButton)->setEnabled(enable);
    Button(DownButton)->setEnabled(enable);
}

// The status counts catch up with the squares painted since the last switch of tools.
void TConstructPanel::UseBlackSquareTool() {
    if (!BlackSquareMode) {
        ClearCursor(host_);
        EnableDirectionButtons(false);
        BlackSquareMode = true;
    }
    host_.StatusChanged();
}

void TConstructPanel::UseLetterTool() {
    if (BlackSquareMode) {
        EnableDirectionButtons(true);
        BlackSquareMode = false;
    } else {
        ClearCursor(host_);
    }
    host_.StatusChanged();
}

void TConstructPanel::ChooseDirection(Dir direction) {
    ClearCursor(host_);
    host_.Run().Direction = direction;
    InvalidateRect(IndicatorRect);
}

void TConstructPanel::ToggleSymmetry() {
    if (!BlackSquareMode) ClearCursor(host_);
    SymmetryOn = !SymmetryOn;
    InvalidateRect(IndicatorRect);
}

void TConstructPanel::OpenClueEditor() {
    const int start = ClueEditorStart(host_.Record(), host_.Run());  // before the cursor goes
    if (!BlackSquareMode) ClearCursor(host_);
    if (!IsGridComplete(host_.Record())) {
        ReportError("Puzzle is not completed.");
        return;
    }
    (new TAutoclueWindow(host_, "Autoclue", start))->MakeWindow();
}

void TConstructPanel::Paint(Dc& dc) {
    DrawLights(dc, host_.Run().Direction, SymmetryOn);
    DrawSizeDisplay(dc, host_.Record().Size);
}

}  // namespace plenk
