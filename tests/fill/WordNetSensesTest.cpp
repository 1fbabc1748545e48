// WordNet's senses of a word: the lines of its files taken apart, a small WordNet written
// by the test, and the real one of Debian's wordnet-base.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "fill/WordNetSenses.h"

namespace plenk {
namespace {

TEST(WordNetLines, ADataLineGivesItsWordsAndGloss) {
    const struct { const char* line; std::uint32_t offset; std::vector<std::string> words; const char* gloss; } cases[] = {
        {"07614500 13 n 02 ice_cream 0 icecream 0 002 @ 07611358 n 0000 ~ 07614825 n 0000 | frozen dessert  ", 7614500,
         {"ice_cream", "icecream"}, "frozen dessert"},
        {"01382086 00 s 02 big(a) 0 large(a) 0 001 & 01382086 a 0000 | above average in size", 1382086,
         {"big", "large"}, "above average in size"},
        {"01494328 35 v 01 set 0 001 @ 01850333 v 0000 01 + 21 00 | put into a place; \"Set it down\"", 1494328,
         {"set"}, "put into a place; \"Set it down\""},
        {"0000000a 00 n 0b abcdefghij 0 k 0 l 0 m 0 n 0 o 0 p 0 q 0 r 0 s 0 t 0 000 | eleven words", 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        DataLine line;
        const bool parsed = ParseDataLine(c.line, line);
        EXPECT_EQ(parsed, !c.words.empty()) << "an offset in hexadecimal is no line";
        if (!parsed) continue;
        EXPECT_EQ(line.Offset, c.offset);
        EXPECT_EQ(line.Words, c.words);
        EXPECT_EQ(line.Gloss, c.gloss);
    }
    DataLine line;
    for (const char* notALine : {"", "  1 This software and database is being provided", "00001740 00 a 05 able 0",
                                 "07614500 13 n 01 ice_cream 0 003 @ 07611358 n 0000 | fewer pointers than said"})
        EXPECT_FALSE(ParseDataLine(notALine, line)) << notALine;

    // The lexicographer file and the pointers' symbols, as the list compiler reads them.
    ASSERT_TRUE(ParseDataLine("11084154 18 n 01 Pavlova 0 002 @i 10720453 n 0000 + 02691214 a 0101 | a dancer", line));
    EXPECT_EQ(line.LexFile, 18);
    EXPECT_EQ(line.Pointers, (std::vector<std::string>{"@i", "+"}));
}

TEST(WordNetLines, ADefinitionIsTheGlossWithoutItsExamples) {
    const struct { const char* gloss; const char* definition; } cases[] = {
        {"frozen dessert containing cream and sugar and flavoring", "frozen dessert containing cream and sugar and flavoring"},
        {"put into a certain place; \"Put your things here\"; \"Set the tray down\"", "put into a certain place"},
        {"(usually followed by `to') having the means; able to do; \"able to swim\"",
         "(usually followed by `to') having the means; able to do"},
        {"\"only an example\"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DefinitionOfGloss(c.gloss), c.definition) << c.gloss;
}

// A WordNet of two nouns and a verb, the data files' offsets counted as WordNet counts them.
class SmallWordNet : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> nouns = {
            "  1 This software and database is being provided to you, the LICENSEE",
            "00000000 13 n 02 ice_cream 0 icecream 0 000 | frozen dessert containing cream and sugar",
            "00000000 05 n 01 set 0 000 | a group of things of the same kind; \"a set of books\"",
        };
        const std::vector<std::string> verbs = {"00000000 35 v 02 set 0 put 0 000 01 + 21 00 | put into a place"};
        const auto noun = Write("data.noun", nouns);
        const auto verb = Write("data.verb", verbs);
        WriteIndex("index.noun", {"  1 This software", "ice_cream n 1 0 1 1 " + noun[1], "icecream n 1 0 1 0 " + noun[1],
                                  "set n 1 1 @ 1 0 " + noun[2]});
        WriteIndex("index.verb", {"set v 1 0 1 0 " + verb[0]});
    }

    // Writes the lines, each with its own offset in place of the zeros; the offsets.
    std::vector<std::string> Write(const std::string& name, const std::vector<std::string>& lines) {
        std::vector<std::string> offsets;
        std::string text;
        for (std::string line : lines) {
            char offset[9];
            std::snprintf(offset, sizeof offset, "%08zu", text.size());
            if (line.starts_with("00000000")) line.replace(0, 8, offset);
            offsets.push_back(offset);
            text += line + "  \n";
        }
        std::ofstream(Path(name), std::ios::binary) << text;
        return offsets;
    }
    void WriteIndex(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(Path(name), std::ios::binary);
        for (const std::string& line : lines) out << line << "  \n";
    }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir dir;
};

TEST_F(SmallWordNet, AWordIsFoundByItsLettersWithEachSenseOnce) {
    const WordNetSenses wordNet = WordNetSenses::Load(dir.path().toStdString());
    EXPECT_EQ(wordNet.Size(), 2u) << "ICECREAM and SET";
    const std::vector<WordSense> iceCream = wordNet.Senses("ICECREAM");
    ASSERT_EQ(iceCream.size(), 1u) << "ice_cream and icecream share their one sense";
    EXPECT_EQ(iceCream[0], (WordSense{WordClass::Noun, {"ice cream", "icecream"}, "frozen dessert containing cream and sugar"}));

    const std::vector<WordSense> set = wordNet.Senses("SET");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0], (WordSense{WordClass::Noun, {"set"}, "a group of things of the same kind"}));
    EXPECT_EQ(set[1], (WordSense{WordClass::Verb, {"set", "put"}, "put into a place"}));
    for (const char* unknown : {"ICE", "SETS", "", "set"}) EXPECT_TRUE(wordNet.Senses(unknown).empty()) << unknown;
}

// An index that points past its data, or a data file that has gone, finds nothing; a folder
// without index files is an empty table.
TEST_F(SmallWordNet, MissingOrDamagedFilesFindNothing) {
    WriteIndex("index.adv", {"badly r 1 0 1 0 99999999", "oddly r x 0 1 0 00000000"});
    std::filesystem::remove(Path("data.verb"));
    const WordNetSenses wordNet = WordNetSenses::Load(dir.path().toStdString());
    EXPECT_TRUE(wordNet.Senses("BADLY").empty());
    EXPECT_TRUE(wordNet.Senses("ODDLY").empty());
    EXPECT_EQ(wordNet.Senses("SET").size(), 1u) << "the noun alone";

    QTemporaryDir empty;
    EXPECT_TRUE(WordNetSenses::Load(empty.path().toStdString()).Empty());
    EXPECT_TRUE(WordNetSenses::Load(empty.path().toStdString()).Senses("SET").empty());
}

// Debian's wordnet-base, as the program reads it.
TEST(InstalledWordNet, FindsWordsAndPhrasesWithTheirDefinitions) {
    if (!std::filesystem::exists(std::string(PLENK_WORDNET_DIR) + "/index.noun"))
        GTEST_SKIP() << "WordNet is not installed (Debian package wordnet-base)";
    const WordNetSenses wordNet = WordNetSenses::Load(PLENK_WORDNET_DIR);
    EXPECT_GT(wordNet.Size(), 100000u);
    const std::vector<WordSense> iceCream = wordNet.Senses("ICECREAM");
    ASSERT_FALSE(iceCream.empty());
    EXPECT_EQ(iceCream[0].Words, (std::vector<std::string>{"ice cream", "icecream"}));
    EXPECT_EQ(iceCream[0].Definition, "frozen dessert containing cream and sugar and flavoring");

    const std::vector<WordSense> set = wordNet.Senses("SET");
    EXPECT_GT(set.size(), 40u);
    EXPECT_EQ(set.front().Class, WordClass::Noun);
    EXPECT_EQ(set.back().Class, WordClass::Adjective);
    EXPECT_TRUE(wordNet.Senses("QXZQ").empty());

    // Inflected forms lead to their words, by the rules and by the lists of irregulars.
    const struct { const char* form; std::vector<std::string> bases; } forms[] = {
        {"LILTS", {"LILT"}}, {"GEESE", {"GOOSE"}}, {"SANG", {"SING"}}, {"WATCHES", {"WATCH"}},
        {"ICECREAM", {}}, {"QXZQS", {}},
    };
    for (const auto& f : forms) EXPECT_EQ(wordNet.BaseForms(f.form), f.bases) << f.form;
}

}  // namespace
}  // namespace plenk
