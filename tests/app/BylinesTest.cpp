#include "app/Bylines.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "Fifo.h"
#include "app/PuzzleFiles.h"

namespace plenk {
namespace {

TEST(BylinesTest, ALineIsOwnOnlyWhenABlankOrItsEndFollowsTheName) {
    const struct { const char* line; BylineMatch match; } cases[] = {
        {"MEADOW Ann Example", BylineMatch::Own},
        {"meadow\tAnn", BylineMatch::Own},
        {"MEADOW", BylineMatch::Own},
        {"MEADOW2 Someone Else", BylineMatch::Start},
        {"MEADOWS", BylineMatch::Start},
        {"MEAD Ann", BylineMatch::None},
        {"OAK Ann", BylineMatch::None},
        {"", BylineMatch::None},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchByline(c.line, "Meadow"), c.match) << c.line;
}

// The new line is where the lookup finds it first, in the file's own line ends; a file
// that names the puzzle already stays as it is.
TEST(BylinesTest, TheLineGoesWhereTheLookupFindsItInTheFilesOwnLineEnds) {
    const struct { const char* what; std::string before, after; } cases[] = {
        {"no file yet", "", "MEADOW Ann Example\r\n"},
        {"CR LF", "OAK Jo\r\n", "OAK Jo\r\nMEADOW Ann Example\r\n"},
        {"LF", "OAK Jo\nELM Al\n", "OAK Jo\nELM Al\nMEADOW Ann Example\n"},
        {"no end on the last line", "OAK Jo\r\nELM Al", "OAK Jo\r\nELM Al\r\nMEADOW Ann Example\r\n"},
        {"one line without an end", "OAK Jo", "OAK Jo\r\nMEADOW Ann Example\r\n"},
        {"named already", "OAK Jo\r\nMEADOW Someone\r\n", "OAK Jo\r\nMEADOW Someone\r\n"},
        {"named already, other case", "Meadow Someone\n", "Meadow Someone\n"},
        {"named without an author", "MEADOW\r\n", "MEADOW\r\n"},
        {"a longer name comes first", "OAK Jo\nMEADOW2 Lee\nMEADOW Kim\n", "OAK Jo\nMEADOW Ann Example\nMEADOW2 Lee\nMEADOW Kim\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithByline(c.before, "meadow", "Ann Example"), c.after) << c.what;
}

// The file is Windows ANSI, one line a puzzle: the name in upper case (an accented letter
// too), the author's characters in the code page, a line break in it a blank.
TEST(BylinesTest, TheLineIsWindowsAnsiOnOneLine) {
    EXPECT_EQ(WithByline("", QString::fromUtf8("caf\u00E9"), QString::fromUtf8("Zo\u00EB\nBr\u00FBl\u00E9")),
              "CAF\xC9 Zo\xEB Br\xFBl\xE9\r\n");
}

class AddBylineTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    std::string Bylines() const {
        std::ifstream in(Path("plenk.bys"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    QTemporaryDir dir;
};

// Added once, and found: the byline shows when the puzzle is opened.
TEST_F(AddBylineTest, TheAuthorIsAddedOnceAndTheLookupFindsIt) {
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "SMALL2 Lee\r\n";
    ASSERT_TRUE(AddByline(Path("small.plz"), "A. Setter"));
    ASSERT_TRUE(AddByline(Path("small.plz"), "A. Setter"));
    EXPECT_EQ(Bylines(), "SMALL A. Setter\r\nSMALL2 Lee\r\n");
    EXPECT_EQ(LookUpByline(Path("small.plz")), std::optional<std::string>("by A. Setter"));
    EXPECT_EQ(LookUpByline(Path("small2.plz")), std::optional<std::string>("by Lee"));
}

TEST_F(AddBylineTest, TheFileIsFoundWhateverItsCaseAndMadeWhenMissing) {
    ASSERT_TRUE(AddByline(Path("oak.plz"), "Jo"));
    EXPECT_EQ(Bylines(), "OAK Jo\r\n");
    std::remove(Path("plenk.bys").c_str());
    std::ofstream(Path("PLENK.BYS"), std::ios::binary) << "ELM Al\n";
    ASSERT_TRUE(AddByline(Path("oak.plz"), "Jo"));
    std::ifstream in(Path("PLENK.BYS"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "ELM Al\nOAK Jo\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("plenk.bys"))));
}

// Something of the name that cannot be read is neither waited for nor written over.
TEST_F(AddBylineTest, AFileThatCannotBeReadIsLeftAlone) {
    ASSERT_TRUE(test::MakeFifo(Path("plenk.bys")));
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("plenk.bys"), [&] { EXPECT_FALSE(AddByline(Path("oak.plz"), "Jo")); }));
    struct stat st {};
    ASSERT_EQ(::stat(Path("plenk.bys").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "still the FIFO";
}

}  // namespace
}  // namespace plenk
