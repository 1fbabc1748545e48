// The solver's view under a window manager: the sample meadow solved with the keyboard
// alone, typed by xdotool as a user types (Tab, arrows, End, letters), with a word checked
// on the way, as the screen shows it.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "app/Scoring.h"
#include "grid/GridGeometry.h"
#include "grid/SolverCursor.h"
#include "platform/Profile.h"
#include "res/CommandIds.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "40"} + keys); }

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

class SolverViewDesktopTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) return;
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        ShowMainWindow();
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
    int RedPixelsIn(Square s) {
        const QRect inside(SquareLeft(Puzzle, s.x) + 1, SquareTop(Puzzle, s.y) + 1, SquareSide() - 1, SquareSide() - 1);
        return CountPixels(display.Grab(OnScreen(inside)), IsRed);
    }
};

TEST_F(SolverViewDesktopTest, TheSampleIsSolvedWithTheKeyboardAloneAndAWordChecked) {
    Keys({"Tab"});
    ASSERT_TRUE(WaitUntil([this] { return CursorEntry(Puzzle, State).has_value(); }));
    const Entry first = *CursorEntry(Puzzle, State);
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.Direction, Dir::Across);
    const std::vector<Square> squares = EntrySquares(first);

    // The first entry with its last letter wrong; the cursor goes on to the next entry.
    QStringList answer = RestOfEntry();
    answer.back() = answer.back() == "q" ? "z" : "q";
    Keys(answer);
    ASSERT_TRUE(WaitUntil([&] { return CursorEntry(Puzzle, State) && *CursorEntry(Puzzle, State) != first; }));

    // Back to it, to its end, and Check Word: a red cross on the wrong letter alone.
    Keys({"shift+Tab", "End"});
    ASSERT_TRUE(WaitUntil([&] { return CursorSquare(Puzzle, State) == squares.back(); }));
    Keys({"ctrl+shift+w"});
    Settle();
    EXPECT_GT(RedPixelsIn(squares.back()), 10) << "the wrong letter is crossed out";
    EXPECT_EQ(RedPixelsIn(squares.front()), 0);

    // The right letter, then every other entry as the cursor comes to it.
    Keys(RestOfEntry());
    ASSERT_TRUE(WaitUntil([&] { return CursorEntry(Puzzle, State) && *CursorEntry(Puzzle, State) != first; }));
    for (int entries = 0; State.HasCursor() && entries < 200; ++entries) {
        const auto at = CursorSquare(Puzzle, State);
        Keys(RestOfEntry());
        ASSERT_TRUE(WaitUntil([&] { return !State.HasCursor() || CursorSquare(Puzzle, State) != at; }));
    }
    ASSERT_TRUE(WaitUntil([this] { return CompareGuesses(Puzzle).allCorrect; }));
    EXPECT_FALSE(State.HasCursor()) << "every square is filled: there is no entry left to go to";

    // An arrow key picks up again where it points.
    Keys({"Down"});
    ASSERT_TRUE(WaitUntil([this] { return CursorEntry(Puzzle, State).has_value(); }));
    EXPECT_EQ(CursorEntry(Puzzle, State)->Direction, Dir::Down);
}

}  // namespace
}  // namespace plenk::test
