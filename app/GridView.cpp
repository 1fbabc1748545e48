// The main window's grid: its picture and the mouse and keys on it.
#include <QAbstractButton>
#include <QApplication>

#include "app/PuzzleWindow.h"
#include "construct/ConstructPanel.h"
#include "construct/FillCommands.h"
#include "construct/FindWordWindow.h"
#include "construct/StatusWindow.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/ClueListBox.h"
#include "grid/ClueWindow.h"
#include "grid/FocusButton.h"
#include "grid/GridAccessible.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "grid/RebusEntry.h"
#include "grid/SolvePanel.h"
#include "grid/SolverKeys.h"
#include "platform/PaintedTextAccessible.h"

namespace plenk {

namespace {

// A click picks an entry to type into: in solve mode one with a clue, in construct mode
// any run. In solve mode the clue list stops showing a selection of its own. In the
// solver's view a click on the cursor's own square switches to the crossing entry.
void PickEntryAt(TPuzzleWindow& window, std::optional<Square> at) {
    if (window.Run().ConstructMode()) {
        PlaceCursorAt(window, at);
        return;
    }
    if (window.TakesSolverKeys() && at && window.Run().Cursor == at) return window.SolverKeyDown(SolverKey::SwitchDirection);
    window.DropListSelection();
    SelectEntryAt(window, at);
    if (window.Run().SolverView) window.FollowCursor();
}

}  // namespace

// Until the first puzzle is opened the client area stays empty.
void TPuzzleWindow::Paint(Dc& dc) {
    if (PuzzleOpen) PaintGrid(dc, Record(), Run(), document_.Extras());
}

// While a button paints squares, Qt keeps sending this window the mouse's moves and its
// release, also from outside it, as a captured mouse would.
void TPuzzleWindow::LeftButtonDown(std::optional<Square> at) {
    if (!PuzzleOpen) return;
    if (InBlackSquareMode(*this)) {
        LeftTracking = true;
        SetBlockAt(*this, at, SquareFill::Black);
        return;
    }
    PickEntryAt(*this, at);
    TellAssistiveTechnology();
}

// The right button picks the crossing entry: the other direction for this pick only.
void TPuzzleWindow::RightButtonDown(std::optional<Square> at) {
    if (!PuzzleOpen) return;
    if (InBlackSquareMode(*this)) {
        RightTracking = true;
        SetBlockAt(*this, at, SquareFill::White);
        return;
    }
    Run().Direction = Opposite(Run().Direction);
    PickEntryAt(*this, at);
    Run().Direction = Opposite(Run().Direction);
    TellAssistiveTechnology();
}

void TPuzzleWindow::MouseMove(std::optional<Square> at) {
    if (!InBlackSquareMode(*this)) return;
    if (LeftTracking) SetBlockAt(*this, at, SquareFill::Black);
    if (RightTracking) SetBlockAt(*this, at, SquareFill::White);
}

void TPuzzleWindow::LeftButtonUp() { LeftTracking = false; }

void TPuzzleWindow::RightButtonUp() { RightTracking = false; }

void TPuzzleWindow::Char(unsigned char c) {
    if (!PuzzleOpen || !Run().HasCursor()) return;
    if (RebusOpen(Run())) {
        if (c == '\r') CloseRebus(*this, Run().HighlightDirection);
        else TypeIntoRebus(*this, c);
        FollowCursor();
    } else if (!IsEntryKey(UpperCase(c))) {
        return;
    } else if (!TakesSolverKeys()) {
        TypeKey(*this, c, Run().HighlightDirection);
    } else {
        TypeSolverKey(*this, c);
        FollowCursor();
    }
    TellAssistiveTechnology();
    SayWhenFinished();
}

bool TPuzzleWindow::TakesSolverKeys() const {
    return PuzzleOpen && document_.Run().SolveMode() && document_.Run().SolverView;
}

void TPuzzleWindow::RebusKey() {
    if (!PuzzleOpen || !Run().HasCursor()) return;
    if (RebusOpen(Run())) CloseRebus(*this, Run().HighlightDirection);
    else OpenRebus(*this);
    FollowCursor();
    TellAssistiveTechnology();
    SayWhenFinished();
}

bool TPuzzleWindow::TakesMovingKeys() const { return PuzzleOpen && document_.Run().SolveMode(); }

void TPuzzleWindow::SolverKeyDown(SolverKey key) {
    if (!TakesMovingKeys()) return;
    CommitRebus(*this);
    if (!Run().SolverView) {
        MoveInClassicView(key);
    } else {
        PressSolverKey(*this, key);
        FollowCursor();
    }
    TellAssistiveTechnology();
    SayWhenFinished();
}

// The keys move as in the solver's view, and the rest stays classic: the entry is picked
// as a click picks it, and typing still ends at the entry's last square.
void TPuzzleWindow::MoveInClassicView(SolverKey key) {
    if (key != SolverKey::ClearSquare) ResumeCursor();
    PressSolverKey(*this, key);
    DropListSelection();
    if (SolvePanel) SolvePanel->ShowDirection();  // the direction indicator follows the entry
}

// Typing past an entry's last square took the cursor away; the keys go on from where it
// was, in its entry.
void TPuzzleWindow::ResumeCursor() {
    if (Run().Cursor || !lastCursor_) return;
    if (const auto entry = EntryThrough(Record(), lastCursor_->square, lastCursor_->dir))
        PlaceSolverCursor(*this, lastCursor_->square, *entry);
}

void TPuzzleWindow::ConstructKeyDown(ConstructKey key) {
    if (!PuzzleOpen || !Run().ConstructMode()) return;
    CommitRebus(*this);  // a move ends the letters being typed into a square, as in solving
    const Dir direction = Run().Direction;
    PressConstructKey(*this, key, brush_);
    if (ConstructPanel && Run().Direction != direction) ConstructPanel->InvalidateRect(TConstructPanel::IndicatorRect);
    TellAssistiveTechnology();
}

std::optional<Square> TPuzzleWindow::KeyboardSquare() const {
    if (!PuzzleOpen) return std::nullopt;
    if (document_.Run().ConstructMode() && BlackSquareTool()) return brush_;
    return document_.Run().Cursor;
}

void TPuzzleWindow::TellAssistiveTechnology() {
    if (Run().Cursor) lastCursor_ = Place{*Run().Cursor, Run().HighlightDirection};
    if (auto* grid = GridAccessible::Of(client_)) grid->CursorMoved();
    if (auto* clue = ClueWindow ? PaintedTextAccessible::Of(ClueWindow) : nullptr) clue->TextChanged();
    if (auto* bar = ClueBar ? PaintedTextAccessible::Of(ClueBar) : nullptr) bar->TextChanged();
}

// The column top to bottom, each window with the control that takes the keyboard in it,
// and the Find Word window while it is open.
std::vector<TPuzzleWindow::ToolStop> TPuzzleWindow::ToolWindowsInColumn() const {
    std::vector<ToolStop> column;
    if (SolvePanel) column.push_back({SolvePanel, &SolvePanel->AcrossButton()});
    if (ConstructPanel) column.push_back({ConstructPanel, ConstructPanel->Button(BlackSquareButton)});
    for (QWidget* w : {static_cast<QWidget*>(ClueWindow), static_cast<QWidget*>(ClueBar),
                       static_cast<QWidget*>(BylineWindow), static_cast<QWidget*>(StatusWindow)})
        if (w && w->isVisible()) column.push_back({w, w});
    if (fillTools_)
        if (QWidget* findWord = fillTools_->FindWordWindow(); findWord && findWord->isVisible())
            column.push_back({findWord, findWord});
    return column;
}

void TPuzzleWindow::FocusToolWindow(bool forward) {
    std::vector<ToolStop> stops = ToolWindowsInColumn();
    stops.insert(stops.begin(), ToolStop{client_, client_});
    const QWidget* focus = QApplication::focusWidget();
    std::size_t at = 0;  // the grid, unless a tool window holds the keyboard
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (focus && (focus == stops[i].window || stops[i].window->isAncestorOf(focus))) at = i;
    const std::size_t n = stops.size();
    const ToolStop& next = stops[(at + (forward ? 1 : n - 1)) % n];
    if (next.window == client_) return FocusGrid();
    next.window->activateWindow();
    // A window of its own, such as Find Word, gets back the control it last had.
    if (!next.window->isWindow()) next.control->setFocus(Qt::ShortcutFocusReason);
}

// The clue list selects the cursor's entry and scrolls it into view, or selects nothing
// without a cursor, and marks the crossing entry's clue; the Clue window and the
// direction indicator redraw.
void TPuzzleWindow::FollowCursor() {
    if (ClueWindow) ClueWindow->Invalidate();
    if (!SolvePanel) return;
    SolvePanel->ShowDirection();
    SolvePanel->FollowCursor();
}

}  // namespace plenk
