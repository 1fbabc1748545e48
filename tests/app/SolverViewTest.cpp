/*
 * Drives the solver's view through keys, clicks and menu commands on a small puzzle of five by
 * five squares, with the classic view as the contrast. A test opens a puzzle through the fixture,
 * acts on the window, then compares the cursor, the clue list and the clue text with what it
 * expects. Drawing is checked twice over: the recorder holds the drawing calls, which helpers turn
 * into numbers, crosses and reveal marks, and the window's pixels show what was left on top. The
 * recorder keeps adding calls until it is cleared, so exact comparisons depend on when that
 * happens. Answers to dialogs are queued in the script before the key or command that brings the
 * dialog up.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "SolveFixture.h"
#include "construct/ConstructPanel.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/GridInput.h"
#include "grid/CheckReveal.h"
#include "grid/SolverClueList.h"
#include "grid/SolverCursor.h"
#include "grid/SquareMarks.h"
#include "grid/WinnerDialog.h"
#include "platform/Menu.h"
#include "platform/Profile.h"
#include "res/Dialogs.h"
#include "res/Menus.h"

namespace plenk {
namespace {

using test::Clued;

// Entries, numbered: 1 across CAT and 1 down CAB at the top left, 2 down TOXE, 3 down
// SEATS, 4 across ONE, 5 across BOX, 6 down ONO, 7 across NEWT, 8 down WA, 9 across SO,
// 10 across AS.
const std::vector<std::string>& Rows = test::SmallPuzzleRows;

// A square together with the entry direction through it, so that one comparison covers both. The
// defaulted equality also serves std::optional<Cursor>, where an empty optional stands for no
// cursor.
struct Cursor {
    Square square;
    Dir dir;
    bool operator==(const Cursor&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Cursor. Without it a failed comparison would print the struct as raw bytes instead of, say, (3,
// 2) across.
void PrintTo(const Cursor& c, std::ostream* os) {
    *os << "(" << c.square.x << ", " << c.square.y << ") " << (c.dir == Dir::Across ? "across" : "down");
}

// Adds to the solving fixture the readers these tests share: where the cursor is, and what the
// recorded calls amount to. Some readers hold expectations of their own, so a wrong colour fails
// in whichever test happens to call them.
class SolverViewTest : public test::SolveFixture {
protected:
    // Hides the base method of the same name to give it default arguments. The call inside has to
    // be qualified, or it would call itself without end.
    void OpenWithView(bool on, const PuzzleRecord& record = Clued(Rows), const std::string& name = "ABC.plz") {
        SolveFixture::OpenWithView(on, record, name);
    }
    // Takes the direction from the highlighted entry, not from State.Direction, which is a
    // separate value; tests that care about both compare State.Direction on its own.
    std::optional<Cursor> Now() const {
        const auto s = CursorSquare();
        if (!s) return std::nullopt;
        return Cursor{*s, State.HighlightDirection};
    }

    // Returns whatever the recorder holds after the repaint, including calls made before it, and
    // empties the recorder. Helpers that read the recorder directly therefore find nothing of this
    // repaint afterwards.
    std::vector<DcCall> FullRepaint() {
        window->Client().RepaintNow();
        std::vector<DcCall> calls = recorder.calls;
        recorder.Clear();
        return calls;
    }
    // The entry numbers among drawn texts: those in the numbers' small font.
    static std::vector<std::pair<std::string, std::vector<int>>> Numbers(const std::vector<DcCall>& calls) {
        std::vector<std::pair<std::string, std::vector<int>>> numbers;
        // The font height alone tells an entry number from a letter, so the height of the numbers
        // must differ from that of the letters. The result keeps the order of drawing and any
        // repeats, which lets a test check both.
        for (const DcCall& c : calls)
            if (c.op == DcOp::TextOut && c.font.Height == SquareMarks::NumberHeight()) {
                EXPECT_EQ(c.textColor, NumberColour);
                EXPECT_EQ(c.bkMode, BkMode::Transparent);
                numbers.push_back({c.text, c.args});
            }
        return numbers;
    }
    // Builds an expected number in the same shape Numbers returns: the text, then the left and top
    // handed to TextOut.
    std::pair<std::string, std::vector<int>> NumberAt(int number, Square s) const {
        return {std::to_string(number), {SquareMarks::NumberLeft(Puzzle, s.x), SquareMarks::NumberTop(Puzzle, s.y)}};
    }
    // The squares crossed out: a cross starts a quarter square in from the top-left corner.
    std::set<std::pair<int, int>> Crossed() const {
        std::set<std::pair<int, int>> squares;
        const int q = SquareSide() / 4;
        // Every recorded MoveTo is expected to use the mistake pen, so other line drawing in the
        // recorder would fail here. A stroke that starts anywhere but at the quarter point of a
        // square matches nothing and is dropped; the set merges repeats.
        for (const DcCall& c : recorder.Only(DcOp::MoveTo)) {
            EXPECT_EQ(c.pen.color, MistakeColour);
            Puzzle.ForEachSquare([&](int x, int y) {
                if (c.args == std::vector<int>{SquareLeft(Puzzle, x) + q, SquareTop(Puzzle, y) + q}) squares.insert({x, y});
            });
        }
        return squares;
    }
    // Picks out rectangles by their fill colour, which separates the marks from outlines and
    // backgrounds. The four arguments are taken as left, top, right and bottom, the form
    // RevealedMark is compared in.
    std::vector<RectI> RevealedMarksDrawn() const {
        std::vector<RectI> marks;
        for (const DcCall& c : recorder.Only(DcOp::Rectangle))
            if (c.brush.color == RevealedColour) marks.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
        return marks;
    }
    std::optional<int> SelectedSlot() const { return List().SelectedSlot(); }
};

TEST_F(SolverViewTest, WithTheSettingAtZeroNothingOfTheViewShows) {
    OpenWithView(false);
    const std::vector<DcCall> paint = FullRepaint();
    for (const DcCall& c : paint) {
        EXPECT_NE(c.op, DcOp::CreateFont) << "only the system font's letters";
        if (c.op == DcOp::TextOut) {
            EXPECT_EQ(c.text.size(), 1u) << c.text;
        }
    }
    EXPECT_EQ(ListTexts().front(), "1 across") << "the plain clue, without heading or number";
    // With the view off its commands are both hidden and impossible to choose. Construct mode
    // differs: there they stay shown and only the choosing is barred.
    for (int id : SolverViewCommands()) {
        EXPECT_FALSE(window->Menus().IsShown(id)) << id;
        EXPECT_FALSE(window->Menus().CanChoose(id)) << id;
    }

    ClickIn({2, 1}, Dir::Across);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_Delete}) {
        Press(key);
        EXPECT_EQ(Now(), (Cursor{{2, 1}, Dir::Across})) << key;
    }
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);  // Reveal Word's shortcut
    EXPECT_EQ(Now(), (Cursor{{2, 1}, Dir::Across}));
    EXPECT_EQ(Puzzle.Guess(2, 1), 0);
    // Holds only if ClickIn leaves no calls of its own behind, since the recorder is not cleared
    // between the click and the keys.
    EXPECT_TRUE(recorder.calls.empty()) << "no key drew anything";

    // From (2, 1) the x and y take the last two squares of 1 across; the z then arrives with no
    // cursor to receive it.
    TypeKeys("xyz");
    EXPECT_FALSE(State.HasCursor()) << "the cursor goes after the entry's last square, as ever";
    EXPECT_EQ(ClueWindowText(), " ");
}

TEST_F(SolverViewTest, EveryEntryStartShowsItsNumberInBothModes) {
    OpenWithView(true);
    // Listed row by row from the top, left to right, which is also the numbering order. The
    // vectors are compared whole, so the order of painting is part of what is checked, and a
    // number drawn twice would fail.
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        NumberAt(1, {1, 1}), NumberAt(2, {3, 1}), NumberAt(3, {5, 1}), NumberAt(4, {3, 2}), NumberAt(5, {1, 3}),
        NumberAt(6, {2, 3}), NumberAt(7, {2, 4}), NumberAt(8, {4, 4}), NumberAt(9, {1, 5}), NumberAt(10, {4, 5}),
    };
    EXPECT_EQ(Numbers(FullRepaint()), expected);

    // Construct mode numbers the grid as it stands, clues or not.
    State.SolverView = true;
    Open(test::GridFromText(Rows), test::Mode::Construct);
    EXPECT_EQ(Numbers(FullRepaint()), expected);
    EXPECT_EQ(LiveObjectsAdded(), 0) << "every font made for a number is deleted";
}

TEST_F(SolverViewTest, ABlackSquarePaintedWhileConstructingNumbersTheGridAnew) {
    State.SolverView = true;
    Open(test::GridFromText(Rows), test::Mode::Construct);
    TConstructPanel panel(&window->Client(), "Construct", *window);
    panel.BlackSquareMode = true;
    // With symmetry off the click changes (2, 4) alone, and the numbering worked out below rests
    // on that.
    panel.SymmetryOn = false;
    window->ConstructPanel = &panel;
    Click(2, 4);  // 6 down ONO goes; 7 across NEWT becomes 6 across EWT
    Settle();
    // The panel is a local object, so the window must let go of the pointer before the test ends
    // and the panel is destroyed.
    window->ConstructPanel = nullptr;
    std::vector<std::pair<std::string, std::vector<int>>> expected;
    const SquareNumbers numbers = NumberSquares(Puzzle);
    Puzzle.ForEachSquare([&](int x, int y) {
        // Squares count from 1 and the array from 0, hence the two subtractions; a zero entry
        // means the square starts nothing and has no number.
        if (const int n = numbers[x - 1][y - 1]) expected.push_back(NumberAt(n, {x, y}));
    });
    EXPECT_EQ(Numbers(recorder.calls), expected) << "the whole grid drawn again, with the new numbers";
    // Pins one number by hand, since the rest of the list comes from NumberSquares itself. With
    // (2, 4) black, (2, 3) no longer starts a down entry and loses its 6, and (3, 4) now has a
    // black square on its left, so it takes the 6.
    EXPECT_EQ(expected[5], NumberAt(6, {3, 4}));
}

TEST_F(SolverViewTest, NumbersSurviveTheHighlightAndTyping) {
    OpenWithView(true);
    ClickIn({1, 1}, Dir::Across);
    Press(Qt::Key_Left);  // at the grid's edge: the same entry, drawn again
    EXPECT_EQ(Numbers(recorder.calls), (std::vector{NumberAt(2, {3, 1}), NumberAt(1, {1, 1}), NumberAt(2, {3, 1}),
                                                    NumberAt(1, {1, 1})}))
        << "the old run plain, then the new one highlighted, each square with its number, the cursor's last";
    // Drops the calls of the arrow key, so that the next comparison sees the typed letter's
    // drawing alone.
    recorder.Clear();
    TypeKeys("c");
    EXPECT_EQ(Numbers(recorder.calls), (std::vector{NumberAt(1, {1, 1})}));
    // On the image: the number's pixels stay dark in the square's top-left corner.
    bool dark = false;
    // The recorded call shows only that the number was drawn; the pixels show that no background
    // or letter painted later covered it. One dark pixel in the number's corner is enough.
    for (int px = SquareMarks::NumberLeft(Puzzle, 1); px < SquareMarks::NumberLeft(Puzzle, 1) + 6; ++px)
        for (int py = SquareMarks::NumberTop(Puzzle, 1); py < SquareMarks::NumberTop(Puzzle, 1) + SquareMarks::NumberHeight(); ++py)
            dark = dark || PixelAt(px, py).r < 128;
    EXPECT_TRUE(dark);
}

TEST_F(SolverViewTest, TheListHasNumberedSectionsAndWrapsLongClues) {
    PuzzleRecord p = Clued(Rows);
    // Slots count the entries by number, across before down where both start on one square: 1
    // across is 1, 1 down 2, 2 down 3, 3 down 4, so 4 across is slot 5. The slot numbers in the
    // later tests follow the same count.
    p.Clue(5).Assign("A clue long enough to need two lines in a narrow list");
    OpenWithView(true, p);
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{
        "ACROSS", "1  1 across", "4  A clue long enough to need two lines in a narrow list", "5  5 across",
        "7  7 across", "9  9 across", "10  10 across",
        "DOWN", "1  1 down", "2  2 down", "3  3 down", "6  6 down", "8  8 down"}));
    // ACROSS is row 0 and its six clues take rows 1 to 6, which puts DOWN at row 7. Headings must
    // not be selectable, or a click could choose a row that has no clue.
    for (int heading : {0, 7}) EXPECT_FALSE(List().item(heading)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(List().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QRect shortOne = List().visualItemRect(List().item(1));
    const QRect longOne = List().visualItemRect(List().item(2));
    EXPECT_GE(longOne.height(), 2 * shortOne.height() - 2) << "wrapped over more lines";
    EXPECT_LE(longOne.width(), List().viewport()->width()) << "no wider than the list";

    // Choosing a numbered item makes the clue current without its number.
    ChooseClue("4  A clue long enough to need two lines in a narrow list");
    EXPECT_EQ(Now(), (Cursor{{3, 2}, Dir::Across}));
    EXPECT_EQ(State.CurrentClue, "A clue long enough to need two lines in a narrow list");
    // Compares the label and the first nine characters of the clue, ten and nine making nineteen,
    // and leaves the rest of the long text out of it.
    EXPECT_EQ(ClueWindowText().substr(0, 19), "4 Across: A clue lo");
}

TEST_F(SolverViewTest, TheListAndTheClueWindowFollowTheCursor) {
    PuzzleRecord p = Clued(Rows);
    OpenWithView(true, p);
    EXPECT_FALSE(SelectedSlot());
    ClickIn({3, 3}, Dir::Down);
    EXPECT_EQ(SelectedSlot(), 3) << "2 down";
    EXPECT_EQ(List().MarkedSlot(), 6) << "5 across crosses it there";
    EXPECT_EQ(ClueWindowText(), "2 Down: 2 down");
    Press(Qt::Key_Tab);
    EXPECT_EQ(SelectedSlot(), 4) << "3 down";
    EXPECT_EQ(List().MarkedSlot(), std::nullopt) << "(5, 1) lies in no across entry";
    EXPECT_EQ(ClueWindowText(), "3 Down: 3 down");
    // Left passes over the black square (4, 1) and turns the direction to across, so the selection
    // and the mark change roles: 1 across is now selected and 2 down crosses it.
    Press(Qt::Key_Left);  // from (5, 1) to (3, 1), in 1 across
    EXPECT_EQ(SelectedSlot(), 1);
    EXPECT_EQ(List().MarkedSlot(), 3) << "2 down";
    EXPECT_EQ(ClueWindowText(), "1 Across: 1 across");
    // The selected item is scrolled into view, in a list too short for all.
    List().setGeometry(List().x(), List().y(), List().width(), 3 * Layout.CharHeight);
    // Run after the list is resized, so that the items are laid out for the new size before the
    // next key scrolls to one of them.
    List().WrapItems();
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // round to 8 down, the last item of DOWN
    EXPECT_EQ(SelectedSlot(), 9);
    EXPECT_TRUE(List().viewport()->rect().intersects(List().visualItemRect(List().currentItem())));
    Click(4, 1);  // a black square: no cursor, no selection, no mark, no label
    EXPECT_FALSE(SelectedSlot());
    EXPECT_EQ(List().MarkedSlot(), std::nullopt);
    EXPECT_EQ(ClueWindowText(), "");
}

TEST_F(SolverViewTest, KeysMoveTheCursorAndSetTheDirection) {
    OpenWithView(true);
    // Each row starts from its own square and does not depend on the row before. Tab order is not
    // slot order: it takes the across entries 1, 4, 5, 7, 9, 10, then the down entries 1, 2, 3, 6,
    // 8, and goes round at both ends.
    const struct { Cursor from; Qt::Key key; Qt::KeyboardModifiers mods; Cursor to; const char* why; } cases[] = {
        {{{1, 1}, Dir::Across}, Qt::Key_Right, {}, {{2, 1}, Dir::Across}, "one square on"},
        {{{3, 1}, Dir::Across}, Qt::Key_Right, {}, {{5, 1}, Dir::Down}, "over a black square; no across entry there"},
        {{{1, 1}, Dir::Across}, Qt::Key_Down, {}, {{1, 2}, Dir::Down}, "the direction becomes the arrow's"},
        {{{2, 1}, Dir::Across}, Qt::Key_Down, {}, {{2, 3}, Dir::Down}, "over a black square into 6 down"},
        {{{1, 1}, Dir::Down}, Qt::Key_Left, {}, {{1, 1}, Dir::Across}, "at the edge only the direction"},
        {{{1, 3}, Dir::Across}, Qt::Key_Up, {}, {{1, 2}, Dir::Down}, "up into 1 down"},
        {{{2, 1}, Dir::Across}, Qt::Key_Tab, {}, {{3, 2}, Dir::Across}, "Tab: 4 across follows 1 across"},
        {{{3, 2}, Dir::Across}, Qt::Key_Tab, Qt::ShiftModifier, {{1, 1}, Dir::Across}, "Shift+Tab back to 1 across"},
        {{{5, 5}, Dir::Across}, Qt::Key_Tab, {}, {{1, 1}, Dir::Down}, "from the last across to the first down"},
        {{{1, 2}, Dir::Down}, Qt::Key_Tab, {}, {{3, 1}, Dir::Down}, "down to down: 2 down follows 1 down"},
        {{{1, 1}, Dir::Down}, Qt::Key_Tab, Qt::ShiftModifier, {{4, 5}, Dir::Across}, "from the first down to the last across"},
        {{{1, 1}, Dir::Across}, Qt::Key_Tab, Qt::ShiftModifier, {{4, 4}, Dir::Down}, "Shift+Tab round to 8 down"},
        {{{4, 5}, Dir::Down}, Qt::Key_Tab, {}, {{1, 1}, Dir::Across}, "Tab round from 8 down to 1 across"},
        {{{3, 2}, Dir::Down}, Qt::Key_Space, {}, {{3, 2}, Dir::Across}, "Space: the crossing entry, the same square"},
        {{{3, 2}, Dir::Across}, Qt::Key_Space, {}, {{3, 2}, Dir::Down}, "and back"},
        {{{4, 2}, Dir::Across}, Qt::Key_Space, {}, {{4, 2}, Dir::Across}, "no down entry through (4, 2)"},
        {{{3, 1}, Dir::Across}, Qt::Key_Home, {}, {{1, 1}, Dir::Across}, "Home: the entry's first square"},
        {{{5, 2}, Dir::Down}, Qt::Key_End, {}, {{5, 5}, Dir::Down}, "End: the entry's last square"},
        {{{4, 2}, Dir::Across}, Qt::Key_Home, {}, {{3, 2}, Dir::Across}, "Home in 4 across"},
    };
    for (const auto& c : cases) {
        ClickIn(c.from.square, c.from.dir);
        // Makes sure the click really set the starting place. A failure here ends the test, as the
        // key's result would then mean nothing.
        ASSERT_EQ(Now(), c.from) << c.why;
        Press(c.key, c.mods);
        EXPECT_EQ(Now(), c.to) << c.why;
        EXPECT_EQ(State.Direction, c.to.dir) << c.why;
        EXPECT_EQ(InteriorOf(c.to.square.x, c.to.square.y), CursorColour) << c.why;
    }
}

TEST_F(SolverViewTest, WithoutACursorKeysStartOnAnEntry) {
    // Without a cursor a movement key only places one and does not move it further: End lands on
    // (1, 1), the first square of 1 across, not on its last. Delete has no square to act on, so no
    // cursor appears.
    const struct { Qt::Key key; Qt::KeyboardModifiers mods; std::optional<Cursor> to; } cases[] = {
        {Qt::Key_Tab, {}, Cursor{{1, 1}, Dir::Across}},
        {Qt::Key_Tab, Qt::ShiftModifier, Cursor{{4, 4}, Dir::Down}},
        {Qt::Key_Down, {}, Cursor{{1, 1}, Dir::Down}},
        {Qt::Key_End, {}, Cursor{{1, 1}, Dir::Across}},
        {Qt::Key_Delete, {}, std::nullopt},
    };
    OpenWithView(true);
    for (const auto& c : cases) {
        ClickIn({4, 1}, Dir::Across);  // a black square drops the cursor
        ASSERT_FALSE(State.HasCursor());
        Press(c.key, c.mods);
        EXPECT_EQ(Now(), c.to) << c.key;
    }
}

TEST_F(SolverViewTest, DeleteEmptiesTheSquareAndTheCursorStays) {
    OpenWithView(true);
    ClickIn({1, 1}, Dir::Across);
    TypeKeys("ca");
    Press(Qt::Key_Left);
    EXPECT_EQ(Now(), (Cursor{{2, 1}, Dir::Across}));
    // Typing has already changed the puzzle. Marking it saved here means that Changed() below can
    // only come from the Delete.
    document.MarkSaved();
    Press(Qt::Key_Delete);
    EXPECT_EQ(Puzzle.Guess(2, 1), 0);
    EXPECT_EQ(Puzzle.Guess(1, 1), 'C');
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(Now(), (Cursor{{2, 1}, Dir::Across}));
    EXPECT_FALSE(InteriorHas(2, 1, test::Navy)) << "the letter is gone from the picture";
    EXPECT_EQ(InteriorOf(2, 1), CursorColour);
}

TEST_F(SolverViewTest, AfterAnEntryTheCursorGoesToTheNextEntryWithAnEmptySquare) {
    PuzzleRecord p = Clued(Rows);
    p.Guess(4, 5) = 'A';  // 10 across is half done
    OpenWithView(true, p);
    ClickIn({1, 5}, Dir::Across);
    TypeKeys("so");
    // The typed o ends 9 across, and 10 across comes next. The cursor passes over its first
    // square, which holds the A, and goes to the empty one.
    EXPECT_EQ(Now(), (Cursor{{5, 5}, Dir::Across})) << "10 across, at its empty square";
    EXPECT_EQ(SelectedSlot(), 11);
    EXPECT_EQ(ClueWindowText(), "10 Across: 10 across");
    TypeKeys("s");
    EXPECT_EQ(Now(), (Cursor{{1, 1}, Dir::Down})) << "on from the last across entry to the first down";

    // Only the entry just typed into still has an empty square: it comes last, and when
    // every square is filled the cursor goes.
    PuzzleRecord full = Clued(Rows);
    test::SolveAll(full);
    // (1, 5) has a black square above it and the grid's edge below, so no down entry runs through
    // it. The search for an empty square therefore finds it only by coming all the way round to 9
    // across.
    full.Guess(1, 5) = 0;  // in 9 across only
    OpenWithView(true, full, "FULL.plz");
    ClickIn({2, 5}, Dir::Across);
    TypeKeys("o");
    EXPECT_EQ(Now(), (Cursor{{1, 5}, Dir::Across}));
    script.ThenId(IDCANCEL);
    // The s fills the last empty square. The o types over (2, 5) and leaves the entry, with no
    // empty square anywhere for the cursor to go to.
    TypeKeys("so");
    EXPECT_FALSE(State.HasCursor());
    EXPECT_FALSE(SelectedSlot());
    ASSERT_FALSE(script.asked.empty());
    EXPECT_EQ(script.asked.back().caption, "Congratulations!") << "the last square typed, every letter right";
}

TEST_F(SolverViewTest, BackspaceErasesTheSquareOrStepsBackAndErasesThatOne) {
    // Stepping back out of an entry lands on the last square of the one before, where Shift+Tab
    // goes to its first: from (1, 1) down, Backspace gives (5, 5) and Shift+Tab gives (4, 5).
    const struct {
        Cursor from;
        const char* what;
        Cursor to;
        Square erased;
    } cases[] = {
        {{{2, 1}, Dir::Across}, "a letter under the cursor goes, the cursor stays", {{2, 1}, Dir::Across}, {2, 1}},
        {{{3, 1}, Dir::Across}, "an empty square: back one, and that letter goes", {{2, 1}, Dir::Across}, {2, 1}},
        {{{3, 2}, Dir::Across}, "an entry's empty first square: back to the entry before", {{3, 1}, Dir::Across}, {3, 1}},
        {{{1, 1}, Dir::Down}, "the first down entry's: back to the last across", {{5, 5}, Dir::Across}, {5, 5}},
    };
    for (const auto& c : cases) {
        PuzzleRecord p = Clued(Rows);
        test::SolveAll(p);
        p.Guess(3, 1) = p.Guess(3, 2) = 0;
        // The step back out of 1 down needs its first square empty. The rows that start across
        // keep the C, because they act on other squares.
        if (c.from.dir == Dir::Down) p.Guess(1, 1) = 0;
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index and the names run from BACK0.plz to BACK3.plz. Each puzzle has its own file
        // because leaving one writes it.
        OpenWithView(true, p, std::string("BACK") + std::to_string(&c - cases) + ".plz");
        ClickIn(c.from.square, c.from.dir);
        Press(Qt::Key_Backspace);
        EXPECT_EQ(Now(), c.to) << c.what;
        EXPECT_EQ(Puzzle.Guess(c.erased.x, c.erased.y), 0) << c.what;
        EXPECT_FALSE(InteriorHas(c.erased.x, c.erased.y, test::Navy)) << c.what << ": gone from the picture too";
        EXPECT_EQ(InteriorOf(c.to.square.x, c.to.square.y), CursorColour) << c.what;
    }
    PuzzleRecord p = Clued(Rows);
    test::SolveAll(p);
    OpenWithView(true, p, "UNDO.plz");
    ClickIn({2, 1}, Dir::Across);
    // The first press finds a letter under the cursor and stays; the second finds the square empty
    // and so steps back. One undo must bring back only the second letter, which is why two
    // erasures are made.
    Press(Qt::Key_Backspace);  // erases (2, 1)
    Press(Qt::Key_Backspace);  // steps back to (1, 1) and erases it
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    window->Command(CM_UNDO);
    EXPECT_EQ(Puzzle.Guess(1, 1), 'C') << "each erasing a step of its own";
}

TEST_F(SolverViewTest, AClickOnTheCursorsSquareSwitchesToTheCrossingEntry) {
    OpenWithView(true);
    // Clicks without naming a direction, as ClickIn would, because the direction the view chooses
    // for itself is what is being tested.
    const auto clickOn = [this](Square s) {
        QTest::mouseClick(&window->Client(), Qt::LeftButton, {}, QPoint(Px(s.x), Py(s.y)));
        Settle();
    };
    clickOn({3, 2});
    EXPECT_EQ(Now(), (Cursor{{3, 2}, Dir::Across})) << "4 across, the direction the panel shows";
    clickOn({3, 2});
    EXPECT_EQ(Now(), (Cursor{{3, 2}, Dir::Down})) << "the same square again: 2 down";
    EXPECT_EQ(ClueWindowText(), "2 Down: 2 down");
    EXPECT_EQ(List().MarkedSlot(), 5) << "4 across marked as the crossing clue";
    clickOn({3, 2});
    EXPECT_EQ(Now(), (Cursor{{3, 2}, Dir::Across}));
    clickOn({4, 2});  // another square of the entry: the cursor moves, the direction stays
    EXPECT_EQ(Now(), (Cursor{{4, 2}, Dir::Across}));
    clickOn({4, 2});  // in 4 across only: nothing to switch to
    EXPECT_EQ(Now(), (Cursor{{4, 2}, Dir::Across}));
    State.Direction = Dir::Down;
    // The cursor must go first. With it still on (4, 2), the click would count as a second click
    // on the cursor's square and ask for the crossing entry instead of picking one afresh.
    ClearCursor(*window);
    clickOn({4, 2});  // no down entry through it: the click takes the across one
    EXPECT_EQ(Now(), (Cursor{{4, 2}, Dir::Across}));
    EXPECT_EQ(State.Direction, Dir::Across);
}

TEST_F(SolverViewTest, TabSkipsFilledEntriesWhenThePreferenceIsTicked) {
    PuzzleRecord p = Clued(Rows);
    for (int x = 3; x <= 5; ++x) p.Guess(x, 2) = p.Sol(x, 2);  // 4 across, ONE
    p.Guess(1, 3) = p.Sol(1, 3);                              // 5 across, BOX, but for its last two
    const auto tick = [](bool on) {
        return Answer{IDOK, std::nullopt, [on](TemplateDialog& d) {
                          d.CheckItem(156, on);
                          d.Press(IDOK);
                      }};
    };
    // With skipping on, Tab from 1 across passes the filled 4 across and reaches 5 across, where
    // (1, 3) holds a letter, so the cursor lands on (2, 3). Shift+Tab from 7 across reaches the
    // same square: going backwards also lands on the first empty square, not the last.
    const struct {
        bool skip;
        Square from;
        Qt::KeyboardModifiers mods;
        Cursor to;
    } cases[] = {
        {false, {1, 1}, {}, {{3, 2}, Dir::Across}},               // 4 across, filled as it is
        {true, {1, 1}, {}, {{2, 3}, Dir::Across}},                // 5 across's first empty square
        {true, {2, 4}, Qt::ShiftModifier, {{2, 3}, Dir::Across}},  // back from 7 across the same way
        {true, {1, 5}, {}, {{4, 5}, Dir::Across}},
    };
    OpenWithView(true, p);
    for (const auto& c : cases) {
        script.Then(tick(c.skip));
        // The setting is changed through the dialog and not set directly, so each row checks that
        // the choice is stored and that it takes effect in the open puzzle.
        window->Command(CM_PREFERENCES);
        EXPECT_EQ(GetPrivateProfileInt(SettingsSection, "SkipFilledEntries", 0, SettingsPath), c.skip ? 1 : 0);
        ClickIn(c.from, Dir::Across);
        Press(Qt::Key_Tab, c.mods);
        EXPECT_EQ(Now(), c.to) << c.skip << " from " << c.from.x << ", " << c.from.y;
    }
}

// The classic view keeps Backspace, Space and a click as they always were.
TEST_F(SolverViewTest, TheClassicViewKeepsItsBackspaceSpaceAndClicks) {
    PuzzleRecord p = Clued(Rows);
    p.Guess(1, 1) = 'C';
    p.Guess(2, 1) = 'A';
    OpenWithView(false, p);
    ClickIn({3, 1}, Dir::Across);
    // The A at (2, 1) tells the two keys apart: it is still there after Backspace and gone after
    // Space. In the solver's view Backspace would erase it and Space would only change the
    // direction.
    TypeKeys("\b");
    EXPECT_EQ(CursorSquare(), (Square{2, 1})) << "back one";
    EXPECT_EQ(Puzzle.Guess(2, 1), 'A') << "without erasing";
    TypeKeys(" ");
    EXPECT_EQ(Puzzle.Guess(2, 1), 0) << "Space clears and moves on";
    EXPECT_EQ(CursorSquare(), (Square{3, 1}));
    Click(3, 1);
    EXPECT_EQ(State.HighlightDirection, Dir::Across) << "a click on the cursor's square picks the same entry";
}

TEST_F(SolverViewTest, ChecksCrossWrongLettersButNotEmptySquares) {
    PuzzleRecord p = Clued(Rows);
    p.Guess(1, 1) = 'C';  // right
    p.Guess(2, 1) = 'X';  // wrong; (3, 1) stays empty
    p.Guess(3, 2) = 'Q';  // wrong, in 4 across and 2 down
    p.Guess(5, 5) = 'Z';  // wrong, in 10 across and 3 down
    // Letter, word and puzzle widen the check in turn. The cursor is in 1 across, where (1, 1) is
    // right and (3, 1) empty, so the word check crosses the same one square as the letter check.
    const struct { Qt::Key key; std::set<std::pair<int, int>> crossed; } cases[] = {
        {Qt::Key_L, {{2, 1}}},
        {Qt::Key_W, {{2, 1}}},
        {Qt::Key_P, {{2, 1}, {3, 2}, {5, 5}}},
    };
    OpenWithView(true, p);
    for (const auto& c : cases) {
        ClickIn({2, 1}, Dir::Across);
        Press(c.key, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Crossed(), c.crossed) << c.key;
        EXPECT_EQ(Now(), (Cursor{{2, 1}, Dir::Across})) << "a check keeps the cursor";
    }
    ClickIn({1, 1}, Dir::Across);
    Press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Crossed().empty()) << "a right letter";
    window->Command(CM_CHECK_PUZZLE);
    // Taken while the crosses are still on the window. They last only until the next repaint,
    // unlike reveal marks, which a repaint draws again.
    const QImage before = Picture();
    FullRepaint();
    EXPECT_NE(Picture(), before) << "the next repaint removes the crosses";
    EXPECT_EQ(Puzzle.Guess(2, 1), 'X') << "checking changes no letter";
    EXPECT_EQ(Puzzle.Guess(3, 1), 0);
}

TEST_F(SolverViewTest, RevealsFillAndMarkTheSquaresAndTheWinnerCountsThem) {
    PuzzleRecord p = Clued(Rows);
    test::SolveAll(p);
    for (Square s : {Square{3, 2}, Square{4, 2}, Square{5, 2}}) p.Guess(s.x, s.y) = 0;  // 4 across
    // This wrong letter is revealed first. Otherwise revealing 4 across would fill the grid with a
    // mistake left in it, and the winner dialog would not come up.
    p.Guess(2, 3) = 'Q';                                                                // 6 down, wrong
    OpenWithView(true, p);
    ClickIn({2, 3}, Dir::Down);
    Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Puzzle.Guess(2, 3), 'O');
    EXPECT_EQ(RevealedMarksDrawn(), (std::vector{SquareMarks::RevealedMark(Puzzle, {2, 3})}));
    EXPECT_EQ(Now(), (Cursor{{2, 3}, Dir::Down}));

    // Revealing 4 across fills the last empty squares: the winner dialog counts them.
    ClickIn({4, 2}, Dir::Across);
    std::string note;
    const auto readNote = [&](TemplateDialog& d) { note = d.ItemText(WinnerRevealedNoteId); };
    script.Then(Answer{IDCANCEL, std::nullopt, readNote});
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Puzzle.Guess(3, 2), 'O');
    EXPECT_EQ(Puzzle.Guess(5, 2), 'E');
    // One letter from the first reveal and three from 4 across.
    EXPECT_EQ(note, "4 letters were revealed.");
    EXPECT_EQ(InteriorOf(3, 2), test::Yellow) << "the whole entry highlighted";
    EXPECT_EQ(InteriorOf(4, 2), CursorColour) << "the cursor's square in its own colour";
    EXPECT_EQ(RevealedCount(State), 4);

    // The marks stay through a full repaint, and Score Puzzle counts them too.
    FullRepaint();
    // FullRepaint has emptied the recorder by handing its calls over, so a second repaint is
    // needed to give RevealedMarksDrawn something to read.
    window->Client().RepaintNow();
    const std::vector<RectI> marks = RevealedMarksDrawn();
    for (Square s : {Square{2, 3}, Square{3, 2}, Square{4, 2}, Square{5, 2}})
        EXPECT_NE(std::find(marks.begin(), marks.end(), SquareMarks::RevealedMark(Puzzle, s)), marks.end()) << s.x << s.y;
    EXPECT_EQ(PixelAt(SquareMarks::RevealedMark(Puzzle, {2, 3}).left, SquareMarks::RevealedMark(Puzzle, {2, 3}).top), RevealedColour);
    // Emptied so that the old text cannot pass for the new: the note must be read again from the
    // dialog that Score Puzzle opens.
    note.clear();
    script.Then(Answer{IDCANCEL, std::nullopt, readNote});
    window->Command(CM_SCORE);
    EXPECT_EQ(note, "4 letters were revealed.");

    // Another puzzle starts without marks.
    OpenWithView(true, p, "NEXT.plz");
    EXPECT_EQ(RevealedCount(State), 0);
}

TEST_F(SolverViewTest, CheckAndRevealAreThereOnlyInTheViewAndWhileSolving) {
    OpenWithView(true);
    for (int id : SolverViewCommands()) {
        EXPECT_TRUE(window->Menus().IsShown(id)) << id;
        EXPECT_TRUE(window->Menus().CanChoose(id)) << id;
    }
    EXPECT_EQ(window->Menus().Action(CM_CHECK_WORD)->text().toStdString(), "Check &Word\tCtrl+Shift+W");
    const std::string path = MakePuzzleFile("NEW.plz", Clued(Rows));
    // Queued before the command, which asks for a file as soon as it runs.
    script.ThenFile(path);
    window->Command(CM_CONSTRUCT_OPEN);
    for (int id : SolverViewCommands()) {
        EXPECT_TRUE(window->Menus().IsShown(id)) << id;
        EXPECT_FALSE(window->Menus().CanChoose(id)) << id;
    }
}

TEST_F(SolverViewTest, PreferencesTurnTheViewOnAndOffWhileSolving) {
    OpenWithView(false);
    // Sets a cursor in the classic view, going down, so that switching views has something to
    // carry over: the new list must select slot 2, 1 down, without a further click.
    ClickIn({1, 1}, Dir::Down);
    const auto tick = [](bool on) {
        return Answer{IDOK, std::nullopt, [on](TemplateDialog& d) {
                          d.CheckItem(154, on);
                          d.Press(IDOK);
                      }};
    };
    script.Then(tick(true));
    window->Command(CM_PREFERENCES);
    Settle();
    EXPECT_EQ(GetPrivateProfileInt(SettingsSection, "SolverView", 0, SettingsPath), 1);
    EXPECT_TRUE(State.SolverView);
    EXPECT_EQ(ListTexts().front(), "ACROSS");
    EXPECT_EQ(SelectedSlot(), 2) << "the list follows the cursor it finds";
    EXPECT_EQ(ClueWindowText(), "1 Down: 1 down");
    EXPECT_TRUE(window->Menus().CanChoose(CM_REVEAL_WORD));
    // The bar and the Clue window replace each other, and the pointer of the one not in use is
    // null. Code that reaches for either has to allow for that after a change of view.
    EXPECT_TRUE(window->ClueBar && !window->ClueWindow) << "the bar over the grid in place of the Clue window";
    EXPECT_TRUE(InSolverPlace());

    script.Then(tick(false));
    window->Command(CM_PREFERENCES);
    Settle();
    EXPECT_FALSE(State.SolverView);
    EXPECT_EQ(ListTexts().front(), "1 across");
    EXPECT_FALSE(window->Menus().IsShown(CM_REVEAL_WORD));
    EXPECT_TRUE(window->ClueWindow && !window->ClueBar);
    EXPECT_FALSE(InSolverPlace()) << "the classic frame again";
    // Going back must restore the panel's place and size as well, not merely take the bar away.
    EXPECT_EQ(window->SolvePanel->geometry(), QRect(Layout.PanelLeft, 3, SolveColumnWidth, TSolvePanel::PanelHeight()));
}

}  // namespace
}  // namespace plenk
