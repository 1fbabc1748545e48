// Names compared without regard to the case of their ASCII letters.
#include <gtest/gtest.h>

#include "model/NoCase.h"

namespace plenk {
namespace {

TEST(NoCase, LettersMatchInEitherCaseAndNothingElseDoes) {
    struct Case { const char* a; const char* b; bool equal; };
    for (const Case c : {Case{"PlenkWin", "PLENKWIN", true}, Case{"progman", "PROGMAN", true}, Case{"", "", true},
                         Case{"plenk", "plenk ", false}, Case{"a-b", "a_b", false}, Case{"caf\xC3\xA9", "CAF\xC3\x89", false}}) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(NoCase, EndingsAndPartsAreFoundInEitherCase) {
    EXPECT_TRUE(EndsWithNoCase("MEADOW.PLZ", ".plz"));
    EXPECT_TRUE(EndsWithNoCase("meadow.Ipuz", ".IPUZ"));
    EXPECT_FALSE(EndsWithNoCase("meadow.plz.bak", ".plz"));
    EXPECT_FALSE(EndsWithNoCase("z", ".plz"));
    EXPECT_TRUE(ContainsNoCase("/home/ann/MEADOW.PLZ", ".plz"));
    EXPECT_TRUE(ContainsNoCase("a.Plz.txt", ".pLZ"));
    EXPECT_FALSE(ContainsNoCase("meadow.puz", ".plz"));
    EXPECT_TRUE(ContainsNoCase("", ""));
}

}  // namespace
}  // namespace plenk
