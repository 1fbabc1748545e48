// The .plz trailer: everything the record cannot hold written and read back, a trailer
// left stale by a program that knows only the record found out, and damaged bytes never
// read beyond.
#include <gtest/gtest.h>

#include "common/GridText.h"
#include "model/PlzTrailer.h"
#include "model/RecordConversion.h"

namespace plenk {
namespace {

// The lattice with a rebus answer at (3, 3) (the record keeps its first letter) and the
// solver's rebus entry there.
PuzzleRecord Record() {
    PuzzleRecord p = test::Lattice();
    p.Sol(3, 3) = 'S';
    p.Guess(3, 3) = 'S';
    p.Clue(1).Assign(ClassicClue("A clue far longer than the sixty characters a classic reader takes in"));
    return p;
}

PuzzleExtras Everything() {
    PuzzleExtras e;
    e.At({1, 1}).Circled = true;
    e.At({5, 5}).Circled = true;
    e.At({2, 1}).Shade = 0xC0C0C0;
    e.At({5, 1}).Shade = 0x123456;
    e.At({2, 2}).Null = true;
    e.At({4, 1}).Pencil = true;
    e.At({3, 3}).Rebus = "STAR";
    e.At({3, 3}).RebusGuess = "STAB";
    e.Clue(1) = "A clue far longer than the sixty characters a classic reader takes in";
    e.Title = "Sunday \xE2\x80\x94 Stars";  // an em dash
    e.Author = "A. Setter";
    e.Copyright = "\xC2\xA9 2027";
    e.Notes = "Circled squares spell a theme.";
    e.MadeFrom = "sunday.puz";
    e.SolvingSeconds = 754;
    e.Kept.push_back({{'Z', 'Z', 'Z', '1'}, {1, 2, 3}});
    return e;
}

TEST(PlzTrailer, WhatIsWrittenIsReadBackWhole) {
    const PuzzleRecord record = Record();
    const PuzzleExtras extras = Everything();
    const auto bytes = WriteTrailer(record, extras);
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PLZT");
    const TrailerRead read = ReadTrailer(record, bytes);
    EXPECT_TRUE(read.Notes.empty()) << read.Notes.front();
    EXPECT_EQ(read.Extras, extras);
    EXPECT_EQ(WriteTrailer(record, read.Extras), bytes) << "a section of an unknown tag is written again as it came";
}

TEST(PlzTrailer, APuzzleWithNothingMoreHasNoTrailer) {
    EXPECT_TRUE(WriteTrailer(Record(), PuzzleExtras{}).empty());
    const TrailerRead read = ReadTrailer(Record(), {});
    EXPECT_TRUE(read.Extras.Empty());
    EXPECT_TRUE(read.Notes.empty());
}

// A classic program changed the grid: the squares' data is dropped, never laid on the
// wrong squares; what belongs to the puzzle as a whole stays.
TEST(PlzTrailer, AGridChangedSinceDropsTheSquaresData) {
    const auto bytes = WriteTrailer(Record(), Everything());
    for (const auto& change : std::vector<void (*)(PuzzleRecord&)>{
             [](PuzzleRecord& p) { p.Sol(2, 2) = 'Q'; },  // a black square made white
             [](PuzzleRecord& p) { p.Sol(1, 1) = 'Z'; },  // an answer rewritten
             [](PuzzleRecord& p) { p.Size = 7; },
         }) {
        PuzzleRecord changed = Record();
        change(changed);
        const TrailerRead read = ReadTrailer(changed, bytes);
        for (int x = 1; x <= GridMax; ++x)
            for (int y = 1; y <= GridMax; ++y) EXPECT_TRUE(read.Extras.At({x, y}).Empty()) << x << "," << y;
        EXPECT_EQ(read.Extras.Title, Everything().Title);
        EXPECT_EQ(read.Extras.SolvingSeconds, 754u);
        EXPECT_EQ(read.Extras.Clue(1), Everything().Clue(1));
        ASSERT_EQ(read.Notes.size(), 1u);
        EXPECT_NE(read.Notes[0].find("circles"), std::string::npos);
    }
}

// The solver's letters lie outside the checksum: a classic solver may have typed over a
// rebus square, and a clue may have been rewritten; each is taken only while it still fits.
TEST(PlzTrailer, RewrittenCluesAndLettersKeepWhatTheRecordHolds) {
    const auto bytes = WriteTrailer(Record(), Everything());
    PuzzleRecord solved = Record();
    solved.Guess(3, 3) = 'X';
    solved.Clue(1).Assign("Short now");
    const TrailerRead read = ReadTrailer(solved, bytes);
    EXPECT_EQ(read.Extras.At({3, 3}).Rebus, "STAR");
    EXPECT_EQ(read.Extras.At({3, 3}).RebusGuess, "") << "the solver's X stands";
    EXPECT_EQ(read.Extras.Clue(1), "") << "the record's clue stands";
    ASSERT_EQ(read.Notes.size(), 1u);
    EXPECT_EQ(read.Notes[0], "1 rewritten clues kept as the puzzle has them");
}

TEST(PlzTrailer, DamagedBytesAreNeverReadBeyondAndAreNoted) {
    const PuzzleRecord record = Record();
    const auto bytes = WriteTrailer(record, Everything());
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        const TrailerRead read = ReadTrailer(record, std::span(bytes.data(), n));
        EXPECT_FALSE(read.Notes.empty() && read.Extras != Everything()) << n;
    }
    const std::vector<std::uint8_t> foreign = {'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_EQ(ReadTrailer(record, foreign).Notes,
              (std::vector<std::string>{"the bytes after the puzzle are not this program's and were left out"}));
    std::vector<std::uint8_t> later = bytes;
    later[4] = 2;
    EXPECT_EQ(ReadTrailer(record, later).Notes, (std::vector<std::string>{"a trailer of a later version was left out"}));
}

TEST(PlzTrailer, SquaresOutsideTheGridAreLeftOut) {
    PuzzleRecord small = Record();
    PuzzleExtras e;
    e.At({7, 7}).Circled = true;  // beyond the lattice's five squares
    e.At({1, 1}).Circled = true;
    const TrailerRead read = ReadTrailer(small, WriteTrailer(small, e));
    EXPECT_TRUE(read.Extras.At({1, 1}).Circled);
    EXPECT_FALSE(read.Extras.At({7, 7}).Circled);
}

}  // namespace
}  // namespace plenk
