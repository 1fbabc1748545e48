/*
 * Solves a puzzle named ABC next to a plenk.bys file the test writes itself, and checks the window
 * that names the author. The byline comes from the line whose first word is the puzzle's name;
 * with no such line the window exists but stays hidden. What it paints is checked twice, first as
 * calls recorded by a Dc without a device, then as pixels of the grabbed widget.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SolveFixture.h"
#include "grid/BylineWindow.h"

namespace plenk {
namespace {

class SolveBylineTest : public test::SolveFixture {
protected:
    Rgb BylinePixel(const QImage& image, int x, int y) const {
        const QColor c = image.pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }
};

TEST_F(SolveBylineTest, TheBylineIsAWhiteBoxInABlackFrameWithTheAuthor) {
    // Written before the puzzle opens, so the byline is there to be found. ABC stands second, so
    // taking the first line would show the wrong author.
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "XYZ Somebody Else\r\nABC J. Doe\r\n";
    OpenToSolve(test::Clued({"AB", "CD"}), "ABC.plz");
    ASSERT_NE(window->BylineWindow, nullptr);
    TBylineWindow& byline = *window->BylineWindow;
    EXPECT_TRUE(byline.isVisible());
    EXPECT_EQ(byline.Title(), "by J. Doe");
    EXPECT_EQ(byline.geometry(), QRect(Layout.PanelLeft, Layout.NextPanelTop + Layout.PanelGap, 184, 20));

    DcRecorder drawn;
    Dc dc(nullptr, &drawn);
    byline.PaintNonClient(dc);
    ASSERT_EQ(drawn.Count(DcOp::Rectangle), 1);
    const DcCall box = drawn.Only(DcOp::Rectangle)[0];
    EXPECT_EQ(box.args, (std::vector<int>{0, 0, 184, 20}));
    EXPECT_EQ(box.pen, (PenDesc{PenStyle::Solid, 1, test::Black}));
    EXPECT_EQ(box.brush.color, White);
    ASSERT_EQ(drawn.Count(DcOp::TextOut), 1);
    const DcCall title = drawn.Only(DcOp::TextOut)[0];
    EXPECT_EQ(title.text, "by J. Doe");
    EXPECT_EQ(title.args, (std::vector<int>{Layout.LetterDX, (20 - Layout.CharHeight) / 2}));
    EXPECT_EQ(title.textColor, test::Black);

    // On screen: the frame, white inside, dark letters, and none of the caption colour.
    const QImage shown = byline.grab().toImage();
    EXPECT_EQ(BylinePixel(shown, 0, 0), test::Black);
    EXPECT_EQ(BylinePixel(shown, 183, 19), test::Black);
    EXPECT_EQ(BylinePixel(shown, 180, 10), White);
    // The loops stop short of the one-pixel frame, so its black never counts as dark. Nor does a
    // caption pixel, since its blue of 128 is not below 100.
    int dark = 0, caption = 0;
    for (int x = 1; x < 183; ++x)
        for (int y = 1; y < 19; ++y) {
            const Rgb c = BylinePixel(shown, x, y);
            dark += c.r < 100 && c.g < 100 && c.b < 100;
            caption += c == Rgb{0, 0, 128};
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(caption, 0);
}

TEST_F(SolveBylineTest, WithoutALineForThePuzzleThereIsNoByline) {
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "XYZ Somebody Else\r\n";
    OpenToSolve(test::Clued({"AB", "CD"}), "ABC.plz");
    ASSERT_NE(window->BylineWindow, nullptr);
    EXPECT_FALSE(window->BylineWindow->isVisible());
    EXPECT_TRUE(window->ClueWindow->isVisible());
}

}  // namespace
}  // namespace plenk
