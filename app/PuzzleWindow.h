#pragma once
// The main window: the menu, the grid in its client area, and the column of tool windows
// that changes with the mode.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PuzzleFiles.h"
#include "app/Scoring.h"
#include "construct/ConstructHost.h"
#include "grid/ConstructKeys.h"
#include "grid/SolverKeys.h"
#include "grid/SolvingClock.h"
#include "platform/BackedWindow.h"
#include "platform/Launch.h"

class QShortcut;

namespace plenk {

class BlockedClose;
class ClueSuggestions;
class FillCommands;
class Menu;
class Printer;
class RecoveryCopy;
class TBylineWindow;
class TClueBar;
class TClueWindow;
class TConstructPanel;
class TPuzzleWindow;
class TSolvePanel;
class TStatusWindow;

// The client area: the grid's picture, and the mouse and keys on it.
class TClientArea : public BackedWindow {
    Q_OBJECT
public:
    explicit TClientArea(TPuzzleWindow& owner);
    void Paint(Dc& dc) override;
    TPuzzleWindow& Owner() const { return owner_; }

protected:
    // The one place a point of the client area becomes a square.
    std::optional<Square> SquareUnder(const QMouseEvent& event) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TPuzzleWindow& owner_;
};

// The host of the grid and of construct mode's windows: it owns them, hands them the
// application's record and run state, and passes on what one of them says to another.
class TPuzzleWindow : public QMainWindow, public ConstructHost {
    Q_OBJECT
public:
    // The window shows `document`, which outlives it, and draws what it says changed.
    TPuzzleWindow(const std::string& title, PuzzleDocument& document);
    ~TPuzzleWindow() override;

    // Fields the other parts of the program read and write.
    bool PuzzleOpen = false;     // never goes back to false
    bool LeftTracking = false;   // painting squares with a button held
    bool RightTracking = false;
    std::int16_t NewSize = 0;
    PuzzlePaths Paths;
    TSolvePanel* SolvePanel = nullptr;
    TBylineWindow* BylineWindow = nullptr;
    TClueWindow* ClueWindow = nullptr;
    TClueBar* ClueBar = nullptr;  // the solver's view's, in place of the Clue window
    TConstructPanel* ConstructPanel = nullptr;
    TStatusWindow* StatusWindow = nullptr;

    const std::string& WindowTitle() const { return title_; }
    // The printer of Print and Printer Setup, found when first needed: asking the print
    // system for its printers would otherwise slow every start.
    Printer& ThePrinter();
    TClientArea& Client() const { return *client_; }
    // Find Word and Fill, with the word list they load on first use.
    FillCommands& FillTools();
    Menu& Menus() const { return *menu_; }

    void SetupWindow();
    bool CanClose();
    // The end of the desktop session: true lets it end. `mayAsk` is called only when
    // there is something to settle, and says whether a question may be asked now.
    bool EndSession(const std::function<bool()>& mayAsk);
    // Where no question can be asked: the record of a puzzle being solved goes into its
    // file, that of a puzzle under construction into its recovery copy.
    void SaveWithoutQuestions();
    void Command(int id);
    // Gives the keyboard focus back to the grid.
    void FocusGrid() override;

    // The host.
    PuzzleDocument& Document() override { return document_; }
    std::unique_ptr<WindowDc> GridDc() override;
    void InvalidateGrid() override;
    void ClueChanged() override;
    void DropListSelection() override;
    bool BlackSquareTool() const override;
    bool SymmetricPainting() const override;
    QWidget& Window() override { return *this; }
    PuzzlePaths& FilePaths() override { return Paths; }
    // The caption names the puzzle's path, and says when Save cannot write its file.
    void ShowCaption(const std::string& path);
    void PuzzleSavedAs(const std::string& path) override;
    void StatusChanged() override;
    ClueSuggestions& Suggestions() override;
    void PuzzleWritten(const std::string& path) override;

    // The grid's picture and the input on it.
    void Paint(Dc& dc);
    // The square the mouse is on, if any.
    void LeftButtonDown(std::optional<Square> at);
    void RightButtonDown(std::optional<Square> at);
    void MouseMove(std::optional<Square> at);
    void LeftButtonUp();
    void RightButtonUp();
    void Char(unsigned char c);
    // Opens the cursor's square for a rebus, or closes the open one.
    void RebusKey();
    // The solver's view takes the arrows, Tab, Home, End and Delete while solving, and
    // types on into the next entry.
    bool TakesSolverKeys() const;
    // The arrows, Tab, Home, End and Delete move the cursor while solving in either view.
    bool TakesMovingKeys() const;
    void SolverKeyDown(SolverKey key);
    // The arrows, Home and End, and Space in the black-square tool, while constructing.
    void ConstructKeyDown(ConstructKey key);
    // The square the keyboard is on: the cursor, or in the black-square tool the square
    // the keys paint.
    std::optional<Square> KeyboardSquare() const;
    // F6 and Shift+F6: the keyboard to the next (or previous) tool window of the column,
    // and from the last back to the grid.
    void FocusToolWindow(bool forward);
    // After every input: tells assistive technology where the cursor went and what the
    // Clue window shows now.
    void TellAssistiveTechnology();
    // The clue list, the Clue window and the direction indicator show where the cursor is.
    void FollowCursor();
    // Reads "SolverView" from the settings file and shows the program in the view it asks
    // for: the menu's items, the grid, and while solving the solve-mode windows.
    void ApplySolverView();
    // The solver's view lays the grid and the solve-mode windows out anew for the client
    // area's size; the classic view keeps its places.
    void LayOutSolveWindows();

    // The solver's view's timer and pencil.
    const SolvingClock& Clock() const { return *clock_; }
    bool TimerPausedByHand() const { return timerPaused_; }
    bool TimerShown() const { return timerShown_; }
    // Whether the timer counts now: solving in the solver's view, the puzzle not yet
    // solved, the window active and not minimised, no dialog up and no pause by hand.
    bool ClockMayRun() const;
    // The clock runs or stops as ClockMayRun says, and the bar shows its time.
    void UpdateClock();
    // A puzzle shown afresh, or its grid cleared for another try: its time on the clock
    // and how its grid stands.
    void StartSolving();
    void TogglePencil();
    void TogglePauseTimer();
    void ToggleShowTimer();
    // In the solver's view, after input that may have changed letters: the winner dialog
    // the moment every letter is right, a word the moment the last empty square is filled
    // with some wrong.
    void SayWhenFinished();

    // Commands.
    void OpenForSolving();
    // Opens the puzzle file at `path` for solving, as if chosen in the Solve dialog (a .puz
    // or .ipuz file through the .plz beside it); false, with the reason said, when it
    // cannot be opened.
    bool SolveFile(const std::string& path);
    void OpenForConstruction(PuzzleCommand kind);
    void Save();
    void Revert();
    // Edit > Undo and Redo: a step of the puzzle's history taken back or done again.
    void Undo();
    void Redo();
    void Dictionary();
    // Options > Puzzle Notes: what the puzzle's author wrote for the solver.
    void ShowNotes();
    // "by " and the author, as the byline window shows it; none when nobody is named.
    std::optional<std::string> Byline() const;
    // plenkapp.hlp in HelpFolder, found whatever its case.
    std::string HelpFilePath() const;
    std::string HelpFolder;  // the program's own folder, where setup puts the help file
    const ProgramLaunch& DictionaryProgram() const { return dictionary_; }
    bool SaveConfirmationShown = false;  // the last Save had its confirmation on screen

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Raises and activates the modal window that holds the program's input; false when
    // there is none.
    bool BringModalForward();
    bool SolveChosenPuzzle();
    void CloseSolveWindows();
    void ShowSolveWindows();
    void ShowSolverViewCommands();
    void CloseConstructWindows();
    void ShowNewPuzzle();
    void ResetCursor();
    // The clock's time into the document, which writes it with the puzzle.
    void KeepSolvingTime();
    void ShowTime();
    void MoveInClassicView(SolverKey key);
    // Where typing past an entry's end left the cursor, for the keys to go on from there.
    void ResumeCursor();
    struct ToolStop {
        QWidget* window;   // the tool window
        QWidget* control;  // what takes the keyboard in it
    };
    std::vector<ToolStop> ToolWindowsInColumn() const;
    // Draws what the document changed and shows whether there is a step to undo or redo.
    void DocumentChanged(const DocumentChange& change);
    void ShowHistory();
    void ShowFillability(bool on);

    struct HistoryShown {
        bool undo = false;
        bool redo = false;
        bool operator==(const HistoryShown&) const = default;
    };

    std::string title_;
    PuzzleDocument& document_;
    HistoryShown historyShown_;  // as the Edit menu's items show it
    TClientArea* client_;
    std::unique_ptr<RecoveryCopy> recovery_;  // of the puzzle under construction
    Menu* menu_;
    ProgramLaunch dictionary_;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<FillCommands> fillTools_;
    std::unique_ptr<ClueSuggestions> suggestions_;
    std::unique_ptr<BlockedClose> blockedClose_;
    bool closing_ = false;
    std::optional<Square> brush_;  // the square the keys paint in the black-square tool
    struct Place {
        Square square;
        Dir dir;
    };
    std::optional<Place> lastCursor_;  // the cursor as last told
    std::unique_ptr<SolvingClock> clock_;
    bool timerPaused_ = false;   // by hand, until resumed by hand or another puzzle
    bool timerShown_ = true;     // "ShowTimer" of the settings file
    GridVerdict verdict_ = GridVerdict::Open;  // how the grid stood after the last input
    bool lettersChanged_ = false;              // since verdict_ was found
    std::vector<QShortcut*> solverViewKeys_;  // the shortcuts only the solver's view has
};

}  // namespace plenk
