// The author a .plz's folder gives it in its bylines file, for a copy in another format:
// only a line of the puzzle's own name counts, whole, in whatever case the file is named.
#include "formats/BylineLookup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "SampleFiles.h"

namespace plenk {
namespace {

TEST(BylineAuthor, IsTakenWholeFromTheLineOfThePuzzlesOwnName) {
    const struct {
        const char* file;
        std::string bylines;
        std::optional<std::string> author;
    } cases[] = {
        {"plenk.bys", "SUNDAY B. Maker\r\n", "B. Maker"},
        {"PLENK.BYS", "OAK Jo\nsunday\tAnn Example-Longername Who Writes Much\n",
         "Ann Example-Longername Who Writes Much"},
        {"plenk.bys", "SUNDAY2 Someone Else\r\nSUNDAY Caf\xE9 Owner\r\n", "Caf\xC3\xA9 Owner"},
        {"plenk.bys", "SUNDAYS Someone Else\r\n", std::nullopt},
        {"other.txt", "SUNDAY B. Maker\r\n", std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bylines);
        test::ScratchFolder folder("bylines");
        std::ofstream(folder / k.file, std::ios::binary) << k.bylines;
        EXPECT_EQ(BylineAuthor(folder / "sunday.plz"), k.author);
    }
}

}  // namespace
}  // namespace plenk
