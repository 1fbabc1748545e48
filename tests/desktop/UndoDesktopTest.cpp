// Edit > Undo under a window manager, with xdotool as the user's mouse and keyboard: the
// letters taken back are not saved, a black square and its partner go white again, and a
// fill goes as a whole, each as the screen shows it.
#include <gtest/gtest.h>

#include <set>

#include "DesktopFixture.h"
#include "construct/ConstructPanel.h"
#include "construct/FillCommands.h"
#include "fill/FillText.h"
#include "fill/WordListFile.h"
#include "grid/GridGeometry.h"
#include "model/EntryRules.h"
#include "res/CommandIds.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

void ClickAt(QPoint at, int button = 1) {
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
}
// Each element is one key or chord in xdotool's notation, such as "ctrl+z", pressed in order 80 ms
// apart.
void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "80"} + keys); }

// Blue well above red and green, as the letters are drawn. White fails on red and black on blue,
// so neither paper nor a black square counts as ink.
bool IsInk(QRgb c) { return qBlue(c) > 60 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsBlack(QRgb c) { return qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30; }

class UndoDesktopTest : public KeyboardDesktopFixture {
protected:
    QPoint SquareOnScreen(Square s) const {
        const int half = Layout.CellSize / 2;
        return OnScreen(QRect(SquareLeft(Puzzle, s.x) + half, SquareTop(Puzzle, s.y) + half, 1, 1)).topLeft();
    }
    // How many pixels inside the square, as the screen shows it, are of a kind.
    int PixelsIn(Square s, bool (*is)(QRgb)) {
        // Starts 2 pixels in and ends 2 short of the next square's edge, so the grid lines, which
        // are dark too, don't get into the count.
        const QRect inside(SquareLeft(Puzzle, s.x) + 2, SquareTop(Puzzle, s.y) + 2, Layout.CellSize - 3, Layout.CellSize - 3);
        return CountPixels(display.Grab(OnScreen(inside)), is);
    }
    // Keys go to whichever window is active, so call this before Keys when the test hasn't just
    // clicked the grid. A failed ASSERT here ends only this helper, not the test that called it.
    void ActivateMainWindow() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(UndoDesktopTest, LettersTakenBackAreNotSaved) {
    const std::vector<std::string> rows = {"CAT", "U#O", "BOE"};
    PuzzleRecord p = GridFromText(rows);
    for (const Entry& e : Entries(p)) p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
    Open(p, CM_SOLVE, "cat.plz");
    ClickAt(SquareOnScreen({1, 1}));
    Settle();
    Xdotool({"type", "--delay", "80", "cat"});
    // xdotool can return before the program has handled its events. T is typed last, so once it is
    // in square 3 the whole word has arrived.
    ASSERT_TRUE(WaitUntil([&] { return Puzzle.Guess(3, 1) == 'T'; }));
    // Each undo takes back one letter: first the T, then the A. Waiting for square 2 to empty
    // therefore covers both.
    Keys({"ctrl+z", "ctrl+z"});
    ASSERT_TRUE(WaitUntil([&] { return Puzzle.Guess(2, 1) == 0; }));
    Settle();
    EXPECT_GT(PixelsIn({1, 1}, IsInk), 3);
    EXPECT_EQ(PixelsIn({2, 1}, IsInk), 0) << "the taken-back letters are gone from the screen";
    EXPECT_EQ(PixelsIn({3, 1}, IsInk), 0);
    Keys({"ctrl+s"});
    ASSERT_TRUE(WaitUntil([&] { return !document.Changed(); }, 5000));
    // Read back from disk, since the record in memory was already checked above.
    PuzzleRecord saved;
    ASSERT_TRUE(ReadPuzzleFile(Path("cat.plz"), saved));
    EXPECT_EQ(saved.Guess(1, 1), 'C');
    EXPECT_EQ(saved.Guess(2, 1), 0);
    EXPECT_EQ(saved.Guess(3, 1), 0);
}

TEST_F(UndoDesktopTest, ABlackSquareAndItsPartnerGoWhiteAgain) {
    Open(GridFromText(FilledRows(7, '.')), CM_CONSTRUCT_OPEN, "build.plz");
    QWidget* tool = window->ConstructPanel->Button(BlackSquareButton);
    ClickAt(tool->mapToGlobal(tool->rect().center()));
    ASSERT_TRUE(WaitUntil([&] { return window->ConstructPanel->BlackSquareMode; }));
    ClickAt(SquareOnScreen({2, 3}));
    // The partner lies half a turn round the 7 x 7 grid: column 8 - 2 = 6, row 8 - 3 = 5.
    ASSERT_TRUE(WaitUntil([&] { return Puzzle.IsBlack(2, 3) && Puzzle.IsBlack(6, 5); }));
    Settle();
    EXPECT_GT(PixelsIn({6, 5}, IsBlack), 100);
    ActivateMainWindow();
    // A single undo must clear both squares, as they were set by one click.
    Keys({"ctrl+z"});
    ASSERT_TRUE(WaitUntil([&] { return !Puzzle.IsBlack(2, 3) && !Puzzle.IsBlack(6, 5); }));
    Settle();
    EXPECT_EQ(PixelsIn({2, 3}, IsBlack), 0);
    EXPECT_EQ(PixelsIn({6, 5}, IsBlack), 0);
}

// 1 Across C.. crosses 2 Down at its middle: COT over OWL or CUB over URN.
TEST_F(UndoDesktopTest, AFillIsTakenBackAsAWhole) {
    // CAT scores highest of the words in C, but 2 Down would then start with A and no word here
    // does, so the fill has to pass it over.
    WordList list = ListOf({{"CUB", 40}, {"COT", 80}, {"CAT", 90}, {"DOG", 90}, {"OWL", 50}, {"URN", 60}});
    for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
    ASSERT_TRUE(WriteWordListFile(Path(WordListFileName), list));
    window->FillTools().Words() = WordSource(dir.path().toStdString());
    Open(GridFromText({"C..", "#.#", "#.#"}), CM_CONSTRUCT_OPEN, "corner.plz");
    // The whole record as bytes, taken after Open, so the comparison below catches a change in any
    // field and not just in the letters.
    const RecordBytes beforeFill = Serialize(Puzzle);
    ActivateMainWindow();
    Keys({"ctrl+l"});
    ASSERT_TRUE(WaitUntil([&] { return IsGridComplete(Puzzle); }, 20000)) << "the fill went in";
    Settle();
    EXPECT_GT(PixelsIn({2, 3}, IsInk), 3);
    Keys({"ctrl+z"});
    ASSERT_TRUE(WaitUntil([&] { return Serialize(Puzzle) == beforeFill; }));
    Settle();
    EXPECT_EQ(PixelsIn({2, 1}, IsInk), 0) << "the grid is as before the fill";
    EXPECT_EQ(PixelsIn({2, 3}, IsInk), 0);
    EXPECT_GT(PixelsIn({1, 1}, IsInk), 3) << "the letter that was there stays";
}

}  // namespace
}  // namespace plenk::test
