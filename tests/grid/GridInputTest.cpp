#include <gtest/gtest.h>

#include <QTest>

#include "GridFixture.h"
#include "app/RunData.h"
#include "construct/ConstructPanel.h"
#include "grid/GridInput.h"

namespace plenk {
namespace {

using test::Black;
using test::Mode;
using test::Yellow;

// Three across entries (rows 1, 3, 5) and three down entries (columns 1, 3, 5) with clue
// slots; the squares between them in rows 2 and 4 and columns 2 and 4 are runs of one.
PuzzleRecord Lattice() {
    PuzzleRecord p = test::GridFromText({"ABCDE", "F#G#H", "IJKLM", "N#O#P", "QRSTU"});
    const struct { int x, y; Dir dir; int slot; const char* clue; } refs[] = {
        {1, 1, Dir::Across, 1, "Top row"},     {1, 1, Dir::Down, 2, "Left column"},
        {3, 1, Dir::Down, 3, "Middle column"}, {5, 1, Dir::Down, 4, "Right column"},
        {1, 3, Dir::Across, 5, "Middle row"},  {1, 5, Dir::Across, 6, "Bottom row"},
    };
    for (const auto& r : refs) {
        p.Ref(r.x, r.y, r.dir) = static_cast<std::int16_t>(r.slot);
        p.Clue(r.slot).Assign(r.clue);
    }
    return p;
}

class GridInputTest : public test::GridFixture {
protected:
    // A construct panel with the black-square tool on.
    TConstructPanel& BlackSquareTool(bool symmetry) {
        panel = new TConstructPanel(&window->Client(), "Construct", *window);
        panel->BlackSquareMode = true;
        panel->SymmetryOn = symmetry;
        window->ConstructPanel = panel;
        return *panel;
    }
    void TearDown() override {
        window->ConstructPanel = nullptr;
        delete panel;
        test::GridFixture::TearDown();
    }
    bool FrameRepainted() const {
        for (const RectI& r : Rectangles())
            if (r == RectI{3, 3, Layout.GridExtent, Layout.GridExtent}) return true;
        return false;
    }
    TConstructPanel* panel = nullptr;
};

TEST_F(GridInputTest, AClickHighlightsTheEntryFromTheClickedSquareOn) {
    Open(Lattice());
    Click(3, 1);
    EXPECT_EQ(CursorSquare(), (Square{3, 1}));
    EXPECT_EQ(State.CursorX, Px(3));  // the clicked point itself
    EXPECT_EQ(State.HighlightDirection, Dir::Across);
    EXPECT_EQ(State.CurrentClue.Text(), "Top row");
    EXPECT_EQ(Rectangles(), (std::vector<RectI>{Interior(3, 1), Interior(4, 1), Interior(5, 1)}));
    EXPECT_EQ(InteriorOf(2, 1), White);
    for (int x = 3; x <= 5; ++x) EXPECT_EQ(InteriorOf(x, 1), Yellow) << x;
}

TEST_F(GridInputTest, TypingFillsTheEntryAndTheCursorGoesAfterItsLastSquare) {
    Open(Lattice());
    Click(3, 1);
    Type("ab");
    EXPECT_EQ(Puzzle.Guess(3, 1), 'A');
    EXPECT_EQ(Puzzle.Guess(4, 1), 'B');
    EXPECT_EQ(CursorSquare(), (Square{5, 1}));
    EXPECT_TRUE(State.Changed);
    EXPECT_EQ(InteriorOf(3, 1), White);
    EXPECT_EQ(InteriorOf(4, 1), White);
    EXPECT_EQ(InteriorOf(5, 1), Yellow);

    Type("c");
    EXPECT_EQ(Puzzle.Guess(5, 1), 'C');
    EXPECT_FALSE(State.HasCursor());
    EXPECT_EQ(State.CurrentClue.Text(), " ");
    EXPECT_EQ(InteriorOf(5, 1), White);

    recorder.Clear();
    Type("d");
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Puzzle.Guess(5, 1), 'C');
}

TEST_F(GridInputTest, BackspaceStepsBackOverALetterWithoutErasingIt) {
    Open(Lattice());
    Click(3, 1);
    Type("ab");
    recorder.Clear();
    Type("\b");
    EXPECT_EQ(CursorSquare(), (Square{4, 1}));
    EXPECT_EQ(Puzzle.Guess(4, 1), 'B');
    EXPECT_EQ(Rectangles(), (std::vector<RectI>{Interior(4, 1)}));
    const auto letters = recorder.Only(DcOp::TextOut);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].text, "B");
    EXPECT_EQ(letters[0].bkColor, Yellow);
    EXPECT_EQ(InteriorOf(4, 1), Yellow);
    EXPECT_EQ(ObjectsCreated(), 1);
    EXPECT_EQ(LiveObjectsAdded(), 0);

    Type("c");
    EXPECT_EQ(Puzzle.Guess(4, 1), 'C');
    EXPECT_EQ(CursorSquare(), (Square{5, 1}));
}

TEST_F(GridInputTest, BackspaceGoesNoFurtherBackThanTheRunsFirstSquare) {
    const struct { Mode mode; Dir dir; Square at; std::optional<Square> after; } cases[] = {
        {Mode::Solve, Dir::Across, {1, 1}, Square{1, 1}},
        {Mode::Solve, Dir::Down, {3, 1}, Square{3, 1}},
        {Mode::Construct, Dir::Down, {3, 3}, Square{3, 2}},
        {Mode::Construct, Dir::Down, {2, 3}, std::nullopt},  // a run of one: the entry ends
    };
    for (const auto& c : cases) {
        Open(Lattice(), c.mode);
        State.Direction = c.dir;
        Click(c.at.x, c.at.y);
        ASSERT_TRUE(State.HasCursor());
        Type("\b");
        EXPECT_EQ(CursorSquare(), c.after) << "from " << c.at.x << ", " << c.at.y;
        if (c.after) {
            EXPECT_EQ(InteriorOf(c.after->x, c.after->y), Yellow);
        }
    }
}

TEST_F(GridInputTest, ARightClickPicksTheCrossingEntryForThisPickOnly) {
    Open(Lattice());
    RightClick(3, 3);
    EXPECT_EQ(State.Direction, Dir::Across);
    EXPECT_EQ(State.HighlightDirection, Dir::Down);
    EXPECT_EQ(State.CurrentClue.Text(), "Middle column");
    EXPECT_EQ(Rectangles(), (std::vector<RectI>{Interior(3, 3), Interior(3, 4), Interior(3, 5)}));
    Type("x");
    EXPECT_EQ(Puzzle.Guess(3, 3), 'X');
    EXPECT_EQ(CursorSquare(), (Square{3, 4}));

    Click(2, 3);
    EXPECT_EQ(State.HighlightDirection, Dir::Across);
    EXPECT_EQ(State.CurrentClue.Text(), "Middle row");
    EXPECT_EQ(InteriorOf(3, 4), White);  // the old run went plain
    EXPECT_EQ(InteriorOf(4, 3), Yellow);

    Open(Lattice(), Mode::Construct);
    RightClick(5, 1);
    EXPECT_EQ(State.HighlightDirection, Dir::Down);
    EXPECT_EQ(State.Direction, Dir::Across);
    EXPECT_EQ(InteriorOf(5, 5), Yellow);
}

TEST_F(GridInputTest, AClickThatHitsNoEntryDropsTheCursorAndSelectsNothing) {
    Open(Lattice());  // the points depend on the grid's size
    const struct { const char* what; int px, py; } cases[] = {
        {"black square", Px(2), Py(2)},
        {"run without a clue slot", Px(1), Py(2)},
        {"left of the frame", 2, Py(1)},
        {"frame border", SquareLeft(Puzzle, 1) - 1, Py(1)},
        {"beyond the frame", 600, 300},
    };
    for (const auto& c : cases) {
        Open(Lattice());
        Click(3, 1);
        window->LeftButtonDown(c.px, c.py);
        EXPECT_FALSE(State.HasCursor()) << c.what;
        EXPECT_EQ(State.CurrentClue.Text(), " ");
        EXPECT_EQ(InteriorOf(3, 1), White);
    }
}

TEST_F(GridInputTest, PlusRevealsWhenSolvingAndMarksUndecidedWhenConstructing) {
    Open(Lattice());
    Click(3, 1);
    recorder.Clear();
    Type("+");
    EXPECT_EQ(Puzzle.Guess(3, 1), 'C');
    EXPECT_EQ(recorder.Only(DcOp::TextOut).at(0).text, "C");

    Open(Lattice(), Mode::Construct);
    Click(3, 1);
    recorder.Clear();
    Type("+");
    EXPECT_EQ(Puzzle.Sol(3, 1), ' ');
    EXPECT_EQ(recorder.Only(DcOp::TextOut).at(0).text, "?");
    Type("\b");
    recorder.Clear();
    Type("\r");
    EXPECT_EQ(Puzzle.Sol(3, 1), ' ');
    EXPECT_EQ(recorder.Only(DcOp::TextOut).at(0).text, "?");
    EXPECT_EQ(CursorSquare(), (Square{4, 1}));
}

TEST_F(GridInputTest, EnterKeepsWhatTheSquareHolds) {
    const struct { Mode mode; std::uint8_t solution, guess; const char* shown; } cases[] = {
        {Mode::Solve, 'A', 'Q', "Q"},
        {Mode::Solve, 'A', 0, " "},
        {Mode::Construct, 'A', 0, "A"},
        {Mode::Construct, 0, 0, " "},
    };
    for (const auto& c : cases) {
        PuzzleRecord p = Lattice();
        p.Sol(1, 3) = c.solution;
        p.Guess(1, 3) = c.guess;
        Open(p, c.mode);
        Click(1, 3);
        recorder.Clear();
        Type("\r");
        EXPECT_EQ(recorder.Only(DcOp::TextOut).at(0).text, c.shown);
        EXPECT_EQ(Puzzle.Sol(1, 3), c.solution);
        EXPECT_EQ(Puzzle.Guess(1, 3), c.guess);
        EXPECT_EQ(CursorSquare(), (Square{2, 3}));
        EXPECT_TRUE(State.Changed);
    }
}

TEST_F(GridInputTest, SymmetricBlackSquaresTakeTheirMirrorAlong) {
    PuzzleRecord p = test::GridFromText(test::FilledRows(15, 'A'));
    p.Refs(2, 3) = {7, 8};
    p.Refs(14, 13) = {9, 10};
    p.Refs(1, 3) = {11, 12};
    Open(p, Mode::Construct);
    BlackSquareTool(true);

    window->LeftButtonDown(Px(2), Py(3));
    window->LeftButtonUp();
    EXPECT_TRUE(Puzzle.IsBlack(2, 3));
    EXPECT_TRUE(Puzzle.IsBlack(14, 13));
    EXPECT_EQ(Puzzle.Refs(2, 3).AcrossClue + Puzzle.Refs(2, 3).DownClue, 0);
    EXPECT_EQ(Puzzle.Refs(14, 13).AcrossClue + Puzzle.Refs(14, 13).DownClue, 0);
    EXPECT_EQ(Puzzle.Refs(1, 3).AcrossClue, 11);  // other squares keep theirs
    EXPECT_TRUE(State.Changed);
    EXPECT_EQ(Rectangles(), (std::vector<RectI>{Outline(2, 3), Outline(14, 13)}));
    EXPECT_EQ(InteriorOf(2, 3), Black);
    EXPECT_EQ(InteriorOf(14, 13), Black);

    Puzzle.Refs(14, 13) = {9, 10};
    window->RightButtonDown(Px(14), Py(13));
    window->RightButtonUp();
    EXPECT_EQ(Puzzle.Sol(2, 3), 0);
    EXPECT_EQ(Puzzle.Sol(14, 13), 0);
    EXPECT_EQ(Puzzle.Refs(14, 13).AcrossClue + Puzzle.Refs(14, 13).DownClue, 0);
    EXPECT_EQ(InteriorOf(2, 3), White);
    EXPECT_EQ(InteriorOf(14, 13), White);
    EXPECT_EQ(Dir::Across, State.Direction);  // the right button paints, it does not pick

    panel->SymmetryOn = false;
    window->LeftButtonDown(Px(4), Py(5));
    window->LeftButtonUp();
    EXPECT_TRUE(Puzzle.IsBlack(4, 5));
    EXPECT_FALSE(Puzzle.IsBlack(12, 11));
}

TEST_F(GridInputTest, WithoutAConstructPanelClicksPlaceTheCursorAndSymmetryHolds) {
    Open(test::FilledRows(15, 'A'), Mode::Construct);
    Click(2, 3);
    EXPECT_EQ(CursorSquare(), (Square{2, 3}));
    EXPECT_FALSE(Puzzle.IsBlack(2, 3));
    SetBlockAt(*window, Px(8), Py(8), SquareFill::Black);  // the centre is its own mirror
    SetBlockAt(*window, Px(1), Py(1), SquareFill::Black);
    EXPECT_TRUE(Puzzle.IsBlack(8, 8));
    EXPECT_TRUE(Puzzle.IsBlack(15, 15));
}

TEST_F(GridInputTest, DraggingPaintsOneSquarePerMoveAndIgnoresPointsOffTheGrid) {
    Open(test::FilledRows(11, '.'), Mode::Construct);
    BlackSquareTool(false);
    window->LeftButtonDown(Px(1), Py(1));
    EXPECT_TRUE(window->LeftTracking);
    for (int x = 2; x <= 3; ++x) {
        recorder.Clear();
        window->MouseMove(Px(x), Py(1));
        EXPECT_EQ(Rectangles(), (std::vector<RectI>{Outline(x, 1)}));
    }
    const QImage before = Picture().copy();
    const PuzzleRecord held = Puzzle;
    recorder.Clear();
    for (auto [px, py] : {std::pair{-30, Py(1)}, {Px(3), -5}, {2, Py(2)}, {SquareLeft(Puzzle, 1) - 1, Py(1)}, {1000, 1000}})
        window->MouseMove(px, py);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Serialize(Puzzle), Serialize(held));

    window->MouseMove(Px(5), Py(2));  // back on the grid, the button still held
    EXPECT_TRUE(Puzzle.IsBlack(5, 2));
    window->LeftButtonUp();
    EXPECT_FALSE(window->LeftTracking);
    window->MouseMove(Px(6), Py(2));
    EXPECT_FALSE(Puzzle.IsBlack(6, 2));

    window->RightButtonDown(Px(1), Py(1));
    window->MouseMove(Px(2), Py(1));
    window->RightButtonUp();
    window->MouseMove(Px(3), Py(1));
    EXPECT_EQ(Puzzle.Sol(1, 1), 0);
    EXPECT_EQ(Puzzle.Sol(2, 1), 0);
    EXPECT_TRUE(Puzzle.IsBlack(3, 1));
    EXPECT_EQ(InteriorOf(2, 1), White);
    EXPECT_EQ(InteriorOf(3, 1), Black);
}

TEST_F(GridInputTest, KeysOutsideTheEntryKeysAreIgnoredWithoutASound) {
    Open(Lattice());
    Click(3, 1);
    recorder.Clear();
    // Digits, Tab, Escape, Delete, accented letters (e, E acute; y diaeresis), punctuation.
    for (int c : {int('1'), int('0'), int('\t'), 27, 127, 0xE9, 0xC9, 0xFF, int('-'), int('.'), int('?'), 0})
        window->Char(static_cast<unsigned char>(c));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Puzzle.Guess(3, 1), 0);
    EXPECT_EQ(CursorSquare(), (Square{3, 1}));
    EXPECT_FALSE(State.Changed);
    EXPECT_EQ(script.beeps, 0);
}

// The keys reach the grid as the keyboard sends them to the client area. Alt, Ctrl and
// the Super key make shortcuts, never typing; Shift and the keypad's keys type.
TEST_F(GridInputTest, OnlyKeysWithoutAModifierOtherThanShiftType) {
    Open(Lattice());
    Click(1, 1);
    recorder.Clear();
    QWidget* grid = &window->Client();
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::KeyboardModifiers(Qt::MetaModifier), Qt::AltModifier | Qt::ShiftModifier,
                                            Qt::MetaModifier | Qt::KeypadModifier}) {
        for (char c : {'a', 'z', '+', ' '}) QTest::keyClick(grid, c, modifiers);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace}) QTest::keyClick(grid, key, modifiers);
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    EXPECT_EQ(CursorSquare(), (Square{1, 1}));
    EXPECT_FALSE(State.Changed);

    QTest::keyClick(grid, 'a', Qt::ShiftModifier);
    QTest::keyClick(grid, 'x');
    QTest::keyClick(grid, '+', Qt::KeypadModifier);
    EXPECT_EQ(Puzzle.Guess(1, 1), 'A');
    EXPECT_EQ(Puzzle.Guess(2, 1), 'X');
    EXPECT_EQ(Puzzle.Guess(3, 1), 'C') << "the keypad's plus reveals";
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(CursorSquare(), (Square{3, 1}));
    EXPECT_TRUE(State.Changed);
}

TEST_F(GridInputTest, NothingActsBeforeAPuzzleIsOpen) {
    Puzzle = Lattice();
    window->LeftButtonDown(Px(3), Py(1));
    window->RightButtonDown(Px(3), Py(1));
    window->Char('A');
    EXPECT_FALSE(State.HasCursor());
    EXPECT_EQ(Puzzle.Guess(3, 1), 0);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(GridInputTest, AKeyCostsOneSquareAndANewHighlightOneRun) {
    Open(Lattice());
    Click(3, 1);
    EXPECT_EQ(recorder.Count(DcOp::Rectangle), 3);
    EXPECT_EQ(ObjectsCreated(), 1);

    recorder.Clear();
    Type("a");
    EXPECT_EQ(Rectangles(), (std::vector<RectI>{Interior(3, 1)}));
    EXPECT_EQ(recorder.Count(DcOp::TextOut), 1);
    EXPECT_EQ(ObjectsCreated(), 0);

    recorder.Clear();
    Click(1, 3);  // the rest of the old run goes plain, the new run yellow
    EXPECT_EQ(recorder.Count(DcOp::Rectangle), 2 + 5);
    EXPECT_EQ(ObjectsCreated(), 1);
    EXPECT_EQ(LiveObjectsAdded(), 0);

    recorder.Clear();
    Type("abc");
    EXPECT_EQ(recorder.Count(DcOp::Rectangle), 3);
    EXPECT_FALSE(FrameRepainted());  // drawn straight in, never invalidated
}

TEST_F(GridInputTest, AFullRepaintShowsWhatTheDirectDrawingLeft) {
    Open(Lattice());
    Click(3, 1);
    Type("ab\b");
    RightClick(3, 3);
    Type("x+");
    Click(2, 5);
    const QImage solving = Picture().copy();
    window->Client().RepaintNow();
    EXPECT_EQ(Picture(), solving);

    Open(Lattice(), Mode::Construct);
    BlackSquareTool(true);
    window->LeftButtonDown(Px(2), Py(1));
    window->MouseMove(Px(2), Py(3));
    window->LeftButtonUp();
    panel->BlackSquareMode = false;
    State.Direction = Dir::Down;
    Click(1, 1);
    Type("w+ \b");
    RightClick(1, 3);
    const QImage constructing = Picture().copy();
    window->Client().RepaintNow();
    EXPECT_EQ(Picture(), constructing);
}

TEST_F(GridInputTest, ClearCursorDropsTheClueOnlyWhenSolving) {
    for (Mode mode : {Mode::Solve, Mode::Construct}) {
        Open(Lattice(), mode);
        State.CurrentClue.Assign("kept");
        Click(3, 1);
        ClearCursor(*window);
        EXPECT_FALSE(State.HasCursor());
        EXPECT_EQ(InteriorOf(4, 1), White);
        EXPECT_EQ(State.CurrentClue.Text(), mode == Mode::Solve ? " " : "kept");
    }
}

}  // namespace
}  // namespace plenk
