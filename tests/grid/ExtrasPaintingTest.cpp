// What today's crosswords add to the grid's picture: circles over the letters, shading
// behind them, rebus squares' letters fitted to the square, null squares not drawn at all;
// both in the full repaint and in the drawing straight into the window as they change.
#include <gtest/gtest.h>

#include <QDir>

#include "GridHostFixture.h"

namespace plenk {
namespace {

using test::Frame;
using test::Yellow;

constexpr Rgb Grey{192, 192, 192};
constexpr Rgb CircleGrey{128, 128, 128};

class ExtrasPaintingTest : public test::GridHostFixture {
protected:
    // The lattice, solved, with a circle on (1, 1), a shade on (3, 1), the black (2, 2)
    // made null and the rebus answer STAR, entered as STAR, at (3, 3).
    void OpenThemed() {
        PuzzleRecord p = test::Lattice();
        p.ForEachSquare([&](int x, int y) {
            if (!p.IsBlack(x, y)) p.Guess(x, y) = p.Sol(x, y);
        });
        host.document.Open(p);
        host.document.Apply(PuzzleEdit()
                                .SetCircle({1, 1}, true)
                                .SetShade({3, 1}, 0xC0C0C0)
                                .SetNull({2, 2}, true)
                                .SetRebus({3, 3}, "STAR")
                                .SetRebusGuess({3, 3}, "STAR"));
        FullRepaint();
    }
    void FullRepaint() {
        host.Picture().RepaintNow();
        recorder.Clear();
    }
    std::vector<DcCall> Drawn(DcOp op) const { return recorder.Only(op); }
    void RecordFullRepaint() {
        recorder.Clear();
        host.Picture().RepaintNow();
    }
};

TEST_F(ExtrasPaintingTest, CirclesShadingRebusAndNullSquaresInTheFullRepaint) {
    OpenThemed();
    RecordFullRepaint();
    const auto ellipses = Drawn(DcOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    const int l = SquareLeft(Puzzle, 1), t = SquareTop(Puzzle, 1), c = Layout.CellSize;
    EXPECT_EQ(ellipses[0].args, (std::vector<int>{l + 2, t + 2, l + c, t + c}));
    EXPECT_EQ(ellipses[0].pen.color, CircleGrey);
    EXPECT_TRUE(ellipses[0].brush.null);

    // The shade fills the interior and stands behind the letter.
    bool shaded = false;
    for (const DcCall& r : Drawn(DcOp::Rectangle))
        if (r.brush.color == Grey && r.args == std::vector<int>{Interior(3, 1).left, Interior(3, 1).top,
                                                                 Interior(3, 1).right, Interior(3, 1).bottom})
            shaded = true;
    EXPECT_TRUE(shaded);
    for (const DcCall& letter : Drawn(DcOp::TextOut))
        if (letter.text == "C") {
            EXPECT_EQ(letter.bkColor, Grey);
        }
    EXPECT_EQ(InteriorOf(3, 1), Grey);

    // The null square is no square: no outline, the frame shows through.
    for (const RectI& r : Rectangles()) EXPECT_NE(r, Outline(2, 2));
    EXPECT_EQ(PixelAt(SquareLeft(Puzzle, 2) + Layout.CellSize / 2, SquareTop(Puzzle, 2) + Layout.CellSize / 2), Frame);

    // The rebus square shows its letters in a font that fits them.
    std::vector<DcCall> star;
    for (const DcCall& letter : Drawn(DcOp::TextOut))
        if (letter.text == "STAR") star.push_back(letter);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_LT(star[0].font.Height, Layout.CharHeight);
    EXPECT_GE(star[0].args[0], SquareLeft(Puzzle, 3) + 1);
    EXPECT_EQ(LiveObjectsAdded(), 0);

    host.Picture().Picture().save(QDir::current().absoluteFilePath("extras-painting.png"));
}

// The highlight covers the shade; the circle stays on top; a plain square gets its shade back.
TEST_F(ExtrasPaintingTest, TheCursorsRunAndTypingKeepTheMarks) {
    OpenThemed();
    State.Direction = Dir::Across;
    SelectEntryAt(host, Square{1, 1});
    EXPECT_EQ(InteriorOf(3, 1), Yellow);
    EXPECT_EQ(Drawn(DcOp::Ellipse).size(), 1u) << "the circle drawn again with its square";
    recorder.Clear();
    Type("x");  // into (1, 1); the cursor goes on to (2, 1)
    EXPECT_EQ(Drawn(DcOp::Ellipse).size(), 1u);
    EXPECT_EQ(InteriorOf(3, 1), Yellow);
    ClearCursor(host);
    EXPECT_EQ(InteriorOf(3, 1), Grey);
}

TEST_F(ExtrasPaintingTest, AMarkSetIsDrawnAtOnceAndANullSquareRedrawsTheGrid) {
    OpenThemed();
    host.document.Apply(PuzzleEdit().SetCircle({5, 1}, true));
    ASSERT_EQ(Drawn(DcOp::Ellipse).size(), 1u);
    EXPECT_EQ(Drawn(DcOp::Ellipse)[0].args[0], SquareLeft(Puzzle, 5) + 2);
    const int before = host.gridInvalidations;
    host.document.Apply(PuzzleEdit().SetNull({4, 2}, true));
    EXPECT_EQ(host.gridInvalidations, before + 1);
    host.document.Apply(PuzzleEdit().SetShade({1, 3}, 0x00FF00));
    EXPECT_EQ(InteriorOf(1, 3), (Rgb{0, 255, 0}));
}

}  // namespace
}  // namespace plenk
