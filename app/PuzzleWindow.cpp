#include "app/PuzzleWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <cstdio>
#include <optional>

#include "app/AccessibleFactory.h"
#include "app/RecoveryCopy.h"
#include "app/SettingsLocation.h"
#include "construct/AutoclueWindow.h"
#include "construct/ClueSuggestions.h"
#include "construct/ConstructPanel.h"
#include "construct/FillCommands.h"
#include "construct/StatusWindow.h"
#include "grid/GridGeometry.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/ClueWindow.h"
#include "grid/GridAccessible.h"
#include "grid/SolvePanel.h"
#include "model/PuzzleFile.h"
#include "platform/Alert.h"
#include "platform/BlockedClose.h"
#include "platform/HelpWindow.h"
#include "platform/Modal.h"
#include "platform/PaintedTextAccessible.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "res/Icon.h"
#include "res/Layout.h"
#include "res/Menus.h"

namespace plenk {

namespace {

std::optional<SolverKey> SolverKeyOf(int key, bool shift);

// A key types only without a modifier other than Shift: with Alt, Ctrl or the Super key it
// is a shortcut, whatever text it carries. The keypad and the keyboard layout's level
// switch are no such modifiers.
bool IsTyping(const QKeyEvent& event) {
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    return !(event.modifiers() & ~typing);
}

// The keys that move the cursor or clear a square in the solver's view.
std::optional<SolverKey> SolverKeyOf(const QKeyEvent& event) {
    if (!IsTyping(event)) return std::nullopt;
    return SolverKeyOf(event.key(), event.modifiers() & Qt::ShiftModifier);
}

// The same keys with Ctrl move the cursor in either view; the classic view leaves the
// keys without Ctrl as they always were. Ctrl+Delete is no key of theirs.
std::optional<SolverKey> MovingKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers moving = Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier;
    if (!(event.modifiers() & Qt::ControlModifier) || (event.modifiers() & ~moving)) return std::nullopt;
    if (event.key() == Qt::Key_Delete) return std::nullopt;
    return SolverKeyOf(event.key(), event.modifiers() & Qt::ShiftModifier);
}

std::optional<SolverKey> SolverKeyOf(int key, bool shift) {
    switch (key) {
    case Qt::Key_Left: return SolverKey::Left;
    case Qt::Key_Right: return SolverKey::Right;
    case Qt::Key_Up: return SolverKey::Up;
    case Qt::Key_Down: return SolverKey::Down;
    case Qt::Key_Tab: return shift ? SolverKey::PreviousEntry : SolverKey::NextEntry;
    case Qt::Key_Backtab: return SolverKey::PreviousEntry;
    case Qt::Key_Home: return SolverKey::EntryStart;
    case Qt::Key_End: return SolverKey::EntryEnd;
    case Qt::Key_Delete: return SolverKey::ClearSquare;
    default: return std::nullopt;
    }
}

// The keys that move over the grid while constructing; Space paints only in the
// black-square tool, where no cursor takes it as a letter.
std::optional<ConstructKey> ConstructKeyOf(const QKeyEvent& event, bool blackSquareTool) {
    if (event.modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return ConstructKey::Left;
    case Qt::Key_Right: return ConstructKey::Right;
    case Qt::Key_Up: return ConstructKey::Up;
    case Qt::Key_Down: return ConstructKey::Down;
    case Qt::Key_Home: return ConstructKey::RunStart;
    case Qt::Key_End: return ConstructKey::RunEnd;
    case Qt::Key_Space: return blackSquareTool ? std::optional(ConstructKey::Paint) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

TClientArea::TClientArea(TPuzzleWindow& owner) : BackedWindow(&owner), owner_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

void TClientArea::Paint(Dc& dc) { owner_.Paint(dc); }

std::optional<Square> TClientArea::SquareUnder(const QMouseEvent& event) const {
    const QPoint p = event.position().toPoint();
    return SquareAt(owner_.Record(), p.x(), p.y());
}

void TClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) owner_.LeftButtonDown(SquareUnder(*event));
    else if (event->button() == Qt::RightButton) owner_.RightButtonDown(SquareUnder(*event));
}

void TClientArea::mouseMoveEvent(QMouseEvent* event) { owner_.MouseMove(SquareUnder(*event)); }

void TClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) owner_.LeftButtonUp();
    else if (event->button() == Qt::RightButton) owner_.RightButtonUp();
}

void TClientArea::keyPressEvent(QKeyEvent* event) {
    // The tool windows are this window's children: a key their control leaves comes here.
    // Escape brings the keyboard back to the grid, and no other key types into it.
    if (const QWidget* focus = QApplication::focusWidget(); focus && focus != this && isAncestorOf(focus)) {
        if (event->key() == Qt::Key_Escape) return owner_.FocusGrid();
        return BackedWindow::keyPressEvent(event);
    }
    // Insert opens the cursor's square for a rebus and closes it again; so does Escape in
    // the solver's view (in the classic view it has always done nothing).
    const bool rebusKey = event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Escape && owner_.TakesSolverKeys());
    if (IsTyping(*event) && rebusKey) {
        owner_.RebusKey();
        return;
    }
    if (owner_.TakesSolverKeys())
        if (const auto key = SolverKeyOf(*event)) return owner_.SolverKeyDown(*key);
    if (owner_.TakesMovingKeys())
        if (const auto key = MovingKeyOf(*event)) return owner_.SolverKeyDown(*key);
    if (owner_.PuzzleOpen && owner_.Run().ConstructMode())
        if (const auto key = ConstructKeyOf(*event, owner_.BlackSquareTool())) return owner_.ConstructKeyDown(*key);
    const QString text = event->text();
    if (IsTyping(*event) && text.size() == 1 && text.at(0).unicode() < 256)
        return owner_.Char(static_cast<unsigned char>(text.at(0).unicode()));
    BackedWindow::keyPressEvent(event);
}

// Tab on the grid moves between entries while solving, and never takes the keyboard off
// the grid: F6 does that. In the tool windows, which are the grid window's children, Tab
// goes from control to control.
bool TClientArea::focusNextPrevChild(bool next) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus) && BackedWindow::focusNextPrevChild(next);
}

// Qt says the grid took the focus once this returns; the cursor's square is said after it.
void TClientArea::focusInEvent(QFocusEvent* event) {
    BackedWindow::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto* accessible = hasFocus() ? GridAccessible::Of(this) : nullptr) accessible->FocusTaken();
        },
        Qt::QueuedConnection);
}

// The solver's view sizes the grid to the window.
void TClientArea::resizeEvent(QResizeEvent* event) {
    BackedWindow::resizeEvent(event);
    owner_.LayOutSolveWindows();
}

TPuzzleWindow::TPuzzleWindow(const std::string& title, PuzzleDocument& document)
    : title_(title),
      document_(document),
      client_(new TClientArea(*this)),
      recovery_(std::make_unique<RecoveryCopy>(document)),
      clock_(std::make_unique<SolvingClock>([this] {
          KeepSolvingTime();
          ShowTime();
      })) {
    SetMessageOwner(this);
    setWindowTitle(QString::fromStdString(title));
    setWindowIcon(AppIcon());
    setCentralWidget(client_);
    menu_ = new Menu(menuBar(), MainMenu(), [this](int id) { Command(id); });
    menu_->InstallAccelerators(this, PlenkAcc());
    solverViewKeys_ = menu_->InstallAccelerators(this, SolverViewAcc());
    SetDialogListener([this] { UpdateClock(); });  // the timer stops while a dialog is up
    ComputeWindowMetrics(Layout);
    Run().PrintStyle = PrintStyle::Manuscript;
    Run().Mode = PuzzleMode::Solve;
    Paths.PuzzlePath = "*.PLZ";
    SettingsPath = FindSettingsPath(QCoreApplication::applicationDirPath().toStdString(), UserConfigHome());
    HelpFolder = QCoreApplication::applicationDirPath().toStdString();
    document_.MarkSaved();
    document_.SetListener([this](const DocumentChange& change) { DocumentChanged(change); });
    ShowSolverViewCommands();  // hidden until a puzzle opened in the solver's view
    ShowHistory();
    SetupWindow();
    blockedClose_ = std::make_unique<BlockedClose>(*this);
    InstallAccessibleFactory();
    // The tool windows by keyboard: F6 goes round them and the grid.
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this, [this] { FocusToolWindow(true); });
    connect(new QShortcut(Qt::SHIFT | Qt::Key_F6, this), &QShortcut::activated, this, [this] { FocusToolWindow(false); });
}

TPuzzleWindow::~TPuzzleWindow() {
    document_.SetListener({});
    SetDialogListener({});
    UseSolverPlace(std::nullopt);
    // A clue editor gives the grid the focus as it goes: it goes while its host is whole,
    // and a window on its way out takes no focus.
    closing_ = true;
    qDeleteAll(findChildren<TAutoclueWindow*>(Qt::FindDirectChildrenOnly));
}

ClueSuggestions& TPuzzleWindow::Suggestions() {
    if (!suggestions_) suggestions_ = std::make_unique<ClueSuggestions>(PLENK_WORDNET_DIR);
    return *suggestions_;
}

void TPuzzleWindow::PuzzleWritten(const std::string& path) {
    if (suggestions_) suggestions_->PuzzleSaved(path);
}

Printer& TPuzzleWindow::ThePrinter() {
    if (!printer_) printer_ = std::make_unique<Printer>();
    return *printer_;
}

FillCommands& TPuzzleWindow::FillTools() {
    if (!fillTools_)
        fillTools_ = std::make_unique<FillCommands>(*this, *client_, QCoreApplication::applicationDirPath().toStdString());
    return *fillTools_;
}

void TPuzzleWindow::SetupWindow() {
    Dc dc(nullptr);  // a screen context with the default font, the system font
    ComputeLetterMetrics(Layout, dc.GetTextMetrics());
}

// The puzzle's own title, where it has one, between the program's and the file's; after them
// "(read-only)" while Save cannot write the file.
void TPuzzleWindow::ShowCaption(const std::string& path) {
    const std::string& puzzleTitle = document_.Extras().Title;
    setWindowTitle(QString::fromStdString(title_ + " - " + (puzzleTitle.empty() ? "" : puzzleTitle + " - ") + path +
                                          (PuzzleReadOnly(Run()) ? " (read-only)" : "")));
}

void TPuzzleWindow::PuzzleSavedAs(const std::string& path) {
    Run().PuzzleFile = path;
    Run().FileHold = std::move(PuzzleFileHold::Open(path, Run().FileHold).Hold);
    Paths.PuzzlePath = path;
    ShowCaption(path);
    recovery_->Keep();
}

void TPuzzleWindow::FocusGrid() {
    if (closing_) return;
    activateWindow();
    client_->setFocus();
    TellAssistiveTechnology();
}

std::unique_ptr<WindowDc> TPuzzleWindow::GridDc() { return client_->GetDC(); }
void TPuzzleWindow::InvalidateGrid() { client_->Invalidate(); }

// A clue longer than the window's four lines makes it taller, and the byline window moves
// down with its bottom.
void TPuzzleWindow::ClueChanged() {
    if (ClueBar) ClueBar->ClueChanged();
    if (!ClueWindow) return;
    const int height = ClueWindow->HeightNeeded();
    if (height != ClueWindow->height()) {
        ClueWindow->Place(ClueWindow->x(), ClueWindow->y(), ClueWindow->width(), height);
        if (BylineWindow)
            BylineWindow->Place(BylineWindow->x(), ClueWindow->y() + height + Layout.PanelGap, BylineWindow->width(),
                                BylineWindow->height());
    }
    ClueWindow->Invalidate();
}

void TPuzzleWindow::DropListSelection() {
    if (SolvePanel) SolvePanel->ClearSelection();
}

// Without a construct panel the black-square tool counts as off and symmetric painting,
// the panel's default, as on.
bool TPuzzleWindow::BlackSquareTool() const { return ConstructPanel && ConstructPanel->BlackSquareMode; }
bool TPuzzleWindow::SymmetricPainting() const { return !ConstructPanel || ConstructPanel->SymmetryOn; }

// The counts are told when they are drawn again, as a sighted user sees them change.
void TPuzzleWindow::StatusChanged() {
    if (!StatusWindow) return;
    StatusWindow->Invalidate();
    if (auto* status = PaintedTextAccessible::Of(StatusWindow)) status->TextChanged();
}

bool TPuzzleWindow::CanClose() {
    KeepSolvingTime();
    if (!document_.Changed()) {
        WriteSolvingTime(document_);
        return true;
    }
    if (Run().SolveMode()) return WritePuzzle(document_) || GoOnWithoutSaving();
    MessageBeep(0);
    switch (MessageBox(this, "Save current changes?", "Puzzle has changed", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return WritePuzzle(document_);
    case IDNO: return true;
    default: return false;
    }
}

bool TPuzzleWindow::EndSession(const std::function<bool()>& mayAsk) {
    KeepSolvingTime();
    if (!document_.Changed()) {
        WriteSolvingTime(document_);
        return true;
    }
    if (mayAsk()) return CanClose();
    SaveWithoutQuestions();
    return true;
}

void TPuzzleWindow::SaveWithoutQuestions() {
    KeepSolvingTime();
    if (!document_.Changed()) {
        WriteSolvingTime(document_);
        return;
    }
    if (Run().ConstructMode()) {
        recovery_->WriteNow();
        return;
    }
    // A file that another program changed meanwhile, or that another instance writes, is
    // not written over without a question.
    if (const FileOutcome written = WritePuzzleWithoutQuestions(document_); !written)
        std::fprintf(stderr, "plenkapp: %s: the letters were not saved: %s\n", Run().PuzzleFile.c_str(),
                     written.Problem.c_str());
}

// A modal window, such as the clue editor, holds the program's input: the main window is
// not closed under it, and the modal window is brought forward instead.
void TPuzzleWindow::closeEvent(QCloseEvent* event) {
    if (BringModalForward()) {
        event->ignore();
        return;
    }
    if (!CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
    recovery_->Drop();  // the changes are settled
    WinHelp(this, HelpFilePath(), HelpCommand::Quit, 0);  // the help window goes with the program
}

// A click on the main window gets it the keyboard from the window manager even while a
// modal window holds the program's input, and there the keys would go nowhere: the modal
// window takes the keyboard back.
// The solver's timer stops while another program has the focus or the window is
// minimised.
void TPuzzleWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) BringModalForward();
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) UpdateClock();
}

bool TPuzzleWindow::BringModalForward() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) return false;
    modal->raise();
    modal->activateWindow();
    return true;
}

}  // namespace plenk
