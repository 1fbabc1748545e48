#include "model/EntryRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "common/GridText.h"
#include "model/CrosswordText.h"

namespace plenk {

void PrintTo(const EntryWalk& w, std::ostream* os) {
    *os << "{col " << w.Col << ", row " << w.Row << ", dir " << static_cast<int>(w.Direction)
        << ", slot " << w.ClueSlot << ", no " << w.EntryNo << ", \"" << w.Word << "\"}";
}

void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{col " << e.First.x << ", row " << e.First.y << ", dir " << static_cast<int>(e.Direction)
        << ", number " << e.Number << ", ordinal " << e.Ordinal << ", slot " << e.Slot << ", length " << e.Length
        << "}";
}

namespace {

using test::FilledRows;
using test::GridFromText;

constexpr Dir A = Dir::Across;
constexpr Dir D = Dir::Down;

// The walk as it stands on an entry.
EntryWalk WalkAt(const PuzzleRecord& p, const Entry& e) {
    return {static_cast<std::int16_t>(e.First.x), static_cast<std::int16_t>(e.First.y), e.Direction,
            static_cast<std::int16_t>(e.Ordinal), static_cast<std::int16_t>(e.Number),
            EntryWord(p, e)};
}

// ---- Entry starts and words ----

struct StartCase {
    const char* name;
    std::vector<std::string> rows;
    int col, row;
    bool across, down;
};

TEST(EntryStarts, FollowTheBlackSquaresAndTheEdges) {
    const StartCase cases[] = {
        {"top left starts both", {"AB", "CD"}, 1, 1, true, true},
        {"last column starts no across", {"AB", "CD"}, 2, 1, false, true},
        {"last row starts no down", {"AB", "CD"}, 1, 2, true, false},
        {"column 1 before a black square", {"A#C", "DEF", "GHI"}, 1, 1, false, true},
        {"after a black square", {"A#BC", "DEFG", "HIJK", "LMNO"}, 3, 1, true, true},
        {"white square left of the edge, above black", {"#A", "##"}, 2, 1, false, false},
        {"white neighbour before it", {"ABC", "DEF", "GHI"}, 2, 2, false, false},
        {"black square", {"#A", "BC"}, 1, 1, false, false},
        {"empty squares are white", {"..", ".."}, 1, 1, true, true},
        {"undecided squares are white", {"??", "??"}, 1, 1, true, true},
        {"one-square grid", {"A"}, 1, 1, false, false},
        {"left of the grid", {"AB", "CD"}, 0, 1, false, false},
        {"right of the grid", {"AB", "CD"}, 3, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleRecord p = GridFromText(c.rows);
        EXPECT_EQ(StartsAcross(p, c.col, c.row), c.across);
        EXPECT_EQ(StartsDown(p, c.col, c.row), c.down);
        EXPECT_EQ(StartsEntry(p, c.col, c.row, A), c.across);
        EXPECT_EQ(StartsEntry(p, c.col, c.row, D), c.down);
    }
}

// The arrays are 23 x 23 whatever the size; letters left beyond the edge are not the grid.
TEST(EntryStarts, StopAtTheEdgeWhateverTheSize) {
    for (int n : {3, 11, 15, 23}) {
        SCOPED_TRACE(n);
        PuzzleRecord p = GridFromText(FilledRows(GridMax, 'X'));
        p.Size = static_cast<std::int16_t>(n);
        p.Sol(n - 1, 1) = BlackSquare;
        p.Sol(1, n - 1) = BlackSquare;
        EXPECT_FALSE(StartsAcross(p, n, 1));
        EXPECT_FALSE(StartsDown(p, 1, n));
        EXPECT_EQ(EntryWord(p, n, 1, D), std::string(n, 'X'));
        EXPECT_EQ(EntryWord(p, 1, n, A), std::string(n, 'X'));
        EXPECT_EQ(static_cast<int>(NumberSquares(p).size()), n);
    }
}

struct WordCase {
    std::vector<std::string> rows;
    int col, row;
    Dir dir;
    std::string word;
};

TEST(EntryWord, ReadsToTheNextBlackSquareOrTheEdge) {
    const WordCase cases[] = {
        {{"ABC#", "D#EF", "GHIJ", "KLMN"}, 1, 1, A, "ABC"},
        {{"ABC#", "D#EF", "GHIJ", "KLMN"}, 3, 2, A, "EF"},
        {{"ABC#", "D#EF", "GHIJ", "KLMN"}, 3, 1, D, "CEIM"},
        {{"A?", "B?"}, 2, 1, D, "??"},
        {{"A.B", "CDE", "FGH"}, 1, 1, A, std::string("A\0B", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[0] + " at " + std::to_string(c.col) + "," + std::to_string(c.row));
        EXPECT_EQ(EntryWord(GridFromText(c.rows), c.col, c.row, c.dir), c.word);
    }
}

// ---- Counting and completeness ----

TEST(CountEntries, EmptySquaresAlreadyFormEntries) {
    const std::vector<std::string> pattern = {"..#..", ".....", "#...#", ".....", "..#.."};
    PuzzleRecord p = GridFromText(pattern);
    EXPECT_EQ(CountEntries(p), 14);
    EXPECT_FALSE(IsGridComplete(p));

    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y)
            if (!p.IsBlack(x, y)) p.Sol(x, y) = 'E';
    EXPECT_EQ(CountEntries(p), 14);
    EXPECT_TRUE(IsGridComplete(p));
}

TEST(IsGridComplete, EveryInsideSquareMustHoldACode) {
    const struct {
        std::vector<std::string> rows;
        bool complete;
    } cases[] = {
        {{"ABC", "DEF", "GHI"}, true},  // the zeros beyond the edge do not count
        {{"A?", "#B"}, true},
        {{"##", "##"}, true},
        {{"AB", "C."}, false},
        {{".B", "CD"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[0] + "/" + c.rows[1]);
        EXPECT_EQ(IsGridComplete(GridFromText(c.rows)), c.complete);
    }
}

// ---- Numbering and the walk over a small grid ----

// 1 down AT, 2 across XA and 2 down X?QT from one square, 3 down AT, 4 across ?T,
// 5 across BQ and 5 down BA, 6 across CAT.
class SmallGrid : public ::testing::Test {
protected:
    PuzzleRecord p = GridFromText({
        "A#XA",
        "T#?T",
        "#BQ#",
        "CAT#",
    });
    const std::vector<Entry> expected = {
        {{1, 1}, D, 1, 1, 0, 2}, {{3, 1}, A, 2, 2, 0, 2}, {{3, 1}, D, 2, 3, 0, 4}, {{4, 1}, D, 3, 4, 0, 2},
        {{3, 2}, A, 4, 5, 0, 2}, {{2, 3}, A, 5, 6, 0, 2}, {{2, 3}, D, 5, 7, 0, 2}, {{1, 4}, A, 6, 8, 0, 3},
    };
    EntryWalk w;
};

TEST_F(SmallGrid, EntriesAreNumberedInScanOrder) {
    EXPECT_EQ(Entries(p), expected);
    EXPECT_EQ(CountEntries(p), 8);
    const SquareNumbers numbers = NumberSquares(p);
    const SquareNumbers byColumn = {{1, 0, 0, 6}, {0, 0, 5, 0}, {2, 4, 0, 0}, {3, 0, 0, 0}};
    EXPECT_EQ(numbers, byColumn);
}

// The slot an entry's first square refers to is the entry's, whatever its place in the
// walk; a reference elsewhere in the run is no entry's.
TEST_F(SmallGrid, EachEntryCarriesTheSlotItsFirstSquareRefersTo) {
    p.Ref(3, 1, D) = 9;
    p.Ref(3, 1, A) = 2;
    p.Ref(3, 2, D) = 4;  // the middle of 2 down
    std::vector<int> slots;
    for (const Entry& e : Entries(p)) slots.push_back(e.Slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 2, 9, 0, 0, 0, 0, 0}));
}

TEST_F(SmallGrid, WalkNextVisitsEveryEntryThenStaysOnTheLast) {
    for (const Entry& e : expected) {
        ASSERT_TRUE(WalkNext(p, w));
        EXPECT_EQ(w, WalkAt(p, e));
    }
    EXPECT_EQ(w.Word, "CAT");
    const EntryWalk last = w;
    EXPECT_FALSE(WalkNext(p, w));
    EXPECT_EQ(w, last);
}

TEST_F(SmallGrid, WalkPreviousRetracesTheWalkThenStaysOnTheFirst) {
    while (WalkNext(p, w)) {}
    for (auto e = expected.rbegin() + 1; e != expected.rend(); ++e) {
        ASSERT_TRUE(WalkPrevious(p, w));
        EXPECT_EQ(w, WalkAt(p, *e));
    }
    EXPECT_FALSE(WalkPrevious(p, w));
    EXPECT_EQ(w, WalkAt(p, expected.front()));
}

TEST_F(SmallGrid, WalkPreviousFromTheStartLandsOnTheFirstEntry) {
    EXPECT_FALSE(WalkPrevious(p, w));
    EXPECT_EQ(w, WalkAt(p, expected.front()));
    EXPECT_EQ(w.ClueSlot, 1);
    EXPECT_EQ(w.EntryNo, 1);
}

TEST_F(SmallGrid, WalkNextUncluedGoesByTheReferencesAndEndsSilently) {
    const std::int16_t refs[] = {1, 2, 0, 2, 5, 200, 7, 8};  // slot 5 stays empty
    for (const Entry& e : expected) p.Ref(e.First.x, e.First.y, e.Direction) = refs[e.Ordinal - 1];
    for (int slot : {1, 2, 3, 6, 7, 8}) p.Clue(slot).Assign("clue");

    std::vector<int> stops;
    for (int i = 0; i < 5; ++i) {
        WalkNextUnclued(p, w);
        stops.push_back(w.ClueSlot);
    }
    EXPECT_EQ(stops, (std::vector<int>{3, 5, 6, 8, 8}));
    EXPECT_EQ(w, WalkAt(p, expected.back()));
}

struct FindCase {
    const char* name;
    int col, row;
    Dir highlight;
    bool found;
    int ordinal;
};

TEST_F(SmallGrid, WalkFindStopsAtTheFirstEntryWithTheWordAtTheCursor) {
    const FindCase cases[] = {
        {"middle of 6 across matches the earlier 1 down", 2, 4, A, true, 1},
        {"3 down loses to the earlier 1 down", 4, 1, D, true, 1},
        {"word with an undecided square", 3, 2, A, true, 5},
        {"whole down word with an undecided square", 3, 1, D, true, 3},
        {"tail of 2 down matches nothing", 3, 2, D, false, 8},
        {"black square under the cursor", 2, 2, A, false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = WalkAt(p, expected[5]);  // a walk left elsewhere starts over
        EXPECT_EQ(WalkFind(p, w, c.col, c.row, c.highlight), c.found);
        EXPECT_EQ(w, WalkAt(p, expected[c.ordinal - 1]));
    }
}

// A list of the entries puts the walk on the one chosen, wherever it stood.
TEST_F(SmallGrid, WalkToStandsOnTheEntryOfThatPlaceInTheWalk) {
    for (const Entry& e : expected) {
        w = WalkAt(p, expected[3]);
        ASSERT_TRUE(WalkTo(p, w, e.Ordinal));
        EXPECT_EQ(w, WalkAt(p, e));
    }
    EXPECT_FALSE(WalkTo(p, w, 9)) << "past the last entry";
    EXPECT_EQ(w, WalkAt(p, expected.back()));
    EXPECT_FALSE(WalkTo(p, w, 0));
    EXPECT_EQ(w, EntryWalk{});
    const PuzzleRecord black = GridFromText(FilledRows(3, '#'));
    EXPECT_FALSE(WalkTo(black, w, 1));
    EXPECT_EQ(w, EntryWalk{});
}

// ---- Any shape ----

// A grid wider than high with a hole and a black square, as an exchange format gives one:
// numbered by the same rule, the hole no square at all.
TEST(AnyShape, EntriesOfAWidthByHeightGridByItsWhiteSquares) {
    const std::vector<std::string> rows = {"AB_CD", "E#FGH", "IJK_L"};
    const std::vector<Entry> expected = {
        {{1, 1}, A, 1, 1, 0, 2}, {{1, 1}, D, 1, 2, 0, 3}, {{4, 1}, A, 2, 3, 0, 2}, {{4, 1}, D, 2, 4, 0, 2},
        {{5, 1}, D, 3, 5, 0, 3}, {{3, 2}, A, 4, 6, 0, 3}, {{3, 2}, D, 4, 7, 0, 2}, {{1, 3}, A, 5, 8, 0, 3},
    };
    const auto white = [&](Square s) {
        return s.x >= 1 && s.y >= 1 && s.x <= 5 && s.y <= 3 && std::isalpha(static_cast<unsigned char>(rows[s.y - 1][s.x - 1]));
    };
    EXPECT_EQ(Entries(5, 3, white), expected);
    EXPECT_EQ(Entries(test::CrosswordFromRows(rows)), expected);
    EXPECT_EQ(EntrySquares(expected[4]), (std::vector<Square>{{5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(EntryName(expected[4].Number, expected[4].Direction), "3 Down");
}

// ---- Whole grids ----

TEST(OpenGrid, FifteenSquaresEndsOn29AcrossWithSlot30) {
    const PuzzleRecord p = GridFromText(FilledRows(15, 'E'));
    const std::vector<Entry> entries = Entries(p);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(CountEntries(p), 30);
    EXPECT_EQ(entries[0], (Entry{{1, 1}, A, 1, 1, 0, 15}));
    EXPECT_EQ(entries[1], (Entry{{1, 1}, D, 1, 2, 0, 15}));
    EXPECT_EQ(entries[2], (Entry{{2, 1}, D, 2, 3, 0, 15}));
    EXPECT_EQ(entries[16], (Entry{{1, 2}, A, 16, 17, 0, 15}));
    EXPECT_EQ(entries.back(), (Entry{{1, 15}, A, 29, 30, 0, 15}));

    const SquareNumbers numbers = NumberSquares(p);
    for (int col = 1; col <= 15; ++col) EXPECT_EQ(numbers[col - 1][0], col);
    for (int row = 2; row <= 15; ++row) EXPECT_EQ(numbers[0][row - 1], 14 + row);
    EXPECT_EQ(numbers[1][1], 0);

    EntryWalk w;
    for (int moves = 0; moves < 30; ++moves) ASSERT_TRUE(WalkNext(p, w));
    EXPECT_EQ(w, WalkAt(p, entries.back()));
    EXPECT_EQ(w.Word, std::string(15, 'E'));
    EXPECT_FALSE(WalkNext(p, w));
    EXPECT_EQ(w, WalkAt(p, entries.back()));

    // The first square starts both entries: the walk cannot go back past its across entry.
    w = WalkAt(p, entries[1]);
    EXPECT_TRUE(WalkPrevious(p, w));
    EXPECT_EQ(w, WalkAt(p, entries[0]));
    EXPECT_FALSE(WalkPrevious(p, w));
    EXPECT_EQ(w, WalkAt(p, entries[0]));
}

// Every third square black along the diagonals: well over 180 short entries.
TEST(CrowdedGrid, EntriesBeyondSlot180AreWalkedToo) {
    std::vector<std::string> rows = FilledRows(GridMax, 'E');
    for (int y = 1; y <= GridMax; ++y)
        for (int x = 1; x <= GridMax; ++x)
            if ((x + y) % 3 == 0) rows[y - 1][x - 1] = '#';
    PuzzleRecord p = GridFromText(rows);
    const std::vector<Entry> entries = Entries(p);
    const int count = static_cast<int>(entries.size());
    ASSERT_GT(count, ClueSlotCount);
    EXPECT_EQ(CountEntries(p), count);

    EntryWalk w;
    int moves = 0;
    while (moves <= count && WalkNext(p, w)) EXPECT_EQ(w, WalkAt(p, entries[moves++]));
    EXPECT_EQ(moves, count);
    EXPECT_EQ(w.ClueSlot, count);

    moves = 0;
    while (moves <= count && WalkPrevious(p, w)) ++moves;
    EXPECT_EQ(moves, count - 1);
    EXPECT_EQ(w, WalkAt(p, entries.front()));

    for (const Entry& e : entries) {
        if (!PuzzleRecord::IsSlot(e.Ordinal)) break;
        p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        p.Clue(e.Ordinal).Assign("clue");
    }
    w = EntryWalk{};
    WalkNextUnclued(p, w);
    EXPECT_EQ(w, WalkAt(p, entries[ClueSlotCount]));

    EXPECT_FALSE(WalkFind(p, w, 1, 1, A));  // one square: no entry is that short
    EXPECT_EQ(w, WalkAt(p, entries.back()));
}

TEST(NoEntries, EveryMoveEndsInTheStartState) {
    const std::vector<std::string> grids[] = {
        FilledRows(11, '#'),
        {"A"},
        {"A#", "#B"},
    };
    for (const auto& rows : grids) {
        SCOPED_TRACE(rows[0]);
        const PuzzleRecord p = GridFromText(rows);
        EXPECT_EQ(CountEntries(p), 0);
        EXPECT_TRUE(Entries(p).empty());
        EXPECT_TRUE(IsGridComplete(p));

        const EntryWalk stale{2, 1, A, 4, 3, "AB"};  // left over from before the grid changed
        EntryWalk w = stale;
        EXPECT_FALSE(WalkNext(p, w));
        EXPECT_EQ(w, EntryWalk{});
        w = stale;
        EXPECT_FALSE(WalkPrevious(p, w));
        EXPECT_EQ(w, EntryWalk{});
        w = stale;
        WalkNextUnclued(p, w);
        EXPECT_EQ(w, EntryWalk{});
        w = stale;
        EXPECT_FALSE(WalkFind(p, w, 1, 1, A));
        EXPECT_EQ(w, EntryWalk{});
    }
}

}  // namespace
}  // namespace plenk
