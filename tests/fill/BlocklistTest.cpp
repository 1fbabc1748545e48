// The blocklist: which words and forms it takes out, the compiled list built without
// them, and a fill that would need one.
#include "fill/Blocklist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "common/ProcessTempDir.h"
#include "fill/FillText.h"
#include "fill/Filler.h"
#include "fill/LoadWords.h"
#include "fill/WordListFile.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::RowsOf;

Blocklist BlocklistOf(const std::string& text) {
    std::istringstream in(text);
    BlocklistFile file = ReadBlocklist(in);
    EXPECT_TRUE(file.Words) << "line " << file.BadLine;
    return file.Words.value_or(Blocklist{});
}

// ---- Words and their forms ----

TEST(Blocklist, TakesAWordWithItsInflectionsButNoWordThatMerelyContainsIt) {
    const Blocklist blocked = BlocklistOf(
        "# slurs\n"
        "fag\n"
        "  Spic  # a comment after the word\n"
        "\n"
        "JAP\nshit\ndyke\nhonky\npiss\ndago\nmidget\ngyp\nminge\nbeaner\nsheeny\ncunt\nnigga\n");
    const struct {
        const char* word;
        bool blocked;
    } cases[] = {
        // the words, in any case the file gives them
        {"FAG", true}, {"SPIC", true}, {"JAP", true},
        // plurals and -s forms, as English spells them
        {"FAGS", true}, {"SPICS", true}, {"JAPS", true}, {"PISSES", true}, {"HONKIES", true},
        {"DAGOS", true}, {"DAGOES", true}, {"DYKES", true},
        // -ed and -ing: a final consonant doubled after one short vowel, an E dropped, C made CK
        {"FAGGED", true}, {"FAGGING", true}, {"GYPPED", true}, {"GYPPING", true}, {"SHITTED", true},
        {"DYKED", true}, {"DYKING", true}, {"SPICKED", true}, {"PISSED", true},
        {"MIDGETED", true}, {"MIDGETTED", true},
        // the adjective in -y of a word of one syllable, and its comparisons
        {"FAGGY", true}, {"FAGGIER", true}, {"SHITTY", true}, {"SHITTIEST", true}, {"DYKEY", true},
        {"MINGEY", true},
        // innocent words spelt like a wrong form, or holding a blocked word
        {"SPICE", false}, {"SPICED", false}, {"SPICES", false}, {"SPICY", false},
        {"JAPE", false}, {"JAPED", false}, {"JAPES", false}, {"JAPAN", false},
        {"FAGIN", false}, {"MISHIT", false}, {"SHITTIM", false}, {"MINGY", false}, {"BEANERY", false},
        {"SHEENIER", false}, {"VANDYKE", false}, {"SCUNTHORPE", false}, {"NIGGARDLY", false},
        {"GYPSUM", false}, {"EGYPT", false},
    };
    for (const auto& c : cases) EXPECT_EQ(blocked.Blocks(c.word), c.blocked) << c.word;
}

TEST(Blocklist, RefusesAFileWithALineThatIsNotOneWord) {
    const struct {
        const char* text;
        int badLine;
    } cases[] = {
        {"fag\nx-ray\n", 2},
        {"# two on a line\nfag spic\n", 2},
        {"caf\xc3\xa9\n", 1},
        {"a\n", 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const BlocklistFile file = ReadBlocklist(in);
        EXPECT_FALSE(file.Words) << c.text;
        EXPECT_EQ(file.BadLine, c.badLine) << c.text;
    }
    std::istringstream comments("# nothing but comments\n\n   \n");
    EXPECT_TRUE(ReadBlocklist(comments).Words);
}

// ---- The compiled list ----

// The words of the blocklist file as it stands, read here line by line.
std::vector<std::string> WordsOfTheBlocklistFile() {
    std::ifstream in(PLENK_BLOCKLIST);
    EXPECT_TRUE(in) << PLENK_BLOCKLIST;
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string word;
        if (fields >> word) words.push_back(word);
    }
    return words;
}

TEST(BuiltInWordList, HoldsNoBlockedWordNorAnyOfItsForms) {
    WordList list;
    ASSERT_TRUE(ReadWordListFile(PLENK_WORD_LIST, list));
    std::ifstream file(PLENK_BLOCKLIST);
    const BlocklistFile blocklist = ReadBlocklist(file);
    ASSERT_TRUE(blocklist.Words) << "line " << blocklist.BadLine;
    const std::vector<std::string> fileWords = WordsOfTheBlocklistFile();
    ASSERT_GT(fileWords.size(), 100u);
    for (const std::string& word : fileWords) EXPECT_EQ(list.Find(*NormalWord(word)), -1) << word;
    for (int length = MinWordLength; length <= MaxWordLength; ++length)
        for (int i = 0; i < list.Count(length); ++i)
            EXPECT_FALSE(blocklist.Words->Blocks(list.Word(length, i))) << list.Word(length, i);

    const struct {
        const char* word;
        bool listed;
    } cases[] = {
        // slurs SCOWL lists, and forms of them that the file does not name
        {"FAG", false}, {"FAGS", false}, {"FAGGOT", false}, {"FAGGOTS", false}, {"NIGGER", false},
        {"NIGGERS", false}, {"KIKE", false}, {"KIKES", false}, {"SPIC", false}, {"SPICS", false},
        {"WOP", false}, {"WOPS", false}, {"GOOK", false}, {"GOOKS", false}, {"CHINK", false},
        {"CHINKS", false}, {"WETBACK", false}, {"WETBACKS", false}, {"DYKE", false}, {"DYKES", false},
        {"CUNT", false}, {"CUNTS", false}, {"JAPS", false}, {"DARKIES", false}, {"GYPPED", false},
        {"SHITTY", false}, {"SHITTIER", false}, {"PISSES", false}, {"DAGOES", false},
        // words that hold one, or have an innocent sense the file leaves them for
        {"SPICE", true}, {"SPICY", true}, {"JAPE", true}, {"JAPED", true}, {"JAPAN", true},
        {"RACCOON", true}, {"COCOON", true}, {"COONSKIN", true}, {"NIGGARDLY", true}, {"NIGGLE", true},
        {"SAUERKRAUT", true}, {"SQUAWK", true}, {"MISHIT", true}, {"TWATTLE", true}, {"YIDDISH", true},
        {"GOLLIWOG", true}, {"VANDYKE", true}, {"DIKE", true}, {"FAGIN", true}, {"LESBOS", true},
        {"GAY", true}, {"QUEER", true}, {"BITCH", true}, {"BASTARD", true}, {"POOF", true},
        {"CLITORIS", true}, {"SPASTIC", true}, {"GYPSY", true},
    };
    for (const auto& c : cases) EXPECT_EQ(list.Find(c.word) >= 0, c.listed) << c.word;
}

// wdsc on SCOWL lists of its own: what the build does to the real ones.
class WdscTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ + "/scowl");
        std::ofstream(dir_ + "/scowl/english-words.50") << "spic\nspics\nspice\nspicy\njape\njaps\n";
        std::ofstream(dir_ + "/scowl/english-words.10") << "cream\nice\nrack\nof\n";
        // A WordNet of its own: one phrase tagged, one not, a taxon, a Latin name, a person
        // never tagged, a phrase with a blocked word; SPICE and its inflection SPICY known.
        std::filesystem::create_directories(dir_ + "/wordnet");
        std::ofstream(dir_ + "/wordnet/data.noun")
            << "  1 This software and database is being provided to you\n"
               "07614500 13 n 01 ice_cream 0 000 | frozen dessert\n"
               "07614600 13 n 01 spice_rack 0 000 | a rack for spices\n"
               "07614700 13 n 01 spice 0 000 | aromatic\n"
               "02121808 05 n 02 house_cat 0 Felis_catus 0 000 | a cat\n"
               "02120692 05 n 02 family_Felidae 0 cat_family 0 000 | the cats\n"
               "11132462 18 n 01 Jape_Spicer 0 001 @i 10000000 n 0000 | a person\n"
               "11132463 18 n 01 jap_rack 0 000 | blocked\n";
        std::ofstream(dir_ + "/wordnet/cntlist.rev") << "ice_cream%1:13:00:: 1 1\nspice%1:13:00:: 1 7\n";
        std::ofstream(dir_ + "/wordnet/adj.exc") << "spicy spice\n";
    }
    // The exit code; what wdsc printed goes to `out` and `err`.
    int Wdsc(const std::string& blocklist) {
        std::ofstream(dir_ + "/blocklist.txt") << blocklist;
        const std::string command = std::string(PLENK_WDSC) + " " + dir_ + "/scowl " + dir_ + "/wordnet " + dir_ +
                                    "/blocklist.txt " + Output() + " >" + dir_ + "/out.txt 2>" + dir_ + "/err.txt";
        const int status = std::system(command.c_str());
        out = ReadText(dir_ + "/out.txt");
        err = ReadText(dir_ + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return dir_ + "/out.wds"; }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string out, err;

private:
    std::string dir_ = plenk::test::ProcessTempDir() + "wdsc-test";
};

TEST_F(WdscTest, CompilesTheListWithoutTheBlockedWordsAndSaysHowMany) {
    ASSERT_EQ(Wdsc("# a comment\nSpic\njap\n"), 0) << err;
    EXPECT_EQ(out, "wdsc: 9 words, 3 of them phrases; 3 blocked words and 1 blocked phrases left out\n");
    WordList list;
    ASSERT_TRUE(ReadWordListFile(Output(), list));
    // Size 50: 55, less 15 for a word WordNet lacks; SPICE and SPICY, its inflection, gain
    // 6 for seven tags. Size 10: 87, WordNet lacks them.
    EXPECT_EQ(test::ScoredWords(list, 3), "ICE 87");
    EXPECT_EQ(test::ScoredWords(list, 4), "RACK 87, JAPE 40");
    EXPECT_EQ(test::ScoredWords(list, 5), "CREAM 87, SPICE 61, SPICY 61");
    // The phrases: ICE CREAM, 5 below its words' class and 2 for its one tag; SPICE RACK by
    // SPICE's size, 50 at most, never tagged; HOUSE CAT, whose HOUSE SCOWL lacks here.
    EXPECT_EQ(test::ScoredWords(list, 8), "ICECREAM 84, HOUSECAT 21");
    EXPECT_EQ(test::ScoredWords(list, 9), "SPICERACK 45");
}

TEST_F(WdscTest, StopsOnABlocklistItCannotReadWhole) {
    EXPECT_EQ(Wdsc("spic\nx-ray\n"), 1);
    EXPECT_NE(err.find("blocklist.txt:2: not one word"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

// ---- A fill that would need a blocked word ----

// SCOWL's only word for DYK.. is DYKES, a plural the blocklist takes out with DYKE.
const std::vector<std::string> OnlyABlockedWordFits = {"DYK..", "#####", "#####", "#####", "#####"};

class BlockedFillTest : public ::testing::Test {
protected:
    FillResult FillWith(const std::string& userList) {
        WordChoice choice = BuiltInOnly();
        if (!userList.empty()) choice.Lists.insert(choice.Lists.begin(), {userList, true});
        const LoadedWords loaded = LoadWords(choice, PLENK_WORD_LIST);
        EXPECT_EQ(loaded.Problem, "");
        if (!loaded.Lists.empty()) userWordsAdded = loaded.Lists[0].Lines.Added;
        if (!loaded.Words) return {};
        FillOptions options;
        options.TimeLimit = std::chrono::seconds(10);
        return Fill(GridFromText(OnlyABlockedWordFits), *loaded.Words, options);
    }

    int userWordsAdded = 0;
};

TEST_F(BlockedFillTest, TheBuiltInListFindsNoFill) {
    const FillResult result = FillWith("");
    EXPECT_EQ(result.Status, FillStatus::NoFill);
    EXPECT_EQ(result.Reason, "No word of the list fits 1 across (DYK..).");
}

TEST_F(BlockedFillTest, AUsersListThatNamesTheWordMakesItUsable) {
    const std::string path = plenk::test::ProcessTempDir() + "blocked-words.txt";
    std::ofstream(path) << "dykes\n";
    const FillResult result = FillWith(path);
    EXPECT_EQ(userWordsAdded, 1) << "the built-in list does not have it";
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    PuzzleRecord filled = GridFromText(OnlyABlockedWordFits);
    PlaceFill(result, filled);
    EXPECT_EQ(RowsOf(filled)[0], "DYKES");
    EXPECT_EQ(result.Score, PlainWordScore);
}

}  // namespace
}  // namespace plenk
