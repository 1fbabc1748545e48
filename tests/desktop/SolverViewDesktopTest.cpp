// The solver's view under a window manager: the sample meadow solved with the keyboard
// alone, typed by xdotool as a user types (Tab, letters, a pencilled one), a word checked on
// the way, the timer running, and the last square bringing the winner dialog with the time,
// as the screen shows it; and the timer stopping while another program has the focus or the
// window is minimised.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QScreen>
#include <QTimer>

#include "DesktopFixture.h"
#include "app/Scoring.h"
#include "grid/ClueBar.h"
#include "grid/GridGeometry.h"
#include "grid/SolverCursor.h"
#include "grid/SolverKeys.h"
#include "grid/WinnerDialog.h"
#include "platform/Profile.h"
#include "res/CommandIds.h"
#include "res/Dialogs.h"

namespace plenk::test {
namespace {

void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "40"} + keys); }

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool IsPencilGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 60 && qRed(c) < 130; }

class SolverViewDesktopTest : public KeyboardDesktopFixture {
protected:
    void SetUp() override {
        KeyboardDesktopFixture::SetUp();
        if (IsSkipped()) return;
        SettingsPath = Path("plenkapp.ini");  // the window found the program's own
        WritePrivateProfileString(SettingsSection, "SolverView", "1", SettingsPath);
        PuzzleRecord meadow;
        ASSERT_TRUE(ReadPuzzleFile(std::string(PLENK_BIN_DIR) + "/puzzles/meadow.plz", meadow));
        meadow.ClearGuesses();
        Open(meadow, CM_SOLVE, "meadow.plz");
        window->FocusGrid();
    }

    // The answer's letters from the cursor to the end of its entry, as xdotool names keys.
    QStringList RestOfEntry() const {
        QStringList keys;
        const auto entry = CursorEntry(Puzzle, State);
        const auto cursor = CursorSquare(Puzzle, State);
        bool from = false;
        for (const Square& s : EntrySquares(*entry)) {
            from = from || s == *cursor;
            if (from) keys << QString(QChar(Puzzle.Sol(s.x, s.y))).toLower();
        }
        return keys;
    }
    QImage SquareOnScreen(Square s) {
        const int cell = SquareSide();
        return display.Grab(OnScreen(QRect(SquareLeft(Puzzle, s.x) + 1, SquareTop(Puzzle, s.y) + 1, cell - 1, cell - 1)));
    }
    // Whether an across entry still has an empty square: until none has, the cursor keeps
    // to the across entries.
    bool AcrossLeft() const {
        for (const Entry& e : TabOrder(Puzzle))
            if (e.Direction == Dir::Across)
                for (const Square s : EntrySquares(e))
                    if (IsEmptySquare(Puzzle, s)) return true;
        return false;
    }
    // Whether every empty square left is in the entry.
    bool OnlyEmptyIn(const Entry& entry) const {
        const std::vector<Square> inside = EntrySquares(entry);
        for (const Entry& e : TabOrder(Puzzle))
            for (const Square s : EntrySquares(e))
                if (IsEmptySquare(Puzzle, s) && std::find(inside.begin(), inside.end(), s) == inside.end()) return false;
        return true;
    }
    void SaveScreen(const QString& name) {
        display.Grab(QGuiApplication::primaryScreen()->geometry()).save(QDir::current().absoluteFilePath(name));
    }
    bool WaitForEntryOtherThan(const Entry& left) {
        return WaitUntil([&] { return !State.HasCursor() || (CursorEntry(Puzzle, State) && *CursorEntry(Puzzle, State) != left); });
    }
    const SolvingClock& Clock() const { return window->Clock(); }
    QString WindowId() const { return QString::number(window->winId()); }
};

TEST_F(SolverViewDesktopTest, TheSampleIsSolvedWithTheKeyboardAloneTheTimerRunningAndTheWinnerSaysTheTime) {
    script.reset();  // from here on the dialogs are the real ones
    Keys({"Tab"});
    ASSERT_TRUE(WaitUntil([this] { return CursorEntry(Puzzle, State).has_value(); }));
    const Entry first = *CursorEntry(Puzzle, State);
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.Direction, Dir::Across);
    const std::vector<Square> squares = EntrySquares(first);
    ASSERT_TRUE(WaitUntil([this] { return Clock().Running() && Clock().Seconds() >= 1; }))
        << "the timer runs while the window has the focus";
    // The bar hears of a new second a moment after the clock counts it.
    EXPECT_TRUE(WaitUntil([this] { return window->ClueBar->Time() == ClockText(Clock().Seconds()); }))
        << window->ClueBar->Time() << " shown at " << ClockText(Clock().Seconds());

    // The first entry with its last letter wrong; the cursor goes on to the next across entry.
    QStringList answer = RestOfEntry();
    answer.back() = answer.back() == "q" ? "z" : "q";
    Keys(answer);
    ASSERT_TRUE(WaitForEntryOtherThan(first));
    EXPECT_EQ(CursorEntry(Puzzle, State)->Direction, Dir::Across) << "6 Across, not 1 Down";
    EXPECT_EQ(CursorEntry(Puzzle, State)->Number, 6);

    // Back to it, to its end, and Check Word: a red cross on the wrong letter alone.
    Keys({"shift+Tab", "End"});
    ASSERT_TRUE(WaitUntil([&] { return CursorSquare(Puzzle, State) == squares.back(); }));
    Keys({"ctrl+shift+w"});
    Settle();
    EXPECT_GT(CountPixels(SquareOnScreen(squares.back()), IsRed), 10) << "the wrong letter is crossed out";
    EXPECT_EQ(CountPixels(SquareOnScreen(squares.front()), IsRed), 0);
    Keys(RestOfEntry());
    ASSERT_TRUE(WaitForEntryOtherThan(first));

    // One letter in pencil, grey on the screen, then ink again.
    const Square pencilled = *CursorSquare(Puzzle, State);
    Keys({"ctrl+shift+i", RestOfEntry().front(), "ctrl+shift+i"});
    ASSERT_TRUE(WaitUntil([&] { return Puzzle.HasGuess(pencilled.x, pencilled.y) && !State.Pencil; }));
    Settle();
    EXPECT_TRUE(document.Extras().At(pencilled).Pencil);
    EXPECT_GT(CountPixels(SquareOnScreen(pencilled), IsPencilGrey), 10) << "a grey letter";

    // Tab and Shift+Tab keep to the across entries, then every entry as the cursor comes to it.
    const Entry before = *CursorEntry(Puzzle, State);
    Keys({"Tab"});
    ASSERT_TRUE(WaitForEntryOtherThan(before));
    EXPECT_EQ(CursorEntry(Puzzle, State)->Direction, Dir::Across);
    Keys({"shift+Tab"});
    ASSERT_TRUE(WaitUntil([&] { return CursorEntry(Puzzle, State) == before; }));
    // Past the pencilled letter, which stays pencilled to the end.
    Keys({"Right"});
    ASSERT_TRUE(WaitUntil([&] { return CursorSquare(Puzzle, State) != pencilled; }));
    EXPECT_EQ(CursorEntry(Puzzle, State), before);
    bool winnerSeen = false;
    QString winnerTime;
    QTimer watch;  // the winner dialog is modal: looked at, taken a picture of and closed from here
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* winner = qobject_cast<TWinnerDialog*>(QApplication::activeModalWidget());
        if (!winner || winnerSeen || !winner->isVisible()) return;
        winnerSeen = true;
        Settle(500);
        winnerTime = QString::fromStdString(winner->ItemText(WinnerTimeId));
        SaveScreen("solver-view-winner.png");
        Keys({"Escape"});  // Cancel: the solved grid stays on the screen
    });
    watch.start(100);
    for (int entries = 0; State.HasCursor() && entries < 200; ++entries) {
        if (AcrossLeft()) {
            EXPECT_EQ(CursorEntry(Puzzle, State)->Direction, Dir::Across) << "by direction";
        }
        const Entry at = *CursorEntry(Puzzle, State);
        if (OnlyEmptyIn(at)) {  // the picture of the solver's view: all but the last entry
            Settle();
            SaveScreen("solver-view.png");
        }
        Keys(RestOfEntry());
        ASSERT_TRUE(WaitForEntryOtherThan(at));
    }
    ASSERT_TRUE(WaitUntil([&] { return winnerSeen && !QApplication::activeModalWidget(); }, 10000))
        << "the last square brings the winner dialog";
    EXPECT_TRUE(CompareGuesses(Puzzle).allCorrect) << "a pencilled letter counts";
    EXPECT_TRUE(document.Extras().At(pencilled).Pencil);
    EXPECT_EQ(winnerTime.toStdString(), "Solved in " + ClockText(Clock().Seconds()) + ".");
    EXPECT_FALSE(Clock().Running()) << "a solved puzzle's time stands";
    EXPECT_FALSE(State.HasCursor()) << "every square is filled: there is no entry left to go to";
}

TEST_F(SolverViewDesktopTest, TheTimerStopsWhileAnotherProgramHasTheFocusOrTheWindowIsMinimised) {
    Keys({"Tab"});
    ASSERT_TRUE(WaitUntil([this] { return Clock().Running(); }));

    // Another program's window, given the focus by the window manager.
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", dir.path());  // an instance lock of its own
    environment.insert("QT_QPA_PLATFORM", "xcb");
    other.setProcessEnvironment(environment);
    other.start(PLENKAPP_PATH, {});
    ASSERT_TRUE(other.waitForStarted());
    const QString otherWindow = Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(other.processId())})
                                    .section('\n', 0, 0);
    ASSERT_FALSE(otherWindow.isEmpty());
    Xdotool({"windowactivate", "--sync", otherWindow});
    EXPECT_TRUE(WaitUntil([this] { return !window->isActiveWindow(); }));
    EXPECT_TRUE(WaitUntil([this] { return !Clock().Running(); }));
    const std::uint32_t away = Clock().Seconds();
    Settle(1500);
    EXPECT_EQ(Clock().Seconds(), away) << "no time counted while away";
    Xdotool({"windowactivate", "--sync", WindowId()});
    EXPECT_TRUE(WaitUntil([this] { return Clock().Running(); })) << "back at the puzzle";
    other.kill();
    other.waitForFinished(3000);

    // Minimised and restored.
    Xdotool({"windowminimize", "--sync", WindowId()});
    EXPECT_TRUE(WaitUntil([this] { return !Clock().Running(); }));
    const std::uint32_t minimised = Clock().Seconds();
    Settle(1500);
    EXPECT_EQ(Clock().Seconds(), minimised);
    Xdotool({"windowactivate", "--sync", WindowId()});
    EXPECT_TRUE(WaitUntil([this] { return Clock().Running(); }));
    EXPECT_TRUE(WaitUntil([&] { return Clock().Seconds() > minimised; }));
}

}  // namespace
}  // namespace plenk::test
