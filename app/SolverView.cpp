// The main window in the solver's view while solving: the layout that follows the
// window's size, the timer, the pencil, and the word when the grid is finished.
#include <QApplication>

#include "app/PuzzleWindow.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/GridGeometry.h"
#include "grid/SolvePanel.h"
#include "grid/SolverLayout.h"
#include "platform/Alert.h"
#include "platform/Menu.h"
#include "platform/Modal.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "res/CommandIds.h"

namespace plenk {

namespace {

QRect ToQRect(const RectI& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

void TPuzzleWindow::LayOutSolveWindows() {
    if (!SolvePanel || !ClueBar || !Run().SolveMode() || !Run().SolverView) {
        UseSolverPlace(std::nullopt);
        return;
    }
    const bool byline = BylineWindow && !BylineWindow->isHidden();
    const SolverLayout layout = LayOutSolverView(client_->width(), client_->height(), Record().Side(),
                                                 TClueBar::BarHeight(), byline ? BylineWindow->height() : 0);
    UseSolverPlace(layout.Grid);
    ClueBar->setGeometry(ToQRect(layout.ClueBar));
    SolvePanel->ArrangeForSolverView(layout.Panel, layout.TwoLists);
    if (byline) {
        const RectI& b = layout.Byline;
        BylineWindow->Place(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    client_->Invalidate();
}

bool TPuzzleWindow::ClockMayRun() const {
    const RunState& state = document_.Run();
    return SolvePanel && state.SolveMode() && state.SolverView && !timerPaused_ && verdict_ != GridVerdict::Solved &&
           isActiveWindow() && !isMinimized() && !DialogUp();
}

void TPuzzleWindow::UpdateClock() {
    clock_->Run(ClockMayRun());
    KeepSolvingTime();
    ShowTime();
}

// The time goes into the document as it passes, so that whatever writes the puzzle
// writes it too; it is no step to undo and no change to save by itself.
void TPuzzleWindow::KeepSolvingTime() {
    if (SolvePanel && Run().SolveMode()) document_.SetSolvingSeconds(clock_->Seconds());
}

void TPuzzleWindow::ShowTime() {
    if (!ClueBar) return;
    ClueBar->ShowTime(timerShown_ ? ClockText(clock_->Seconds()) + (timerPaused_ ? " paused" : "") : "");
}

void TPuzzleWindow::StartSolving() {
    timerPaused_ = false;
    timerShown_ = ReadSettingInt("ShowTimer", 1) != 0;
    clock_->Reset(document_.Extras().SolvingSeconds);
    verdict_ = VerdictOf(document_);
    lettersChanged_ = false;
    UpdateClock();
}

void TPuzzleWindow::TogglePencil() {
    Run().Pencil = !Run().Pencil;
    menu_->CheckMenuItem(CM_PENCIL, Run().Pencil);
    if (ClueBar) ClueBar->PencilChanged();
}

void TPuzzleWindow::TogglePauseTimer() {
    timerPaused_ = !timerPaused_;
    menu_->CheckMenuItem(CM_PAUSE_TIMER, timerPaused_);
    UpdateClock();
}

// Those who do not want the timer see it nowhere, from this puzzle on; it still keeps the
// time, so that showing it again shows the whole of it.
void TPuzzleWindow::ToggleShowTimer() {
    timerShown_ = !timerShown_;
    if (!WritePrivateProfileString(SettingsSection, "ShowTimer", timerShown_ ? "1" : "0", SettingsPath))
        ReportError("Cannot write the settings file.");
    menu_->CheckMenuItem(CM_SHOW_TIMER, timerShown_);
    ShowTime();
}

// The grid is compared again only after letters changed; the verdict is set before
// anything is said, and a Clear in the winner dialog starts the puzzle afresh.
void TPuzzleWindow::SayWhenFinished() {
    if (!lettersChanged_ || !SolvePanel || !Run().SolveMode() || !Run().SolverView) return;
    lettersChanged_ = false;
    const GridVerdict before = verdict_;
    verdict_ = VerdictOf(document_);
    UpdateClock();  // stopped at the moment of solving, before the winner dialog says the time
    SayHowTheGridStands(*this, before, verdict_);
}

}  // namespace plenk
