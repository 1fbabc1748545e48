#include "model/RecordConversion.h"

#include <gtest/gtest.h>

#include "model/CrosswordText.h"
#include "model/EntryRules.h"

namespace plenk {
namespace {

using test::CrosswordFromRows;
using test::FindClue;

struct Converted {
    RecordConversion Conversion;
    PuzzleRecord Record;
    PuzzleExtras Extras;
};

Converted Convert(const Crossword& c) {
    Converted out;
    out.Conversion = RecordFromCrossword(c, out.Record, out.Extras);
    return out;
}

// The crossword with the numbers that the record's numbering gives its squares, as the
// record's crossword has them.
Crossword Numbered(Crossword c) {
    for (const Entry& e : Entries(c)) c.At(e.First.x, e.First.y).Number = e.Number;
    return c;
}

TEST(RecordFromCrossword, PutsEachClueInItsEntrysSlotAndRefersToItFromTheFirstSquare) {
    Crossword c = CrosswordFromRows({"CAT", "O#E", "BEE"});
    c.At(1, 1).Guess = "c";
    const Converted out = Convert(c);
    ASSERT_TRUE(out.Conversion.Held) << out.Conversion.Refusal;
    const PuzzleRecord& r = out.Record;
    EXPECT_EQ(r.Size, 3);
    EXPECT_EQ(r.Sol(1, 1), 'C');
    EXPECT_EQ(r.Sol(2, 2), BlackSquare);
    EXPECT_EQ(r.Guess(1, 1), 'C');  // the solver's letters are upper case, as typed
    EXPECT_EQ(r.Guess(2, 1), 0);
    // Walk order 1A, 1D, 2D, 3A: slots 1 to 4.
    EXPECT_EQ(r.Refs(1, 1).AcrossClue, 1);
    EXPECT_EQ(r.Refs(1, 1).DownClue, 2);
    EXPECT_EQ(r.Refs(3, 1).DownClue, 3);
    EXPECT_EQ(r.Refs(1, 3).AcrossClue, 4);
    EXPECT_EQ(r.Clue(3).Str(), "2 D");
    EXPECT_EQ(r.Clue(4).Str(), "3 A");
    EXPECT_TRUE(out.Extras.Empty()) << "a classic crossword needs nothing beyond the record";
    EXPECT_TRUE(out.Conversion.Notes.Empty());
}

TEST(RecordFromCrossword, RefusesWhatTheRecordCannotHoldWithTheReason) {
    auto numberedWrongly = CrosswordFromRows({"CAT", "O#E", "BEE"});
    numberedWrongly.At(1, 1).Number = 1;
    numberedWrongly.At(3, 1).Number = 3;
    auto strayClue = CrosswordFromRows({"CAT", "O#E", "BEE"});
    strayClue.Clues.push_back({2, Dir::Across, "No such entry"});
    auto twoClues = CrosswordFromRows({"CAT", "O#E", "BEE"});
    twoClues.Clues.push_back({1, Dir::Down, "Again"});
    auto noAnswer = CrosswordFromRows({"CAT", "O#E", "BEE"});
    noAnswer.At(2, 3).Answer.clear();
    auto spaceAnswer = CrosswordFromRows({"CAT", "O#E", "BEE"});
    spaceAnswer.At(2, 3).Answer = " ";

    const struct {
        const char* what;
        Crossword crossword;
        const char* reason;
    } cases[] = {
        {"too large", CrosswordFromRows(std::vector<std::string>(25, std::string(25, 'A'))),
         "the grid is 25 x 25 squares; at most 23 squares a side fit"},
        {"too wide", CrosswordFromRows(std::vector<std::string>(3, std::string(24, 'A'))),
         "the grid is 24 x 3 squares; at most 23 squares a side fit"},
        {"numbers that disagree", numberedWrongly,
         "its numbering disagrees with the grid's at row 1, column 3 (3 in the file, 2 by the grid)"},
        {"a clue without an entry", strayClue, "its clue 2 Across has no entry in the grid"},
        {"two clues for one entry", twoClues, "it has two clues for 1 Down"},
        {"no answer", noAnswer, "the puzzle gives no answer at row 3, column 2"},
        {"a blank answer", spaceAnswer, "the answer at row 3, column 2 is not a letter"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Converted out = Convert(k.crossword);
        EXPECT_FALSE(out.Conversion.Held);
        EXPECT_EQ(out.Conversion.Refusal, k.reason);
    }
}

// A W x H crossword lies in the top left corner of a record of the longer side, the
// squares beyond its shape null; a null square inside it is black to a classic reader.
TEST(RecordFromCrossword, HoldsAnyShapeWithItsNullSquaresInTheExtras) {
    const Crossword c = CrosswordFromRows({"_CAT", "OW#E", "BEE_"});
    const Converted out = Convert(c);
    ASSERT_TRUE(out.Conversion.Held) << out.Conversion.Refusal;
    EXPECT_EQ(out.Record.Size, 4);
    const std::vector<Square> nulls = {{1, 1}, {4, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x) {
            const bool null = std::find(nulls.begin(), nulls.end(), Square{x, y}) != nulls.end();
            EXPECT_EQ(out.Extras.At({x, y}).Null, null) << x << "," << y;
            if (null) {
                EXPECT_EQ(out.Record.Sol(x, y), BlackSquare) << x << "," << y;
            }
        }
    EXPECT_EQ(out.Record.Sol(3, 2), BlackSquare);
    EXPECT_FALSE(out.Extras.At({3, 2}).Null) << "a block stays a block";
    // Null squares count as black for the entries: 1 Across CAT starts at the second column.
    EXPECT_EQ(out.Record.Clue(out.Record.Refs(2, 1).AcrossClue).Str(), "1 A");

    const GridShape shape = ShapeOf(out.Record, out.Extras);
    EXPECT_EQ(shape.Left, 1);
    EXPECT_EQ(shape.Top, 1);
    EXPECT_EQ(shape.Width, 4);
    EXPECT_EQ(shape.Height, 3);
    const CrosswordRead back = CrosswordFromRecord(out.Record, out.Extras);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(back.Puzzle, Numbered(c));
}

// Null rows and columns at any edge are no part of the crossword; inside it they stay.
TEST(ShapeOf, LeavesOutTheNullRowsAndColumnsAtTheEdges) {
    const struct {
        std::vector<std::string> rows;
        GridShape shape;
    } cases[] = {
        {{"CAT", "O#E", "BEE"}, {1, 1, 3, 3}},
        {{"___", "_AB", "_CD"}, {2, 2, 2, 2}},
        {{"AB_", "__", "CD_"}, {1, 1, 2, 3}},
        {{"A_B", "___", "C_D"}, {1, 1, 3, 3}},
        {{"___", "___", "___"}, {1, 1, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rows[0] + "/" + k.rows[1] + "/" + k.rows[2]);
        PuzzleRecord r;
        r.Size = 3;
        PuzzleExtras e;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                if (x > static_cast<int>(k.rows[y - 1].size()) || k.rows[y - 1][x - 1] == '_') {
                    e.At({x, y}).Null = true;
                    r.Sol(x, y) = BlackSquare;
                } else {
                    r.Sol(x, y) = static_cast<std::uint8_t>(k.rows[y - 1][x - 1]);
                }
        const GridShape shape = ShapeOf(r, e);
        EXPECT_EQ(shape.Width, k.shape.Width);
        EXPECT_EQ(shape.Height, k.shape.Height);
        if (shape.Width > 0) {
            EXPECT_EQ(shape.Left, k.shape.Left);
            EXPECT_EQ(shape.Top, k.shape.Top);
        }
    }
}

// The record keeps a rebus square's first letter and the solver's first; the extras the
// whole of each, in the grid's upper case. Circles and shading go with their squares.
TEST(RecordFromCrossword, KeepsRebusAnswersCirclesAndShadingInTheExtras) {
    Crossword c = CrosswordFromRows({"CAT", "O#E", "BEE"});
    c.At(3, 3).Answer = "Star";
    c.At(3, 3).Guess = "sta";
    c.At(2, 3).Guess = "E";
    c.At(1, 1).Answer = "\xC3\x89";  // one letter in two bytes is no rebus
    c.At(1, 1).Circled = true;
    c.At(2, 1).Shade = 0x123456;
    c.At(2, 2).Shade = HighlightShade;  // a shaded block
    const Converted out = Convert(c);
    ASSERT_TRUE(out.Conversion.Held) << out.Conversion.Refusal;
    EXPECT_EQ(out.Record.Sol(3, 3), 'S');
    EXPECT_EQ(out.Record.Guess(3, 3), 'S');
    EXPECT_EQ(out.Extras.At({3, 3}).Rebus, "STAR");
    EXPECT_EQ(out.Extras.At({3, 3}).RebusGuess, "STA");
    EXPECT_EQ(out.Extras.At({2, 3}).RebusGuess, "");
    EXPECT_EQ(out.Record.Sol(1, 1), 0xC9);
    EXPECT_EQ(out.Extras.At({1, 1}).Rebus, "");
    EXPECT_TRUE(out.Extras.At({1, 1}).Circled);
    EXPECT_EQ(out.Extras.At({2, 1}).Shade, 0x123456u);
    EXPECT_EQ(out.Extras.At({2, 2}).Shade, HighlightShade);
    EXPECT_TRUE(out.Conversion.Notes.Empty()) << out.Conversion.Notes.Describe();

    const CrosswordRead back = CrosswordFromRecord(out.Record, out.Extras);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    Crossword expected = Numbered(c);
    expected.At(3, 3).Answer = "STAR";
    expected.At(3, 3).Guess = "STA";
    EXPECT_EQ(back.Puzzle, expected);
}

TEST(RecordFromCrossword, HoldsCluesForTheFirst180EntriesOnly) {
    Crossword many = CrosswordFromRows(test::DiagonalRows(23));
    const auto entries = Entries(many);
    ASSERT_GT(entries.size(), 200u);
    EXPECT_EQ(Convert(many).Conversion.Refusal,
              "more than 180 entries with clues (" + std::to_string(entries.size()) + ")");

    // Only the entries past the 180th lose their clues: then the grid is held.
    Crossword first180 = many;
    for (std::size_t i = 180; i < entries.size(); ++i)
        FindClue(first180, entries[i].Number, entries[i].Direction)->Text.clear();
    const Converted held = Convert(first180);
    ASSERT_TRUE(held.Conversion.Held) << held.Conversion.Refusal;
    EXPECT_EQ(held.Record.Clue(180).Str(), FindClue(first180, entries[179].Number, entries[179].Direction)->Text);

    // One clue past the 180th, with fewer than 180 in all, still has no slot.
    Crossword late = first180;
    FindClue(late, entries[3].Number, entries[3].Direction)->Text.clear();
    FindClue(late, entries[190].Number, entries[190].Direction)->Text = "Late";
    EXPECT_EQ(Convert(late).Conversion.Refusal, "its entry " + EntryName(entries[190].Number, entries[190].Direction) +
                                                    " has a clue but lies beyond the 180 entries that can have one");
}

// The record's slot takes a clue's classic form, 60 characters of Windows ANSI; the extras
// keep the whole where that is not all of it. Markup is made plain, and said.
TEST(RecordFromCrossword, KeepsEveryClueWholeAndThePuzzlesTexts) {
    Crossword c = CrosswordFromRows({"CAT", "O#E", "BEE"});
    c.Form = TextForm::Markup;
    const std::string longClue = "A cob is the woody core of an ear of maize, on which the kernels grow in rows";
    FindClue(c, 1, Dir::Across)->Text = "<i>Felis</i> &amp; kin";
    FindClue(c, 1, Dir::Down)->Text = longClue;
    FindClue(c, 2, Dir::Down)->Text = "Peg in \xC5\x81\xC3\xB3""d\xC5\xBA golf";
    FindClue(c, 3, Dir::Across)->Text = "Line\nbreak";
    c.Title = "<b>Tiny</b> \xE2\x80\x94 three";
    c.Author = "A. Setter";
    c.Copyright = "&copy; 2027";
    c.Notes = "Two lines,\nplain.";
    c.SolvingSeconds = 95;
    const Converted out = Convert(c);
    ASSERT_TRUE(out.Conversion.Held) << out.Conversion.Refusal;
    const struct {
        int slot;
        std::string record, whole;
    } clues[] = {
        {1, "Felis & kin", ""},
        {2, "A cob is the woody core of an ear of maize, on which the...", longClue},
        {3, "Peg in L\xF3""dz golf", "Peg in \xC5\x81\xC3\xB3""d\xC5\xBA golf"},
        {4, "Line break", ""},
    };
    for (const auto& k : clues) {
        SCOPED_TRACE(k.slot);
        EXPECT_EQ(out.Record.Clue(k.slot).Str(), k.record);
        EXPECT_EQ(out.Extras.Clue(k.slot), k.whole);
    }
    EXPECT_EQ(out.Extras.Title, "Tiny \xE2\x80\x94 three");
    EXPECT_EQ(out.Extras.Author, "A. Setter");
    EXPECT_EQ(out.Extras.Copyright, "\xC2\xA9 2027");
    EXPECT_EQ(out.Extras.Notes, "Two lines,\nplain.");
    EXPECT_EQ(out.Extras.SolvingSeconds, 95u);
    EXPECT_EQ(out.Conversion.Notes.Describe(), "markup in 2 texts made plain");

    CrosswordRead back = CrosswordFromRecord(out.Record, out.Extras);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    EXPECT_EQ(FindClue(back.Puzzle, 1, Dir::Down)->Text, longClue);
    EXPECT_EQ(FindClue(back.Puzzle, 2, Dir::Down)->Text, "Peg in \xC5\x81\xC3\xB3""d\xC5\xBA golf");
    EXPECT_EQ(FindClue(back.Puzzle, 3, Dir::Across)->Text, "Line break");
    EXPECT_EQ(back.Puzzle.Title, out.Extras.Title);
    EXPECT_EQ(back.Puzzle.Notes, out.Extras.Notes);
    EXPECT_EQ(back.Puzzle.SolvingSeconds, 95u);
}

TEST(RecordFromCrossword, CountsSingleLettersOutsideWindowsAnsi) {
    Crossword c = CrosswordFromRows({"CAT", "O#E", "BEE"});
    c.At(1, 1).Answer = "\xCE\xA9";  // Omega, which Windows ANSI lacks
    c.At(2, 1).Guess = "\xCE\xA9";
    const Converted out = Convert(c);
    ASSERT_TRUE(out.Conversion.Held) << out.Conversion.Refusal;
    EXPECT_EQ(out.Conversion.Notes.Describe(), "2 characters outside Windows ANSI replaced");
}

TEST(RecordFromCrossword, CutsLongCluesAtAWordBoundaryTo60CharactersInAll) {
    const std::string sixty(60, 'x');
    const struct {
        std::string clue;
        std::string cut;
    } cases[] = {
        {sixty, sixty},                                                  // fits as it is
        {std::string(57, 'a') + " bcd", std::string(57, 'a') + "..."},   // the boundary right at the cut
        {"aaaa " + std::string(60, 'b'), "aaaa..."},                     // back to the last space
        {std::string(70, 'z'), std::string(57, 'z') + "..."},            // one long word is cut inside
        {std::string(50, 'a') + "       " + std::string(10, 'b'), std::string(50, 'a') + "..."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.clue);
        const std::string cut = CutClue(k.clue);
        EXPECT_EQ(cut, k.cut);
        EXPECT_LE(cut.size(), 60u);
    }
}

TEST(CrosswordFromRecord, TakesTheGridTheSolversLettersAndOneClueAnEntry) {
    Converted out = Convert(CrosswordFromRows({"CAT", "O#E", "BEE"}));
    ASSERT_TRUE(out.Conversion.Held);
    PuzzleRecord& r = out.Record;
    r.Guess(3, 3) = 'E';
    r.Guess(2, 3) = ' ';  // a blank is no letter
    r.Clue(3).Clear();    // 2 Down has no clue: it stays in the list, empty
    r.Refs(3, 1).DownClue = 0;
    const CrosswordRead read = CrosswordFromRecord(r, out.Extras);
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(read.Puzzle.At(1, 1).Answer, "C");
    EXPECT_EQ(read.Puzzle.At(2, 2).Kind, SquareKind::Block);
    EXPECT_EQ(read.Puzzle.At(3, 3).Guess, "E");
    EXPECT_EQ(read.Puzzle.At(2, 3).Guess, "");
    EXPECT_EQ(read.Puzzle.At(3, 1).Number, 2);
    EXPECT_EQ(read.Puzzle.Clues, (std::vector<CrosswordClue>{{1, Dir::Across, "1 A"},
                                                             {1, Dir::Down, "1 D"},
                                                             {2, Dir::Down, ""},
                                                             {3, Dir::Across, "3 A"}}));

    r.Sol(2, 3) = ' ';  // undecided
    const CrosswordRead unfinished = CrosswordFromRecord(r, out.Extras);
    EXPECT_EQ(unfinished.Outcome, ReadOutcome::CannotHold);
    EXPECT_EQ(unfinished.Problem, "the grid is not finished: row 3, column 2 has no letter");
}

}  // namespace
}  // namespace plenk
