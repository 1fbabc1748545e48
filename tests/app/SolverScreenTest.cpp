// The solver's view laid out on the screens solvers have: the sample meadow on 1920 x 1080
// and on 1366 x 768, the bar over the grid, the grid as high as the window allows, and the
// clues in two lists or one beside it, as the recorder and a picture of the window show.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "SolveFixture.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/SolverLayout.h"
#include "platform/Profile.h"
#include "platform/SystemMetrics.h"

namespace plenk {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

// A maximised window under a window manager with a caption bar of 24 pixels.
constexpr int CaptionBar = 24;

class SolverScreenTest : public test::SolveFixture {
protected:
    void TearDown() override {
        test::SolveFixture::TearDown();
        PinSystemMetrics(PinnedMetrics{});
    }

    // Meadow half solved, in the solver's view, on the screen, the cursor in 17 Across.
    void SolveMeadowOn(const Screen& screen) {
        PinnedMetrics m;
        m.cxScreen = m.cxFullScreen = screen.width;
        m.cyScreen = screen.height;
        m.cyFullScreen = screen.height - CaptionBar - 20;
        m.cyMenu = 20;
        PinSystemMetrics(m);
        window = std::make_unique<TPuzzleWindow>("Plenwick Demo", document);
        window->resize(screen.width, screen.height - CaptionBar);
        window->show();
        window->Client().SetRecorder(&recorder);
        SettingsPath = Path("plenkapp.ini");
        WritePrivateProfileString(SettingsSection, "SolverView", "1", SettingsPath);
        PuzzleRecord meadow;
        ASSERT_TRUE(ReadPuzzleFile(std::string(PLENK_BIN_DIR) + "/puzzles/meadow.plz", meadow));
        meadow.ClearGuesses();
        for (int y = 1; y <= 7; ++y)
            for (int x = 1; x <= meadow.Size; ++x)
                if (!meadow.IsBlack(x, y)) meadow.Guess(x, y) = meadow.Sol(x, y);
        OpenToSolve(meadow, "meadow.plz");
        Click(8, 3);  // 17 Across, ANTENNAE
        Settle();
    }

    QRect ClientRect(const QWidget& w) const { return QRect(w.mapTo(&window->Client(), QPoint(0, 0)), w.size()); }

    // The window as the screen would show it, kept beside the test for looking at.
    QImage Picture(const Screen& screen) {
        const QImage image = window->grab().toImage();
        image.save(QDir::current().absoluteFilePath(QString("solver-view-%1.png").arg(screen.name)));
        return image;
    }
};

TEST_F(SolverScreenTest, OnAWideScreenTheGridFillsTheHeightAndTheCluesTakeTwoLists) {
    const Screen screen{"1920x1080", 1920, 1080};
    SolveMeadowOn(screen);
    const int width = window->Client().width(), height = window->Client().height();
    const GridPlace place = PlaceOf(Puzzle);
    const int gridBottom = place.Top + 15 * place.Cell;

    // The bar runs over the whole width, the grid under it as high as the window allows.
    EXPECT_EQ(window->ClueBar->geometry(), QRect(3, 3, width - 6, TClueBar::BarHeight()));
    EXPECT_EQ(place.Top, 3 + TClueBar::BarHeight() + SolverGap + FramePad);
    EXPECT_GE(place.Cell * 10, Layout.CellSize * 14) << "squares far larger than those of the classic frame of 23";
    EXPECT_LE(gridBottom + FramePad + 1, height - 3);
    EXPECT_GT(gridBottom + FramePad + 1, height - 3 - 15) << "the height is used to within a pixel a row";
    Repaint();
    window->Client().RepaintNow();
    const std::vector<RectI> drawn = Rectangles();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), RectI{place.Left, place.Top, place.Left + place.Cell + 1, place.Top + place.Cell + 1}),
              drawn.end())
        << "square (1, 1) outlined where the place says";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), place.Frame), drawn.end()) << "the frame hugs the grid";

    // Beside the grid, the panel to the window's right edge with ACROSS and DOWN side by side.
    const QRect panel = window->SolvePanel->geometry();
    EXPECT_EQ(panel.left(), place.Frame.right + SolverGap);
    EXPECT_EQ(panel.right(), width - 4);
    TClueListBox* down = Panel().DownList();
    ASSERT_NE(down, nullptr);
    const QRect across = ClientRect(List()), downs = ClientRect(*down);
    EXPECT_EQ(across.top(), downs.top());
    EXPECT_GE(across.width(), NarrowestPairedList);
    EXPECT_EQ(across.width(), downs.width());
    EXPECT_GT(downs.left(), across.right());
    EXPECT_EQ(List().item(0)->text().toStdString(), "ACROSS");
    EXPECT_EQ(down->item(0)->text().toStdString(), "DOWN");

    // 17 Across selected, the crossing 11 Down (the cursor's square is its third) marked.
    EXPECT_EQ(List().currentItem()->text().toStdString(), "17  An insect's feelers");
    EXPECT_EQ(down->MarkedSlot(), Puzzle.Ref(8, 1, Dir::Down));
    EXPECT_FALSE(down->selectionModel()->hasSelection());

    const QImage image = Picture(screen);
    const QPoint cursor(place.Left + 7 * place.Cell + place.Cell / 2, place.Top + 2 * place.Cell + 3);
    EXPECT_EQ(image.pixelColor(window->Client().mapTo(window.get(), cursor)), ToQColor(CursorColour));
    const QPoint run(place.Left + 9 * place.Cell + 3, place.Top + 2 * place.Cell + 3);
    EXPECT_EQ(image.pixelColor(window->Client().mapTo(window.get(), run)), ToQColor(HighlightColour));
}

TEST_F(SolverScreenTest, OnA1366By768ScreenTheCluesTakeOneList) {
    const Screen screen{"1366x768", 1366, 768};
    SolveMeadowOn(screen);
    const int height = window->Client().height();
    const GridPlace place = PlaceOf(Puzzle);
    EXPECT_GT(place.Top + 15 * place.Cell + FramePad + 1, height - 3 - 15) << "the grid fills the height";
    EXPECT_GT(place.Cell, Layout.CellSize);
    EXPECT_EQ(Panel().DownList(), nullptr);
    const std::vector<std::string> texts = ListTexts();
    EXPECT_EQ(texts.front(), "ACROSS");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "DOWN"), texts.end()) << "both sections in the one list";
    EXPECT_EQ(List().currentItem()->text().toStdString(), "17  An insect's feelers");
    EXPECT_EQ(List().MarkedSlot(), Puzzle.Ref(8, 1, Dir::Down)) << "the crossing clue marked in the same list";
    EXPECT_GE(window->SolvePanel->width(), SolveColumnWidth);
    Picture(screen);
}

TEST_F(SolverScreenTest, ANewWindowSizeLaysTheViewOutAgain) {
    const Screen screen{"1920x1080", 1920, 1080};
    SolveMeadowOn(screen);
    ASSERT_NE(Panel().DownList(), nullptr);
    const int before = PlaceOf(Puzzle).Cell;
    window->resize(1200, 700);
    Settle();
    EXPECT_LT(PlaceOf(Puzzle).Cell, before);
    EXPECT_EQ(Panel().DownList(), nullptr) << "too narrow for two lists";
    EXPECT_EQ(window->SolvePanel->geometry().right(), window->Client().width() - 4);
    EXPECT_EQ(List().currentItem()->text().toStdString(), "17  An insect's feelers") << "still following";
}

}  // namespace
}  // namespace plenk
