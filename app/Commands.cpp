// The menu commands and the two modes.
#include <QApplication>
#include <QShortcut>

#include "app/CrosswordConversion.h"
#include "app/PrefDialog.h"
#include "app/PuzzleWindow.h"
#include "app/RecoveryCopy.h"
#include "app/Scoring.h"
#include "construct/ConstructPanel.h"
#include "construct/FillCommands.h"
#include "construct/MarkCommands.h"
#include "construct/PuzzleProperties.h"
#include "construct/SpecialCommands.h"
#include "construct/StatusWindow.h"
#include "grid/BylineWindow.h"
#include "grid/CheckReveal.h"
#include "grid/ClueBar.h"
#include "grid/ClueWindow.h"
#include "grid/GridAccessible.h"
#include "grid/GridPainter.h"
#include "grid/RebusEntry.h"
#include "grid/SolvePanel.h"
#include "platform/Alert.h"
#include "platform/Delay.h"
#include "platform/FileNames.h"
#include "platform/HelpWindow.h"
#include "platform/Menu.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ShowNow.h"
#include "platform/TextEncoding.h"
#include "print/PrintCommand.h"
#include "res/CommandIds.h"
#include "res/Dialogs.h"
#include "res/Menus.h"

namespace plenk {

namespace {

bool SolverViewSetting() { return ReadSettingInt("SolverView", 0) == 1; }
bool SkipFilledSetting() { return ReadSettingInt("SkipFilledEntries", 0) == 1; }

}  // namespace

void TPuzzleWindow::Command(int id) {
    CommitRebus(*this);  // what was typed into an open square counts before any command
    if (id >= CM_NEW_11 && id <= CM_NEW_23) {
        NewSize = static_cast<std::int16_t>(NewGridSize(id));
        OpenForConstruction(PuzzleCommand::ConstructNew);
        TellAssistiveTechnology();
        return;
    }
    switch (id) {
    case CM_SOLVE: OpenForSolving(); break;
    case CM_CONSTRUCT_OPEN: OpenForConstruction(PuzzleCommand::ConstructOpen); break;
    case CM_SAVE: Save(); break;
    case CM_PRINT: PrintCommand(this, &ThePrinter(), Paths.PuzzlePath, Record(), Document().Extras(), Run()); break;
    case CM_PRINTER_SETUP: PrinterSetupCommand(this, ThePrinter()); break;
    case CM_EXIT: close(); break;
    case CM_DICTIONARY: Dictionary(); break;
    case CM_SCORE: ScorePuzzle(*this); break;
    case CM_REVERT: Revert(); break;
    case CM_UNDO: Undo(); break;
    case CM_REDO: Redo(); break;
    case CM_PREFERENCES: {
        TPrefDialog dialog(this);
        if (ExecDialog(dialog) == IDOK) ApplySolverView();
        break;
    }
    case CM_CHECK_LETTER: CheckSquares(*this, CheckScope::Letter); break;
    case CM_CHECK_WORD: CheckSquares(*this, CheckScope::Word); break;
    case CM_CHECK_PUZZLE: CheckSquares(*this, CheckScope::Puzzle); break;
    case CM_REVEAL_LETTER: RevealLetter(*this); break;
    case CM_REVEAL_WORD: RevealWord(*this); break;
    case CM_PENCIL: TogglePencil(); break;
    case CM_PAUSE_TIMER: TogglePauseTimer(); break;
    case CM_SHOW_TIMER: ToggleShowTimer(); break;
    case CM_SAVE_AS: SaveAsCommand(*this); break;
    case CM_FIND_DUPE: FindDupeCommand(*this); break;
    case CM_EXPORT_METAFILE: ExportMetafileCommand(*this); break;
    case CM_EXPORT_EPS: ExportEpsCommand(*this); break;
    case CM_EXPORT_CLIPPER: ExportClipperCommand(*this); break;
    case CM_ANALYZE: AnalyzeCommand(*this); break;
    case CM_FIND_WORD: FillTools().FindWord(); break;
    case CM_FILL: FillTools().Fill(); break;
    case CM_WORD_LISTS: FillTools().ChooseWordLists(); break;
    case CM_SHOW_FILLABILITY: ShowFillability(!(fillTools_ && fillTools_->ShowingFillability())); break;
    case CM_TIGHTEST_ENTRY: FillTools().GoToTightest(); break;
    case CM_CIRCLE: ToggleCircleCommand(*this); break;
    case CM_SHADE: ToggleShadeCommand(*this); break;
    case CM_UNMARK: UnmarkCommand(*this); break;
    case CM_REBUS: RebusKey(); break;
    case CM_NULL: NullSquareCommand(*this); break;
    case CM_PROPERTIES: PuzzlePropertiesCommand(*this); break;
    case CM_NOTES: ShowNotes(); break;
    case CM_HELP_CONTENTS:
        if (!WinHelp(this, HelpFilePath(), HelpCommand::Context, 30)) ReportError("Cannot open the help file.");
        break;
    case CM_ABOUT: {
        TemplateDialog dialog(this, AboutDlg());
        ExecDialog(dialog);
        break;
    }
    default: break;
    }
    SayWhenFinished();  // a reveal, an undo or a redo may have finished the grid
    TellAssistiveTechnology();
}

std::string TPuzzleWindow::HelpFilePath() const {
    return FindFileNoCase(HelpFolder, "plenkapp.hlp");
}

void TPuzzleWindow::CloseSolveWindows() {
    delete SolvePanel;
    delete ClueWindow;
    delete ClueBar;
    delete BylineWindow;
    SolvePanel = nullptr;
    ClueWindow = nullptr;
    ClueBar = nullptr;
    BylineWindow = nullptr;
    LayOutSolveWindows();  // the classic place again
}

void TPuzzleWindow::CloseConstructWindows() {
    if (fillTools_) fillTools_->CloseFindWord();
    delete ConstructPanel;
    delete StatusWindow;
    ConstructPanel = nullptr;
    StatusWindow = nullptr;
}

// Shows the new puzzle: caption, a full repaint, and the menu items every mode offers.
void TPuzzleWindow::ShowNewPuzzle() {
    if (!PuzzleOpen)
        for (int id : {CM_PRINT, CM_SAVE, CM_REVERT}) menu_->EnableMenuItem(id, true);
    ShowCaption(Paths.PuzzlePath);
    menu_->EnableMenuItem(CM_NOTES, !document_.Extras().Notes.empty());
    Run().SolverView = SolverViewSetting();  // read afresh with every puzzle, before its windows
    Run().SkipFilledEntries = SkipFilledSetting();
    client_->Invalidate();
    if (auto* grid = GridAccessible::Of(client_)) grid->PuzzleOpened();
    ShowHistory();  // a new puzzle has none
}

void TPuzzleWindow::ResetCursor() {
    ForgetRevealed(Run());
    Run().RebusEntry.reset();
    Run().Cursor.reset();
    brush_.reset();
    lastCursor_.reset();
    Run().Direction = Dir::Across;
    Run().HighlightDirection = Dir::Across;
    PuzzleOpen = true;
}

void TPuzzleWindow::OpenForSolving() {
    KeepSolvingTime();
    if (!SettleChanges(document_) || !ChoosePuzzle(Paths, PuzzleCommand::Solve)) return;
    SolveChosenPuzzle();
}

bool TPuzzleWindow::SolveFile(const std::string& path) {
    KeepSolvingTime();
    if (!SettleChanges(document_)) return false;
    Paths.DialogPath = path;
    return SolveChosenPuzzle();
}

bool TPuzzleWindow::SolveChosenPuzzle() {
    if (!ConvertChosenCrossword(Paths, Run().FileHold) || !CheckPuzzleName(Paths.DialogPath) ||
        !LoadPuzzle(document_, Paths))
        return false;
    recovery_->Drop();  // of the puzzle before, whose changes are settled
    if (Run().ConstructMode()) {
        CloseConstructWindows();
        Run().Mode = PuzzleMode::Solve;
        menu_->EnablePopup(SpecialMenuPosition, false);
        menu_->EnableMenuItem(CM_SCORE, true);
        menu_->EnableMenuItem(CM_FIND_DUPE, false);
        menu_->EnableMenuItem(CM_SAVE_AS, false);
        ShowFillability(false);
        for (int id : {CM_SHOW_FILLABILITY, CM_TIGHTEST_ENTRY}) menu_->EnableMenuItem(id, false);
    } else if (PuzzleOpen) {
        CloseSolveWindows();
    }
    if (!PuzzleOpen) menu_->EnableMenuItem(CM_SCORE, true);
    ShowNewPuzzle();
    Run().CurrentClue.clear();
    ShowSolveWindows();
    ResetCursor();
    ShowSolverViewCommands();
    StartSolving();
    ShowNotes();  // offered as the puzzle opens
    return true;
}

// The solver's view shows the clue in a bar over the grid in place of the Clue window.
void TPuzzleWindow::ShowSolveWindows() {
    SolvePanel = new TSolvePanel(client_, "Solve", *this);
    SolvePanel->show();
    if (Run().SolverView) {
        ClueBar = new TClueBar(client_, Record(), Run());
        ClueBar->show();
    } else {
        ClueWindow = new TClueWindow(client_, "Clue", Record(), Run());
        ClueWindow->show();
    }
    BylineWindow = new TBylineWindow(client_, "");
    if (const auto byline = Byline()) {
        BylineWindow->SetTitle(*byline);
        BylineWindow->show();
    } else {
        BylineWindow->hide();
    }
    LayOutSolveWindows();
}

// The folder's bylines file names the author, as it always has; failing that, the puzzle
// itself, cut as the file's line is.
std::optional<std::string> TPuzzleWindow::Byline() const {
    if (auto byline = LookUpByline(Paths.PuzzlePath)) return byline;
    const std::string& author = document_.Extras().Author;
    if (author.empty()) return std::nullopt;
    return "by " + Utf8Head(author, BylineAuthorLength);
}

void TPuzzleWindow::ShowNotes() {
    const std::string& notes = document_.Extras().Notes;
    if (notes.empty()) return;
    MessageBox(this, notes, "Puzzle notes", MB_OK | MB_ICONINFORMATION);
}

void TPuzzleWindow::ApplySolverView() {
    const bool on = SolverViewSetting();
    const bool changed = on != Run().SolverView;
    Run().SolverView = on;
    Run().SkipFilledEntries = SkipFilledSetting();
    ShowSolverViewCommands();
    if (!changed || !PuzzleOpen) return;
    client_->Invalidate();  // the numbers come or go
    if (!Run().SolveMode()) return;
    CloseSolveWindows();
    ShowSolveWindows();
    if (Run().SolverView) FollowCursor();
    verdict_ = VerdictOf(document_);
    lettersChanged_ = false;
    UpdateClock();
}

// Check and reveal, the pencil and the timer are there only in the solver's view, and
// chosen only while solving; so is Score Puzzle's shortcut.
void TPuzzleWindow::ShowSolverViewCommands() {
    const bool view = Run().SolverView;
    for (int id : SolverViewCommands()) {
        menu_->ShowMenuItem(id, view);
        menu_->EnableMenuItem(id, view && Run().SolveMode() && PuzzleOpen);
    }
    menu_->CheckMenuItem(CM_PENCIL, Run().Pencil);
    menu_->CheckMenuItem(CM_PAUSE_TIMER, timerPaused_);
    menu_->CheckMenuItem(CM_SHOW_TIMER, timerShown_);
    menu_->SetItemText(CM_SCORE, ScoreItemText(view));
    for (QShortcut* key : solverViewKeys_) key->setEnabled(view);
}

void TPuzzleWindow::OpenForConstruction(PuzzleCommand kind) {
    KeepSolvingTime();
    if (!SettleChanges(document_)) return;
    if (!ChoosePuzzle(Paths, kind)) return;
    if (kind == PuzzleCommand::ConstructOpen && !ConvertChosenCrossword(Paths, Run().FileHold)) return;
    if (!CheckPuzzleName(Paths.DialogPath)) return;
    const bool opened = kind == PuzzleCommand::ConstructNew ? CreatePuzzle(document_, Paths, NewSize) : LoadPuzzle(document_, Paths);
    if (!opened) return;
    recovery_->Drop();  // of the puzzle before, whose changes are settled
    if (kind == PuzzleCommand::ConstructOpen) OfferRecoveryCopy(document_);
    if (Run().SolveMode()) {
        if (PuzzleOpen) CloseSolveWindows();
        Run().Mode = PuzzleMode::Construct;
        menu_->EnablePopup(SpecialMenuPosition, true);
        menu_->EnableMenuItem(CM_SAVE_AS, true);
        menu_->EnableMenuItem(CM_SCORE, false);
        menu_->EnableMenuItem(CM_FIND_DUPE, true);
        for (int id : {CM_SHOW_FILLABILITY, CM_TIGHTEST_ENTRY}) menu_->EnableMenuItem(id, true);
    } else {
        CloseConstructWindows();
    }
    ShowNewPuzzle();
    ConstructPanel = new TConstructPanel(client_, "Construct", *this);
    ConstructPanel->show();
    StatusWindow = new TStatusWindow(client_, "Status", Record());
    StatusWindow->show();
    ResetCursor();
    ShowSolverViewCommands();
    UpdateClock();  // no timer while constructing
    if (fillTools_) fillTools_->RecordChanged();  // another grid: measured afresh while shown
    recovery_->Keep();
}

// The confirmation only for a write that succeeded; a failure has been reported instead.
void TPuzzleWindow::Save() {
    SaveConfirmationShown = false;
    KeepSolvingTime();
    if (!WritePuzzle(document_)) return;
    document_.MarkSaved();
    ShowCaption(Paths.PuzzlePath);  // a save can make this instance the file's writer
    if (Run().ConstructMode() && recovery_->Path().empty()) recovery_->Keep();  // and its copy's
    PuzzleWritten(Run().PuzzleFile);
    const DialogShown shown;  // the timer waits while the confirmation is up
    TemplateDialog confirmation(this, SaveDlg());
    confirmation.setModal(false);
    // It only tells: keys typed while it is up go on to the grid, not to it, gone with it.
    confirmation.setAttribute(Qt::WA_ShowWithoutActivating);
    SaveConfirmationShown = ShowNow(confirmation);  // on screen before the wait handles nothing
    Delay(1000);
    confirmation.close();
}

void TPuzzleWindow::Revert() {
    TemplateDialog question(this, RevertDlg());
    if (ExecDialog(question) != IDOK) return;
    if (!ReloadPuzzle(document_)) return;
    Run().Cursor.reset();
    ForgetRevealed(Run());
    client_->Invalidate();
    if (Run().SolveMode()) {
        Run().CurrentClue = " ";
        if (ClueWindow) ClueWindow->Invalidate();
        if (ClueBar) ClueBar->ClueChanged();
        if (SolvePanel) SolvePanel->ClearSelection();
        verdict_ = VerdictOf(document_);
        lettersChanged_ = false;
    } else if (StatusWindow) {
        StatusWindow->Invalidate();
    }
    document_.MarkSaved();
}

void TPuzzleWindow::Undo() {
    if (PuzzleOpen && document_.Undo()) StatusChanged();
}

void TPuzzleWindow::Redo() {
    if (PuzzleOpen && document_.Redo()) StatusChanged();
}

void TPuzzleWindow::DocumentChanged(const DocumentChange& change) {
    if (!change.Letters.empty() || change.Whole) lettersChanged_ = true;
    // A step taken back can make the cursor's square black, and the cursor goes with it;
    // the grid is drawn again without its run.
    if (Run().Cursor && !Record().IsWhite(*Run().Cursor)) {
        Run().Cursor.reset();
        InvalidateGrid();
    }
    ShowChange(*this, change);
    if (auto* grid = GridAccessible::Of(client_)) grid->Changed(change);
    ShowHistory();
    if (change.Info || change.Whole) {
        ShowCaption(Paths.PuzzlePath);
        menu_->EnableMenuItem(CM_NOTES, PuzzleOpen && !document_.Extras().Notes.empty());
    }
    if (fillTools_) fillTools_->RecordChanged();
    if (Run().ConstructMode()) recovery_->Changed();
}

// Show Fillability on or off, its check mark following; it stays off when the word list
// cannot be read (which is said).
void TPuzzleWindow::ShowFillability(bool on) {
    if (!on && !fillTools_) return;
    const bool shown = FillTools().ShowFillability(on) && on;
    menu_->CheckMenuItem(CM_SHOW_FILLABILITY, shown);
}

// Once for each change of either item: this runs after every keystroke.
void TPuzzleWindow::ShowHistory() {
    const HistoryShown now{PuzzleOpen && document_.CanUndo(), PuzzleOpen && document_.CanRedo()};
    if (historyShown_ == now) return;
    historyShown_ = now;
    menu_->EnableMenuItem(CM_UNDO, now.undo);
    menu_->EnableMenuItem(CM_REDO, now.redo);
}

void TPuzzleWindow::Dictionary() {
    const std::string command = Utf8Head(ReadSetting("UserDic", ""), 79);
    if (command.empty()) {
        ReportError("Dictionary not configured.");
        return;
    }
    // A dictionary still running is brought to the front, not started a second time; once it has
    // ended, the command starts it again.
    if (dictionary_.HasStarted() && dictionary_.Running()) {
        dictionary_.BringForward();
        return;
    }
    dictionary_.Start(command);  // a failed start is not reported
}

}  // namespace plenk
