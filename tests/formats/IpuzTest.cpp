#include "formats/Ipuz.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "model/Markup.h"
#include "model/RecordConversion.h"

namespace plenk {
namespace {

CrosswordRead Read(std::string_view json) {
    return ReadIpuz({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
}

// The 3 x 3 of the .puz tests (CAT / O#E / BEE), written by hand from the format's
// description with a clue in each of its forms: [number, text], an object with a number,
// a bare text (numbered by its place), and an object whose "numbers" are text.
constexpr std::string_view Tiny = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "title": "<b>Tiny</b>",
  "author": "A. Setter",
  "copyright": "&copy; 2026",
  "notes": "Three by three",
  "dimensions": {"width": 3, "height": 3},
  "styles": {"ringed": {"shapebg": "circle"}},
  "puzzle": [[{"cell": 1, "style": "ringed"}, 0, 2],
             [0, "#", {"cell": 0, "style": {"highlight": true}}],
             [3, {"style": {"shapebg": "circle"}}, 0]],
  "solution": [["C", "a", "T"], ["O", "#", "E"], ["B", {"value": "E"}, "E"]],
  "saved": [["C", "", 0], [null, "#", "X"], ["", "", ""]],
  "clues": {
    "Across": [[1, "Pet that purrs"], {"number": 3, "clue": "Buzzer", "enumeration": "3"}],
    "Down": ["Ear of corn", {"numbers": ["2"], "clue": "Golf <i>pegs</i>"}]
  }
})";

TEST(IpuzRead, TakesTheGridTheCluesInEachFormAndTheText) {
    const CrosswordRead read = Read(Tiny);
    ASSERT_TRUE(read.Ok()) << read.Problem;
    const Crossword& c = read.Puzzle;
    EXPECT_EQ(c.Width, 3);
    EXPECT_EQ(c.Height, 3);
    EXPECT_EQ(c.At(2, 2).Kind, SquareKind::Block);
    EXPECT_EQ(c.At(2, 1).Answer, "A");  // answers are upper case
    EXPECT_EQ(c.At(2, 3).Answer, "E");
    EXPECT_EQ(c.At(1, 1).Number, 1);
    EXPECT_EQ(c.At(3, 1).Number, 2);
    EXPECT_EQ(c.At(1, 3).Number, 3);
    EXPECT_EQ(c.At(2, 1).Number, 0);
    EXPECT_TRUE(c.At(1, 1).Circled);  // by a named style
    EXPECT_TRUE(c.At(2, 3).Circled);  // by its own style
    EXPECT_EQ(c.At(3, 2).Shade, HighlightShade);
    EXPECT_FALSE(c.At(3, 3).Circled || c.At(3, 3).Shade);
    EXPECT_EQ(c.At(1, 1).Guess, "C");
    EXPECT_EQ(c.At(3, 2).Guess, "X");
    EXPECT_EQ(c.At(3, 1).Guess, "");
    EXPECT_EQ(c.Clues, (std::vector<CrosswordClue>{{1, Dir::Across, "Pet that purrs"},
                                                   {3, Dir::Across, "Buzzer"},
                                                   {1, Dir::Down, "Ear of corn"},
                                                   {2, Dir::Down, "Golf <i>pegs</i>"}}));
    EXPECT_EQ(c.Form, TextForm::Markup);
    EXPECT_EQ(c.Title, "<b>Tiny</b>");
    EXPECT_EQ(c.Author, "A. Setter");
    EXPECT_EQ(c.Copyright, "&copy; 2026");
    EXPECT_EQ(c.Notes, "Three by three");

    PuzzleRecord r;
    PuzzleExtras e;
    const RecordConversion conv = RecordFromCrossword(c, r, e);
    ASSERT_TRUE(conv.Held) << conv.Refusal;
    EXPECT_EQ(r.Clue(3).Str(), "Golf pegs");
    EXPECT_TRUE(e.At({1, 1}).Circled && e.At({2, 3}).Circled);
    EXPECT_EQ(e.At({3, 2}).Shade, HighlightShade);
    EXPECT_EQ(e.Title, "Tiny");
    EXPECT_EQ(e.Copyright, "\xC2\xA9 2026");
    EXPECT_EQ(conv.Notes.Describe(), "markup in 2 texts made plain");
}

TEST(IpuzRead, HonoursItsOwnBlockAndEmptyMarksAndDirectionLabels) {
    const CrosswordRead read = Read(R"({
      "kind": ["http://ipuz.org/crossword/crypticcrossword#1"],
      "dimensions": {"width": "3", "height": 3},
      "block": "*", "empty": "-",
      "puzzle": [["1", "-", "2"], ["-", "*", "-"], ["3", "-", "-"]],
      "solution": [["C", "A", "T"], ["O", "*", "E"], ["B", "E", "E"]],
      "clues": {"Across:Horizontal": [["1", "Cat"], ["3", "Bee"]], "Down:Vertical": [[1, "Cob"], [2, "Tee"]],
                "Diagonal": [[1, "Cee"]]}
    })");
    ASSERT_TRUE(read.Ok()) << read.Problem;
    const Crossword& c = read.Puzzle;
    EXPECT_EQ(c.At(2, 2).Kind, SquareKind::Block);
    EXPECT_EQ(c.At(3, 1).Number, 2);
    EXPECT_EQ(c.At(2, 1).Number, 0);
    EXPECT_EQ(c.Clues.size(), 4u);
    EXPECT_EQ(read.Notes, std::vector<std::string>{"the clues listed as Diagonal"});
    PuzzleRecord r;
    PuzzleExtras e;
    EXPECT_TRUE(RecordFromCrossword(c, r, e).Held);
}

TEST(IpuzRead, ListsAcrossBeforeDownAndGivesBlocksNoLetters) {
    const CrosswordRead read = Read(R"({
      "kind": ["http://ipuz.org/crossword#1"],
      "dimensions": {"width": 3, "height": 3},
      "puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
      "solution": [["C", "A", "T"], ["O", "B", "E"], ["B", "E", "E"]],
      "saved": [["", "", ""], ["", "X", ""], ["", "", ""]],
      "clues": {"Down": [[1, "Cob"], [2, "Tee"]], "across": [[1, "Cat"], [3, "Bee"]]}
    })");
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(read.Puzzle.Clues, (std::vector<CrosswordClue>{{1, Dir::Across, "Cat"},
                                                             {3, Dir::Across, "Bee"},
                                                             {1, Dir::Down, "Cob"},
                                                             {2, Dir::Down, "Tee"}}));
    EXPECT_EQ(read.Puzzle.At(2, 2).Answer, "");
    EXPECT_EQ(read.Puzzle.At(2, 2).Guess, "");
}

TEST(IpuzRead, KeepsNullSquaresWhichTheExtrasHold) {
    const CrosswordRead read = Read(R"({
      "kind": ["http://ipuz.org/crossword#1"],
      "dimensions": {"width": 3, "height": 3},
      "puzzle": [[null, 1, 2], [3, 0, 0], [4, 0, {"cell": null}]],
      "solution": [[null, "A", "T"], ["O", "W", "E"], ["B", "E", null]],
      "clues": {"Across": [[1, "a"], [3, "b"], [4, "c"]], "Down": [[1, "d"], [2, "e"], [3, "f"]]}
    })");
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(read.Puzzle.At(1, 1).Kind, SquareKind::Null);
    EXPECT_EQ(read.Puzzle.At(3, 3).Kind, SquareKind::Null);
    PuzzleRecord r;
    PuzzleExtras e;
    ASSERT_TRUE(RecordFromCrossword(read.Puzzle, r, e).Held);
    EXPECT_TRUE(e.At({1, 1}).Null && e.At({3, 3}).Null);
    EXPECT_EQ(r.Sol(1, 1), BlackSquare);
}

// A shade's colour as "#rrggbb" or "rrggbb"; "highlight", or a colour the file leaves to
// the reader (a number), is the highlight grey.
TEST(IpuzRead, TakesShadingColours) {
    const struct {
        const char* style;
        std::optional<std::uint32_t> shade;
    } cases[] = {
        {R"({"color": "#FFC0CB"})", 0xFFC0CB},   {R"({"color": "00ff7f"})", 0x00FF7F},
        {R"({"colour": "123456"})", 0x123456},   {R"({"highlight": true})", HighlightShade},
        {R"({"color": 3})", HighlightShade},     {R"({"color": "pink"})", HighlightShade},
        {R"({"highlight": false})", std::nullopt}, {R"({"shapebg": "circle"})", std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.style);
        const std::string json = std::string(R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},
            "puzzle": [[{"cell": 0, "style": )") + k.style + R"(}, 0]]})";
        const CrosswordRead read = Read(json);
        ASSERT_TRUE(read.Ok()) << read.Problem;
        EXPECT_EQ(read.Puzzle.At(1, 1).Shade, k.shade);
    }
}

// A grid whose entries run by rules of their own cannot be held as a plain crossword.
TEST(IpuzRead, RefusesADiagramlessPuzzleAndABarredGrid) {
    const CrosswordRead diagramless = Read(R"({"kind": ["http://ipuz.org/crossword/diagramless#1"],
        "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]]})");
    EXPECT_EQ(diagramless.Outcome, ReadOutcome::CannotHold);
    EXPECT_EQ(diagramless.Problem, "it is a diagramless puzzle; a puzzle here is a plain crossword");
    const CrosswordRead barred = Read(R"({"kind": ["http://ipuz.org/crossword#1"], "styles": {"bar": {"barred": "R"}},
        "dimensions": {"width": 2, "height": 1}, "puzzle": [[{"cell": 1, "style": "bar"}, 0]]})");
    EXPECT_EQ(barred.Outcome, ReadOutcome::CannotHold);
    EXPECT_EQ(barred.Problem, "it is a barred grid; a puzzle here is a plain crossword");
}

TEST(IpuzRead, RefusesWhatIsNotAnIpuzCrosswordWithTheReason) {
    const struct {
        const char* what;
        std::string_view json;
        const char* reason;
    } cases[] = {
        {"not JSON", "{\"kind\": [", "not JSON"},
        {"a JSON array", "[1, 2]", "not an .ipuz file"},
        {"another kind", R"({"kind": ["http://ipuz.org/sudoku#1"]})", "not an .ipuz crossword"},
        {"no dimensions", R"({"kind": ["http://ipuz.org/crossword#1"], "puzzle": []})",
         "its dimensions are missing or out of range"},
        {"a giant", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 5000, "height": 5000}})",
         "its dimensions are missing or out of range"},
        {"too few rows",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0]]})",
         "its puzzle grid is not 2 x 2"},
        {"a short row",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1}, "puzzle": [[0]]})",
         "its puzzle grid is not 2 x 1"},
        {"no puzzle grid", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1}})",
         "its puzzle grid is not 2 x 1"},
        {"a solution of the wrong shape",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [[1, 0]], "solution": [["A"]]})",
         "its solution grid is not 2 x 1"},
        {"a clue without its number",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [[1, 0]], "clues": {"Across": [{"clue": "No number"}]}})",
         "it has a clue in a form the format does not allow"},
        {"a clue that is a number",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [[1, 0]], "clues": {"Across": [7]}})",
         "it has a clue in a form the format does not allow"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const CrosswordRead read = Read(k.json);
        EXPECT_EQ(read.Outcome, ReadOutcome::BadFile);
        EXPECT_EQ(read.Problem.substr(0, std::string_view(k.reason).size()), k.reason) << read.Problem;
    }
}

TEST(IpuzWrite, WritesWhatItsReaderReadsBackWithPlainTextEscaped) {
    Crossword c = Read(Tiny).Puzzle;
    c.At(1, 1) = CrosswordSquare{};
    c.At(1, 1).Kind = SquareKind::Null;
    c.Form = TextForm::Plain;
    c.Clues[0].Text = "Fish & chips <3, \xE2\x80\x9Cplain\xE2\x80\x9D";
    c.Title = "Tiny";
    c.Copyright = "\xC2\xA9 2026";
    c.At(2, 2).Shade = HighlightShade;  // a styled block
    c.At(3, 2).Shade = 0x0080FF;
    c.At(3, 3).Answer = "#";   // an answer that reads like the block mark
    const CrosswordRead back = Read(WriteIpuz(c));
    ASSERT_TRUE(back.Ok()) << back.Problem;
    Crossword plain = back.Puzzle;
    for (CrosswordClue& clue : plain.Clues) clue.Text = PlainFromMarkup(clue.Text);
    plain.Copyright = PlainFromMarkup(plain.Copyright);
    plain.Form = TextForm::Plain;
    EXPECT_EQ(plain, c);
}

}  // namespace
}  // namespace plenk
