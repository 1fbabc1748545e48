#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "DialogKeys.h"
#include "SolveFixture.h"
#include "app/Scoring.h"
#include "grid/WinnerDialog.h"
#include "model/PuzzleFile.h"

namespace plenk {
namespace {

using test::Clued;
using test::SolveAll;

const std::vector<std::string>& Rows = test::SmallPuzzleRows;

PuzzleRecord Solved() {
    PuzzleRecord p = Clued(Rows);
    SolveAll(p);
    return p;
}

bool SameGuesses(const PuzzleRecord& a, const PuzzleRecord& b) {
    return std::memcmp(a.Guesses, b.Guesses, sizeof a.Guesses) == 0;
}

TEST(ScoreCompareTest, BlackSquaresNeverCountAndEmptinessIsNotWrongness) {
    const struct { const char* what; std::function<void(PuzzleRecord&)> change; bool allCorrect, complete; } cases[] = {
        {"all right", [](PuzzleRecord&) {}, true, true},
        {"a letter at a black square", [](PuzzleRecord& p) { p.Guess(4, 1) = 'X'; }, true, true},
        {"one wrong letter", [](PuzzleRecord& p) { p.Guess(2, 3) = 'Q'; }, false, true},
        {"one empty square", [](PuzzleRecord& p) { p.Guess(5, 5) = 0; }, false, false},
        {"a space counts as empty", [](PuzzleRecord& p) { p.Guess(5, 5) = ' '; }, false, false},
        {"empty and wrong", [](PuzzleRecord& p) { p.Guess(5, 5) = 0; p.Guess(2, 3) = 'Q'; }, false, false},
        {"nothing typed", [](PuzzleRecord& p) { p.ClearGuesses(); }, false, false},
    };
    for (const auto& c : cases) {
        PuzzleRecord p = Solved();
        c.change(p);
        const GridScore score = CompareGuesses(p);
        EXPECT_EQ(score.allCorrect, c.allCorrect) << c.what;
        EXPECT_EQ(score.complete, c.complete) << c.what;
    }
}

class ScorePuzzleTest : public test::SolveFixture {
protected:
    void Score() { ScorePuzzle(*window); }
    const Question& LastQuestion() const { return script.asked.back(); }
    std::vector<std::uint8_t> FileBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Answers the winner dialog by clicking one of its buttons.
    void ThenWinnerButton(int id) {
        script.Then(Answer{IDOK, std::nullopt, [id](TemplateDialog& d) { d.ButtonItem(id)->click(); }});
    }
    void ExpectNotCompleted(const char* what) {
        ASSERT_FALSE(script.asked.empty()) << what;
        EXPECT_EQ(LastQuestion().caption, "Plenwick alert !") << what;
        EXPECT_EQ(LastQuestion().text, "Puzzle is not completed.") << what;
        EXPECT_EQ(LastQuestion().flags, MB_OK | MB_ICONEXCLAMATION) << what;
    }
};

TEST_F(ScorePuzzleTest, AnUnfilledGridIsRefusedWhateverTheFilledSquaresHold) {
    const struct { const char* what; std::function<void(PuzzleRecord&)> change; } cases[] = {
        {"empty grid", [](PuzzleRecord& p) { p.ClearGuesses(); }},
        {"one empty square, one wrong letter", [](PuzzleRecord& p) { p.Guess(5, 5) = 0; p.Guess(2, 3) = 'Q'; }},
    };
    for (const auto& c : cases) {
        PuzzleRecord p = Solved();
        c.change(p);
        OpenToSolve(p);
        const int beeps = script.beeps;
        Score();
        ExpectNotCompleted(c.what);
        EXPECT_EQ(script.beeps, beeps + 1) << c.what;
        EXPECT_TRUE(recorder.calls.empty()) << c.what;
        EXPECT_TRUE(SameGuesses(Puzzle, p)) << c.what;
    }
}

TEST_F(ScorePuzzleTest, MistakesAreCrossedOnYesUntilTheNextRepaint) {
    PuzzleRecord p = Solved();
    p.Guess(2, 3) = 'Q';
    OpenToSolve(p);
    Click(1, 3);  // BOX, the wrong letter's entry, highlighted
    ASSERT_EQ(InteriorOf(3, 3), test::Yellow);
    const int centreX = SquareLeft(Puzzle, 2) + Layout.CellSize / 2, centreY = SquareTop(Puzzle, 3) + Layout.CellSize / 2;

    // No: nothing changes.
    script.ThenId(IDNO);
    recorder.Clear();
    Score();
    EXPECT_EQ(LastQuestion().caption, "Oops !");
    EXPECT_EQ(LastQuestion().text, "Do you want to see your mistakes?");
    EXPECT_EQ(LastQuestion().flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(State.HasCursor());
    EXPECT_EQ(InteriorOf(3, 3), test::Yellow);

    // Yes: the highlight goes and one red cross covers the wrong square.
    script.ThenId(IDYES);
    Score();
    EXPECT_FALSE(State.HasCursor());
    EXPECT_EQ(InteriorOf(3, 3), White);
    const auto lines = recorder.Only(DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    for (const DcCall& line : lines) {
        EXPECT_EQ(line.pen, (PenDesc{PenStyle::Solid, 2, MistakeColour}));
        EXPECT_EQ(SquareAt(Puzzle, line.args[0] - 1, line.args[1] - 1).value_or(Square{}).x, 2);
    }
    EXPECT_EQ(PixelAt(centreX, centreY), MistakeColour);
    int red = 0;
    const QImage picture = Picture();
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y) red += picture.pixelColor(x, y) == ToQColor(MistakeColour);
    EXPECT_GT(red, 0);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            if (!(x == 2 && y == 3)) {
                EXPECT_FALSE(InteriorHas(x, y, MistakeColour)) << x << "," << y;
            }
    EXPECT_TRUE(SameGuesses(Puzzle, p));

    window->Client().RepaintNow();
    EXPECT_FALSE(InteriorHas(2, 3, MistakeColour));
    EXPECT_EQ(script.beeps, 2);
}

TEST_F(ScorePuzzleTest, ClearEmptiesTheGridAndItsFile) {
    OpenToSolve(Solved());
    ThenWinnerButton(TWinnerDialog::ClearId);
    MarkChanged();
    Score();
    ASSERT_EQ(script.asked.size(), 2u);  // the file dialog, then the winner dialog
    EXPECT_EQ(LastQuestion().kind, Question::Kind::Dialog);
    EXPECT_EQ(LastQuestion().dialogName, "Winner_dlg");
    EXPECT_EQ(LastQuestion().caption, "Congratulations!");
    EXPECT_EQ(script.beeps, 1);

    PuzzleRecord empty = Solved();
    empty.ClearGuesses();
    EXPECT_TRUE(SameGuesses(Puzzle, empty));
    EXPECT_FALSE(document.Changed());
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(puzzlePath, onDisk));
    EXPECT_TRUE(SameGuesses(onDisk, empty));
    EXPECT_TRUE(std::equal(Puzzle.Solution[0], Puzzle.Solution[0] + 23 * 23, onDisk.Solution[0]));

    window->Client().RepaintNow();
    EXPECT_FALSE(InteriorHas(1, 1, test::Navy));  // the letters went from the picture too

    Score();
    ExpectNotCompleted("scored again");
}

TEST_F(ScorePuzzleTest, DeleteSetsTheSolvedPuzzleAsideUnderItsNewName) {
    OpenToSolve(Clued(Rows), "ABC.plz");
    Rewrite(SolveAll);  // typed, not yet saved
    MarkChanged();
    ThenWinnerButton(TWinnerDialog::DeleteId);
    Score();
    const std::string solvedPath = Path("ABC.PL!");
    EXPECT_FALSE(FileExists(puzzlePath));
    ASSERT_TRUE(FileExists(solvedPath));
    EXPECT_EQ(State.PuzzleFile, solvedPath);
    EXPECT_FALSE(document.Changed());
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(solvedPath, onDisk));
    EXPECT_TRUE(SameGuesses(onDisk, Solved()));
    EXPECT_TRUE(window->windowTitle().endsWith("ABC.plz"));
    EXPECT_EQ(script.asked.size(), 2u);  // no error reported
}

// With a solved file of that name already there the puzzle keeps its name and file, and
// the solved state is written into it; nothing is said.
TEST_F(ScorePuzzleTest, DeleteWithTheSolvedNameTakenWritesUnderTheOldNameSilently) {
    OpenToSolve(Clued(Rows), "ABC.plz");
    const std::string solvedPath = MakePuzzleFile("ABC.PL!", Clued(Rows));
    const auto solvedBefore = FileBytes(solvedPath);
    Rewrite(SolveAll);
    MarkChanged();
    ThenWinnerButton(TWinnerDialog::DeleteId);
    const int beeps = script.beeps;
    Score();
    EXPECT_EQ(script.asked.size(), 2u) << "the file dialog and the winner dialog, nothing more";
    EXPECT_EQ(script.beeps, beeps + 1) << "the winner's beep only";
    EXPECT_EQ(State.PuzzleFile, puzzlePath);
    EXPECT_FALSE(document.Changed());
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(puzzlePath, onDisk));
    EXPECT_TRUE(SameGuesses(onDisk, Solved()));
    EXPECT_EQ(FileBytes(solvedPath), solvedBefore);
}

TEST_F(ScorePuzzleTest, CancelLeavesEverythingAsItWas) {
    OpenToSolve(Clued(Rows));
    Rewrite(SolveAll);
    MarkChanged();
    const auto fileBefore = FileBytes(puzzlePath);
    script.Then(Answer{IDOK, std::nullopt, [](TemplateDialog& d) { d.ButtonItem(IDCANCEL)->click(); }});
    Score();
    EXPECT_EQ(LastQuestion().dialogName, "Winner_dlg");
    EXPECT_EQ(FileBytes(puzzlePath), fileBefore);
    EXPECT_TRUE(SameGuesses(Puzzle, Solved()));
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(State.PuzzleFile, puzzlePath);
}

// The winner dialog opens with the focus on its default button, Cancel: Enter keeps the
// letters; Tab onto Clear and Enter clears them.
TEST_F(ScorePuzzleTest, EnterInTheWinnerDialogPressesTheFocusedButton) {
    const struct { std::vector<Qt::Key> keys; bool cleared; } cases[] = {
        {{Qt::Key_Return}, false},
        {{Qt::Key_Tab, Qt::Key_Return}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys");
        OpenToSolve(Solved());
        bool ended = false;
        script.Then(Answer{IDCANCEL, std::nullopt, [&](TemplateDialog& d) {
                               test::PressKeys(d, c.keys);
                               ended = d.Ended();
                           }});
        Score();
        EXPECT_EQ(LastQuestion().dialogName, "Winner_dlg");
        EXPECT_TRUE(ended);
        EXPECT_EQ(SameGuesses(Puzzle, Solved()), !c.cleared);
    }
}

TEST_F(ScorePuzzleTest, BlackSquaresAreNeverCompared) {
    PuzzleRecord p = Solved();
    p.Guess(4, 1) = 'X';  // whatever a black square holds in the solver's grid
    p.Guess(3, 5) = 0;
    OpenToSolve(p);
    script.ThenId(IDCANCEL);
    Score();
    EXPECT_EQ(LastQuestion().dialogName, "Winner_dlg");
}

}  // namespace
}  // namespace plenk
