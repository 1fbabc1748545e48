// How the solver's view draws the grid while solving, on a host without a main window: the
// whole entry highlighted and the cursor's square in its own colour, letters in pencil grey,
// larger letters in the larger squares of its place, and a peek that counts as revealing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "GridHostFixture.h"
#include "grid/CheckReveal.h"
#include "grid/PeekButton.h"
#include "grid/SolverKeys.h"
#include "grid/SquareMarks.h"

namespace plenk {
namespace {

using test::Lattice;
using test::Navy;
using test::Yellow;

constexpr Rgb Amber{255, 170, 0};
constexpr Rgb Grey{96, 96, 96};

class SolverLookTest : public test::GridHostFixture {
protected:
    void TearDown() override {
        UseSolverPlace(std::nullopt);
        test::GridHostFixture::TearDown();
    }
    // The lattice being solved, in the solver's view or the classic one.
    void OpenLattice(bool solverView) {
        Open(Lattice());
        State.SolverView = solverView;
        Repaint();
    }
    Entry EntryAt(Square s, Dir dir) const { return *EntryThrough(Puzzle, s, dir); }
    // The colour each square of the top row shows, left to right.
    std::vector<Rgb> TopRow() {
        std::vector<Rgb> row;
        for (int x = 1; x <= 5; ++x) row.push_back(InteriorOf(x, 1));
        return row;
    }
    // The letters drawn, with the colour each was drawn in.
    std::vector<std::pair<std::string, Rgb>> LettersDrawn() const {
        std::vector<std::pair<std::string, Rgb>> letters;
        for (const DcCall& c : recorder.Only(DcOp::TextOut))
            if (c.font.Height != SquareMarks::NumberHeight() || !State.SolverView) letters.push_back({c.text, c.textColor});
        return letters;
    }
};

TEST_F(SolverLookTest, TheWholeEntryIsHighlightedAndTheCursorsSquareInItsOwnColour) {
    const struct {
        bool solverView;
        std::vector<Rgb> row;
    } cases[] = {
        {true, {Yellow, Yellow, Amber, Yellow, Yellow}},
        {false, {White, White, Yellow, Yellow, Yellow}},  // the classic run, from the cursor on
    };
    for (const auto& c : cases) {
        OpenLattice(c.solverView);
        PlaceSolverCursor(host, {3, 1}, EntryAt({1, 1}, Dir::Across));
        EXPECT_EQ(TopRow(), c.row) << c.solverView;
        host.Picture().RepaintNow();
        EXPECT_EQ(TopRow(), c.row) << c.solverView << ": a full repaint draws the same";
        EXPECT_EQ(LiveObjectsAdded(), 0);
    }
}

TEST_F(SolverLookTest, TypingMovesTheCursorsColourAndAFinishedEntryGoesPlain) {
    OpenLattice(true);
    PlaceSolverCursor(host, {1, 1}, EntryAt({1, 1}, Dir::Across));
    TypeSolverKey(host, 'a');
    TypeSolverKey(host, 'b');
    EXPECT_EQ(TopRow(), (std::vector<Rgb>{Yellow, Yellow, Amber, Yellow, Yellow}));
    for (char c : std::string("cde")) TypeSolverKey(host, static_cast<unsigned char>(c));
    EXPECT_EQ(TopRow(), (std::vector<Rgb>(5, White))) << "1 across done";
    EXPECT_EQ(CursorSquare(), (Square{1, 3})) << "on to the next across entry, 4 across";
    EXPECT_EQ(State.HighlightDirection, Dir::Across);
    EXPECT_EQ(InteriorOf(1, 3), Amber);
    EXPECT_EQ(InteriorOf(5, 3), Yellow);
}

TEST_F(SolverLookTest, PencilledLettersAreGreyInTheSolversViewAlone) {
    for (bool solverView : {true, false}) {
        OpenLattice(solverView);
        host.document.Apply(PuzzleEdit().SetGuess({1, 1}, 'A').InPencil());
        host.document.Apply(PuzzleEdit().SetGuess({2, 1}, 'B'));
        recorder.Clear();
        host.Picture().RepaintNow();
        const auto letters = LettersDrawn();
        ASSERT_EQ(letters.size(), 2u);
        EXPECT_EQ(letters[0], std::make_pair(std::string("A"), solverView ? Grey : Navy)) << solverView;
        EXPECT_EQ(letters[1], std::make_pair(std::string("B"), Navy)) << solverView;
    }
    // Typed under the pencil, and drawn grey at once.
    OpenLattice(true);
    State.Pencil = true;
    PlaceSolverCursor(host, {1, 3}, EntryAt({1, 3}, Dir::Across));
    recorder.Clear();
    TypeSolverKey(host, 'i');
    EXPECT_TRUE(host.document.Extras().At({1, 3}).Pencil);
    ASSERT_FALSE(LettersDrawn().empty());
    EXPECT_EQ(LettersDrawn().front(), std::make_pair(std::string("I"), Grey));
}

TEST_F(SolverLookTest, TheSolversPlaceHasLargerSquaresAndLettersInTheirMiddle) {
    OpenLattice(true);
    host.document.Apply(PuzzleEdit().SetGuess({2, 1}, 'W').SetGuess({3, 1}, 'I'));
    const GridPlace place{40, 10, 80, {6, 76, 6 + 5 * 40 + 9, 76 + 5 * 40 + 9}, 24};
    UseSolverPlace(place);
    recorder.Clear();
    host.Picture().RepaintNow();
    const auto rects = Rectangles();
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.front(), place.Frame) << "the frame hugs the grid";
    EXPECT_EQ(rects[1], (RectI{10, 80, 51, 121})) << "square (1, 1), 40 pixels a side";
    EXPECT_EQ(SquareAt(Puzzle, 10 + 40 + 5, 80 + 5), (Square{2, 1}));
    EXPECT_EQ(SquareAt(Puzzle, 9, 85), std::nullopt) << "left of the grid, in its frame";
    for (const DcCall& c : recorder.Only(DcOp::TextOut)) {
        if (c.text != "W" && c.text != "I") continue;
        EXPECT_EQ(c.font.Height, 24) << c.text;
        const int left = c.text == "W" ? 50 : 90;
        Dc measure(nullptr);
        LogFont lf = c.font;
        const HGdiObj font = measure.CreateFontIndirect(lf);
        measure.SelectObject(font);
        const int width = measure.GetTextExtent(c.text).cx;
        measure.DeleteObject(font);
        EXPECT_LE(std::abs(c.args[0] + width / 2 - (left + 20)), 1) << c.text << " centred across its square";
        EXPECT_GT(c.args[1], 80 + SquareMarks::NumberHeight() / 2) << c.text << " below the number's middle";
    }
}

TEST_F(SolverLookTest, APeekCountsAsRevealingTheSquaresItShows) {
    for (bool solverView : {true, false}) {
        OpenLattice(solverView);
        host.document.Apply(PuzzleEdit().SetGuess({1, 1}, 'A').SetGuess({2, 1}, 'X'));
        QWidget owner;
        owner.show();
        TPeekButton peek(211, &owner, host);
        peek.show();
        QTest::mousePress(&peek, Qt::LeftButton);
        // Every white square but the two typed shows its answer: 21 in all less 2.
        EXPECT_EQ(RevealedCount(State), solverView ? 19 : 0) << solverView;
        QTest::mouseRelease(&peek, Qt::LeftButton);
        EXPECT_FALSE(State.RevealMarks[1][0]) << "a typed square, wrong or not, was not shown";
        EXPECT_EQ(State.RevealMarks[2][0], solverView);
        if (solverView) {
            EXPECT_EQ(PixelAt(SquareMarks::RevealedMark(Puzzle, {3, 1}).left, SquareMarks::RevealedMark(Puzzle, {3, 1}).top),
                      RevealedColour)
                << "the mark stays when the letters go";
        }
        EXPECT_EQ(Puzzle.Guess(3, 1), 0) << "nothing stored";
    }
}

}  // namespace
}  // namespace plenk
