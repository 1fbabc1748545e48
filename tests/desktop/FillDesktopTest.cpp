// Find Word and Fill in the main window under a window manager, driven by xdotool as a
// user's mouse and keyboard: a word placed, an empty 15 x 15 pattern filled and seen on
// the screen, then the construct panel, the status window and the clue editor at work on
// the filled grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <set>

#include "DesktopFixture.h"
#include "construct/AutoclueWindow.h"
#include "construct/ConstructPanel.h"
#include "construct/FillCommands.h"
#include "construct/FindWordWindow.h"
#include "construct/StatusWindow.h"
#include "fill/WordListFile.h"
#include "grid/GridGeometry.h"
#include "model/EntryRules.h"
#include "res/CommandIds.h"
#include "res/FillDialogs.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

void ClickAt(QPoint at) { Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}); }

void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "60"} + keys); }

// The sample meadow with every letter and clue taken out: its 15 x 15 pattern of black squares.
PuzzleRecord EmptyMeadow() {
    PuzzleRecord p;
    EXPECT_TRUE(ReadPuzzleFile(std::string(PLENK_BIN_DIR) + "/puzzles/meadow.plz", p));
    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y)
            if (!p.IsBlack(x, y)) p.Sol(x, y) = 0;
    p.ClearGuesses();
    for (auto& column : p.ClueRefs)
        for (ClueRef& ref : column) ref = ClueRef{};
    for (ClueString& clue : p.Clues) clue.Clear();
    return p;
}

bool IsInk(QRgb c) { return qBlue(c) > 60 && qRed(c) < 90 && qGreen(c) < 90; }

class FillDesktopTest : public KeyboardDesktopFixture {
protected:
    void SetUp() override {
        KeyboardDesktopFixture::SetUp();
        if (IsSkipped()) return;
        window->FillTools().Words() = WordSource(PLENK_BIN_DIR);
        Open(EmptyMeadow(), CM_CONSTRUCT_OPEN, "meadow-empty.plz");
    }

    QPoint SquareOnScreen(int x, int y) const {
        const int half = Layout.CellSize / 2;
        return OnScreen(QRect(SquareLeft(Puzzle, x) + half, SquareTop(Puzzle, y) + half, 1, 1)).topLeft();
    }
    // The squares whose letter shows on the screen: navy ink inside them.
    std::set<std::pair<int, int>> SquaresWithInk() {
        const QImage grid = display.Grab(OnScreen(window->Client().rect()));
        std::set<std::pair<int, int>> inked;
        for (int x = 1; x <= Puzzle.Size; ++x)
            for (int y = 1; y <= Puzzle.Size; ++y) {
                if (Puzzle.IsBlack(x, y)) continue;
                const QImage inside = grid.copy(SquareLeft(Puzzle, x) + 2, SquareTop(Puzzle, y) + 2, Layout.CellSize - 3,
                                                Layout.CellSize - 3);
                if (CountPixels(inside, IsInk) > 3) inked.insert({x, y});
            }
        return inked;
    }
    std::set<std::pair<int, int>> WhiteSquares(Dir dir, int col, int row) const {
        std::set<std::pair<int, int>> squares;
        for (int x = col, y = row; Puzzle.Inside(x, y) && !Puzzle.IsBlack(x, y); dir == Dir::Across ? ++x : ++y)
            squares.insert({x, y});
        return squares;
    }
    void ClickButton(QWidget* button) {
        ClickAt(button->mapToGlobal(button->rect().center()));
        Settle();
    }
};

TEST_F(FillDesktopTest, FindWordPlacesAWordAndFillFillsTheRestAsTheScreenShows) {
    ASSERT_TRUE(SquaresWithInk().empty());
    const Entry top = Entries(Puzzle).front();
    ASSERT_EQ(top.Direction, Dir::Across);
    ClickAt(SquareOnScreen(top.First.x, top.First.y));
    Settle();
    Keys({"ctrl+f"});
    ASSERT_TRUE(WaitUntil([&] {
        const TFindWordWindow* shown = window->FillTools().FindWordWindow();
        return shown && shown->isActiveWindow();
    }));
    TFindWordWindow* findWord = window->FillTools().FindWordWindow();
    ASSERT_FALSE(findWord->Matches().empty());
    const QWidget* panel = window->ConstructPanel;
    EXPECT_FALSE(findWord->frameGeometry().intersects(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())))
        << "the panel stays in sight";
    const std::string chosen = findWord->Matches().front().Word;
    Keys({"Return"});
    ASSERT_TRUE(WaitUntil([&] { return EntryWord(Puzzle, top.First.x, top.First.y, Dir::Across) == chosen; }));
    Settle();
    EXPECT_EQ(SquaresWithInk(), WhiteSquares(Dir::Across, top.First.x, top.First.y)) << "the word shows, nothing else";
    Keys({"Escape"});
    ASSERT_TRUE(WaitUntil([&] { return !findWord->isVisible(); }));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Keys({"ctrl+l"});
    ASSERT_TRUE(WaitUntil([&] { return IsGridComplete(Puzzle); }, 20000));
    Settle();
    EXPECT_EQ(EntryWord(Puzzle, top.First.x, top.First.y, Dir::Across), chosen) << "the placed word stays";
    EXPECT_TRUE(document.Changed());
    std::set<std::pair<int, int>> everyWhite;
    for (int x = 1; x <= Puzzle.Size; ++x)
        for (int y = 1; y <= Puzzle.Size; ++y)
            if (!Puzzle.IsBlack(x, y)) everyWhite.insert({x, y});
    EXPECT_EQ(SquaresWithInk(), everyWhite);
    std::set<std::string> words;
    for (const Entry& e : Entries(Puzzle)) EXPECT_TRUE(words.insert(EntryWord(Puzzle, e)).second);
}

TEST_F(FillDesktopTest, ThePanelTheStatusWindowAndTheClueEditorWorkOnAFilledGrid) {
    Keys({"ctrl+l"});
    ASSERT_TRUE(WaitUntil([&] { return IsGridComplete(Puzzle); }, 20000));
    Settle();
    TConstructPanel& panel = *window->ConstructPanel;

    ClickButton(panel.Button(BlackSquareButton));
    EXPECT_TRUE(panel.BlackSquareMode);
    EXPECT_EQ(StatusLine(Puzzle), "Words:  78  Ratio: 37 / 37");
    const QWidget* status = window->StatusWindow->Client();
    EXPECT_GT(CountPixels(display.Grab(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())), IsInk), 20)
        << "the status line is drawn";
    ClickButton(panel.Button(LetterButton));
    EXPECT_FALSE(panel.BlackSquareMode);

    ClickButton(panel.Button(ClueEditorButton));
    QPointer<TAutoclueWindow> editor = window->findChild<TAutoclueWindow*>();
    ASSERT_NE(editor, nullptr) << "the grid is complete";
    ASSERT_TRUE(WaitUntil([&] { return editor->isActiveWindow(); }));
    const Entry first = Entries(Puzzle).front();
    EXPECT_EQ(editor->Walk().Word, EntryWord(Puzzle, first));
    Xdotool({"type", "--delay", "40", "Filled in a hurry"});
    Keys({"Return"});
    ASSERT_TRUE(WaitUntil([&] { return editor->Walk().ClueSlot == 2; }));
    EXPECT_EQ(Puzzle.Clue(1).Str(), "Filled in a hurry");
    ClickButton(editor->Button(DoneButton));
    EXPECT_TRUE(WaitUntil([&] { return !editor || !editor->isVisible(); }));
}

}  // namespace
}  // namespace plenk::test
