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
    const Matches expected = {{"CAT", 90, ""}, {"COT", 80, ""}, {"CUB", 40, ""}};
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::None), expected);
    EXPECT_EQ(FindWords(grid_, words_, 3, 1, Dir::Across, CrossingCheck::None), expected) << "from any square of it";
    EXPECT_EQ(FindWords(grid_, words_, 2, 1, Dir::Down, CrossingCheck::None),
              (Matches{{"CAT", 90, ""}, {"DOG", 90, ""}, {"COT", 80, ""}, {"URN", 60, ""}, {"OWL", 50, ""}, {"CUB", 40, ""}}));
}

TEST_F(FindWordsTest, CanKeepOnlyWordsThatLeaveEveryCrossingAWord) {
    // CAT would start 2 down with A, and no word does.
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::EveryCrossingFillable),
              (Matches{{"COT", 80, ""}, {"CUB", 40, ""}}));
    grid_.Sol(2, 3) = 'L';  // 2 down is now ..L: only OWL, so 1 across needs an O in the middle
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::EveryCrossingFillable),
              (Matches{{"COT", 80, ""}}));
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
    EXPECT_EQ(FindWords(grid_, words_, 1, 1, Dir::Across, CrossingCheck::None), (Matches{{"COT", 80, ""}}));
}

TEST_F(FindWordsTest, LeavesOutTheWordsOtherEntriesHoldAlready) {
    // 4 across is complete; 1 across may not take its word, whatever it scores.
    PuzzleRecord grid = GridFromText({"C..", "###", "COT"});
    const Matches expected = {{"CAT", 90, ""}, {"CUB", 40, ""}};
    EXPECT_EQ(FindWords(grid, words_, 1, 1, Dir::Across, CrossingCheck::None), expected);
    EXPECT_EQ(FindWords(grid, words_, 1, 3, Dir::Across, CrossingCheck::None), (Matches{{"COT", 80, ""}}))
        << "a complete entry still finds its own word";
    grid.Sol(3, 3) = ' ';  // CO? is not a word yet: nothing is left out for it
    EXPECT_EQ(FindWords(grid, words_, 1, 1, Dir::Across, CrossingCheck::None),
              (Matches{{"CAT", 90, ""}, {"COT", 80, ""}, {"CUB", 40, ""}}));
}

TEST(FindWords, MarksTheWordsThatStandInsideAnotherEntryOrHoldOne) {
    // 1 across is STOPS, complete; 7 across is open.
    const PuzzleRecord grid = GridFromText({"STOPS", "#####", "...##", "#####", "....#"});
    const WordIndex words = IndexOf({{"TOP", 90}, {"TOE", 80}, {"OPS", 70}, {"STOP", 85}, {"SPOT", 60}});
    EXPECT_EQ(FindWords(grid, words, 1, 3, Dir::Across, CrossingCheck::None),
              (Matches{{"TOP", 90, "STOPS"}, {"TOE", 80, ""}, {"OPS", 70, "STOPS"}}));
    EXPECT_EQ(FindWords(grid, words, 1, 5, Dir::Across, CrossingCheck::None),
              (Matches{{"STOP", 85, "STOPS"}, {"SPOT", 60, ""}}));
}

TEST(FindPattern, MatchesLettersAnyLetterAnyRunAndSetsAcrossLengths) {
    const WordIndex words = IndexOf({{"ICECREAM", 80}, {"ICE", 60}, {"ICED", 60}, {"NICE", 70}, {"RICE", 40},
                                     {"OPENSESAME", 75}, {"SESAME", 50}, {"ACE", 90}});
    const auto words_of = [&](const char* pattern, WordOrder order = WordOrder::ByScore) {
        std::string found;
        for (const WordMatch& m : FindPattern(words, pattern, order))
            found += (found.empty() ? "" : " ") + m.Word + ":" + std::to_string(m.Score);
        return found;
    };
    const struct {
        const char* pattern;
        const char* found;
    } cases[] = {
        {"ICE", "ICE:60"},
        {"?CE", "ACE:90 ICE:60"},
        {".ce", "ACE:90 ICE:60"},
        {"ICE*", "ICECREAM:80 ICE:60 ICED:60"},
        {"*ICE", "NICE:70 ICE:60 RICE:40"},
        {"*SESAME", "OPENSESAME:75 SESAME:50"},
        {"[NR]ICE", "NICE:70 RICE:40"},
        {"[aeiou]CE*", "ACE:90 ICECREAM:80 ICE:60 ICED:60"},
        {"*", "ACE:90 ICECREAM:80 OPENSESAME:75 NICE:70 ICE:60 ICED:60 SESAME:50 RICE:40"},
        {"??", ""},
        {"[NR", ""},
        {"IC-E", ""},
        {"[]ICE", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(words_of(c.pattern), c.found) << c.pattern;
    EXPECT_EQ(words_of("*ICE*", WordOrder::Alphabetical), "ICE:60 ICECREAM:80 ICED:60 NICE:70 RICE:40");
}

}  // namespace
}  // namespace plenk
