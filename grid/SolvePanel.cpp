#include "grid/SolvePanel.h"

#include <optional>

#include "grid/ClueListBox.h"
#include "grid/ClueWindow.h"
#include "grid/FocusButton.h"
#include "grid/GridGeometry.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "grid/PeekButton.h"
#include "grid/SolverClueList.h"
#include "grid/SolverCursor.h"
#include "platform/Dc.h"
#include "platform/Palette.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr int ListTop = 120;
// The panel's height less the clue list's: the buttons above the list, and 9 pixels below it.
constexpr int HeightBesideList = ListTop + 9;
constexpr int ListWidth = 173;
constexpr int ListExtent = 450;
constexpr int DownListId = 213;
// The solver's view: the lists' margins in the panel, 4 pixels left of a list and between
// two, 7 right of the last; the buttons in a row over them where the panel is this wide.
constexpr int ListLeft = 4;
constexpr int ListRightMargin = 7;
constexpr int ButtonRowWidth = 360;
constexpr int ButtonRowTop = 9;
constexpr int BelowButtons = 8;
constexpr Rgb IndicatorBlue = palette::Blue;

// The indicator's circles, three over each direction button.
constexpr RectI AcrossCircles[] = {{4, 2, 9, 7}, {11, 2, 16, 7}, {18, 2, 23, 7}};
constexpr RectI DownCircles[] = {{93, 2, 98, 7}, {100, 2, 105, 7}, {107, 2, 112, 7}};

// The cursor onto the first square, rows top to bottom and columns left to right, that
// refers to `slot`, in the direction it refers to it in: where a clue of the list belongs
// on the grid. The first square of its entry, unless a changed neighbour left the
// reference behind. False, and the cursor as it was, where no square refers to the slot.
bool CursorToSlot(const PuzzleRecord& p, int slot, RunState& state) {
    bool found = false;
    p.ForEachSquare([&](int x, int y) {
        if (found) return;
        const ClueRef& refs = p.Refs(x, y);
        found = refs.AcrossClue == slot || refs.DownClue == slot;
        if (!found) return;
        state.Cursor = Square{x, y};  // typing starts there
        state.HighlightDirection = refs.AcrossClue == slot ? Dir::Across : Dir::Down;
    });
    return found;
}

void DrawCircles(Dc& dc, const RectI (&circles)[3], HGdiObj brush) {
    dc.SelectObject(brush);
    for (const RectI& r : circles) dc.Ellipse(r.left, r.top, r.right, r.bottom);
}


}  // namespace

int TSolvePanel::PanelHeight() {
    return 16 * Layout.CellSize + Layout.CellSize / 3 + GetSystemMetrics(SM_CYCAPTION) - 20;
}

int TSolvePanel::ClueListHeight() {
    const int height = PanelHeight() - GetSystemMetrics(SM_CYHSCROLL) - HeightBesideList;
    return height - height % Layout.CharHeight;
}

TSolvePanel::TSolvePanel(QWidget* parent, const std::string& title, GridHost& host)
    : ToolWindow(parent, title, Layout.PanelLeft, 3, SolveColumnWidth, PanelHeight()),
      host_(host),
      across_(new TFocusButton(AcrossButtonId, Client(), host)),
      down_(new TFocusButton(DownButtonId, Client(), host)),
      list_(NewList(ClueListId)),
      peek_(new TPeekButton(PeekButtonId, Client(), host)) {
    Layout.NextPanelTop = static_cast<std::int16_t>(PanelHeight() + 3);
    across_->move(2, 9);  // each button takes the size of its face
    down_->move(91, 9);
    peek_->move(2, 60);
    list_->setGeometry(4, ListTop, ListWidth, ClueListHeight());
    for (BorBtn* button : {static_cast<BorBtn*>(across_), static_cast<BorBtn*>(down_), static_cast<BorBtn*>(peek_)})
        connect(button, &QPushButton::clicked, this, [this, id = button->ControlId()] { Notify(id); });
    setTabOrder(down_, peek_);  // Tab goes as the panel reads, top to bottom
    setTabOrder(peek_, list_);
    SetupWindow();
}

TClueListBox* TSolvePanel::NewList(int id) {
    auto* list = new TClueListBox(id, Client(), host_);
    connect(list, &TClueListBox::Chosen, this, [this, list] { SelectListedClue(*list); });
    return list;
}

void TSolvePanel::SetupWindow() {
    list_->SetHorizontalExtent(ListExtent);
    FillClueList();
}

void TSolvePanel::FillClueList() {
    const PuzzleRecord& p = host_.Record();
    list_->Clear();
    if (downList_) downList_->Clear();
    if (host_.Run().SolverView) return FillSolverClueList(*list_, downList_, p, host_.Document().Extras());
    p.ForEachSquare([&](int x, int y) {
        for (Dir dir : {Dir::Across, Dir::Down}) {
            const int slot = p.Ref(x, y, dir);
            if (PuzzleRecord::IsSlot(slot)) list_->AddClue(slot, WholeClue(p, host_.Document().Extras(), slot));
        }
    });
}

void TSolvePanel::SelectListedClue(TClueListBox& list) {
    const std::optional<int> slot = list.SelectedSlot();
    if (!slot) return;
    const PuzzleRecord& p = host_.Record();
    RunState& state = host_.Run();
    const bool placed = CursorToSlot(p, *slot, state);
    state.CurrentClue = WholeClue(p, host_.Document().Extras(), *slot);
    host_.ClueChanged();
    if (placed) PaintRun(host_, *state.Cursor, RunLook::Highlighted, state.HighlightDirection);
    if (state.SolverView) FollowCursor();
    host_.FocusGrid();
}

void TSolvePanel::ClearSelection() {
    for (TClueListBox* list : {list_, downList_})
        if (list) {
            list->ClearSelection();
            list->MarkSlot(std::nullopt);
        }
}

TClueListBox& TSolvePanel::ListOf(int slot) const { return downList_ && downList_->Holds(slot) ? *downList_ : *list_; }

void TSolvePanel::FollowCursor() {
    const PuzzleRecord& p = host_.Record();
    const RunState& state = host_.Run();
    const auto slot = CursorSlot(p, state);
    if (!slot) return ClearSelection();
    TClueListBox& own = ListOf(*slot);
    const auto crossing = state.SolverView ? CrossingSlot(p, state) : std::nullopt;
    // Marked first: in one list the selection is then what stays scrolled into view.
    for (TClueListBox* list : {list_, downList_})
        if (list) list->MarkSlot(crossing && &ListOf(*crossing) == list ? crossing : std::nullopt);
    if (downList_) (&own == list_ ? downList_ : list_)->ClearSelection();
    own.SelectSlot(*slot);
}

// The buttons keep their faces' sizes; the lists take the rest of the panel's client
// area, side by side when there are two.
void TSolvePanel::ArrangeForSolverView(const RectI& place, bool twoLists) {
    Place(place.left, place.top, place.right - place.left, place.bottom - place.top);
    const int width = Client()->width(), height = Client()->height();
    const bool row = width >= ButtonRowWidth;
    across_->move(2, ButtonRowTop);
    down_->move(91, ButtonRowTop);
    peek_->move(row ? 180 : 2, row ? ButtonRowTop : 60);
    const int listTop = row ? ButtonRowTop + peek_->height() + BelowButtons : ListTop;
    if (twoLists && !downList_) {
        downList_ = NewList(DownListId);
        downList_->show();
    } else if (!twoLists && downList_) {
        delete downList_;
        downList_ = nullptr;
    }
    const int lists = twoLists ? 2 : 1;
    const int listWidth = (width - ListLeft - ListRightMargin - (lists - 1) * ListLeft) / lists;
    const int listHeight = std::max(0, height - listTop - 9);
    list_->setGeometry(ListLeft, listTop, listWidth, listHeight);
    if (downList_) downList_->setGeometry(2 * ListLeft + listWidth, listTop, listWidth, listHeight);
    FillClueList();
    FollowCursor();
}

void TSolvePanel::ShowDirection() {
    if (shownDirection_ == host_.Run().Direction) return;
    shownDirection_ = host_.Run().Direction;
    Invalidate();
}

void TSolvePanel::ChooseDirection(Dir dir) {
    ClearCursor(host_);
    ClearSelection();
    host_.Run().Direction = dir;
    ShowDirection();
}

void TSolvePanel::Notify(int id) {
    switch (id) {
    case AcrossButtonId: ChooseDirection(Dir::Across); break;
    case DownButtonId: ChooseDirection(Dir::Down); break;
    case PeekButtonId: ClearSelection(); break;  // the button itself did the peeking
    default: break;
    }
}

void TSolvePanel::Paint(Dc& dc) {
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, 1, IndicatorBlue);
    const HGdiObj blue = dc.CreateSolidBrush(IndicatorBlue);
    const HGdiObj white = dc.GetStockObject(StockObject::WhiteBrush);
    const bool across = host_.Run().Direction == Dir::Across;
    dc.SelectObject(pen);
    DrawCircles(dc, AcrossCircles, across ? blue : white);
    DrawCircles(dc, DownCircles, across ? white : blue);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SelectObject(white);
    dc.DeleteObject(pen);
    dc.DeleteObject(blue);
}

}  // namespace plenk
