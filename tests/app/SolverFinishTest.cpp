// The solver's view as a solver finishes a puzzle: the winner dialog the moment every letter
// is right, with the time; a word when the grid is full but wrong; Score Puzzle's shortcut;
// the timer, which stops whenever the solver is not at the puzzle; the pencil; and the
// reveal marks that go with their letters.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "SolveFixture.h"
#include "app/Scoring.h"
#include "grid/CheckReveal.h"
#include "grid/SquareMarks.h"
#include "grid/WinnerDialog.h"
#include "model/PlzTrailer.h"
#include "platform/Menu.h"
#include "res/Dialogs.h"
#include "res/Menus.h"

namespace plenk {
namespace {

using test::Clued;

constexpr Rgb Grey{96, 96, 96};
constexpr Rgb Red{255, 0, 0};

// 10 across (AS at (4, 5)) and 3 down end at (5, 5), the square left to type.
constexpr Square Last{5, 5};

class SolverFinishTest : public test::SolveFixture {
protected:
    // The small puzzle solved but for its last square and any wrong letters given, in the
    // solver's view, the window active and the cursor on that square, in 10 across.
    void OpenAlmostSolved(std::initializer_list<std::pair<Square, char>> wrong = {}, bool solverView = true) {
        PuzzleRecord p = Clued(test::SmallPuzzleRows);
        test::SolveAll(p);
        p.Guess(Last.x, Last.y) = 0;
        for (const auto& [s, letter] : wrong) p.Guess(s.x, s.y) = static_cast<std::uint8_t>(letter);
        OpenWithView(solverView, p, "ALMOST" + std::to_string(++opened) + ".plz");
        Activate();
        ClickIn(Last, Dir::Across);
    }
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
    }
    const SolvingClock& Clock() const { return window->Clock(); }
    int opened = 0;  // each puzzle a file of its own: leaving one writes it
    bool WaitForSeconds(std::uint32_t seconds) {
        return QTest::qWaitFor([&] { return Clock().Seconds() >= seconds; }, 5000);
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> captions;
        for (const Question& q : script.asked) captions.push_back(q.caption);
        return captions;
    }
    // The squares crossed out: a cross starts a quarter square in from the top-left corner.
    std::set<std::pair<int, int>> Crossed() const {
        std::set<std::pair<int, int>> squares;
        const int q = SquareSide() / 4;
        for (const DcCall& c : recorder.Only(DcOp::MoveTo))
            Puzzle.ForEachSquare([&](int x, int y) {
                if (c.args == std::vector<int>{SquareLeft(Puzzle, x) + q, SquareTop(Puzzle, y) + q}) squares.insert({x, y});
            });
        return squares;
    }
    // What the clue bar's right end draws.
    std::vector<std::pair<std::string, Rgb>> BarStatus() const {
        DcRecorder drawn;
        Dc dc(nullptr, &drawn);
        window->ClueBar->Paint(dc);
        std::vector<std::pair<std::string, Rgb>> status;
        for (const DcCall& c : drawn.Only(DcOp::TextOut))
            if (c.args[0] != TClueBar::TextLeft) status.push_back({c.text, c.textColor});
        return status;
    }
};

TEST_F(SolverFinishTest, TheLastRightLetterBringsTheWinnerDialogWithTheTime) {
    OpenAlmostSolved();
    ASSERT_TRUE(WaitForSeconds(1)) << "the timer runs while the puzzle is being solved";
    EXPECT_EQ(window->ClueBar->Time(), ClockText(Clock().Seconds())) << "the bar shows the time";
    std::string time, note;
    bool runningMeanwhile = true;
    script.Then(Answer{IDCANCEL, std::nullopt, [&](TemplateDialog& d) {
                           time = d.ItemText(WinnerTimeId);
                           note = d.ItemText(WinnerRevealedNoteId);
                           runningMeanwhile = Clock().Running();
                       }});
    TypeKeys("s");
    Settle();
    EXPECT_EQ(Asked().back(), "Congratulations!");
    EXPECT_EQ(time, "Solved in " + ClockText(Clock().Seconds()) + ".");
    EXPECT_EQ(time.rfind("Solved in 0:0", 0), 0u) << time;
    EXPECT_EQ(note, "No letter was revealed.");
    EXPECT_FALSE(runningMeanwhile) << "the time stopped at the last letter";
    const std::uint32_t solvedIn = Clock().Seconds();
    QTest::qWait(1100);
    EXPECT_EQ(Clock().Seconds(), solvedIn) << "a solved puzzle's time stands";

    // The classic view says nothing until Score Puzzle.
    OpenAlmostSolved({}, false);
    script.asked.clear();
    TypeKeys("s");
    EXPECT_TRUE(CompareGuesses(Puzzle).allCorrect);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_FALSE(Clock().Running()) << "no timer in the classic view";
}

TEST_F(SolverFinishTest, AFullGridWithAWrongLetterOffersToCheckThePuzzle) {
    for (int answer : {IDNO, IDYES}) {
        OpenAlmostSolved({{{2, 3}, 'Q'}});
        script.ThenId(answer);
        TypeKeys("s");
        Settle();
        ASSERT_FALSE(script.asked.empty());
        EXPECT_EQ(script.asked.back().caption, "Not solved yet");
        EXPECT_EQ(script.asked.back().flags & 0xF, MB_YESNO);
        using Squares = std::set<std::pair<int, int>>;
        const Squares crossed = answer == IDYES ? Squares{{2, 3}} : Squares{};
        EXPECT_EQ(Crossed(), crossed) << "Yes checks the puzzle, crossing the wrong letter";
    }
    // Typed over in the full grid: nothing said again, until every letter is right.
    const std::size_t asked = script.asked.size();
    ClickIn({1, 5}, Dir::Across);
    TypeKeys("s");
    EXPECT_EQ(script.asked.size(), asked);
    EXPECT_TRUE(Clock().Running()) << "a full grid with mistakes is not solved";
    script.ThenId(IDCANCEL);
    ClickIn({2, 3}, Dir::Down);
    TypeKeys("o");
    EXPECT_EQ(Asked().back(), "Congratulations!");
}

// Undo and Redo change letters as typing does: a redo that brings back the last right letter
// finishes the grid again, and an undo that takes back a wrong one leaves it open, unsaid.
TEST_F(SolverFinishTest, UndoAndRedoFinishTheGridAsTypingDoes) {
    OpenAlmostSolved();
    script.asked.clear();
    script.ThenId(IDCANCEL);
    TypeKeys("s");
    ASSERT_EQ(Asked(), std::vector<std::string>{"Congratulations!"});
    window->Command(CM_UNDO);
    EXPECT_EQ(Puzzle.Guess(Last.x, Last.y), 0);
    EXPECT_EQ(Asked().size(), 1u) << "an open grid says nothing";
    script.ThenId(IDCANCEL);
    window->Command(CM_REDO);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Congratulations!", "Congratulations!"}));

    OpenAlmostSolved({{{2, 3}, 'Q'}});
    script.asked.clear();
    script.ThenId(IDNO);
    TypeKeys("s");
    ASSERT_EQ(Asked(), std::vector<std::string>{"Not solved yet"});
    window->Command(CM_UNDO);
    window->Command(CM_REDO);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Not solved yet", "Not solved yet"}))
        << "full and wrong again after an open grid";
}

TEST_F(SolverFinishTest, ScorePuzzleHasCtrlShiftSInTheSolversViewAlone) {
    for (bool solverView : {true, false}) {
        OpenAlmostSolved({}, solverView);
        script.asked.clear();
        EXPECT_EQ(window->Menus().Action(CM_SCORE)->text().toStdString(),
                  solverView ? "&Score Puzzle\tCtrl+Shift+S" : "&Score Puzzle");
        Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        if (solverView) {
            ASSERT_EQ(script.asked.size(), 1u);
            EXPECT_EQ(script.asked[0].text, "Puzzle is not completed.");
        } else {
            EXPECT_TRUE(script.asked.empty()) << "no shortcut in the classic view";
        }
    }
}

TEST_F(SolverFinishTest, PencilledLettersAreGreyCountAndAreInkOnceTypedOver) {
    OpenWithView(true, Clued(test::SmallPuzzleRows));
    Activate();
    ClickIn({1, 1}, Dir::Across);
    Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(State.Pencil);
    EXPECT_TRUE(window->Menus().IsChecked(CM_PENCIL));
    EXPECT_EQ(BarStatus().back(), std::make_pair(std::string("Pencil"), PencilColour)) << "the bar says so";
    TypeKeys("cx");
    for (Square s : {Square{1, 1}, Square{2, 1}}) {
        EXPECT_TRUE(document.Extras().At(s).Pencil) << s.x;
        EXPECT_TRUE(InteriorHas(s.x, s.y, Grey)) << s.x << ": drawn grey";
        EXPECT_FALSE(InteriorHas(s.x, s.y, test::Navy)) << s.x;
    }
    Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(State.Pencil);
    EXPECT_FALSE(window->Menus().IsChecked(CM_PENCIL));
    EXPECT_EQ(BarStatus().size(), 1u) << "the time alone";
    TypeKeys("t");
    EXPECT_FALSE(document.Extras().At({3, 1}).Pencil);
    EXPECT_TRUE(InteriorHas(3, 1, test::Navy)) << "in ink";

    // A pencilled letter counts: Check Word crosses the wrong one.
    ClickIn({1, 1}, Dir::Across);
    Press(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Crossed(), (std::set<std::pair<int, int>>{{2, 1}}));
    // Typed over in ink, it is ink.
    TypeKeys("ca");
    EXPECT_FALSE(document.Extras().At({1, 1}).Pencil);
    EXPECT_FALSE(InteriorHas(1, 1, Grey));
    EXPECT_TRUE(document.Changed());

    // The pencil marks are the puzzle's: its file's trailer carries them.
    document.Apply(PuzzleEdit().SetGuess({1, 2}, 'A').InPencil());
    const TrailerRead read = ReadTrailer(Puzzle, WriteTrailer(Puzzle, document.Extras()));
    EXPECT_TRUE(read.Extras.At({1, 2}).Pencil);
    EXPECT_FALSE(read.Extras.At({1, 1}).Pencil);
}

TEST_F(SolverFinishTest, TheTimerStopsWhileTheWindowIsInactiveADialogIsUpOrItIsPaused) {
    OpenAlmostSolved();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clock().Running(); }, 3000));

    // Another window takes the focus.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Clock().Running());
    const std::uint32_t away = Clock().Seconds();
    QTest::qWait(1100);
    EXPECT_EQ(Clock().Seconds(), away);
    Activate();
    EXPECT_TRUE(Clock().Running()) << "back at the puzzle";

    // A dialog up: Preferences, and the time does not move while it is.
    bool runningMeanwhile = true;
    script.Then(Answer{IDCANCEL, std::nullopt, [&](TemplateDialog&) { runningMeanwhile = Clock().Running(); }});
    window->Command(CM_PREFERENCES);
    EXPECT_FALSE(runningMeanwhile);
    EXPECT_TRUE(Clock().Running());

    // Paused by hand until resumed by hand.
    window->Command(CM_PAUSE_TIMER);
    EXPECT_FALSE(Clock().Running());
    EXPECT_TRUE(window->Menus().IsChecked(CM_PAUSE_TIMER));
    EXPECT_EQ(window->ClueBar->Time(), ClockText(Clock().Seconds()) + " paused");
    Activate();
    EXPECT_FALSE(Clock().Running()) << "coming back does not resume a pause";
    window->Command(CM_PAUSE_TIMER);
    EXPECT_TRUE(Clock().Running());
    EXPECT_EQ(window->ClueBar->Time(), ClockText(Clock().Seconds()));
}

TEST_F(SolverFinishTest, TheTimerCanBeHiddenForGoodAndStillKeepsTheTime) {
    OpenAlmostSolved();
    window->Command(CM_SHOW_TIMER);
    EXPECT_FALSE(window->Menus().IsChecked(CM_SHOW_TIMER));
    EXPECT_EQ(window->ClueBar->Time(), "");
    EXPECT_TRUE(BarStatus().empty());
    EXPECT_EQ(GetPrivateProfileInt(SettingsSection, "ShowTimer", 1, SettingsPath), 0);
    EXPECT_TRUE(Clock().Running()) << "hidden, not stopped";
    ASSERT_TRUE(WaitForSeconds(1));

    // Nor does the winner dialog say it, on this puzzle or the next.
    OpenAlmostSolved();
    EXPECT_EQ(window->ClueBar->Time(), "");
    std::string time = "unread";
    script.Then(Answer{IDCANCEL, std::nullopt, [&](TemplateDialog& d) { time = d.ItemText(WinnerTimeId); }});
    TypeKeys("s");
    EXPECT_EQ(time, "");
    window->Command(CM_SHOW_TIMER);
    EXPECT_EQ(window->ClueBar->Time(), ClockText(Clock().Seconds()));
    EXPECT_EQ(GetPrivateProfileInt(SettingsSection, "ShowTimer", 0, SettingsPath), 1);
}

// The time is written with the puzzle; a puzzle only looked at is not a change that asks.
TEST_F(SolverFinishTest, TheTimeGoesIntoThePuzzleWithoutAQuestion) {
    OpenAlmostSolved();
    ASSERT_TRUE(WaitForSeconds(1));
    EXPECT_FALSE(document.Changed()) << "time alone is no change to save";
    EXPECT_FALSE(window->Menus().CanChoose(CM_UNDO)) << "nor a step to undo";
    script.asked.clear();
    ASSERT_TRUE(window->CanClose());
    EXPECT_TRUE(script.asked.empty());
    const std::uint32_t kept = document.Extras().SolvingSeconds;
    EXPECT_GE(kept, 1u);
    EXPECT_EQ(kept, Clock().Seconds());
    EXPECT_FALSE(document.SolvingTimeUnsaved()) << "written for it as the puzzle is left";
    // In the file's trailer, for the next time the puzzle is opened.
    EXPECT_EQ(ReadTrailer(Puzzle, WriteTrailer(Puzzle, document.Extras())).Extras.SolvingSeconds, kept);
}

TEST_F(SolverFinishTest, ClearInTheWinnerDialogEmptiesTheLettersPencilMarksAndTime) {
    OpenAlmostSolved();
    document.Apply(PuzzleEdit().SetGuess({1, 1}, 'C').InPencil());
    ASSERT_TRUE(WaitForSeconds(1));
    ClickIn(Last, Dir::Across);
    script.Then(Answer{IDOK, std::nullopt, [](TemplateDialog& d) { d.ButtonItem(TWinnerDialog::ClearId)->click(); }});
    TypeKeys("s");
    Settle();
    EXPECT_EQ(Asked().back(), "Congratulations!");
    bool anyLetter = false, anyPencil = false;
    Puzzle.ForEachSquare([&](int x, int y) {
        anyLetter = anyLetter || Puzzle.HasGuess(x, y);
        anyPencil = anyPencil || document.Extras().At({x, y}).Pencil;
    });
    EXPECT_FALSE(anyLetter);
    EXPECT_FALSE(anyPencil);
    EXPECT_EQ(document.Extras().SolvingSeconds, 0u);
    EXPECT_EQ(Clock().Seconds(), 0u) << "another try, from nothing";
    EXPECT_TRUE(Clock().Running());

    // A rebus entry goes with the letters too.
    document.Apply(PuzzleEdit().SetRebusGuess({2, 1}, "XY"));
    ClearGuesses(document);
    EXPECT_EQ(document.Extras().At({2, 1}).RebusGuess, "");
    EXPECT_EQ(PresentText(Puzzle, document.Extras(), State, {2, 1}), " ") << "nothing shows there";
}

TEST_F(SolverFinishTest, ARevealMarkGoesWhenItsLetterIsTypedOver) {
    OpenAlmostSolved({{{2, 3}, 'Q'}});
    ClickIn({2, 3}, Dir::Down);
    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);  // Reveal Letter
    const RectI mark = SquareMarks::RevealedMark(Puzzle, {2, 3});
    EXPECT_EQ(PixelAt(mark.left, mark.top), Red);
    ClickIn({2, 3}, Dir::Down);
    TypeKeys("x");
    EXPECT_NE(PixelAt(mark.left, mark.top), Red) << "a wrong letter over it: the mark would lie";
    window->Client().RepaintNow();
    EXPECT_NE(PixelAt(mark.left, mark.top), Red) << "nor does a repaint bring it back";
    EXPECT_EQ(RevealedCount(State), 1) << "the reveal still counts";
}

}  // namespace
}  // namespace plenk
