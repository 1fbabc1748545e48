// The copy for solvers (Save As .puz) through the one .puz writer, against a file laid out
// by hand, and read back by the one reader.
#include <gtest/gtest.h>

#include <string>

#include "SpecialFixture.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/PuzFile.h"
#include "model/RecordConversion.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::TinyPuzzle;
using namespace std::string_literals;

void Put(PuzBytes& out, std::initializer_list<int> bytes) {
    for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
}

// With its terminating NUL.
void PutText(PuzBytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// The tiny puzzle as a .puz file, laid out field by field from the format's description.
// The checksums were worked out separately with the format's routine:
//   CIB (03 03 04 00 01 00 00 00) 0x5200, solution 0xDD88, board 0xE359,
//   strings 0x5192, whole file 0xE30A.
PuzBytes ReferenceFile() {
    PuzBytes b;
    Put(b, {0x0A, 0xE3});                                                   // 0x00 file checksum
    PutText(b, "ACROSS&DOWN");                                              // 0x02 magic
    Put(b, {0x00, 0x52});                                                   // 0x0E CIB checksum
    Put(b, {0x49 ^ 0x00, 0x43 ^ 0x88, 0x48 ^ 0x59, 0x45 ^ 0x92});           // 0x10 "ICHE" ^ low bytes
    Put(b, {0x41 ^ 0x52, 0x54 ^ 0xDD, 0x45 ^ 0xE3, 0x44 ^ 0x51});           // 0x14 "ATED" ^ high bytes
    PutText(b, "1.3");                                                      // 0x18 version
    Put(b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});               // 0x1C..0x2B unused
    Put(b, {3, 3, 4, 0, 1, 0, 0, 0});  // 0x2C width, height, 4 clues, normal puzzle, not scrambled
    for (char c : std::string("CATA.OBEE")) b.push_back(static_cast<std::uint8_t>(c));  // 0x34 solution
    for (char c : std::string("----.----")) b.push_back(static_cast<std::uint8_t>(c));  // blank board
    PutText(b, "TINY");
    PutText(b, "A. Setter");
    PutText(b, "");  // copyright
    PutText(b, "Pet that purrs");  // 1 Across
    PutText(b, "Taxi");            // 1 Down
    PutText(b, "");                // 2 Down: no clue
    PutText(b, "Buzzer");          // 3 Across
    PutText(b, "");                // notes
    return b;
}

PuzBytes SolversPuz(const PuzzleRecord& p, const std::string& title, const std::string& author) {
    const PuzzleExport exported = ExportForSolvers(p, PuzzleExtras{}, title, author, PuzzleFormat::Puz);
    EXPECT_EQ(exported.Outcome, ReadOutcome::Read) << exported.Problem;
    return PuzBytes(exported.Bytes.begin(), exported.Bytes.end());
}

std::vector<std::string> ClueTexts(const Crossword& c) {
    std::vector<std::string> texts;
    for (const CrosswordClue& clue : c.Clues) texts.push_back(clue.Text);
    return texts;
}

TEST(PuzExport, MatchesTheHandBuiltFileByteForByte) {
    PuzzleRecord p = TinyPuzzle();
    p.Guess(1, 1) = 'X';  // a solver's letter goes with no copy
    EXPECT_EQ(SolversPuz(p, "TINY", "A. Setter"), ReferenceFile());
}

TEST(PuzExport, ReadsBackWhatItWrote) {
    const CrosswordRead back = ReadPuzFile(SolversPuz(TinyPuzzle(), "TINY", "A. Setter"));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(back.Puzzle.Title, "TINY");
    EXPECT_EQ(back.Puzzle.Author, "A. Setter");
    EXPECT_EQ(back.Puzzle.At(1, 1).Answer, "C");
    EXPECT_EQ(back.Puzzle.At(2, 2).Kind, SquareKind::Block);
    EXPECT_EQ(back.Puzzle.At(1, 1).Guess, "");
    EXPECT_EQ(ClueTexts(back.Puzzle), (std::vector<std::string>{"Pet that purrs", "Taxi", "", "Buzzer"}));
    EXPECT_EQ(ReadPuzFile(ReferenceFile()).Puzzle, back.Puzzle);
}

// A damaged file's clue may hold a NUL or other control bytes: each goes as a blank in
// the solver's copy, so that every later clue stays in its place and the checksums hold.
TEST(PuzExport, ControlBytesGoAsBlanks) {
    PuzzleRecord p = TinyPuzzle();
    p.Clue(1).Assign("Pet\0that\tpurrs\r\n\x1F\x7F\x81\x92s"s);
    const CrosswordRead back = ReadPuzFile(SolversPuz(p, "TI\nNY", "A.\0Setter"s));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(ClueTexts(back.Puzzle), (std::vector<std::string>{"Pet that purrs     \u2019s", "Taxi", "", "Buzzer"}));
    EXPECT_EQ(back.Puzzle.Title, "TI NY");
    EXPECT_EQ(back.Puzzle.Author, "A. Setter");
}

// Whatever fills the strings, as a conversion from another format may: a NUL in any of
// them goes as a blank, and nothing else is changed, so that what is read back is what
// was converted.
TEST(PuzExport, ANulInAnyStringIsWrittenAsABlank) {
    CrosswordRead read = CrosswordFromRecord(TinyPuzzle(), PuzzleExtras{});
    ASSERT_TRUE(read.Ok());
    Crossword& c = read.Puzzle;
    c.Title = "TI\0NY"s;
    c.Copyright = "\0"s;
    c.Clues.at(1).Text = "Ta\0xi\t"s;
    c.Notes = "Two\0lines,\r\nthe second"s;
    const CrosswordRead back = ReadPuzFile(WritePuzFile(c));
    ASSERT_TRUE(back.Ok()) << "every string in its place, the checksums hold";
    EXPECT_EQ(back.Puzzle.Title, "TI NY");
    EXPECT_EQ(back.Puzzle.Copyright, " ");
    EXPECT_EQ(ClueTexts(back.Puzzle), (std::vector<std::string>{"Pet that purrs", "Ta xi\t", "", "Buzzer"}));
    EXPECT_EQ(back.Puzzle.Notes, "Two lines,\r\nthe second");
}

TEST(PuzExport, CluesFollowTheNumbersAcrossBeforeDown) {
    // 1 starts both ways, 2 and 3 only down, 4 only across: 1A 1D 2D 3D 4A 5A.
    PuzzleRecord p = GridFromText({"ABC", "DEF", "GHI"});
    for (const Entry& e : Entries(p)) {
        p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        p.Clue(e.Ordinal).Assign(std::to_string(e.Number) + (e.Direction == Dir::Across ? "A" : "D"));
    }
    const CrosswordRead back = ReadPuzFile(SolversPuz(p, "", ""));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(ClueTexts(back.Puzzle), (std::vector<std::string>{"1A", "1D", "2D", "3D", "4A", "5A"}));
}

TEST(PuzExport, RefusesFilesWhoseChecksumsOrLayoutFail) {
    const PuzBytes good = ReferenceFile();
    const struct { const char* what; std::size_t at; } corruptions[] = {
        {"file checksum", 0x00}, {"magic", 0x03},       {"CIB checksum", 0x0F},
        {"masked low", 0x11},    {"masked high", 0x17}, {"puzzle type in the CIB", 0x30},
        {"a solution letter", 0x34}, {"a board square", 0x34 + 9}, {"the title", 0x34 + 18},
        {"a clue letter", good.size() - 4},
    };
    for (const auto& c : corruptions) {
        PuzBytes bad = good;
        bad[c.at] ^= 0x01;
        EXPECT_EQ(ReadPuzFile(bad).Outcome, ReadOutcome::BadFile) << c.what;
    }
    EXPECT_EQ(ReadPuzFile(PuzBytes(good.begin(), good.end() - 2)).Outcome, ReadOutcome::BadFile) << "strings cut short";
    EXPECT_EQ(ReadPuzFile(PuzBytes(good.begin(), good.begin() + 0x30)).Outcome, ReadOutcome::BadFile)
        << "header cut short";
}

TEST(PuzExport, NeedsALetterInEveryWhiteSquare) {
    const struct { std::vector<std::string> rows; bool ready; } cases[] = {
        {{"CAT", "A#O", "BEE"}, true},
        {{"CAT", "A#O", "BE."}, false},  // empty square
        {{"CAT", "A#O", "B?E"}, false},  // undecided square
        {{"###", "###", "###"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsReadyForPuz(GridFromText(c.rows)), c.ready) << c.rows[2];
}

TEST(PuzExport, AnEntryClueComesThroughItsReferenceOnly) {
    PuzzleRecord p = TinyPuzzle();
    const std::vector<Entry> entries = Entries(p);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(ClueOfEntry(p, entries[3]), "Buzzer");  // slot 7, though the entry is the fourth
    EXPECT_EQ(ClueOfEntry(p, entries[2]), "");        // slot 3 holds text, but 2 Down refers to none
}

}  // namespace
}  // namespace plenk
