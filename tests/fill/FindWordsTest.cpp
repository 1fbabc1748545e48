#include "fill/FindWords.h"

#include <gtest/gtest.h>

#include "fill/FillText.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::IndexOf;
using Matches = std::vector<WordMatch>;

}  // namespace

void PrintTo(const WordMatch& m, std::ostream* os) { *os << m.Word << " " << m.Score; }

namespace {

// 1 across C.. crosses 2 down at its middle square; nothing else crosses it.
const std::vector<std::string> Grid = {
    "C..",
    "#.#",
    "#.#",
};

class FindWordsTest : public ::testing::Test {
protected:
    WordIndex words_ = IndexOf({{"CUB", 40}, {"COT", 80}, {"CAT", 90}, {"DOG", 90}, {"OWL", 50}, {"URN", 60}});
    PuzzleRecord grid_ = GridFromText(Grid);
};

TEST_F(FindWordsTest, ListsTheWordsThatFitTheEntryBestScoreFirst) {
    const Matches expected = {{"CAT", 90}, {"COT", 80}, {"CUB", 40}};
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::None), expected);
    EXPECT_EQ(FindWords(grid_, words_, 3, 1, Dir::Across, CrossingCheck::None), expected) << "from any square of it";
    EXPECT_EQ(FindWords(grid_, words_, 2, 1, Dir::Down, CrossingCheck::None),
              (Matches{{"CAT", 90}, {"DOG", 90}, {"COT", 80}, {"URN", 60}, {"OWL", 50}, {"CUB", 40}}));
}

TEST_F(FindWordsTest, CanKeepOnlyWordsThatLeaveEveryCrossingAWord) {
    // CAT would start 2 down with A, and no word does.
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::EveryCrossingFillable),
              (Matches{{"COT", 80}, {"CUB", 40}}));
    grid_.Sol(2, 3) = 'L';  // 2 down is now ..L: only OWL, so 1 across needs an O in the middle
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::EveryCrossingFillable),
              (Matches{{"COT", 80}}));
}

TEST_F(FindWordsTest, FindsNothingWhereThereIsNoEntryOrNoWord) {
    EXPECT_TRUE(FindWords(grid_, words_, 1, 2, Dir::Across, CrossingCheck::None).empty()) << "black square";
    EXPECT_TRUE(FindWords(grid_, words_, 1, 1, Dir::Down, CrossingCheck::None).empty()) << "no down entry there";
    EXPECT_TRUE(FindWords(grid_, words_, 4, 1, Dir::Across, CrossingCheck::None).empty()) << "off the grid";
    grid_.Sol(3, 1) = '5';
    EXPECT_TRUE(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::None).empty()) << "a square no word holds";
}

TEST_F(FindWordsTest, ACompleteEntryFindsItselfWhenItIsAWord) {
    grid_.Sol(2, 1) = 'O';
    grid_.Sol(3, 1) = 'T';
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::None), (Matches{{"COT", 80}}));
}

TEST_F(FindWordsTest, LeavesOutTheWordsOtherEntriesHoldAlready) {
    // 4 across is complete; 1 across may not take its word, whatever it scores.
    PuzzleRecord grid = GridFromText({"C..", "###", "COT"});
    const Matches expected = {{"CAT", 90}, {"CUB", 40}};
    EXPECT_EQ(FindWords(grid, words_, 1, 1, Dir::Across, CrossingCheck::None), expected);
    EXPECT_EQ(FindWords(grid, words_, 1, 3, Dir::Across, CrossingCheck::None), (Matches{{"COT", 80}}))
        << "a complete entry still finds its own word";
    grid.Sol(3, 3) = ' ';  // CO? is not a word yet: nothing is left out for it
    EXPECT_EQ(FindWords(grid, words_, 1, 1, Dir::Across, CrossingCheck::None),
              (Matches{{"CAT", 90}, {"COT", 80}, {"CUB", 40}}));
}

}  // namespace
}  // namespace plenk
