#include "fill/WordList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "Fifo.h"
#include "common/ProcessTempDir.h"
#include "fill/LoadWords.h"
#include "fill/UserWordList.h"
#include "fill/WordChoice.h"
#include "fill/WordIndex.h"
#include "fill/WordListFile.h"
#include "fill/WordListText.h"

namespace plenk {
namespace {

using test::ListOf;
using test::ScoredWords;

// ---- Words as the list keeps them ----

TEST(NormalWord, KeepsLettersDropsApostrophesAndRefusesTheRest) {
    const struct {
        const char* text;
        const char* word;  // nullptr: not a word
    } cases[] = {
        {"house", "HOUSE"},
        {"O'Clock", "OCLOCK"},
        {"rock'n'roll", "ROCKNROLL"},
        {"ox", "OX"},
        {"a", nullptr},
        {"'a'", nullptr},
        {"abcdefghijklmnopqrstuvw", "ABCDEFGHIJKLMNOPQRSTUVW"},
        {"abcdefghijklmnopqrstuvwx", nullptr},
        {"x-ray", nullptr},
        {"two words", nullptr},
        {"r2d2", nullptr},
        {"caf\xc3\xa9", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto word = NormalWord(c.text);
        if (c.word) EXPECT_EQ(word, std::optional<std::string>(c.word)) << c.text;
        else EXPECT_FALSE(word) << c.text;
    }
}

TEST(WordList, SortsEachLengthByScoreThenAlphabet) {
    WordList list = ListOf({{"DOG", 40}, {"CAT", 90}, {"EMU", 40}, {"ANT", 40}, {"HORSE", 10}});
    for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
    EXPECT_EQ(ScoredWords(list, 3), "CAT 90, ANT 40, DOG 40, EMU 40");
    EXPECT_EQ(ScoredWords(list, 5), "HORSE 10");
    EXPECT_EQ(list.Find("DOG"), 2);
    EXPECT_EQ(list.Find("COW"), -1);
    EXPECT_EQ(list.Find("HORSE"), 0);
    EXPECT_EQ(list.TotalCount(), 5);
}

// ---- The compiled file ----

class WordListFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return plenk::test::ProcessTempDir() + name; }
    void WriteBytes(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(WordListFileTest, WritesAndReadsTheSameList) {
    const WordList list = ListOf({{"OX", 70}, {"CAT", 90}, {"ANT", 40}, {"ZEBRAS", 0}, {"HIPPOPOTAMUSES", 100}});
    const std::string path = Path("roundtrip.wds");
    ASSERT_TRUE(WriteWordListFile(path, list));
    WordList read;
    ASSERT_TRUE(ReadWordListFile(path, read));
    EXPECT_EQ(read, list);
    EXPECT_FALSE(std::ifstream(path + ".part")) << "the temporary file is renamed into place";
}

TEST_F(WordListFileTest, RefusesWhatIsNotSuchAFileAndKeepsTheListItHad) {
    const std::string good = std::string("PLENKWDS") + '\3' + std::string("\2\0\0\0", 4) + "CAT" + 'Z' + "ANT" + '(';
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"wrong magic", "PLENKWDX" + good.substr(8)},
        {"count beyond the end", std::string("PLENKWDS") + '\3' + std::string("\3\0\0\0", 4) + "CAT" + 'Z' + "ANT" + '('},
        {"cut inside the count", good.substr(0, 11)},
        {"lower-case letter", std::string("PLENKWDS") + '\3' + std::string("\1\0\0\0", 4) + "cat" + 'Z'},
        {"score above 100", std::string("PLENKWDS") + '\3' + std::string("\1\0\0\0", 4) + "CAT" + 'e'},
        {"scores rising", std::string("PLENKWDS") + '\3' + std::string("\2\0\0\0", 4) + "CAT" + '(' + "ANT" + 'Z'},
        {"length 1", std::string("PLENKWDS") + '\1' + std::string("\1\0\0\0", 4) + "A" + 'Z'},
        {"lengths out of order", good + '\2' + std::string("\1\0\0\0", 4) + "OX" + 'Z'},
    };
    WordList read;
    const std::string goodPath = Path("good.wds");
    WriteBytes(goodPath, good);
    ASSERT_TRUE(ReadWordListFile(goodPath, read));
    ASSERT_EQ(ScoredWords(read, 3), "CAT 90, ANT 40");
    for (const auto& c : cases) {
        const std::string path = Path("bad.wds");
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(ReadWordListFile(path, read)) << c.name;
        EXPECT_EQ(ScoredWords(read, 3), "CAT 90, ANT 40") << c.name;
    }
    EXPECT_FALSE(ReadWordListFile(Path("missing.wds"), read));
}

// ---- The list built from SCOWL ----

TEST(BuiltInWordList, HoldsScowlWordsUpToSize70AndWordNetsPhrasesScoredByHowCommonTheyAre) {
    WordList list;
    ASSERT_TRUE(ReadWordListFile(PLENK_WORD_LIST, list));
    EXPECT_GT(list.TotalCount(), 170'000);
    EXPECT_EQ(list.Count(2), 0);
    const struct {
        const char* word;
        int score;  // -1: not in the list
    } cases[] = {
        {"HOUSE", 97},       // english-words.10, and often tagged in WordNet
        {"ABILITY", 97},     // english-words.10, beside its possessive
        {"ABILITYS", -1},    // ability's: a possessive is no entry
        {"TEXASS", -1},      // Texas's
        {"ACHILLES", 55},    // a name ending in s, kept whole
        {"OHARA", 35},       // O'Hara, its apostrophe dropped; a name WordNet lacks
        {"OCLOCK", 67},      // o'clock, english-contractions.35
        {"DONT", 87},        // don't, english-contractions.10
        {"ZYGOTE", 55},
        {"TEXAS", 63},       // a proper name WordNet has
        {"MICTURATED", 39},  // size 70, its base form MICTURATE in WordNet
        {"LURDAN", 24},      // size 70, unknown to WordNet
        {"SCUTARI", 19},     // size 70, a name unknown to WordNet
        {"ZAX", -1},         // size 80 only
        {"OX", -1},          // too short
        {"CAFE", -1},        // only with its accent
        {"ICECREAM", 76},    // a phrase of two common words, tagged once
        {"ALLTHEWAY", 90},
        {"OPENSESAME", 52},  // SESAME is of size 50
        {"TREEFROG", 50},    // never tagged: a plain word's score at most
        {"ABRAHAMLINCOLN", 53},  // a person whose sense was tagged
        {"ELVISPRESLEY", -1},    // one whose sense never was
        {"FELISCATUS", -1},      // a Latin name of a species
        {"FAMILYFELIDAE", -1},   // a taxon
    };
    for (const auto& c : cases) {
        const int length = static_cast<int>(std::string_view(c.word).size());
        const int index = list.Find(c.word);
        EXPECT_EQ(index >= 0 ? list.Score(length, index) : -1, c.score) << c.word;
    }
    for (int length = 3; length <= MaxWordLength; ++length)
        for (int i = 1; i < list.Count(length); ++i)
            ASSERT_GE(list.Score(length, i - 1), list.Score(length, i)) << list.Word(length, i);
}

// ---- A user's own list ----

TEST(UserWordList, AddsAndRescoresWordsAndSkipsLinesThatAreNotWords) {
    WordList list = ListOf({{"CAT", 90}, {"DOG", 80}, {"EMU", 30}});
    std::istringstream user(
        "emu;95\n"        // rescored, moves to the front
        "gnu\n"           // plain word: 50
        "\n"              // blank: not counted
        "yak ; 20\r\n"    // spaces and a Windows line end
        "two words;50\n"  // line 5: skipped
        "ox;\n"           // no score: skipped
        "owl;101\n"       // score out of range: skipped
        "cat;-1\n"        // skipped, CAT keeps 90
        "o'clock;60\n"
        "dog;10\n"
        "dog;75\n");      // the last line for a word wins
    const UserListReport report = MergeUserWords(user, list);
    EXPECT_EQ(report.Added, 3);     // GNU, YAK, OCLOCK
    EXPECT_EQ(report.Rescored, 2);  // EMU, DOG
    EXPECT_EQ(report.Skipped, 4);
    EXPECT_EQ(report.FirstSkippedLine, 5);
    EXPECT_EQ(ScoredWords(list, 3), "EMU 95, CAT 90, DOG 75, GNU 50, YAK 20");
    EXPECT_EQ(ScoredWords(list, 6), "OCLOCK 60");
}

TEST(UserWordList, ReportsAFileItCannotReadAndLeavesTheList) {
    WordList list = ListOf({{"CAT", 90}});
    EXPECT_FALSE(MergeUserListFile(plenk::test::ProcessTempDir() + "no-such-list.txt", list));
    EXPECT_EQ(ScoredWords(list, 3), "CAT 90");
}

// Hands its text out a character at a time and sets `stop` once `lines` lines have been
// read, as a Cancel comes in the middle of a list.
class StoppingText : public std::streambuf {
public:
    StoppingText(std::string text, int lines, std::atomic<bool>& stop)
        : text_(std::move(text)), lines_(lines), stop_(stop) {}
    std::size_t Read() const { return at_; }

protected:
    int_type underflow() override {
        return at_ < text_.size() ? traits_type::to_int_type(text_[at_]) : traits_type::eof();
    }
    int_type uflow() override {
        const int_type c = underflow();
        if (c == traits_type::eof()) return c;
        if (text_[at_++] == '\n' && --lines_ == 0) stop_ = true;
        return c;
    }

private:
    std::string text_;
    std::size_t at_ = 0;
    int lines_;
    std::atomic<bool>& stop_;
};

TEST(UserWordList, StopsReadingAndMergingOnceAskedTo) {
    const std::string text = "gnu;60\nyak;20\nemu;95\nowl;70\n";
    std::atomic<bool> stop{false};
    StoppingText stopping(text, 2, stop);
    std::istream in(&stopping);
    WordList list = ListOf({{"CAT", 90}});
    MergeUserWords(in, list, &stop);
    EXPECT_EQ(stopping.Read(), text.find("emu")) << "no line read after the stop";
    EXPECT_EQ(ScoredWords(list, 3), "CAT 90") << "nor merged";

    std::istringstream whole(text);
    const std::atomic<bool> go{false};
    MergeUserWords(whole, list, &go);
    EXPECT_EQ(ScoredWords(list, 3), "EMU 95, CAT 90, OWL 70, GNU 60, YAK 20") << "a flag never set stops nothing";
}

TEST(UserWordList, ARescoreReplacesTheWordsLinesInPlaceAndKeepsEveryOtherLine) {
    const std::string path = plenk::test::ProcessTempDir() + "rescore-list.txt";
    const auto text = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const struct {
        const char* what;
        const char* before;  // nullptr: no file yet
        const char* after;
    } cases[] = {
        {"a new file", nullptr, "TAZZA;5\n"},
        {"added at the end", "# mine\nzebra;40\n", "# mine\nzebra;40\nTAZZA;5\n"},
        {"in the place of the first line, the later ones gone", "tazza;90\nzebra\nTazza ; 70\nnot a word\n",
         "TAZZA;5\nzebra\nnot a word\n"},
        {"a plain word too, Windows line ends kept", "emu\r\ntazza\r\n", "emu\r\nTAZZA;5\r\n"},
        {"a last line without its end", "zebra;40", "zebra;40\nTAZZA;5\n"},
    };
    for (const auto& c : cases) {
        std::remove(path.c_str());
        if (c.before) std::ofstream(path, std::ios::binary) << c.before;
        ASSERT_TRUE(ScoreInUserListFile(path, "TAZZA", 5)) << c.what;
        EXPECT_EQ(text(), c.after) << c.what;
        WordList list;
        ASSERT_TRUE(MergeUserListFile(path, list));
        EXPECT_EQ(list.Score(5, list.Find("TAZZA")), 5) << c.what << ": the file reads back with the new score";
    }
    EXPECT_FALSE(ScoreInUserListFile(plenk::test::ProcessTempDir() + "no-such-folder/list.txt", "TAZZA", 5));
}

// ---- Loading the list a fill uses ----

// The lists of a choice, each a file of its own in the test's folder.
class LoadWordsTest : public ::testing::Test {
protected:
    std::string List(const std::string& name, const std::string& text) {
        const std::string path = plenk::test::ProcessTempDir() + "load-words-" + name + ".txt";
        std::ofstream(path) << text;
        return path;
    }
    // The score each word has in the loaded list, "-" for a word it lacks.
    static std::string Scores(const LoadedWords& loaded, std::initializer_list<const char*> words) {
        std::string scores;
        for (const char* word : words) {
            const int at = loaded.Words->Find(word);
            scores += (scores.empty() ? "" : " ") +
                      (at < 0 ? std::string("-") : std::to_string(loaded.Words->Words().Score(std::strlen(word), at)));
        }
        return scores;
    }
    // `scores` with H and A replaced by the built-in list's scores of HOUSE and ABILITY.
    static std::string BuiltInScores(std::string scores) {
        static const LoadedWords builtIn = LoadWords(BuiltInOnly(), PLENK_WORD_LIST);
        for (auto [token, word] : {std::pair{'H', "HOUSE"}, std::pair{'A', "ABILITY"}})
            if (const auto at = scores.find(token); at != std::string::npos)
                scores.replace(at, 1, Scores(builtIn, {word}));
        return scores;
    }
};

TEST_F(LoadWordsTest, TheFirstListThatNamesAWordGivesItsScore) {
    const std::string mine = List("mine", "qxzzy;70\nnot a word\nhouse;5\n");
    const std::string theirs = List("theirs", "qxzzy;20\nhouse;90\nzzyzx;40\n");
    struct Case {
        const char* what;
        std::vector<ListChoice> lists;
        const char* scores;  // QXZZY HOUSE ZZYZX, and a SCOWL word, ABILITY; H and A: their built-in scores
    } const cases[] = {
        {"mine over the built-in", {{mine, true}, {"*", true}}, "70 5 - A"},
        {"mine over theirs over the built-in", {{mine, true}, {theirs, true}, {"*", true}}, "70 5 40 A"},
        {"theirs over mine", {{theirs, true}, {mine, true}, {"*", true}}, "20 90 40 A"},
        {"the built-in over mine", {{"*", true}, {mine, true}}, "70 H - A"},
        {"theirs switched off", {{mine, true}, {theirs, false}, {"*", true}}, "70 5 - A"},
        {"the built-in switched off", {{mine, true}, {theirs, true}, {"*", false}}, "70 5 40 -"},
        {"mine alone", {{mine, true}}, "70 5 - -"},
    };
    for (const Case& c : cases) {
        const LoadedWords loaded = LoadWords(WordChoice{c.lists, 0, {}}, PLENK_WORD_LIST);
        ASSERT_TRUE(loaded.Words) << c.what << ": " << loaded.Problem;
        EXPECT_EQ(Scores(loaded, {"QXZZY", "HOUSE", "ZZYZX", "ABILITY"}), BuiltInScores(c.scores)) << c.what;
    }
    const LoadedWords loaded = LoadWords(WordChoice{{{theirs, true}, {"*", false}, {mine, true}}, 0, {}}, PLENK_WORD_LIST);
    ASSERT_EQ(loaded.Lists.size(), 2u) << "each list read reports its lines, in the choice's order";
    EXPECT_EQ(loaded.Lists[0].Path, theirs);
    EXPECT_EQ(loaded.Lists[1].Path, mine);
    EXPECT_EQ(loaded.Lists[1].Lines.Skipped, 1);
    EXPECT_EQ(loaded.Lists[1].Lines.FirstSkippedLine, 2);
}

TEST_F(LoadWordsTest, LeavesOutWordsBelowTheLeastScoreAndWordsNeverToUse) {
    const std::string mine = List("least", "qxzzy;70\nhouse;5\nzzyzx\n");
    const LoadedWords all = LoadWords(WordChoice{{{mine, true}, {"*", true}}, 0, {}}, PLENK_WORD_LIST);
    const LoadedWords least = LoadWords(WordChoice{{{mine, true}, {"*", true}}, 51, {}}, PLENK_WORD_LIST);
    const LoadedWords never = LoadWords(WordChoice{{{mine, true}, {"*", true}}, 0, {"QXZZY", "ABILITY"}}, PLENK_WORD_LIST);
    ASSERT_TRUE(all.Words && least.Words && never.Words);
    EXPECT_EQ(Scores(all, {"QXZZY", "HOUSE", "ZZYZX", "ABILITY"}), BuiltInScores("70 5 50 A"));
    EXPECT_EQ(Scores(least, {"QXZZY", "HOUSE", "ZZYZX", "ABILITY"}), BuiltInScores("70 - - A"));
    EXPECT_EQ(Scores(never, {"QXZZY", "HOUSE", "ZZYZX", "ABILITY"}), "- 5 50 -");
    EXPECT_EQ(never.LeftOut, 2);
    EXPECT_EQ(least.Words->Words().TotalCount() + least.LeftOut, all.Words->Words().TotalCount());
    for (int length = 3; length <= 15; ++length)
        for (int i = 0; i < least.Words->Words().Count(length); ++i)
            ASSERT_GE(least.Words->Words().Score(length, i), 51) << least.Words->Words().Word(length, i);
}

TEST_F(LoadWordsTest, LoadsNothingWhenAListThatIsOnCannotBeRead) {
    const std::string missing = plenk::test::ProcessTempDir() + "no-such-list.txt";
    const LoadedWords noUser = LoadWords(WordChoice{{{missing, true}, {"*", true}}, 0, {}}, PLENK_WORD_LIST);
    EXPECT_FALSE(noUser.Words);
    EXPECT_EQ(noUser.Problem, "Cannot read the word list " + missing + ": No such file or directory.");
    const LoadedWords noBuiltIn = LoadWords(BuiltInOnly(), missing);
    EXPECT_FALSE(noBuiltIn.Words);
    EXPECT_EQ(noBuiltIn.Problem, "Cannot read the word list " + missing + ": No such file or directory.");
    EXPECT_TRUE(LoadWords(WordChoice{{{missing, false}, {"*", true}}, 0, {}}, PLENK_WORD_LIST).Words)
        << "a list switched off is not read";
    const LoadedWords none = LoadWords(WordChoice{{{"*", false}}, 0, {}}, PLENK_WORD_LIST);
    EXPECT_FALSE(none.Words);
    EXPECT_EQ(none.Problem, "No word list is on.");
}

// Whatever the name stands for, the loading comes back at once with the reason: a FIFO
// is not waited on, a device not read, and a list larger than any (a sparse file, which
// takes no room on the disk) is refused unread.
// A stopped load has nothing to say, not even of a list it could not read.
TEST_F(LoadWordsTest, AStoppedLoadGivesNoWordsAndNoProblem) {
    const std::atomic<bool> stop{true};
    const std::string mine = List("stopped", "zebra\n");
    const std::string missing = plenk::test::ProcessTempDir() + "no-such-list.txt";
    for (const WordChoice& choice : {BuiltInOnly(), WordChoice{{{mine, true}, {"*", true}}, 0, {}},
                                     WordChoice{{{"*", true}, {mine, true}}, 0, {}},
                                     WordChoice{{{missing, true}, {"*", true}}, 0, {}}}) {
        const LoadedWords loaded = LoadWords(choice, PLENK_WORD_LIST, &stop);
        EXPECT_TRUE(loaded.Stopped) << ListChoicesText(choice.Lists);
        EXPECT_FALSE(loaded.Words) << ListChoicesText(choice.Lists);
        EXPECT_EQ(loaded.Problem, "") << ListChoicesText(choice.Lists);
        EXPECT_TRUE(loaded.Lists.empty()) << ListChoicesText(choice.Lists);
    }
    EXPECT_FALSE(LoadWords(BuiltInOnly(), PLENK_WORD_LIST).Stopped);
}

TEST_F(LoadWordsTest, LoadsNothingFromANameThatIsNoListAndSaysWhy) {
    const std::filesystem::path folder = plenk::test::ProcessTempDir() + "unread-lists";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "a-folder");
    ASSERT_TRUE(test::MakeFifo(folder / "fifo.txt"));
    std::filesystem::create_symlink("/dev/zero", folder / "zero.txt");
    std::ofstream(folder / "huge.txt").close();
    std::filesystem::resize_file(folder / "huge.txt", 2 * MaxWordListBytes);
    std::ofstream(folder / "words.txt") << "HOUSE\n";
    const struct { std::string name; std::string why; } cases[] = {
        {"missing.txt", "No such file or directory"},
        {"a-folder", "it is a folder"},
        {"fifo.txt", "it is a FIFO"},
        {"zero.txt", "it is a device"},
        {"huge.txt", "it is 67108864 bytes, larger than such a file can be (at most 33554432)"},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / c.name).string();
        const std::string problem = "Cannot read the word list " + path + ": " + c.why + ".";
        const auto load = [&] {
            const LoadedWords noUser = LoadWords(WordChoice{{{path, true}, {"*", true}}, 0, {}}, PLENK_WORD_LIST);
            EXPECT_FALSE(noUser.Words) << c.name;
            EXPECT_EQ(noUser.Problem, problem);
            const LoadedWords noBuiltIn = LoadWords(BuiltInOnly(), path);
            EXPECT_FALSE(noBuiltIn.Words) << c.name;
            EXPECT_EQ(noBuiltIn.Problem, problem);
        };
        EXPECT_TRUE(test::ReturnsWithoutWaiting((folder / "fifo.txt").string(), load)) << c.name;
    }
    const std::string text = (folder / "words.txt").string();
    EXPECT_EQ(LoadWords(BuiltInOnly(), text).Problem,
              "Cannot read the word list " + text + ": it is not a compiled word list.");
    std::filesystem::remove_all(folder);
}

TEST(WordChoice, WritesAndReadsItsListsAndNeverWords) {
    const std::vector<ListChoice> lists = {{"/home/a/mine.txt", true}, {"*", false}, {"broda.txt", true}};
    EXPECT_EQ(ListChoicesText(lists), "+/home/a/mine.txt|-*|+broda.txt");
    EXPECT_EQ(ParseListChoices(ListChoicesText(lists)), lists);
    EXPECT_EQ(ParseListChoices("spread.txt||-*|"), (std::vector<ListChoice>{{"spread.txt", true}, {"*", false}}))
        << "an item without its sign is on; empty items are nothing";
    EXPECT_EQ(ParseNeverWords("tazza, Lurdan;o'clock  prensa tazza 3d"),
              (std::vector<std::string>{"TAZZA", "LURDAN", "OCLOCK", "PRENSA"}));
    EXPECT_EQ(NeverWordsText({"TAZZA", "LURDAN"}), "TAZZA LURDAN");
}

// ---- The index ----

TEST(WordIndex, EachLetterSetHoldsExactlyTheWordsWithThatLetterThere) {
    const WordIndex index(ListOf({{"CAT", 90}, {"COT", 80}, {"ACT", 70}, {"TAC", 60}, {"OX", 50}}));
    for (int position = 0; position < 3; ++position)
        for (int letter = 0; letter < LetterCount; ++letter)
            for (int word = 0; word < 4; ++word)
                EXPECT_EQ(bits::Has(index.WithLetter(3, position, letter), word),
                          index.Words().Word(3, word)[position] == 'A' + letter)
                    << index.Words().Word(3, word) << " " << position << " " << char('A' + letter);
    EXPECT_EQ(bits::Count(index.All(3), 0, index.Blocks(3)), 4);
    EXPECT_EQ(bits::Count(index.All(2), 0, index.Blocks(2)), 1);
    EXPECT_EQ(index.Blocks(4), 0);
}

TEST(WordIndex, SetsReachPastOneBlock) {
    WordList list;
    for (int i = 0; i < 200; ++i) {
        const std::string word = {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'Z'};
        list.Append(word, 50);
    }
    const WordIndex index(std::move(list));
    ASSERT_EQ(index.Blocks(3), 4);
    EXPECT_EQ(bits::Count(index.WithLetter(3, 2, 'Z' - 'A'), 0, 4), 200);
    EXPECT_EQ(bits::Count(index.WithLetter(3, 1, 'G' - 'A'), 0, 4), 26);  // words 156..181
    EXPECT_TRUE(bits::Has(index.WithLetter(3, 0, 'R' - 'A'), 199));       // 199 = 7 * 26 + 17
    EXPECT_EQ(bits::Next(index.WithLetter(3, 1, 'G' - 'A'), 0, 4), 156);
}

}  // namespace
}  // namespace plenk
