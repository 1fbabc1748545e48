#include "model/PuzFile.h"

#include <gtest/gtest.h>

#include "model/PuzFileFixture.h"
#include "model/RecordConversion.h"

namespace plenk {
namespace {

using test::PuzFixture;
using test::PuzSection;
using test::SmallPuz;

std::vector<std::string> Answers(const Crossword& c) {
    std::vector<std::string> rows;
    for (int row = 1; row <= c.Height; ++row) {
        std::string line;
        for (int col = 1; col <= c.Width; ++col)
            line += c.At(col, row).Kind == SquareKind::Block ? "." : c.At(col, row).Answer;
        rows.push_back(line);
    }
    return rows;
}

TEST(PuzFileRead, TakesTheGridTheCluesByNumberAndTheText) {
    PuzFixture f = SmallPuz();
    f.Board = "C-T-.----";
    f.Copyright = "(c) 2026";
    f.Notes = "A note";
    const CrosswordRead read = ReadPuzFile(f.Bytes());
    ASSERT_TRUE(read.Ok()) << read.Problem;
    const Crossword& c = read.Puzzle;
    EXPECT_EQ(Answers(c), (std::vector<std::string>{"CAT", "O.E", "BEE"}));
    EXPECT_EQ(c.At(1, 1).Guess, "C");
    EXPECT_EQ(c.At(3, 1).Guess, "T");
    EXPECT_EQ(c.At(2, 1).Guess, "");
    EXPECT_EQ(c.Clues, (std::vector<CrosswordClue>{{1, Dir::Across, "Pet that purrs"},
                                                   {1, Dir::Down, "Ear of corn"},
                                                   {2, Dir::Down, "Golf pegs"},
                                                   {3, Dir::Across, "Buzzer"}}));
    EXPECT_EQ(c.At(1, 1).Number, 1);
    EXPECT_EQ(c.At(3, 1).Number, 2);
    EXPECT_EQ(c.At(1, 3).Number, 3);
    EXPECT_EQ(c.At(2, 3).Number, 0);
    EXPECT_EQ(c.Title, "Fixture");
    EXPECT_EQ(c.Author, "A. Setter");
    EXPECT_EQ(c.Copyright, "(c) 2026");
    EXPECT_EQ(c.Notes, "A note");
    EXPECT_TRUE(read.Notes.empty());
}

// Versions before 1.3 leave the notes out of the checksums; 2.0 writes its text in UTF-8.
TEST(PuzFileRead, ReadsEachVersionInUseWithItsTextAndChecksums) {
    const struct {
        const char* version;
        bool notesSummed;
        std::string rawClue;
        const char* clue;  // as read, UTF-8
    } cases[] = {
        {"1.2c", false, "Caf\xE9 pet", "Caf\xC3\xA9 pet"},
        {"1.3", true, "Caf\xE9 pet", "Caf\xC3\xA9 pet"},
        {"1.4", true, "\x93Pet\x94", "\xE2\x80\x9CPet\xE2\x80\x9D"},
        {"2.0", true, "Caf\xC3\xA9 pet \xE2\x98\x95", "Caf\xC3\xA9 pet \xE2\x98\x95"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.version);
        PuzFixture f = SmallPuz();
        f.Version = k.version;
        f.NotesSummed = k.notesSummed;
        f.Notes = "Notes that count in the sums only from 1.3 on";
        f.Clues[0] = k.rawClue;
        const CrosswordRead read = ReadPuzFile(f.Bytes());
        ASSERT_TRUE(read.Ok()) << read.Problem;
        EXPECT_EQ(read.Puzzle.Clues[0].Text, k.clue);

        // The same file with the sums taken the other way is damaged for its version.
        f.NotesSummed = !k.notesSummed;
        EXPECT_EQ(ReadPuzFile(f.Bytes()).Outcome, ReadOutcome::BadFile);
    }
}

TEST(PuzFileRead, RefusesDamagedOrForeignFilesWithTheReason) {
    const PuzBytes good = SmallPuz().Bytes();
    auto flipped = [&](std::size_t at) {
        PuzBytes b = good;
        b[at] ^= 0x20;
        return b;
    };
    PuzFixture shortOfClues = SmallPuz();
    shortOfClues.Clues.pop_back();
    const struct {
        const char* what;
        PuzBytes bytes;
        const char* reason;
    } cases[] = {
        {"a solution letter", flipped(0x34), "checksums do not match"},
        {"a board square", flipped(0x34 + 9), "checksums do not match"},
        {"the author", flipped(0x34 + 18 + 10), "checksums do not match"},
        {"the file checksum", flipped(0x00), "checksums do not match"},
        {"the masked checksums", flipped(0x13), "checksums do not match"},
        {"the magic", flipped(0x05), "not a .puz file"},
        {"cut inside the header", PuzBytes(good.begin(), good.begin() + 40), "ends inside its header"},
        {"cut inside the grid", PuzBytes(good.begin(), good.begin() + 0x34 + 10), "ends inside the grid"},
        {"cut inside the clues", PuzBytes(good.begin(), good.end() - 12), "ends inside its text"},
        {"a clue short", shortOfClues.Bytes(), "3 clues for the 4 entries"},
        {"nothing at all", PuzBytes{}, "not a .puz file"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const CrosswordRead read = ReadPuzFile(k.bytes);
        EXPECT_EQ(read.Outcome, ReadOutcome::BadFile);
        EXPECT_NE(read.Problem.find(k.reason), std::string::npos) << read.Problem;
    }
}

// A 5 x 5 grid of 21 letters, enough for a wrong key to show in them.
PuzFixture FiveByFive() {
    PuzFixture f;
    f.Rows = {"CRATE", "A.R.A", "RIDES", "E.E.T", "STEER"};
    f.Clues = {"Box", "Minds", "Column three", "Column five", "Goes on horseback", "Guide"};
    return f;
}

// A locked file opens as solving programs open it: every key tried, the checksum of the
// real solution confirming the one that unlocks it. Under the keys 151 and 546 a lesser
// key passes the checksum too, giving letters that are no words.
TEST(PuzFileRead, UnlocksALockedSolutionByTryingEveryKey) {
    for (const int key : {1234, 9999, 1000, 42, 7051, 151, 546}) {
        SCOPED_TRACE(key);
        PuzFixture f = FiveByFive();
        f.Board = "CR---" "-.-.-" "RI---" "-.-.-" "ST---";
        f.LockKey = key;
        const PuzBytes locked = f.Bytes();
        ASSERT_NE(PuzFixture{FiveByFive()}.Bytes(), locked) << "the lock changed the solution";
        const CrosswordRead read = ReadPuzFile(locked);
        ASSERT_TRUE(read.Ok()) << read.Problem;
        EXPECT_EQ(Answers(read.Puzzle), FiveByFive().Rows);
        EXPECT_EQ(read.Puzzle.At(2, 1).Guess, "R") << "the solver's letters are not locked";
        EXPECT_EQ(read.Puzzle.Clues[0].Text, "Box");

        // Written again, it is unlocked, and reads the same.
        const CrosswordRead again = ReadPuzFile(WritePuzFile(read.Puzzle));
        ASSERT_TRUE(again.Ok()) << again.Problem;
        EXPECT_EQ(again.Puzzle, read.Puzzle);
    }
}

TEST(PuzFileRead, RefusesALockThatNoKeyUndoesAndADiagramlessPuzzle) {
    PuzFixture unlockable = SmallPuz();
    unlockable.Rows = {"CA7", "O.E", "BEE"};  // a lock leaves letters only
    unlockable.ScrambledTag = 4;
    const CrosswordRead locked = ReadPuzFile(unlockable.Bytes());
    EXPECT_EQ(locked.Outcome, ReadOutcome::BadFile);
    EXPECT_EQ(locked.Problem, "it is locked, and no key unlocks it");

    PuzFixture diagramless = SmallPuz();
    diagramless.PuzzleType = 0x0401;
    const CrosswordRead read = ReadPuzFile(diagramless.Bytes());
    EXPECT_EQ(read.Outcome, ReadOutcome::CannotHold);
    EXPECT_EQ(read.Problem, "it is a diagramless puzzle; a puzzle here is a plain crossword");
}

TEST(PuzFileRead, FindsTheHeaderAfterAPreamble) {
    PuzFixture f = SmallPuz();
    f.Preamble = "some mailer's bytes\r\n";
    const CrosswordRead read = ReadPuzFile(f.Bytes());
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(Answers(read.Puzzle)[2], "BEE");
}

TEST(PuzFileRead, ReadsRebusSquaresCirclesShadingTheSolversRebusEntriesAndTheTimer) {
    PuzFixture f = SmallPuz();
    f.Sections = {
        {"GRBS", std::string("\0\0\0\0\0\0\0\0\2", 9)},  // the last square: key 1
        {"RTBL", " 0:STAR; 1:BEES;"},
        {"LTIM", "754,1"},
        {"GEXT", std::string("\x80\x08\0\0\0\0\0\0\x88", 9)},
        {"RUSR", std::string("\0\0\0\0\0\0\0\0BE\0", 11)},
    };
    const CrosswordRead read = ReadPuzFile(f.Bytes());
    ASSERT_TRUE(read.Ok()) << read.Problem;
    const Crossword& c = read.Puzzle;
    EXPECT_EQ(c.At(3, 3).Answer, "BEES");
    EXPECT_EQ(c.At(2, 3).Answer, "E");
    EXPECT_EQ(c.At(3, 3).Guess, "BE");
    EXPECT_TRUE(c.At(1, 1).Circled);
    EXPECT_TRUE(c.At(3, 3).Circled);
    EXPECT_FALSE(c.At(2, 1).Circled);
    EXPECT_EQ(c.At(2, 1).Shade, HighlightShade);
    EXPECT_EQ(c.At(3, 3).Shade, HighlightShade);
    EXPECT_EQ(c.At(1, 1).Shade, std::nullopt);
    EXPECT_EQ(c.SolvingSeconds, 754u);
    EXPECT_TRUE(read.Notes.empty());
}

TEST(PuzFileRead, LeavesOutDamagedAndUnknownSectionsWithANote) {
    const struct {
        const char* what;
        std::vector<PuzSection> sections;
        std::vector<std::string> notes;
        bool circled;
    } cases[] = {
        {"a damaged section", {{"GEXT", std::string(9, '\x80'), true}}, {"the damaged GEXT section"}, false},
        {"a sound one after it",
         {{"LTIM", "0,1", true}, {"GEXT", std::string(9, '\x80')}},
         {"the damaged LTIM section"},
         true},
        {"a running timer", {{"LTIM", "125,0"}}, {}, false},
        {"an unknown section", {{"XTRA", "x"}}, {"the unknown XTRA section"}, false},
        {"a circle table of the wrong size", {{"GEXT", "\x80"}}, {"the GEXT section of the wrong size"}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PuzFixture f = SmallPuz();
        f.Sections = k.sections;
        const CrosswordRead read = ReadPuzFile(f.Bytes());
        ASSERT_TRUE(read.Ok()) << read.Problem;
        EXPECT_EQ(read.Notes, k.notes);
        EXPECT_EQ(read.Puzzle.At(1, 1).Circled, k.circled);
    }

    // A section cut off by the end of the file.
    PuzFixture f = SmallPuz();
    f.Sections = {{"GEXT", std::string(9, '\x80')}};
    PuzBytes cut = f.Bytes();
    cut.resize(cut.size() - 4);
    const CrosswordRead read = ReadPuzFile(cut);
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(read.Notes, std::vector<std::string>{"the cut-off GEXT section"});
}

TEST(PuzFileWrite, WritesWhatTheReaderReadsBack) {
    const CrosswordRead read = ReadPuzFile(SmallPuz().Bytes());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(WritePuzFile(read.Puzzle), SmallPuz().Bytes());
}

// The sections come in the order the format's own files have them, each checksummed; a
// rebus answer met twice has one key.
TEST(PuzFileWrite, WritesTheExtraSectionsByteForByteAsTheFormatDescribesThem) {
    Crossword c = ReadPuzFile(SmallPuz().Bytes()).Puzzle;
    c.At(1, 1).Answer = "CAT";
    c.At(3, 3).Answer = "ELK";
    c.At(3, 1).Answer = "CAT";
    c.At(1, 3).Guess = "BE";
    c.At(2, 1).Circled = true;
    c.At(3, 2).Shade = 0x8080FF;
    c.SolvingSeconds = 61;
    PuzFixture f = SmallPuz();
    f.Rows = {"CAC", "O.E", "BEE"};
    f.Board = "---" "-.-" "B--";
    f.Sections = {
        {"GRBS", std::string("\x01\0\x01\0\0\0\0\0\x02", 9)},
        {"RTBL", " 0:CAT; 1:ELK;"},
        {"LTIM", "61,1"},
        {"GEXT", std::string("\0\x80\0\0\0\x08\0\0\0", 9)},
        {"RUSR", std::string("\0\0\0\0\0\0BE\0\0\0", 11)},
    };
    EXPECT_EQ(WritePuzFile(c), f.Bytes());
    const CrosswordRead back = ReadPuzFile(WritePuzFile(c));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    Crossword expected = c;
    expected.At(3, 2).Shade = HighlightShade;  // the format has no colours
    EXPECT_EQ(back.Puzzle, expected);
}

// Text that Windows ANSI can write goes in version 1.3, which every solver reads; other
// text in 2.0's UTF-8, a rebus answer of one letter beyond ANSI included.
TEST(PuzFileWrite, WritesUtf8InVersion2OnlyWhenTheTextNeedsIt) {
    const struct {
        const char* what;
        void (*change)(Crossword&);
        const char* version;
    } cases[] = {
        {"plain text", [](Crossword&) {}, "1.3"},
        {"Windows ANSI", [](Crossword& c) { c.Title = "Caf\xC3\xA9 \xE2\x80\x9Cnoir\xE2\x80\x9D"; }, "1.3"},
        {"a Polish clue", [](Crossword& c) { c.Clues[1].Text = "\xC5\x81\xC3\xB3""d\xC5\xBA"; }, "2.0"},
        {"a Greek answer", [](Crossword& c) { c.At(2, 1).Answer = "\xCE\xA9"; }, "2.0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Crossword c = ReadPuzFile(SmallPuz().Bytes()).Puzzle;
        k.change(c);
        const PuzBytes bytes = WritePuzFile(c);
        EXPECT_EQ(std::string(bytes.begin() + 0x18, bytes.begin() + 0x1B), k.version);
        const CrosswordRead back = ReadPuzFile(bytes);
        ASSERT_TRUE(back.Ok()) << back.Problem;
        EXPECT_EQ(back.Puzzle, c);
    }
}

// In the grids '.' is a black square and '-' an empty one: an answer or entry of such a
// character goes in the rebus sections, so that it reads back as it was.
TEST(PuzFileWrite, WritesAnAnswerOrEntryThatLooksLikeAMarkAsARebus) {
    Crossword c = ReadPuzFile(SmallPuz().Bytes()).Puzzle;
    c.At(2, 1).Answer = ".";
    c.At(3, 3).Guess = "-";
    c.At(1, 3).Guess = ":";
    const PuzBytes bytes = WritePuzFile(c);
    EXPECT_EQ(bytes[0x34 + 1], 'X') << "no black square in the solution";
    const CrosswordRead back = ReadPuzFile(bytes);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(back.Puzzle, c);
}

// The format has no null squares: a crossword with holes in its shape is written with
// black squares there.
TEST(PuzFileWrite, WritesANullSquareAsABlackOne) {
    Crossword c = ReadPuzFile(SmallPuz().Bytes()).Puzzle;
    c.At(2, 2).Kind = SquareKind::Null;
    const CrosswordRead back = ReadPuzFile(WritePuzFile(c));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(back.Puzzle.At(2, 2).Kind, SquareKind::Block);
}

TEST(PuzFileWrite, WritesMarkupAsPlainText) {
    Crossword c = ReadPuzFile(SmallPuz().Bytes()).Puzzle;
    c.Form = TextForm::Markup;
    c.Clues[0].Text = "<i>Caf\xC3\xA9</i> &amp; \xE2\x80\x9C" "co\xE2\x80\x9D";
    c.Title = "<b>Tiny</b>";
    const PuzBytes bytes = WritePuzFile(c);
    EXPECT_EQ(std::string(bytes.begin() + 0x18, bytes.begin() + 0x1B), "1.3");
    const CrosswordRead back = ReadPuzFile(bytes);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(back.Puzzle.Clues[0].Text, "Caf\xC3\xA9 & \xE2\x80\x9C" "co\xE2\x80\x9D");
    EXPECT_EQ(back.Puzzle.Title, "Tiny");
}

}  // namespace
}  // namespace plenk
