// plenkfill as a script runs it: the built program, beside the built word list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/wait.h>

#include "OddFiles.h"
#include "common/ProcessTempDir.h"
#include "fill/FillText.h"
#include "fill/WordListFile.h"
#include "formats/CrosswordFiles.h"
#include "model/PuzzleFile.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::NotInList;
using test::Repeated;
using test::RowsOf;

struct Outcome {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlenkFillTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // `within`: a limit in seconds, after which the run is ended (exit 137) however it waits.
    Outcome Plenkfill(const std::string& arguments, int within = 0) const {
        const std::string limit = within > 0 ? "timeout -s KILL " + std::to_string(within) + " " : "";
        const std::string command = limit + PLENK_FILL + " " + arguments + " >" + Path("out.txt") + " 2>" +
                                    Path("err.txt");
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(Path("out.txt")), ReadText(Path("err.txt"))};
    }

    std::string WritePuzzle(const std::string& name, const PuzzleRecord& p) const {
        EXPECT_TRUE(CreatePuzzleFile(Path(name), p));
        return Path(name);
    }

    PuzzleRecord ReadPuzzle(const std::string& name) const {
        PuzzleRecord p;
        EXPECT_TRUE(ReadPuzzleFile(Path(name), p)) << name;
        return p;
    }

    // The meadow sample with its letters taken out.
    static PuzzleRecord EmptyMeadow() {
        PuzzleRecord p;
        EXPECT_TRUE(ReadPuzzleFile(std::string(PLENK_SAMPLES_DIR) + "/meadow.plz", p));
        for (int x = 1; x <= p.Size; ++x)
            for (int y = 1; y <= p.Size; ++y)
                if (!p.IsBlack(x, y)) p.Sol(x, y) = 0;
        return p;
    }

    void SetUp() override {
        dir_ = plenk::test::ProcessTempDir() + "plenkfill-test";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    std::string dir_;
};

TEST_F(PlenkFillTest, FillsAPuzzleFileAndSaysSoInOneLine) {
    const PuzzleRecord empty = EmptyMeadow();
    const std::string in = WritePuzzle("in.plz", empty);
    const Outcome run = Plenkfill(in + " " + Path("out.plz"));
    EXPECT_EQ(run.Exit, 0) << run.Out << run.Err;
    EXPECT_TRUE(std::regex_match(run.Out, std::regex(R"(filled in \d+\.\d\d s, score \d+, 78 words\n)"))) << run.Out;
    EXPECT_EQ(run.Err, "");
    const PuzzleRecord out = ReadPuzzle("out.plz");
    WordList list;
    ASSERT_TRUE(ReadWordListFile(PLENK_WORD_LIST, list));
    const WordIndex words(std::move(list));
    EXPECT_TRUE(IsGridComplete(out));
    EXPECT_EQ(NotInList(out, words), std::vector<std::string>{});
    EXPECT_EQ(Repeated(out), std::vector<std::string>{});
    EXPECT_EQ(Serialize(ReadPuzzle("in.plz")), Serialize(empty)) << "the input stays as it was";
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(dir_), {}).size(), 4u)
        << "in.plz, out.plz and the two texts, no temporary file";
}

TEST_F(PlenkFillTest, ReplacesAnExistingOutputWhole) {
    const std::string in = WritePuzzle("in.plz", EmptyMeadow());
    std::ofstream(Path("out.plz")) << "an old file, longer than nothing";
    ASSERT_EQ(Plenkfill(in + " " + Path("out.plz")).Exit, 0);
    EXPECT_EQ(std::filesystem::file_size(Path("out.plz")), static_cast<std::uintmax_t>(RecordSize));
    EXPECT_TRUE(IsGridComplete(ReadPuzzle("out.plz")));
}

TEST_F(PlenkFillTest, SaysWhyAndExitsOneWhenThereIsNoFill) {
    const std::string in = WritePuzzle("in.plz", GridFromText({"XQ...", "#####", "#####", "#####", "#####"}));
    const Outcome run = Plenkfill(in + " " + Path("out.plz"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "No word of the list fits 1 across (XQ...).\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.plz")));
}

TEST_F(PlenkFillTest, TakesTheUsersWordsAndReportsTheLinesItSkipped) {
    const std::string in = WritePuzzle("in.plz", GridFromText({"XQ...", "#####", "#####", "#####", "#####"}));
    std::ofstream(Path("mine.txt")) << "xqzzy;70\nnot a word\nzebra\n";
    const Outcome run = Plenkfill("--words " + Path("mine.txt") + " --seed 3 --seconds 2 " + in + " " + Path("out.plz"));
    EXPECT_EQ(run.Exit, 0) << run.Out << run.Err;
    EXPECT_TRUE(std::regex_match(run.Out, std::regex(R"(filled in \d+\.\d\d s, score 70, 1 words\n)"))) << run.Out;
    EXPECT_NE(run.Err.find("1 lines are not words and were skipped, the first at line 2"), std::string::npos)
        << run.Err;
    EXPECT_EQ(RowsOf(ReadPuzzle("out.plz"))[0], "XQZZY");
}

TEST_F(PlenkFillTest, TakesListsInTheirOrderAloneWithOnlyAndAboveTheLeastScore) {
    // 1 across takes a five-letter word, 7 across a three-letter one.
    const std::string in = WritePuzzle("in.plz", GridFromText({".....", "#####", "...##", "#####", "#####"}));
    std::ofstream(Path("first.txt")) << "zebra;40\nqxzzy;90\n";
    std::ofstream(Path("second.txt")) << "zebra;95\nemu;10\ngnu;60\n";
    const struct {
        const char* what;
        std::string options;
        int exit;
        const char* rows;  // 1 across and 7 across, or the score line's score
    } cases[] = {
        {"the first list's scores stand", "--only --words first.txt --words second.txt", 0, "QXZZY GNU"},
        {"the second over the first", "--only --words second.txt --words first.txt", 0, "ZEBRA GNU"},
        {"a least score leaves words out", "--only --min-score 61 --words second.txt --words first.txt", 0, "ZEBRA -"},
        {"without the built-in list, no three-letter word", "--only --words first.txt", 1, ""},
        {"with it, its three-letter words", "--words first.txt", 0, ""},
    };
    for (const auto& c : cases) {
        std::string options = c.options;
        for (const char* name : {"first.txt", "second.txt"})
            options = std::regex_replace(options, std::regex(name), Path(name));
        const Outcome run = Plenkfill(options + " --seconds 2 " + in + " " + Path("out.plz"));
        const std::string expected = c.rows;
        if (expected.ends_with("-")) {
            EXPECT_EQ(run.Exit, 1) << c.what << ": no three-letter word scores 61 or more";
            continue;
        }
        ASSERT_EQ(run.Exit, c.exit) << c.what << ": " << run.Out << run.Err;
        if (c.exit != 0) continue;
        const std::vector<std::string> rows = RowsOf(ReadPuzzle("out.plz"));
        const std::string filled = rows[0] + " " + rows[2].substr(0, 3);
        EXPECT_EQ(filled.substr(0, expected.size()), expected) << c.what;
        EXPECT_EQ(filled.find('.'), std::string::npos) << c.what;
    }
    const Outcome lone = Plenkfill("--only " + in + " " + Path("out.plz"));
    EXPECT_EQ(lone.Exit, 2);
    EXPECT_NE(lone.Err.find("--only needs a list named with --words"), std::string::npos) << lone.Err;
    const Outcome high = Plenkfill("--min-score 101 " + in + " " + Path("out.plz"));
    EXPECT_EQ(high.Exit, 2);
    EXPECT_NE(high.Err.find("--min-score: '101' is not a score from 0 to 100"), std::string::npos) << high.Err;
}

TEST_F(PlenkFillTest, ReadsAndWritesEachFormatByItsExtension) {
    const std::string in = WritePuzzle("in.plz", EmptyMeadow());
    const Outcome toIpuz = Plenkfill(in + " " + Path("filled.ipuz"));
    ASSERT_EQ(toIpuz.Exit, 0) << toIpuz.Out << toIpuz.Err;
    const PuzzleImport ipuz = ImportPuzzle(Path("filled.ipuz"));
    ASSERT_TRUE(ipuz.Ok()) << ipuz.Problem;
    WordList list;
    ASSERT_TRUE(ReadWordListFile(PLENK_WORD_LIST, list));
    const WordIndex words(std::move(list));
    EXPECT_EQ(NotInList(ipuz.Record, words), std::vector<std::string>{});
    EXPECT_EQ(ipuz.Title(), "in");  // a .plz's title is its name

    // The finished grid read as .ipuz keeps its words and its title on the way to .puz.
    const Outcome toPuz = Plenkfill(Path("filled.ipuz") + " " + Path("again.PUZ"));
    ASSERT_EQ(toPuz.Exit, 0) << toPuz.Out << toPuz.Err;
    EXPECT_TRUE(std::regex_match(toPuz.Out, std::regex(R"(filled in \d+\.\d\d s, score \d+, 78 words\n)"))) << toPuz.Out;
    const PuzzleImport puz = ImportPuzzle(Path("again.PUZ"));
    ASSERT_TRUE(puz.Ok()) << puz.Problem;
    EXPECT_EQ(RowsOf(puz.Record), RowsOf(ipuz.Record));
    EXPECT_EQ(puz.Title(), "in");
    ASSERT_EQ(Plenkfill(Path("again.PUZ") + " " + Path("back.plz")).Exit, 0);
    EXPECT_EQ(RowsOf(ReadPuzzle("back.plz")), RowsOf(ipuz.Record));
}

// Whatever a puzzle or a word list names, the run ends at once with exit 2 and the
// reason: a folder, a FIFO, /dev/zero and a sparse file larger than any of its kind. Each
// run is ended after 10 seconds should it wait.
TEST_F(PlenkFillTest, TakesOnlyFilesOfTheirKindAndSaysWhatElseItWasGiven) {
    const std::string in = WritePuzzle("in.plz", EmptyMeadow());
    std::filesystem::create_directories(Path("puzzles"));
    std::filesystem::create_directories(Path("lists"));
    for (const test::OddFile& odd : test::MakeOddFiles(Path("puzzles"), ".plz", std::uint64_t{4} << 30, 1 << 20)) {
        const Outcome run = Plenkfill(odd.path + " " + Path("out.plz"), 10);
        EXPECT_EQ(run.Exit, 2) << odd.path;
        EXPECT_EQ(run.Err, "plenkfill: " + odd.path + ": cannot be read: " + odd.reason + "\n");
    }
    for (const test::OddFile& odd : test::MakeOddFiles(Path("lists"), ".txt", 2 * MaxWordListBytes, MaxWordListBytes)) {
        const Outcome run = Plenkfill("--words " + odd.path + " " + in + " " + Path("out.plz"), 10);
        EXPECT_EQ(run.Exit, 2) << odd.path;
        EXPECT_EQ(run.Err, "plenkfill: Cannot read the word list " + odd.path + ": " + odd.reason + ".\n");
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out.plz")));
}

// The time limit counts from the start: a millisecond is up before the word list (1.2 MB
// to read and index) is loaded, and the run ends there as a search out of time does.
TEST_F(PlenkFillTest, TheTimeLimitCountsTheLoadingOfTheWordList) {
    const std::string in = WritePuzzle("in.plz", EmptyMeadow());
    const Outcome run = Plenkfill("--seconds 0.001 " + in + " " + Path("out.plz"), 10);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "No fill found within the time limit: the word list was still loading.\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.plz")));
}

TEST_F(PlenkFillTest, ExitsTwoOnABadOptionOrFileAndSaysWhich) {
    const std::string in = WritePuzzle("in.plz", EmptyMeadow());
    std::ofstream(Path("junk.plz")) << "";
    std::ofstream(Path("wide.ipuz")) << R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 24, "height": 1},
                                          "puzzle": [[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]})";
    const std::string out = " " + Path("out.plz");
    const struct {
        std::string arguments;
        std::string problem;  // the first line of standard error
    } cases[] = {
        {"--bogus " + in + out, "plenkfill: unknown option '--bogus'"},
        {"--seconds 0 " + in + out, "plenkfill: --seconds: '0' is not above 0 and at most 1000000"},
        {"--seconds soon " + in + out, "plenkfill: --seconds: 'soon' is not a number"},
        {"--seconds inf " + in + out, "plenkfill: --seconds: 'inf' is not above 0 and at most 1000000"},
        {"--seconds -5 " + in + out, "plenkfill: --seconds: '-5' is not above 0 and at most 1000000"},
        {"--seconds 1e9 " + in + out, "plenkfill: --seconds: '1e9' is not above 0 and at most 1000000"},
        {"--seed -1 " + in + out, "plenkfill: --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"--seconds", "plenkfill: --seconds needs a value N"},
        {in, "plenkfill: OUT is missing"},
        {in + out + " " + Path("third.plz"), "plenkfill: '" + Path("third.plz") + "' is one argument too many"},
        {Path("missing.plz") + out, "plenkfill: " + Path("missing.plz") + ": cannot be read: No such file or directory"},
        {Path("junk.plz") + out, "plenkfill: " + Path("junk.plz") + ": not a puzzle file: its size 0 is not 1 to 23"},
        {Path("wide.ipuz") + out, "plenkfill: " + Path("wide.ipuz") + ": the grid is 24 x 1 squares; at most 23 squares a side fit"},
        {"--words " + Path("missing.txt") + " " + in + out,
         "plenkfill: Cannot read the word list " + Path("missing.txt") + ": No such file or directory."},
        {in + " " + Path("no-such-folder/out.plz"),
         "plenkfill: cannot write " + Path("no-such-folder/out.plz") + ": No such file or directory"},
    };
    for (const auto& k : cases) {
        const Outcome run = Plenkfill(k.arguments);
        EXPECT_EQ(run.Exit, 2) << k.arguments << "\n" << run.Out << run.Err;
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), k.problem) << k.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out.plz")));
}

}  // namespace
}  // namespace plenk
