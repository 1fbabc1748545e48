// Where the solver's view lays out the client area for the screens and puzzles of today.
#include <gtest/gtest.h>

#include "grid/SolverLayout.h"
#include "res/Layout.h"

namespace plenk {
namespace {

constexpr int Bar = 54;
constexpr int Byline = 20;

TEST(SolverLayoutTest, TheGridFillsTheHeightBesideAPanelOfOneOrTwoLists) {
    const struct {
        const char* what;
        int width, height, side;
        int cell;
        bool twoLists;
    } cases[] = {
        {"1920 x 1080, a 15 x 15", 1920, 1034, 15, 63, true},
        {"1920 x 1080, a 23 x 23", 1920, 1034, 23, 41, true},
        {"1366 x 768, a 15 x 15", 1366, 722, 15, 43, false},
        {"1366 x 768, a 21 x 21", 1366, 722, 21, 30, false},
        {"1920 x 1080, a 5 x 5: no larger than the largest square", 1920, 1034, 5, LargestSquare, true},
        {"a narrow window: the width decides, the panel keeps the classic column", 700, 1034, 15, 33, false},
        {"a window too small for anything", 300, 200, 15, SmallestSquare, false},
    };
    for (const auto& c : cases) {
        const SolverLayout out = LayOutSolverView(c.width, c.height, c.side, Bar, Byline);
        EXPECT_EQ(out.Grid.Cell, c.cell) << c.what;
        EXPECT_EQ(out.TwoLists, c.twoLists) << c.what;
        EXPECT_EQ(out.ClueBar, (RectI{3, 3, c.width - 3, 3 + Bar})) << c.what;
        const int top = 3 + Bar + SolverGap;
        EXPECT_EQ(out.Grid.Frame, (RectI{3, top, 3 + c.side * c.cell + 1 + 2 * FramePad, top + c.side * c.cell + 1 + 2 * FramePad}))
            << c.what;
        EXPECT_EQ(out.Grid.Left, 3 + FramePad) << c.what;
        EXPECT_EQ(out.Grid.Top, top + FramePad) << c.what;
        EXPECT_EQ(out.Grid.LetterHeight, c.cell * 3 / 5) << c.what;
        EXPECT_EQ(out.Panel, (RectI{out.Grid.Frame.right + SolverGap, top, c.width - 3, c.height - 3 - Byline - SolverGap}))
            << c.what;
        EXPECT_EQ(out.Byline, (RectI{out.Panel.left, out.Panel.bottom + SolverGap, c.width - 3, c.height - 3})) << c.what;
        if (c.cell > SmallestSquare) {
            EXPECT_LE(out.Grid.Frame.bottom, c.height - 3) << c.what << ": the grid stays in the window";
            EXPECT_GE(out.Panel.right - out.Panel.left, SolveColumnWidth) << c.what;
        }
    }
}

TEST(SolverLayoutTest, WithoutABylineThePanelRunsToTheBottom) {
    const SolverLayout out = LayOutSolverView(1920, 1034, 15, Bar, 0);
    EXPECT_EQ(out.Panel.bottom, 1034 - 3);
    EXPECT_EQ(out.Byline, RectI{});
}

}  // namespace
}  // namespace plenk
