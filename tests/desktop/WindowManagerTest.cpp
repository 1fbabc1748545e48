// The main window under a window manager (openbox), as a user sees it: a dock beside it,
// the one-second save confirmation, mistake crosses and another program's window over
// them, the window manager's close while the clue editor is open, and the menu after
// printing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <atomic>
#include <thread>

#include "DesktopFixture.h"
#include "common/GridText.h"
#include "construct/AutoclueWindow.h"
#include "construct/ConstructPanel.h"
#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include "platform/Printer.h"
#include "platform/ToolWindow.h"
#include "res/CommandIds.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

constexpr QRgb DockGrey = 0xff404040;

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

using WindowManagerTest = DesktopFixture;

TEST_F(WindowManagerTest, TheToolWindowColumnStaysWholeBesideADock) {
    DockWindow dock(70);
    const int freeWidth = display.WorkArea().width();
    ASSERT_EQ(freeWidth, 1210) << "openbox took the dock's width from the work area";
    ASSERT_TRUE(WaitUntil([&] { return QGuiApplication::primaryScreen()->availableGeometry().width() == freeWidth; }));
    ShowMainWindow();
    Open(Cat(), CM_SOLVE);
    ASSERT_NE(window->SolvePanel, nullptr);
    for (const ToolWindow* tool : window->Client().findChildren<ToolWindow*>()) {
        if (!tool->isVisible()) continue;
        const QRect shown = OnScreen(tool->geometry());
        EXPECT_LT(shown.right(), freeWidth) << tool->Title();
        // Its right-hand frame line is on screen, not the dock.
        const QImage edge = display.Grab(QRect(shown.right(), shown.top() + 1, 1, shown.height() - 2));
        EXPECT_EQ(CountPixels(edge, [](QRgb c) { return c == DockGrey; }), 0) << tool->Title();
    }
}

// The confirmation must be on screen during the second in which the program handles
// nothing; another connection watches the screen meanwhile.
TEST_F(WindowManagerTest, SaveShowsItsConfirmationOnScreenForItsSecond) {
    ShowMainWindow();
    Open(Cat(), CM_SOLVE);
    const QRect client = OnScreen(window->Client().rect());
    const QImage before = display.Grab(client);
    std::atomic<bool> saving{true};
    std::atomic<int> mostChanged{0};
    std::thread watcher([&] {
        XClient watching;
        while (saving) {
            const QImage now = watching.Grab(client);
            int changed = 0;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x) changed += now.pixel(x, y) != before.pixel(x, y);
            mostChanged = std::max(mostChanged.load(), changed);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    window->Command(CM_SAVE);
    saving = false;
    watcher.join();
    EXPECT_TRUE(window->SaveConfirmationShown);
    EXPECT_GT(mostChanged.load(), 5000) << "a box of some 200 x 100 pixels came up over the grid";
    EXPECT_TRUE(WaitUntil([&] { return display.Grab(client) == before; })) << "and went again";
}

// The confirmation only tells; a key typed while it is up goes where the user was typing.
TEST_F(WindowManagerTest, AKeyTypedWhileTheSaveConfirmationIsUpReachesTheGrid) {
    if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
    ShowMainWindow();
    Open(Cat(), CM_CONSTRUCT_OPEN);
    const int half = Layout.CellSize / 2;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->Client().mapTo(window.get(), QPoint(SquareLeft(Puzzle, 1) + half, SquareTop(Puzzle, 1) + half)));
    ASSERT_TRUE(State.HasCursor());
    QProcess::startDetached("sh", {"-c", "sleep 0.4; xdotool type x"});  // typed during the second
    window->Command(CM_SAVE);
    EXPECT_TRUE(WaitUntil([this] { return Puzzle.Sol(1, 1) == 'X'; })) << "the letter reached the grid";
}

// "Do you want to see your mistakes?", Yes: the crosses are drawn once the question has
// gone and stay, until another program's window has been over the grid.
TEST_F(WindowManagerTest, MistakeCrossesStayUntilAnotherWindowHasBeenOverThem) {
    ShowMainWindow();
    PuzzleRecord wrong = Cat();
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (!wrong.IsBlack(x, y)) wrong.Guess(x, y) = wrong.Sol(x, y);
    wrong.Guess(1, 1) = 'X';
    Open(wrong, CM_SOLVE);
    const int cell = Layout.CellSize;
    const QRect grid = OnScreen(QRect(SquareLeft(Puzzle, 1), SquareTop(Puzzle, 1), 3 * cell + 1, 3 * cell + 1));
    script.reset();  // a real question box, answered with Enter as a user would
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible())
            QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(100);
    window->Command(CM_SCORE);
    answer.stop();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
    EXPECT_GT(CountPixels(display.Grab(grid), IsRed), 0) << "the crosses are on screen";

    CoverWindow other(grid.adjusted(-20, -20, 20, 20));
    other.Show();
    other.Hide();
    EXPECT_TRUE(WaitUntil([&] { return CountPixels(display.Grab(grid), IsRed) == 0; }))
        << "uncovered, the grid is drawn afresh from the record";
}

TEST_F(WindowManagerTest, AWindowManagerCloseWhileTheClueEditorIsOpenBringsTheEditorForward) {
    ShowMainWindow();
    Open(Cat(), CM_CONSTRUCT_OPEN);
    TAutoclueWindow* editor = OpenClueEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->Edit(), "Half a clue");

    // The user clicks the main window (which gives the editor the keyboard back at once),
    // then the close button on its title bar.
    display.Focus(static_cast<std::uint32_t>(window->winId()));
    display.RequestClose(static_cast<std::uint32_t>(window->winId()));
    EXPECT_TRUE(WaitUntil([&] { return editor->isActiveWindow() || !window->isVisible(); }));
    Settle();
    EXPECT_TRUE(window->isVisible()) << "the program goes on";
    ASSERT_EQ(window->findChild<TAutoclueWindow*>(), editor);
    EXPECT_TRUE(editor->isActiveWindow()) << "brought forward";
    EXPECT_EQ(editor->Edit()->text().toStdString(), "Half a clue");
}

// Clicks on the main window while the clue editor is open: the window manager gives the
// main window the keyboard, where no key goes anywhere, so the editor takes it back.
TEST_F(WindowManagerTest, ClicksOnTheMainWindowWhileTheClueEditorIsOpenLeaveTheKeysWithTheEditor) {
    if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
    ShowMainWindow();
    Open(Cat(), CM_CONSTRUCT_OPEN);
    TAutoclueWindow* editor = OpenClueEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->Edit(), "Half");

    const int half = Layout.CellSize / 2;
    const QPoint onTheGrid = OnScreen(QRect(SquareLeft(Puzzle, 3) + half, SquareTop(Puzzle, 3) + half, 1, 1)).topLeft();
    QMenuBar* bar = window->menuBar();
    const QPoint onTheMenu = bar->mapToGlobal(bar->actionGeometry(bar->actions().at(0)).center());
    const struct {
        QPoint at;
        QString typed;
    } clicks[] = {{onTheGrid, " a"}, {onTheMenu, " clue"}};
    QString expected = "Half";
    for (const auto& click : clicks) {
        ASSERT_FALSE(editor->frameGeometry().contains(click.at));
        Xdotool({"mousemove", QString::number(click.at.x()), QString::number(click.at.y()), "click", "1"});
        Settle();  // the window manager's focus, and what the program does with it
        Xdotool({"type", click.typed});
        expected += click.typed;
        EXPECT_TRUE(WaitUntil([&] { return editor->Edit()->text() == expected; }))
            << "after a click at " << click.at.x() << ", " << click.at.y() << ": "
            << editor->Edit()->text().toStdString();
    }
    EXPECT_TRUE(editor->isActiveWindow());
}

TEST_F(WindowManagerTest, TheSpecialMenuStaysGrayAfterPrintingInSolveMode) {
    ShowMainWindow();
    Open(Cat(), CM_SOLVE, "cat.plz");
    window->ThePrinter().UsePdf(Path("cat.pdf"));
    // The manuscript of a puzzle without clues, printed all the same; then where it went.
    script->Then({IDOK, std::nullopt, [](TemplateDialog& d) { d.Press(IDOK); }}).ThenId(IDOK).ThenId(IDOK);
    window->Command(CM_PRINT);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(Path("cat.pdf"))));
    EXPECT_EQ(script->unanswered, 0);
    Settle();
    EXPECT_FALSE(window->Menus().IsPopupEnabled(SpecialMenuPosition));
    for (int id : {CM_EXPORT_CLIPPER, CM_ANALYZE}) EXPECT_FALSE(window->Menus().CanChoose(id)) << id;
    // As drawn: no dark letters in the pop-up's title on the menu bar.
    QMenuBar* bar = window->menuBar();
    const QRect title = bar->actionGeometry(bar->actions().at(SpecialMenuPosition));
    const QImage shown = display.Grab(QRect(bar->mapToGlobal(title.topLeft()), title.size()));
    EXPECT_EQ(CountPixels(shown, [](QRgb c) { return qGray(c) < 90; }), 0);
    const QRect help = bar->actionGeometry(bar->actions().at(SpecialMenuPosition + 1));
    EXPECT_GT(CountPixels(display.Grab(QRect(bar->mapToGlobal(help.topLeft()), help.size())),
                          [](QRgb c) { return qGray(c) < 90; }),
              0)
        << "an enabled title has them";
}

}  // namespace
}  // namespace plenk::test
