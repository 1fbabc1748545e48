// The recovery copy of a puzzle under construction as the main window keeps it: made at
// the open, written again in place once the changes stop (never over the puzzle file),
// there through a save, gone when the puzzle is closed; kept by the instance that writes
// the puzzle only.
#include <gtest/gtest.h>

#include "RecoveryCopyFixture.h"
#include "app/PuzzleFiles.h"

namespace plenk {
namespace {

class RecoveryCopyTest : public test::RecoveryCopyFixture {};

TEST_F(RecoveryCopyTest, IsKeptFromTheOpenThroughSavesAndGoesWithThePuzzle) {
    ConstructOpen(MakePuzzleFile("grid.plz", Empty11()));
    ASSERT_TRUE(CopyThere()) << "made at the open, taking its room on the disk";
    EXPECT_EQ(QFileInfo(QString::fromStdString(Copy())).size(), RecordSize);

    TypeAt(6, 6, "q");
    EXPECT_EQ(LetterIn(Copy(), 6, 6), 0) << "not while the changes go on";
    ASSERT_TRUE(CopyGets('Q', 6, 6)) << "written again once they stop";
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 0) << "the puzzle file only takes a save";

    window->Command(CM_SAVE);
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 'Q');
    EXPECT_TRUE(CopyThere()) << "still there after a save, its room kept";
    TypeAt(7, 6, "z");
    ASSERT_TRUE(CopyGets('Z', 7, 6));

    // Where nobody can be asked (a termination signal), the last change goes into the
    // copy at once, and the puzzle file is not written over.
    TypeAt(8, 6, "x");
    window->SaveWithoutQuestions();
    EXPECT_EQ(LetterIn(Copy(), 8, 6), 'X');
    EXPECT_EQ(LetterIn(puzzle, 8, 6), 0);

    script.ThenId(IDNO);  // "Save current changes?"
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(CopyThere()) << "closed: the changes were settled";
}

// Opening another puzzle, in either mode, closes the one under construction and its copy.
TEST_F(RecoveryCopyTest, OpeningAnotherPuzzleTakesTheCopyAway) {
    ConstructOpen(MakePuzzleFile("grid.plz", Empty11()));
    ASSERT_TRUE(CopyThere());
    script.ThenFile(MakePuzzleFile("other.plz", Empty11()));
    window->Command(CM_SOLVE);
    EXPECT_FALSE(CopyThere());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("other.plz~")))) << "none while solving";
}

// A second instance on the puzzle keeps no copy, and is offered none: the copy beside the
// puzzle is the first instance's.
TEST_F(RecoveryCopyTest, OnlyTheInstanceThatWritesThePuzzleKeepsOrOffersTheCopy) {
    puzzle = MakePuzzleFile("grid.plz", Empty11());
    PuzzleDocument first;
    PuzzlePaths firstPaths;
    firstPaths.DialogPath = puzzle;
    ASSERT_TRUE(LoadPuzzle(first, firstPaths));
    PuzzleRecord newer = Empty11();
    newer.Sol(1, 1) = 'N';
    ASSERT_TRUE(WriteRecoveryCopy(Copy(), newer, NoExtras()));  // the first instance's copy, newer than the file

    script.ThenFile(puzzle).ThenId(IDYES);  // read-only
    window->Command(CM_CONSTRUCT_OPEN);
    ASSERT_NE(window->ConstructPanel, nullptr);
    ASSERT_EQ(script.asked.size(), 2u) << "the file dialog and the question, no recovery copy offered";
    EXPECT_EQ(script.asked[1].caption, "Puzzle is open elsewhere");
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenwick Demo - " + puzzle + " (read-only)");
    TypeAt(6, 6, "q");
    QTest::qWait(RecoveryCopy::QuietMilliseconds + 300);
    EXPECT_EQ(LetterIn(Copy(), 1, 1), 'N') << "the first instance's copy is not written over";
    window->SaveWithoutQuestions();
    EXPECT_EQ(LetterIn(Copy(), 6, 6), 0);

    // Once the first has closed the puzzle, a save here takes the lock, the copy with it.
    first.Run().FileHold = PuzzleFileHold();
    window->Command(CM_SAVE);
    EXPECT_TRUE(window->SaveConfirmationShown);
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 'Q');
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenwick Demo - " + puzzle);
    EXPECT_EQ(LetterIn(Copy(), 6, 6), 'Q') << "the copy is this instance's now";
}

}  // namespace
}  // namespace plenk
