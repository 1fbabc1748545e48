#include "fill/FillState.h"

#include <gtest/gtest.h>

#include "fill/FillText.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::IndexOf;

// Slots in walk order: X 1 across, Y 2 down, Z 3 across, B 4 across. X, Y and Z form a
// U through the square at the top right and the one at the bottom right; B stands apart
// with words of another length, so nothing joins it to the others.
const std::vector<std::string> UGrid = {
    "...##",
    "##.##",
    "...##",
    "#####",
    "....#",
};
constexpr int X = 0, Y = 1, Z = 2, B = 3;

class FillStateTest : public ::testing::Test {
protected:
    PuzzleRecord grid_ = GridFromText(UGrid);
    FillGrid shape_{grid_};
    WordIndex words_ = IndexOf({{"CAT", 90}, {"DOG", 85}, {"TOE", 80}, {"TEN", 70}, {"GNU", 65}, {"HEN", 60},
                                {"BIRD", 50}, {"FISH", 40}});
    FillState state_{shape_, words_, shape_.Givens()};

    int Word(const char* w) const { return words_.Find(w); }
    std::vector<std::string> Candidates(int slot) const {
        std::vector<std::string> out;
        for (int w = state_.FirstWord(slot); w >= 0; w = state_.NextWord(slot, w + 1))
            out.emplace_back(words_.Words().Word(state_.Length(slot), w));
        return out;
    }
};

TEST_F(FillStateTest, StartKeepsOnlyWordsWhoseLettersTheCrossingsAllow) {
    ASSERT_TRUE(state_.Start());
    EXPECT_EQ(Candidates(X), (std::vector<std::string>{"CAT", "DOG"}));  // Y must start with its last letter
    EXPECT_EQ(Candidates(Y), (std::vector<std::string>{"TOE", "TEN", "GNU"}));
    EXPECT_EQ(Candidates(Z), (std::vector<std::string>{"TOE", "TEN", "GNU", "HEN"}));
    EXPECT_EQ(Candidates(B), (std::vector<std::string>{"BIRD", "FISH"}));
}

TEST_F(FillStateTest, ADeadEndNamesOnlyTheDecisionsThatLedToIt) {
    ASSERT_TRUE(state_.Start());
    ASSERT_TRUE(state_.Decide(X, Word("CAT")));    // level 1: Y must start with T
    EXPECT_EQ(Candidates(Y), (std::vector<std::string>{"TOE", "TEN"}));
    ASSERT_TRUE(state_.Decide(B, Word("BIRD")));   // level 2: nothing to do with the U
    EXPECT_FALSE(state_.Decide(Z, Word("TEN")));   // level 3: Y may not be TEN too, nor end in E
    EXPECT_EQ(state_.ConflictSlot(), Y);
    EXPECT_TRUE(state_.ConflictLevels().Contains(1));
    EXPECT_FALSE(state_.ConflictLevels().Contains(2));
    EXPECT_EQ(state_.ConflictLevels().Deepest(), 3);
}

TEST_F(FillStateTest, BacktrackRestoresEveryCandidate) {
    ASSERT_TRUE(state_.Start());
    ASSERT_TRUE(state_.Decide(X, Word("CAT")));
    ASSERT_TRUE(state_.Decide(B, Word("FISH")));
    EXPECT_FALSE(state_.Decide(Z, Word("TEN")));
    state_.Backtrack(1);
    EXPECT_EQ(Candidates(Y), (std::vector<std::string>{"TOE", "TEN"}));
    EXPECT_EQ(Candidates(Z), (std::vector<std::string>{"TOE", "TEN", "HEN"}));
    EXPECT_EQ(Candidates(B), (std::vector<std::string>{"BIRD", "FISH"}));
    state_.Backtrack(0);
    EXPECT_EQ(Candidates(X), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_EQ(Candidates(Y), (std::vector<std::string>{"TOE", "TEN", "GNU"}));
    EXPECT_EQ(state_.Level(), 0);
}

TEST_F(FillStateTest, DecisionsThatLeaveOneWordEverywhereFillTheGrid) {
    ASSERT_TRUE(state_.Start());
    ASSERT_TRUE(state_.Decide(X, Word("CAT")));
    ASSERT_TRUE(state_.Decide(Z, Word("HEN")));  // Y must end in N: TEN
    EXPECT_EQ(Candidates(Y), (std::vector<std::string>{"TEN"}));
    EXPECT_FALSE(state_.IsFilled());  // B still has two words
    ASSERT_TRUE(state_.Decide(B, Word("FISH")));
    ASSERT_TRUE(state_.IsFilled());
    const std::vector<int> letters = state_.Letters();
    EXPECT_EQ(shape_.Pattern(X, letters) + shape_.Pattern(Y, letters) + shape_.Pattern(Z, letters) +
                  shape_.Pattern(B, letters),
              "CATTENHENFISH");
}

TEST_F(FillStateTest, AWordRuledOutForNoReasonThatEndsEveryFillLeavesNoDecisionToBlame) {
    ASSERT_TRUE(state_.Start());
    // Without CAT, X is DOG, Y GNU, and Z must end in U: GNU again.
    EXPECT_FALSE(state_.Exclude(X, Word("CAT"), LevelSet{}));
    EXPECT_TRUE(state_.ConflictLevels().Empty());
}

}  // namespace
}  // namespace plenk
