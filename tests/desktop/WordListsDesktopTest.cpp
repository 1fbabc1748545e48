// The word lists and Show Fillability under a window manager, with xdotool as the user's
// keyboard: the Word Lists dialog switches the built-in list off and Fill then takes the
// user's words alone; Show Fillability shades an entry no word fits red on the screen.
// Each keeps a picture in build/tests/desktop/word-lists/.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <fstream>

#include "DesktopFixture.h"
#include "construct/FillCommands.h"
#include "construct/FillabilityWatch.h"
#include "fill/FillText.h"
#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "res/CommandIds.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

void Xdotool(const QStringList& arguments) { QProcess::execute("xdotool", arguments); }
void ClickAt(QPoint at) { Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}); }
void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "80"} + keys); }
// Keys typed later, while the test waits in a dialog's own event loop.
void KeysLater(double seconds, const QStringList& keys) {
    QProcess::startDetached("xdotool", QStringList{"sleep", QString::number(seconds), "key", "--delay", "120"} + keys);
}

std::string PictureFolder() {
    const std::string folder = QDir::currentPath().toStdString() + "/word-lists";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

bool IsRose(QRgb c) {
    return std::abs(qRed(c) - DeadEntryColour.r) < 12 && std::abs(qGreen(c) - DeadEntryColour.g) < 12 &&
           std::abs(qBlue(c) - DeadEntryColour.b) < 12;
}

// Eleven squares a side, black but for 1 across (three squares) and 2 down through its middle.
std::vector<std::string> Corner() {
    std::vector<std::string> rows(11, std::string(11, '#'));
    rows[0].replace(0, 3, "...");
    rows[1][1] = rows[2][1] = '.';
    return rows;
}

class WordListsDesktopTest : public KeyboardDesktopFixture {
protected:
    void SetUp() override {
        KeyboardDesktopFixture::SetUp();
        if (IsSkipped()) return;
        SettingsPath = Path("plenkapp.ini");  // the window looked for its own; this test's is in its folder
        window->FillTools().Words() = WordSource(PLENK_BIN_DIR);
    }
    QPoint SquareOnScreen(int x, int y) const {
        const int half = Layout.CellSize / 2;
        return OnScreen(QRect(SquareLeft(Puzzle, x) + half, SquareTop(Puzzle, y) + half, 1, 1)).topLeft();
    }
    int RosePixelsIn(int x, int y) {
        const QRect inside(SquareLeft(Puzzle, x) + 2, SquareTop(Puzzle, y) + 2, Layout.CellSize - 3, Layout.CellSize - 3);
        return CountPixels(display.Grab(OnScreen(inside)), IsRose);
    }
    void ActivateMainWindow() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(WordListsDesktopTest, TheDialogSwitchesTheBuiltInListOffAndFillTakesTheUsersWordsAlone) {
    std::ofstream(Path("mine.txt")) << "cup;60\nups;60\n";
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "mine.txt", SettingsPath));
    Open(GridFromText(Corner()), CM_CONSTRUCT_OPEN, "corner.plz");
    script.reset();  // the real dialog from here on
    ActivateMainWindow();
    std::string closed;
    QTimer::singleShot(9000, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            closed = dialog->windowTitle().toStdString();
            for (QLabel* l : dialog->findChildren<QLabel*>()) closed += "|" + l->text().toStdString();
            dialog->close();
        }
    });
    ClickAt(SquareOnScreen(1, 1));
    Keys({"ctrl+l"});
    ASSERT_TRUE(WaitUntil([&] { return IsGridComplete(Puzzle); }, 20000)) << closed;
    EXPECT_NE(RowsOf(Puzzle)[0].substr(0, 3), "CUP") << "the built-in list's words score more";

    // Special > Word Lists...; in the dialog, down to the built-in list, Tab past the four
    // buttons to "Use this list", Space, Enter. A picture of it before the keys.
    QImage dialogPicture;
    std::string modal;
    QTimer::singleShot(1500, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            modal = dialog->windowTitle().toStdString();
            dialogPicture = display.Grab(display.Framed(dialog->winId()));
        }
    });
    // Whatever keys go astray, the dialog does not stay open for ever.
    QTimer::singleShot(9000, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    KeysLater(2.5, {"Down", "Tab", "Tab", "Tab", "Tab", "Tab", "space", "Return"});
    Keys({"alt+s", "l"});
    ASSERT_TRUE(WaitUntil([&] { return !GetPrivateProfileString(SettingsSection, "WordLists", "", SettingsPath).empty(); },
                          10000));
    EXPECT_EQ(modal, "Word Lists");
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "WordLists", "", SettingsPath), "+" + Path("mine.txt") + "|-*");
    ASSERT_FALSE(dialogPicture.isNull());
    dialogPicture.save(QString::fromStdString(PictureFolder() + "/word-lists-dialog.png"));

    document.Open(GridFromText(Corner()));
    window->InvalidateGrid();
    ActivateMainWindow();
    Keys({"ctrl+l"});
    ASSERT_TRUE(WaitUntil([&] { return IsGridComplete(Puzzle); }, 20000));
    EXPECT_EQ(RowsOf(Puzzle)[0].substr(0, 3), "CUP");
    EXPECT_EQ(EntryWord(Puzzle, 2, 1, Dir::Down), "UPS");
}

// The sample meadow emptied, with Q and X leading 1 across: no word starts so.
TEST_F(WordListsDesktopTest, ShowFillabilityShadesADeadEntryRedOnTheScreen) {
    PuzzleRecord p;
    ASSERT_TRUE(ReadPuzzleFile(std::string(PLENK_BIN_DIR) + "/puzzles/meadow.plz", p));
    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y)
            if (!p.IsBlack(x, y)) p.Sol(x, y) = 0;
    p.ClearGuesses();
    const Entry first = Entries(p).front();
    p.Sol(first.First.x, first.First.y) = 'Q';
    p.Sol(first.First.x + 1, first.First.y) = 'X';
    Open(p, CM_CONSTRUCT_OPEN, "meadow-dead.plz");
    ActivateMainWindow();
    ClickAt(SquareOnScreen(8, 8));
    Keys({"alt+o", "i"});  // Options > Show Fillability
    ASSERT_TRUE(WaitUntil([&] {
        const FillabilityWatch* watch = window->FillTools().Fillability();
        return watch && watch->Latest();
    }, 20000));
    Settle(500);
    for (int x = first.First.x + 2; x < first.First.x + 4; ++x)
        EXPECT_GT(RosePixelsIn(x, first.First.y), Layout.CellSize * Layout.CellSize / 3) << "square " << x << " of 1 across";
    EXPECT_EQ(RosePixelsIn(8, 8), 0) << "an entry with room";
    display.Grab(OnScreen(window->Client().rect())).save(QString::fromStdString(PictureFolder() + "/fillability.png"));

    Keys({"ctrl+t"});
    ASSERT_TRUE(WaitUntil([&] { return State.Cursor && *State.Cursor == Square{first.First.x, first.First.y}; }));
}

}  // namespace
}  // namespace plenk::test
