// Rebus squares as a solver and a constructor type them on the grid, with real keys:
// Insert opens the cursor's square (Escape too in the solver's view), the letters gather
// there, Enter closes it; scoring, checking and revealing take the whole answer.
#include <gtest/gtest.h>

#include <QTest>

#include "SolveFixture.h"
#include "app/Scoring.h"
#include "grid/CheckReveal.h"
#include "grid/WinnerDialog.h"
#include "platform/Profile.h"

namespace plenk {
namespace {

using test::Clued;

// 1 Across S*T (the middle square's answer TAR, so STARt... read as S-TAR-T), crossing
// 2 Down with the same square.
const std::vector<std::string> Rows = {"STT", "#A#", "#R#"};

class RebusTest : public test::SolveFixture {
protected:
    // The puzzle with the rebus answer TAR at (2, 1), opened for solving.
    void OpenRebusPuzzle(bool solverView = false) {
        WritePrivateProfileString(SettingsSection, "SolverView", solverView ? "1" : "0", SettingsPath);
        OpenToSolve(Clued(Rows));
        document.Apply(PuzzleEdit().SetRebus({2, 1}, "TAR").Quietly());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window->Client(), key, modifiers);
        Settle();
    }
    void TypeKeys(const std::string& keys) {
        for (char c : keys) QTest::keyClick(&window->Client(), c);
        Settle();
    }
    const SquareExtras& At(Square s) const { return document.Extras().At(s); }
};

TEST_F(RebusTest, InsertOpensTheSquareAndEnterStoresTheLettersTypedThere) {
    OpenRebusPuzzle();
    State.Direction = Dir::Across;
    Click(1, 1);
    TypeKeys("s");
    ASSERT_EQ(CursorSquare(), (Square{2, 1}));
    Key(Qt::Key_Insert);
    EXPECT_TRUE(State.RebusEntry.has_value());
    TypeKeys("tax");
    Key(Qt::Key_Backspace);  // takes the X away again
    TypeKeys("r");
    EXPECT_EQ(Puzzle.Guess(2, 1), 0) << "nothing is stored while the square is open";
    Key(Qt::Key_Return);
    EXPECT_FALSE(State.RebusEntry.has_value());
    EXPECT_EQ(At({2, 1}).RebusGuess, "TAR");
    EXPECT_EQ(Puzzle.Guess(2, 1), 'T') << "the record keeps the first letter";
    EXPECT_EQ(CursorSquare(), (Square{3, 1})) << "on to the next square, as a letter typed";
    TypeKeys("t");

    std::vector<std::string> shown;
    window->Client().RepaintNow();
    for (const DcCall& c : recorder.Only(DcOp::TextOut)) shown.push_back(c.text);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "TAR"), shown.end()) << "the square shows its letters";

    Key(Qt::Key_Z, Qt::ControlModifier);  // the T of 3 across
    Key(Qt::Key_Z, Qt::ControlModifier);  // the rebus, one step
    EXPECT_EQ(At({2, 1}).RebusGuess, "");
    EXPECT_EQ(Puzzle.Guess(2, 1), 0);
}

// Enter and Backspace store again what a square holds: a rebus stays a rebus.
TEST_F(RebusTest, RetypingPastARebusKeepsIt) {
    OpenRebusPuzzle();
    document.Apply(PuzzleEdit().SetRebusGuess({2, 1}, "TAR"));
    State.Direction = Dir::Across;
    Click(2, 1);
    TypeKeys("\r");
    EXPECT_EQ(At({2, 1}).RebusGuess, "TAR");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(At({2, 1}).RebusGuess, "TAR");
    TypeKeys("q");  // one letter typed over it replaces it
    EXPECT_EQ(At({2, 1}).RebusGuess, "");
    EXPECT_EQ(Puzzle.Guess(2, 1), 'Q');
}

TEST_F(RebusTest, ScoringTakesTheWholeAnswerOrItsFirstLetter) {
    OpenRebusPuzzle();
    const struct {
        const char* what;
        const char* entered;  // at (2, 1); the rest is right
        bool right;
    } cases[] = {{"the whole answer", "TAR", true}, {"in another case", "tar", true},
                 {"its first letter alone", "T", true}, {"another rebus", "TOR", false}, {"a wrong letter", "X", false}};
    for (const auto& c : cases) {
        PuzzleEdit edit;
        edit.SetGuess({1, 1}, 'S').SetGuess({3, 1}, 'T').SetGuess({2, 2}, 'A').SetGuess({2, 3}, 'R');
        if (IsRebusText(c.entered)) edit.SetRebusGuess({2, 1}, c.entered);
        else edit.SetGuess({2, 1}, static_cast<std::uint8_t>(c.entered[0]));
        document.Apply(edit);
        const GridScore score = CompareGuesses(Puzzle, document.Extras());
        EXPECT_EQ(score.allCorrect, c.right) << c.what;
        EXPECT_EQ(WrongLetters(Puzzle, document.Extras(), {{2, 1}}).empty(), c.right) << c.what;
    }
}

TEST_F(RebusTest, TheSolversViewChecksAndRevealsTheWholeAnswer) {
    OpenRebusPuzzle(true);
    Key(Qt::Key_Tab);  // 1 Across
    TypeKeys("s");
    Key(Qt::Key_Escape);  // the solver's view opens the square with Escape too
    TypeKeys("tor");
    Key(Qt::Key_Escape);  // and closes it
    EXPECT_EQ(At({2, 1}).RebusGuess, "TOR");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    QTest::keyClick(window->windowHandle(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);  // Check Word
    Settle();
    std::set<int> crossedLeft;
    for (const DcCall& c : recorder.Only(DcOp::MoveTo)) crossedLeft.insert(c.args[0]);
    EXPECT_TRUE(crossedLeft.count(SquareLeft(Puzzle, 2) + SquareSide() / 4)) << "TOR is crossed";
    QTest::keyClick(window->windowHandle(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);  // Reveal Word
    Settle();
    EXPECT_EQ(At({2, 1}).RebusGuess, "TAR");
    EXPECT_EQ(RevealedCount(State), 2) << "the rebus and the empty last square";
}

// In the classic view Escape does what it always did: nothing.
TEST_F(RebusTest, EscapeOpensNothingInTheClassicView) {
    OpenRebusPuzzle();
    Click(1, 1);
    recorder.Clear();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(State.RebusEntry.has_value());
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace plenk
