// An entry's whole answer, and the letters answers are looked up by.
#include <gtest/gtest.h>

#include "common/GridText.h"
#include "model/Answers.h"
#include "model/EntryRules.h"

namespace plenk {
namespace {

TEST(Answers, AnEntrysAnswerTakesARebusSquareWhole) {
    const PuzzleRecord p = test::GridFromText({"SAT", "T#O", "ARE"});
    PuzzleExtras extras;
    extras.At({1, 1}).Rebus = "STAR";
    const std::vector<Entry> entries = Entries(p);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(EntryAnswer(p, extras, entries[0]), "STARAT");
    EXPECT_EQ(EntryAnswer(p, extras, entries[1]), "STARTA");
    EXPECT_EQ(EntryAnswer(p, NoExtras(), entries[3]), "ARE");
}

TEST(Answers, LookupLettersAreTheLettersAToZInUpperCase) {
    const struct { const char* text; const char* letters; } cases[] = {
        {"ice cream", "ICECREAM"}, {"Ice-Cream", "ICECREAM"}, {"o'clock", "OCLOCK"},
        {"R2-D2", "RD"},           {"caf\u00E9", "CAF"},        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerLetters(c.text), c.letters) << c.text;
}

}  // namespace
}  // namespace plenk
