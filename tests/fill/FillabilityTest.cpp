#include "fill/Fillability.h"

#include <gtest/gtest.h>

#include "fill/FillText.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::IndexOf;

// "1 across 2", one open entry after another, with how many words fit it.
std::string Counts(const Fillability& f) {
    std::string text;
    for (const OpenEntryFit& e : f.Entries)
        text += (text.empty() ? "" : ", ") + std::to_string(e.Where.Number) +
                (e.Where.Direction == Dir::Across ? " across " : " down ") + std::to_string(e.Words);
    return text;
}

std::string ForcedText(const Fillability& f) {
    std::string text;
    for (const ForcedLetter& l : f.Forced)
        text += (text.empty() ? "" : " ") + std::string(1, l.Letter) + "@" + std::to_string(l.At.x) + "," +
                std::to_string(l.At.y);
    return text;
}

class FillabilityTest : public ::testing::Test {
protected:
    // 1 across C.. crosses 2 down at its middle square.
    WordIndex words_ = IndexOf({{"CUB", 40}, {"COT", 80}, {"CAT", 90}, {"DOG", 90}, {"OWL", 50}, {"URN", 60}});
};

TEST_F(FillabilityTest, CountsTheWordsThatFitEachOpenEntryWithItsCrossings) {
    const Fillability open = MeasureFillability(GridFromText({"C..", "#.#", "#.#"}), words_);
    EXPECT_EQ(Counts(open), "1 across 2, 2 down 2") << "COT and CUB; OWL and URN";
    EXPECT_EQ(ForcedText(open), "");
    const Fillability tight = MeasureFillability(GridFromText({"C..", "#.#", "#L#"}), words_);
    EXPECT_EQ(Counts(tight), "1 across 1, 2 down 1") << "COT; OWL";
    EXPECT_EQ(ForcedText(tight), "O@2,1 T@3,1 W@2,2") << "every word left agrees on them";
    EXPECT_EQ(tight.Entries[0].Squares, (std::vector<Square>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(FillabilityTest, ADeadEntryCountsNoWordAndIsTheTightest) {
    const Fillability dead = MeasureFillability(GridFromText({"C.X", "#.#", "#.#"}), words_);
    EXPECT_EQ(Counts(dead), "1 across 0, 2 down 0") << "no C.X, and so no letter for the top of 2 down";
    EXPECT_EQ(dead.Tightest(), 0);
    const Fillability some = MeasureFillability(GridFromText({"...", "#.#", "#L#"}), words_);
    EXPECT_EQ(Counts(some), "1 across 2, 2 down 1") << "COT and DOG over OWL";
    EXPECT_EQ(some.Tightest(), 1);
    EXPECT_EQ(MeasureFillability(GridFromText({"COT", "#W#", "#L#"}), words_).Tightest(), -1) << "nothing open";
}

TEST_F(FillabilityTest, StopsWhenAsked) {
    const std::atomic<bool> stop{true};
    const Fillability stopped = MeasureFillability(GridFromText({"C..", "#.#", "#.#"}), words_, &stop);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_TRUE(stopped.Entries.empty());
}

}  // namespace
}  // namespace plenk
