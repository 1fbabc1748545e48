// What a puzzle lacks before it goes out: the entries without a clue, read through their
// first squares as the exports read them, and the squares without a letter.
#include <gtest/gtest.h>

#include "common/GridText.h"
#include "model/EntryRules.h"
#include "model/MissingParts.h"

namespace plenk {
namespace {

constexpr OutgoingParts Clues{.Clues = true};
constexpr OutgoingParts Answers{.Answers = true};
constexpr OutgoingParts Both{.Clues = true, .Answers = true};

std::vector<std::string> Names(const MissingParts& m) {
    std::vector<std::string> names;
    for (const Entry& e : m.Unclued) names.push_back(EntryName(e.Number, e.Direction));
    return names;
}

TEST(MissingParts, AFinishedPuzzleLacksNothing) {
    const PuzzleRecord p = test::Lattice();
    EXPECT_TRUE(FindMissing(p, NoExtras(), Both).None());
    EXPECT_EQ(DescribeMissing(FindMissing(p, NoExtras(), Both)), "");
}

// An empty slot, a slot of blanks and a first square that refers to no slot are all
// entries without a clue; across ones come first, each list in number order.
TEST(MissingParts, EntriesWithoutAClueAreNamedAcrossFirst) {
    PuzzleRecord p = test::Lattice();
    p.Clue(3).Clear();               // 2 Down
    p.Clue(6).Assign("   ");         // 5 Across
    p.Ref(1, 1, Dir::Down) = 0;      // 1 Down
    const MissingParts missing = FindMissing(p, NoExtras(), Clues);
    EXPECT_EQ(Names(missing), (std::vector<std::string>{"5 Across", "1 Down", "2 Down"}));
    EXPECT_EQ(missing.EmptySquares, 0);
    EXPECT_EQ(DescribeMissing(missing), "3 entries have no clue: 5 Across, 1 Down, 2 Down.");
    EXPECT_TRUE(FindMissing(p, NoExtras(), Answers).None()) << "the letters are all there";
}

// A clue longer than the record holds is the extras'; it counts as the entry's clue.
TEST(MissingParts, AWholeClueInTheExtrasIsAClue) {
    PuzzleRecord p = test::Lattice();
    p.Clue(3).Clear();
    PuzzleExtras extras;
    extras.Clue(3) = "A column in the middle of a grid, which is longer than the record holds";
    EXPECT_TRUE(FindMissing(p, extras, Clues).None());
}

TEST(MissingParts, EmptyAndUndecidedSquaresLackALetter) {
    PuzzleRecord p = test::GridFromText({"AB.", "#?C", "DE."});
    const MissingParts missing = FindMissing(p, NoExtras(), Answers);
    EXPECT_EQ(missing.EmptySquares, 3);
    EXPECT_TRUE(missing.Unclued.empty()) << "clues were not asked for";
    EXPECT_EQ(DescribeMissing(missing), "3 squares have no letter.");
}

TEST(MissingParts, TheDescriptionCountsInTheSingularAndNamesOnlySoMany) {
    PuzzleRecord one = test::Lattice();
    one.Clue(1).Clear();
    one.Sol(2, 1) = 0;
    EXPECT_EQ(DescribeMissing(FindMissing(one, NoExtras(), Both)), "1 entry has no clue: 1 Across. 1 square has no letter.");

    const PuzzleRecord open = test::GridFromText(test::FilledRows(15, 'E'));  // 30 entries, none clued
    const MissingParts all = FindMissing(open, NoExtras(), Clues);
    ASSERT_EQ(all.Unclued.size(), 30u);
    EXPECT_EQ(DescribeMissing(all, 3), "30 entries have no clue: 1 Across, 16 Across, 17 Across and 27 more.");
}

}  // namespace
}  // namespace plenk
