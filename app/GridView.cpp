// The main window's grid: its picture and the mouse and keys on it.
#include "app/PuzzleWindow.h"
#include "grid/ClueListBox.h"
#include "grid/ClueWindow.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "grid/RebusEntry.h"
#include "grid/SolvePanel.h"
#include "grid/SolverKeys.h"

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
        return SayWhenFinished();
    }
    if (!IsEntryKey(UpperCase(c))) return;
    if (!TakesSolverKeys()) return TypeKey(*this, c, Run().HighlightDirection);
    TypeSolverKey(*this, c);
    FollowCursor();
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
    SayWhenFinished();
}

void TPuzzleWindow::SolverKeyDown(SolverKey key) {
    if (!TakesSolverKeys()) return;
    CommitRebus(*this);
    PressSolverKey(*this, key);
    FollowCursor();
    SayWhenFinished();
}

// The clue list selects the cursor's entry and scrolls it into view, or selects nothing
// without a cursor, and marks the crossing entry's clue; the Clue window and the
// direction indicator redraw.
void TPuzzleWindow::FollowCursor() {
    if (ClueWindow) ClueWindow->Invalidate();
    if (!SolvePanel) return;
    SolvePanel->Invalidate();
    SolvePanel->FollowCursor();
}

}  // namespace plenk
