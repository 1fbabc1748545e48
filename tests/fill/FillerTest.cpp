#include "fill/Filler.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "fill/FillText.h"
#include "fill/FindWords.h"
#include "fill/WordListFile.h"
#include "model/PuzzleFile.h"

namespace plenk {
namespace {

using test::AllFills;
using test::EntryWords;
using test::GridFromText;
using test::Nested;
using test::IndexOf;
using test::NotInList;
using test::Repeated;
using test::RowsOf;

using Rows = std::vector<std::string>;

FillOptions Quick() {
    FillOptions options;
    options.TimeLimit = std::chrono::seconds(10);
    return options;
}

PuzzleRecord Filled(const PuzzleRecord& grid, const FillResult& result) {
    PuzzleRecord filled = grid;
    PlaceFill(result, filled);
    return filled;
}

int ScoreOf(const PuzzleRecord& p, const WordIndex& index) {
    int total = 0;
    for (const std::string& word : EntryWords(p)) {
        const int i = index.Find(word);
        total += i < 0 ? 0 : index.Words().Score(static_cast<int>(word.size()), i);
    }
    return total;
}

// ---- Small grids whose only fill is known ----

struct KnownFill {
    const char* name;
    Rows grid;
    std::initializer_list<std::pair<const char*, int>> words;
    Rows fill;
};

TEST(Fill, FindsTheOnlyFillOfSmallGrids) {
    const KnownFill cases[] = {
        {"a given letter tells the square from its mirror image",
         {".A.", "...", "..."},
         {{"CAT", 50}, {"ORE", 50}, {"WED", 50}, {"COW", 50}, {"ARE", 50}, {"TED", 50}, {"DOG", 90}, {"EMU", 90},
          {"OAT", 90}, {"ACE", 90}, {"TOE", 90}, {"ODE", 90}, {"CAR", 90}},
         {"CAT", "ORE", "WED"}},
        {"black corners, two lengths",
         {"#B..", "....", "....", "...#"},
         {{"BET", 40}, {"SOLO", 40}, {"EASY", 40}, {"ATE", 40}, {"SEA", 40}, {"BOAT", 40}, {"ELSE", 40}, {"TOY", 40},
          {"BAT", 80}, {"SOLE", 80}, {"EAST", 80}, {"TOE", 80}, {"YEA", 80}},
         {"#BET", "SOLO", "EASY", "ATE#"}},
        {"entries of two letters from a user's words",
         {".N", ".."},
         {{"OX", 50}, {"NO", 50}, {"ON", 50}, {"XO", 50}},
         {"ON", "XO"}},
    };
    for (const KnownFill& c : cases) {
        const PuzzleRecord grid = GridFromText(c.grid);
        const WordIndex words = IndexOf(c.words);
        const auto fills = AllFills(grid, words.Words());
        ASSERT_EQ(fills.size(), 1u) << c.name << ": the case must have one fill";
        ASSERT_EQ(fills[0], c.fill) << c.name;
        const FillResult result = Fill(grid, words, Quick());
        ASSERT_EQ(result.Status, FillStatus::Filled) << c.name << ": " << result.Reason;
        EXPECT_EQ(RowsOf(Filled(grid, result)), c.fill) << c.name;
        EXPECT_EQ(result.Entries, static_cast<int>(EntryWords(grid).size())) << c.name;
        EXPECT_EQ(result.Score, ScoreOf(Filled(grid, result), words)) << c.name;
    }
}

TEST(Fill, PlacesOnlyTheSquaresThatHadNoLetter) {
    const PuzzleRecord grid = GridFromText({".A.", "..?", "..."});  // '?': undecided, to be filled
    const WordIndex words = IndexOf({{"CAT", 50}, {"ORE", 50}, {"WED", 50}, {"COW", 50}, {"ARE", 50}, {"TED", 50}});
    const FillResult result = Fill(grid, words, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    EXPECT_EQ(result.Letters.size(), 8u);
    for (const PlacedLetter& l : result.Letters) EXPECT_FALSE(l.Col == 2 && l.Row == 1) << "the given A is not placed";
    EXPECT_EQ(RowsOf(Filled(grid, result)), (Rows{"CAT", "ORE", "WED"}));
}

// A rebus square's letters stand given in both its entries: STARE across, TARTS down.
TEST(Fill, ARebusSquaresLettersStandInPlaceInBothItsEntries) {
    const PuzzleRecord grid = GridFromText({".T.", "#.#", "#.#"});
    const WordIndex words = IndexOf({{"STARE", 50}, {"TARTS", 50}, {"STONE", 90}, {"TOTS", 90}});
    FillOptions options = Quick();
    options.Rebuses = {{{2, 1}, "TAR"}};
    const FillResult result = Fill(grid, words, options);
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    EXPECT_EQ(RowsOf(Filled(grid, result)), (Rows{"STE", "#T#", "#S#"}));
    for (const PlacedLetter& l : result.Letters) EXPECT_FALSE(l.Col == 2 && l.Row == 1) << "the rebus square is given";
    EXPECT_EQ(Fill(grid, words, Quick()).Status, FillStatus::NoFill) << "without the rebus nothing fits";

    const auto found = FindWords(grid, options.Rebuses, words, 2, 1, Dir::Down, CrossingCheck::None);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word, "TARTS");
}

// ---- No entry twice ----

TEST(Fill, NeverUsesAWordTwiceEvenWhenItScoresBest) {
    const PuzzleRecord grid = GridFromText({"...", "###", "..."});
    const WordIndex words = IndexOf({{"CAT", 90}, {"DOG", 10}});
    const FillResult result = Fill(grid, words, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    EXPECT_EQ(RowsOf(Filled(grid, result)), (Rows{"CAT", "###", "DOG"}));
    EXPECT_EQ(result.Score, 100);
}

TEST(Fill, LeavesOutAFillThatWouldRepeatAWord) {
    // The only square these words make reads the same across and down.
    const PuzzleRecord grid = GridFromText({"...", "...", "..."});
    const WordIndex words = IndexOf({{"BAT", 50}, {"ARE", 50}, {"TEN", 50}});
    const FillResult result = Fill(grid, words, Quick());
    EXPECT_EQ(result.Status, FillStatus::NoFill);
    EXPECT_EQ(result.Reason, "This grid has no fill from the word list.");
}

TEST(Fill, AGivenEntryKeepsItsWordToItself) {
    const PuzzleRecord grid = GridFromText({"CAT", "###", "..."});
    const WordIndex words = IndexOf({{"CAT", 90}, {"DOG", 10}});
    const FillResult result = Fill(grid, words, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    EXPECT_EQ(RowsOf(Filled(grid, result)), (Rows{"CAT", "###", "DOG"}));
}

// ---- No entry inside another ----

TEST(Fill, PlacesNoWordInsideAnotherEntryNorAroundOne) {
    // 1 across has four squares, 5 across three: STOP and TOP score best and nest.
    const Rows grid = {"....", "####", "...#", "####"};
    const WordIndex words = IndexOf({{"STOP", 90}, {"TOP", 90}, {"SPOT", 50}, {"TOE", 40}});
    const FillResult result = Fill(GridFromText(grid), words, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    const PuzzleRecord filled = Filled(GridFromText(grid), result);
    EXPECT_TRUE(Nested(filled).empty()) << RowsOf(filled)[0] << " " << RowsOf(filled)[2];
    EXPECT_GE(result.Score, 130) << "STOP and TOE, or SPOT and TOP";
    const struct {
        const char* what;
        Rows grid;
        Rows filled;
    } given[] = {
        {"a given word holds the best", {"STOP", "####", "...#", "####"}, {"STOP", "####", "TOE#", "####"}},
        {"a given word stands inside the best", {"....", "####", "TOP#", "####"}, {"SPOT", "####", "TOP#", "####"}},
    };
    for (const auto& c : given) {
        const FillResult r = Fill(GridFromText(c.grid), words, Quick());
        ASSERT_EQ(r.Status, FillStatus::Filled) << c.what << ": " << r.Reason;
        EXPECT_EQ(RowsOf(Filled(GridFromText(c.grid), r)), c.filled) << c.what;
    }
    // TOP stands in the constructor's own letters STOP.: that is no choice of the fill's.
    const PuzzleRecord written = GridFromText({"STOP.", "#####", "TOP##", "#####", "#####"});
    const FillResult around = Fill(written, IndexOf({{"STOPS", 50}, {"TOP", 90}}), Quick());
    ASSERT_EQ(around.Status, FillStatus::Filled) << around.Reason;
    EXPECT_EQ(RowsOf(Filled(written, around))[0], "STOPS");
    const FillResult none = Fill(GridFromText({"STOP", "####", "...#", "####"}),
                                 IndexOf({{"STOP", 90}, {"TOP", 90}}), Quick());
    EXPECT_EQ(none.Status, FillStatus::NoFill) << "TOP is the only word, and it stands in STOP";
}

// ---- Grids without a fill ----

TEST(Fill, ReportsAGridWithoutAFillAndLeavesItAsItWas) {
    const struct {
        const char* name;
        Rows grid;
        const char* reason;
    } cases[] = {
        {"no word fits an entry", {"Q..", "...", "..."}, "No word of the list fits 1 across (Q..)."},
        {"no word of the length", {"....", "....", "....", "...."}, "No word of the list fits 1 across (....)."},
        {"a square no word can hold", {"7..", "...", "..."}, "No word of the list fits 1 across (?..)."},
        {"words that do not interlock", {"...", "...", "..."},
         "No word of the list that fits 1 across, 1 down, 2 down and 3 down leaves its crossings a word."},
        {"entries that each fit alone but not across each other", {"C..", "#W#", "#.#"},
         "No word of the list that fits 1 across and 2 down leaves its crossings a word."},
    };
    const WordIndex words = IndexOf({{"CAT", 50}, {"DOG", 50}, {"EMU", 50}, {"ANT", 50}, {"OWL", 50}, {"YAK", 50}});
    for (const auto& c : cases) {
        PuzzleRecord grid = GridFromText(c.grid);
        const PuzzleRecord before = grid;
        const FillResult result = Fill(grid, words, Quick());
        EXPECT_EQ(result.Status, FillStatus::NoFill) << c.name;
        EXPECT_EQ(result.Reason, c.reason) << c.name;
        EXPECT_TRUE(result.Letters.empty()) << c.name;
        PlaceFill(result, grid);
        EXPECT_EQ(Serialize(grid), Serialize(before)) << c.name;
    }
}

// ---- A real pattern with the built-in list ----

class BuiltInListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WordList list;
        ASSERT_TRUE(ReadWordListFile(PLENK_WORD_LIST, list));
        words_ = new WordIndex(std::move(list));
    }
    static void TearDownTestSuite() { delete words_; }

    // A sample puzzle with every letter taken out.
    static PuzzleRecord Pattern(const char* name) {
        PuzzleRecord p;
        EXPECT_TRUE(ReadPuzzleFile(std::string(PLENK_SAMPLES_DIR) + "/" + name, p));
        for (int x = 1; x <= p.Size; ++x)
            for (int y = 1; y <= p.Size; ++y)
                if (!p.IsBlack(x, y)) p.Sol(x, y) = 0;
        return p;
    }

    static const WordIndex* words_;
};
const WordIndex* BuiltInListTest::words_ = nullptr;

TEST_F(BuiltInListTest, FillsASamplePatternWithListWordsOnlyAndNoneTwice) {
    const PuzzleRecord grid = Pattern("meadow.plz");
    const FillResult result = Fill(grid, *words_, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    const PuzzleRecord filled = Filled(grid, result);
    EXPECT_TRUE(IsGridComplete(filled));
    EXPECT_EQ(NotInList(filled, *words_), std::vector<std::string>{});
    EXPECT_EQ(Repeated(filled), std::vector<std::string>{});
    EXPECT_EQ(Nested(filled), std::vector<std::string>{});
    EXPECT_EQ(result.Score, ScoreOf(filled, *words_));
    EXPECT_EQ(result.Entries, 78);
}

TEST_F(BuiltInListTest, KeepsTheLettersAlreadyThere) {
    PuzzleRecord grid = Pattern("meadow.plz");
    // SALON at 1 across and SHAM down from the first square of row 2, as a constructor seeds them.
    const char* across = "SALON";
    for (int i = 0; i < 5; ++i) grid.Sol(2 + i, 1) = static_cast<std::uint8_t>(across[i]);
    const char* down = "SHAM";
    for (int i = 0; i < 4; ++i) grid.Sol(1, 2 + i) = static_cast<std::uint8_t>(down[i]);
    const FillResult result = Fill(grid, *words_, Quick());
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    const PuzzleRecord filled = Filled(grid, result);
    for (int x = 1; x <= grid.Size; ++x)
        for (int y = 1; y <= grid.Size; ++y)
            if (grid.Sol(x, y) != 0) {
                EXPECT_EQ(filled.Sol(x, y), grid.Sol(x, y)) << x << "," << y;
            }
    EXPECT_EQ(EntryWord(filled, 2, 1, Dir::Across), "SALON");
    EXPECT_EQ(NotInList(filled, *words_), std::vector<std::string>{});
    EXPECT_EQ(Repeated(filled), std::vector<std::string>{});
}

TEST_F(BuiltInListTest, TheSameSeedGivesTheSameFill) {
    const PuzzleRecord grid = Pattern("tangible.plz");
    FillOptions options = Quick();
    options.Seed = 7;
    const FillResult first = Fill(grid, *words_, options);
    const FillResult second = Fill(grid, *words_, options);
    ASSERT_EQ(first.Status, FillStatus::Filled) << first.Reason;
    EXPECT_EQ(RowsOf(Filled(grid, first)), RowsOf(Filled(grid, second)));
    EXPECT_EQ(first.Score, second.Score);
}

TEST_F(BuiltInListTest, BettersItsFirstFill) {
    const PuzzleRecord grid = Pattern("the_kiln.plz");
    int firstScore = -1;
    FillOptions options = Quick();
    options.Progress = [&](const FillProgress& p) {
        if (p.Found && firstScore < 0) firstScore = p.BestScore;
    };
    const FillResult result = Fill(grid, *words_, options);
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    ASSERT_GE(firstScore, 0) << "the first fill is reported as soon as it is found";
    EXPECT_GT(result.Score, firstScore);
}

// ---- Cancel and the time limit ----

TEST_F(BuiltInListTest, CancelKeepsTheBestCompleteFillFound) {
    const PuzzleRecord grid = Pattern("the_kiln.plz");
    std::atomic<bool> cancel{false};
    FillOptions options = Quick();
    options.Cancel = &cancel;
    options.Progress = [&](const FillProgress& p) {
        if (p.Found) cancel = true;  // as the Cancel button would, once there is a fill
    };
    FillResult result;
    std::thread worker([&] { result = Fill(grid, *words_, options); });
    worker.join();
    EXPECT_TRUE(result.Cancelled);
    ASSERT_EQ(result.Status, FillStatus::Filled) << result.Reason;
    const PuzzleRecord filled = Filled(grid, result);
    EXPECT_TRUE(IsGridComplete(filled));
    EXPECT_EQ(NotInList(filled, *words_), std::vector<std::string>{});
    EXPECT_EQ(Repeated(filled), std::vector<std::string>{});
    EXPECT_EQ(result.Score, ScoreOf(filled, *words_));
}

TEST_F(BuiltInListTest, CancelBeforeAnyFillLeavesTheGridWhole) {
    PuzzleRecord grid = Pattern("the_kiln.plz");
    const PuzzleRecord before = grid;
    std::atomic<bool> cancel{true};
    FillOptions options = Quick();
    options.Cancel = &cancel;
    const FillResult result = Fill(grid, *words_, options);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Status, FillStatus::NotFound);
    EXPECT_EQ(result.Reason, "Cancelled before a fill was found.");
    PlaceFill(result, grid);
    EXPECT_EQ(Serialize(grid), Serialize(before));
}

TEST_F(BuiltInListTest, TheTimeLimitStopsASearchThatFoundNothing) {
    // Three eleven-letter downs side by side at the right edge: a long search.
    const PuzzleRecord grid = GridFromText({
        ".....#....#.....#....", ".....#..........#....", ".....#..........#....", "...##......##....#...",
        ".......#.....#...#...", ".......#......#......", "........##.....#.....", "....##......#........",
        ".....##...#..........", "###....#...#.........", "...#...#.....#...#...", ".........#...#....###",
        "..........#...##.....", "........#......##....", ".....#.....##........", "......#......#.......",
        "...#...#.....#.......", "...#....##......##...", "....#..........#.....", "....#..........#.....",
        "....#.....#....#.....",
    });
    FillOptions options;
    options.TimeLimit = std::chrono::milliseconds(1);
    const FillResult result = Fill(grid, *words_, options);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.Status, FillStatus::NotFound);
    EXPECT_EQ(result.Reason, "No fill found within the time limit.");
    EXPECT_TRUE(result.Letters.empty());
}

}  // namespace
}  // namespace plenk
