// The puzzle page: the grid at the top right, the clues flowing through narrow columns,
// the byline, and the second page for what does not fit.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Fifo.h"
#include "model/WindowsAnsi.h"
#include "print/PageConventions.h"
#include "res/Layout.h"
#include "tests/print/PrintFixture.h"

namespace plenk::test {
namespace {

// Starts from the page's own font description so that the fields not set here agree with what the
// page routines use. The tests compare whole LogFont values, and one differing field would make
// them unequal.
LogFont HelvFont(int height, int width, int weight) {
    LogFont lf = PageFontDescription();
    lf.FaceName = "Helv";
    lf.Height = height;
    lf.Width = width;
    lf.Weight = weight;
    lf.PitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    return lf;
}
// Width 0 leaves the face at its natural width, while the clue font below is narrowed to an
// average of 5 units a character.
const LogFont HeadingFont = HelvFont(18, 0, 700);
const LogFont ClueFont = HelvFont(16, 5, 400);

// A clue's number: three characters, right-aligned, in the clue font.
bool IsLabel(const TextAt& t) {
    // The font matters as much as the shape: the numbers in the grid squares use another font and
    // are not taken for clue labels. "  3" passes, since only its last character has to be a
    // digit.
    return t.text.size() == 3 && std::isdigit(static_cast<unsigned char>(t.text.back())) && t.font == ClueFont;
}

// The clue numbers under "ACROSS" and under "DOWN" (continued or not), page after page.
struct Listed {
    std::vector<int> across, down;
};
// Walks the texts in drawing order, and the latest heading decides which list a number joins. Each
// page starts with no list, so a page that continues a list must repeat its heading, or its
// numbers are left out and the comparison fails. Matching only the start of the heading also
// accepts "ACROSS  / continued ...".
Listed ListedNumbers(const std::vector<std::vector<DcCall>>& pages) {
    Listed listed;
    for (const auto& page : pages) {
        std::vector<int>* list = nullptr;
        for (const TextAt& t : TextsOf(page)) {
            if (t.text.starts_with("ACROSS")) list = &listed.across;
            else if (t.text.starts_with("DOWN")) list = &listed.down;
            else if (list && t.y <= -42 && IsLabel(t)) list->push_back(std::stoi(t.text));
        }
    }
    return listed;
}

// The lines of the clue drawn in the column at `column` (1, 2, 3, 4) from line `y` on:
// the first at the column + 24, those that carry it on at the column + 32.
std::vector<TextAt> ClueLinesAt(const std::vector<TextAt>& texts, int y, int column) {
    // Columns are 200 units apart and the first begins at 1, so column 2 begins at 201, its clues
    // at 225 and their continuation lines at 233.
    const int x = 1 + 200 * (column - 1);
    std::vector<TextAt> lines;
    for (const TextAt& t : texts) {
        // A continuation must lie exactly 16 units below the line before it and be indented by 32.
        // The next clue starts at 24, so it is never joined to this one. The lines must have been
        // drawn from top to bottom for this single pass to find them.
        const bool next = lines.empty() ? t.x == x + 24 && t.y == y : t.x == x + 32 && t.y == lines.back().y - 16;
        if (next) lines.push_back(t);
    }
    return lines;
}

// Nothing is put between the lines, because a line broken at a blank leaves that blank at the
// start of the next one. The result therefore equals the original clue only if no character was
// lost or doubled.
std::string Joined(const std::vector<TextAt>& lines) {
    std::string text;
    for (const TextAt& t : lines) text += t.text;
    return text;
}

class PuzzlePageTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        State.PrintStyle = PrintStyle::PuzzlePage;
        Puzzle = GardenPuzzle();
    }
    void ConstructMode() {
        State.Mode = PuzzleMode::Construct;
    }
    void CluesOf(const std::string& text) {
        WriteClues(Puzzle, [&](const Entry&, const std::string&) { return text; });
    }
    void ShortClues() { CluesOf("Short clue"); }
    // Two lines each.
    void LongClues() { CluesOf("Tall wading bird, or what lifts steel on a building site"); }
};

TEST_F(PuzzlePageTest, TheGridSitsAtTheTopRightWithItsNumbers) {
    const auto page = PrintJob().at(0);
    const auto rects = Only(page, DcOp::Rectangle);
    // One frame, then one rectangle for each square, row by row. So rects[1 + 15 * row + col] is a
    // square, and rects[16] is the first of the second row.
    ASSERT_EQ(rects.size(), 1u + 15 * 15);
    // Squares are drawn 26 units wide at a pitch of 25, so neighbours share a border line. The
    // last starts at 204 + 14 x 25 = 554 and ends at 580, and the frame lies one unit outside on
    // every side.
    EXPECT_EQ(rects[0].args, (std::vector<int>{203, -49, 581, -427}));
    EXPECT_EQ(rects[0].pen.width, 2);
    EXPECT_EQ(rects[1].args, (std::vector<int>{204, -50, 230, -76}));
    EXPECT_EQ(rects[5].args, (std::vector<int>{304, -50, 330, -76}));
    EXPECT_EQ(rects[5].brush.color, RGB(0, 0, 0)) << "the fifth square of row 1 is black";
    EXPECT_EQ(rects[16].args, (std::vector<int>{204, -75, 230, -101}));
    EXPECT_EQ(rects.back().args, (std::vector<int>{554, -400, 580, -426}));

    const auto texts = TextsOf(page);
    // The drawing order is fixed: the title, then the byline, then the grid numbers from index 2.
    // Other tests here also read texts by these positions.
    EXPECT_EQ(std::make_tuple(texts[0].x, texts[0].y, texts[0].text), std::make_tuple(1, -16, std::string("GARDEN")));
    EXPECT_EQ(texts[0].font, HeadingFont);
    // The numbers of row 1: 1 2 3 4 at the first four squares, 5 at the sixth.
    const std::vector<std::tuple<int, int, std::string>> numbers = {
        {206, -51, "1"}, {231, -51, "2"}, {256, -51, "3"}, {281, -51, "4"}, {331, -51, "5"}};
    // Each number sits 2 units right of and 1 below the corner of its square. The sixth square
    // starts at 204 + 5 x 25 = 329, which puts the 5 at 331.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(std::make_tuple(texts[2 + i].x, texts[2 + i].y, texts[2 + i].text), numbers[i]);
        EXPECT_EQ(texts[2 + i].font, HelvFont(10, 0, 400));
    }
    EXPECT_FALSE(HasText(texts, "S")) << "no letters";
}

TEST_F(PuzzlePageTest, ColumnsAfterTheFirstStartBelowTheGrid) {
    struct Case { int size; int laterTop; };
    // Both tops fall on the 16-unit line raster that starts at -42: 25 lines down is -442 and 37
    // lines down is -634.
    for (const Case c : {Case{15, -442}, Case{23, -634}}) {
        SCOPED_TRACE(testing::Message() << c.size << " x " << c.size);
        Puzzle = c.size == 15 ? GardenPuzzle() : BlockGrid(c.size);
        ShortClues();
        const auto texts = TextsOf(PrintJob().at(0));
        const auto label = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) { return t.x > 200 && t.y < -42 && IsLabel(t); });
        ASSERT_NE(label, texts.end());
        EXPECT_EQ(label->y, c.laterTop);
        // Labels are right-aligned, so their left edge varies with the digits. Adding the measured
        // width gives the fixed right edge.
        EXPECT_EQ(label->x + PageWidth(ClueFont, label->text), 201 + 18) << "numbers end at the column + 18";
        EXPECT_EQ(std::next(label)->x, 201 + 24);
        EXPECT_EQ(std::next(label)->text, "Short clue");
        EXPECT_EQ(std::next(label)->font, ClueFont);
    }
}

TEST_F(PuzzlePageTest, TheFirstColumnHoldsPageLengthLines) {
    // This grid has 64 blocks with two across entries each. Its 128 one-line clues are more than
    // enough to fill the first column at the longest setting tried.
    Puzzle = BlockGrid(23);
    ShortClues();
    struct Case { const char* value; int lines; };
    // Values up to 62 are taken as they are, and larger ones such as 70 and 316 come out as 62
    // lines.
    for (const Case c : {Case{"62", 62}, Case{"56", 56}, Case{"59", 59}, Case{"70", 62}, Case{"316", 62}, Case{nullptr, 62}}) {
        SCOPED_TRACE(testing::Message() << "PageLength=" << (c.value ? c.value : "(none)"));
        if (c.value) SetSetting("PageLength", c.value);
        const auto texts = TextsOf(PrintJob().at(0));
        std::vector<int> ys;
        for (const TextAt& t : texts)
            if (t.x < 200 && t.y < -42 && IsLabel(t)) ys.push_back(t.y);
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(c.lines));
        EXPECT_EQ(ys.front(), -58);
        // The heading takes the line at -42 and is not counted, so clue n lies at -42 - 16 x n.
        // With 56 lines the last is at -938.
        EXPECT_EQ(ys.back(), -42 - 16 * c.lines);
        const TextAt across = FindText(texts, "ACROSS");
        EXPECT_EQ(std::make_tuple(across.x, across.y), std::make_tuple(1, -42));
        EXPECT_EQ(across.font, HelvFont(18, 5, 700));
    }
}

// A text of the clue font exactly `width` units wide, or nothing.
std::string TextOfWidth(int width) {
    // Lengthening the text moves the width in coarse steps. Trying each letter at the end adds
    // finer ones, so that an exact width can be hit. The caller has to check for an empty result.
    const std::string base = "Wild flower of the meadow in a summer ";
    for (std::size_t length = 1; length <= base.size(); ++length)
        for (char last = 'a'; last <= 'z'; ++last) {
            const std::string text = base.substr(0, length - 1) + last;
            if (PageWidth(ClueFont, text) == width) return text;
        }
    return {};
}

TEST_F(PuzzlePageTest, ClueLinesWiderThan167UnitsBreakAtABlank) {
    Puzzle = GridFromText({"AB#", "CD#", "###"});  // 1 and 3 across, 1 and 2 down
    const std::string exact = TextOfWidth(167);
    ASSERT_FALSE(exact.empty());
    const std::string wide = "Tall wading bird, or what lifts steel on a building site";
    // Both awkward clues are 60 characters long. This one has a single early blank, after which no
    // break at a blank is possible; the other has none at all, and mixes wide and narrow letters
    // so that its lines hold different numbers of characters.
    const std::string longTail = "Tiny " + std::string(55, 'x');
    const std::string noBlank = std::string(35, 'm') + std::string(25, 'i');
    WriteClues(Puzzle, [&](const Entry& e, const std::string&) {
        if (e.Direction == Dir::Across) return e.Number == 1 ? exact : wide;
        return e.Number == 1 ? longTail : noBlank;
    });
    const auto texts = TextsOf(PrintJob().at(0));
    auto clueAt = [&](int y, int x) {
        for (const TextAt& t : texts)
            if (t.y == y && t.x == x) return t.text;
        ADD_FAILURE() << "nothing at " << x << ", " << y;
        return std::string();
    };
    // The limit differs by case: a whole clue of exactly 167 units stays on one line, but a piece
    // broken off at a blank has to be narrower than 167. The label 3 at -74 confirms that no
    // second line was used.
    EXPECT_EQ(clueAt(-58, 25), exact) << "exactly 167 units: one line";
    EXPECT_EQ(FindText(texts, "  3").y, -74);

    // The last blank before which the clue is narrower than 167 units; the rest keeps its
    // blank and is indented 8 units more.
    const std::string first = clueAt(-74, 25), second = clueAt(-90, 33);
    EXPECT_EQ(first + second, wide);
    EXPECT_LT(PageWidth(ClueFont, first), 167);
    EXPECT_EQ(second.front(), ' ');
    // The break is at index first.size(), where the blank stands, so the search starts one past
    // it. Cutting at the blank found there would have given a line of 167 units or more.
    const std::size_t nextBlank = wide.find(' ', first.size() + 1);
    EXPECT_GE(PageWidth(ClueFont, wide.substr(0, nextBlank)), 167) << "no later blank would do";

    // The second across clue ends at -90, the line at -106 stays empty, and the heading follows at
    // -122. The first down clue then starts at -138.
    EXPECT_EQ(FindText(texts, "DOWN").y, -122) << "one empty line after the across list";
    // A rest still too wide, or a clue without any blank, goes on over as many lines as it
    // takes, each broken where the line is full: all of it is printed.
    const auto tinyLines = ClueLinesAt(texts, -138, 1);  // 1 down
    ASSERT_EQ(tinyLines.front().text, "Tiny");
    EXPECT_EQ(Joined(tinyLines), longTail);
    EXPECT_GT(tinyLines.size(), 2u) << "55 letters are more than a line";
    // The next clue begins on the line right after the last one of the clue before, so its
    // position follows from how far that one ran.
    const auto noBlankLines = ClueLinesAt(texts, tinyLines.back().y - 16, 1);
    EXPECT_EQ(Joined(noBlankLines), noBlank);
    EXPECT_GT(noBlankLines.size(), 2u) << "wide letters need more than two lines";
    for (const auto* lines : {&tinyLines, &noBlankLines})
        for (std::size_t i = 0; i + 1 < lines->size(); ++i) EXPECT_LT(PageWidth(ClueFont, (*lines)[i].text), 167);
}

// A clue of wide words breaks at blanks line after line; no word is cut.
TEST_F(PuzzlePageTest, ALongClueWrapsOverAsManyLinesAsItNeeds) {
    Puzzle = GridFromText({"AB#", "CD#", "###"});
    const std::string wide = "MANGROVE SWAMP, WETLAND, BAYOU OR GROVE JUNGLE IN THE DELTA";
    ASSERT_LE(wide.size(), 60u);
    WriteClues(Puzzle, [&](const Entry& e, const std::string&) {
        return e.Direction == Dir::Across && e.Number == 1 ? wide : std::string("Short");
    });
    const auto texts = TextsOf(PrintJob().at(0));
    const auto lines = ClueLinesAt(texts, -58, 1);
    EXPECT_GT(lines.size(), 2u);
    EXPECT_EQ(Joined(lines), wide);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line may be exactly 167 wide, as a whole remainder that fits is not broken
        // again. Hence the comparison allows equality.
        EXPECT_LE(PageWidth(ClueFont, lines[i].text), 167) << lines[i].text;
        if (i > 0) { EXPECT_EQ(lines[i].text.front(), ' ') << "broken at a blank"; }
    }
    // The following label moves down by as many lines as the clue took, so nothing is printed over
    // its continuation.
    EXPECT_EQ(FindText(texts, "  3").y, lines.back().y - 16);
}

// Wherever a clue's blanks fall about the line's width, and whatever letters stand beside
// them (pairs a font kerns, a character of several bytes), each line but the last ends at
// the last blank before which it is narrower than 167 units: the next blank would make it
// 167 or wider. Each line is measured here on its own, as it prints.
TEST_F(PuzzlePageTest, EveryLineEndsAtTheLastBlankThatKeepsItNarrowerThanALine) {
    Puzzle = GridFromText({"AB#", "CD#", "###"});
    const std::vector<std::string> tails = {
        " AV Ty yf LT Wo, Yo. To Av fy ry",
        " \"Tea\" fjord caf\xe9 AT YA Vo ff",  // Windows ANSI, as the record holds it
        " a b c d e f g h i j k l m n o p q r s t u v w x y z",
    };
    int clues = 0, lines = 0;
    for (const std::string& tail : tails)
        for (int width = 150; width <= 175; ++width) {
            const std::string head = TextOfWidth(width);
            if (head.empty()) continue;
            const std::string record = (head + tail).substr(0, 60);  // as long as a clue may be
            WriteClues(Puzzle, [&](const Entry& e, const std::string&) {
                return e.Direction == Dir::Across && e.Number == 1 ? record : std::string("Short");
            });
            const std::string clue = Utf8FromAnsi(record);
            const auto printed = ClueLinesAt(TextsOf(PrintJob().at(0)), -58, 1);
            ASSERT_EQ(Joined(printed), clue) << "width " << width;
            std::size_t start = 0;
            for (std::size_t i = 0; i + 1 < printed.size(); ++i) {
                const std::string& line = printed[i].text;
                const std::size_t end = start + line.size();
                EXPECT_EQ(clue[end], ' ') << line;
                EXPECT_LT(PageWidth(ClueFont, line), 167) << line;
                const std::size_t nextBlank = clue.find(' ', end + 1);
                if (nextBlank != std::string::npos)
                    EXPECT_GE(PageWidth(ClueFont, clue.substr(start, nextBlank - start)), 167) << line;
                start = end;
            }
            EXPECT_LE(PageWidth(ClueFont, printed.back().text), 167) << printed.back().text;
            ++clues;
            lines += static_cast<int>(printed.size());
        }
    EXPECT_GT(clues, 3 * 20) << "a head of nearly every width was found";
    EXPECT_GE(lines, 2 * clues) << "every clue is wider than a line";
}

// However long the clues, every one of them is printed, page after page; page n is headed
// "-n-" and nothing leaves the paper.
TEST_F(PuzzlePageTest, EveryClueIsPrintedHoweverManyPagesItTakes) {
    Puzzle = BlockGrid(23);
    CluesOf("MANGROVE SWAMP, WETLAND, BAYOU OR GROVE JUNGLE IN THE DELTA");
    // A shorter page means fewer lines in each column, which pushes the job beyond two pages.
    SetSetting("PageLength", "56");
    const auto pages = PrintJob();
    ASSERT_GT(pages.size(), 2u);
    const Listed listed = ListedNumbers(pages);
    EXPECT_EQ(listed.across, NumbersOf(Puzzle, Dir::Across));
    EXPECT_EQ(listed.down, NumbersOf(Puzzle, Dir::Down));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto texts = TextsOf(pages[p]);
        if (p > 0) { EXPECT_EQ(texts.at(1).text, "-" + std::to_string(p + 1) + "-"); }
        // Usually a page continues a list, but the across list can end just at a page break, and
        // then the next page opens with a plain "DOWN".
        if (p > 0) { EXPECT_TRUE(texts.at(2).text.ends_with("/ continued ...") || texts.at(2).text == "DOWN") << texts.at(2).text; }
        for (const TextAt& t : texts) {
            EXPECT_LE(t.x + PageWidth(t.font, t.text), 800) << t.text;
            // The lowest start allowed is one line beyond the last clue line: -42 - 896 - 16 =
            // -954.
            EXPECT_GE(t.y, -42 - 16 * 56 - 16) << t.text;
        }
    }
}

TEST_F(PuzzlePageTest, ADownListThatDoesNotFitGoesOnOnPageTwo) {
    // 25 blocks give 50 across and 50 down entries. At two lines each, the across list fits on
    // page 1 and the down list is split.
    Puzzle = BlockGrid(15);
    LongClues();
    for (const std::string title : {"", "Sunday"}) {
        SCOPED_TRACE(title);
        State.PrintTitle = title;
        const auto pages = PrintJob();
        ASSERT_EQ(pages.size(), 2u);
        const Listed page1 = ListedNumbers({pages[0]});
        const Listed page2 = ListedNumbers({pages[1]});
        EXPECT_EQ(page1.across, NumbersOf(Puzzle, Dir::Across));
        EXPECT_TRUE(page2.across.empty());
        std::vector<int> down = page1.down;
        // Joining the two parts and comparing with the walk order catches both a clue lost at the
        // page break and one printed twice.
        down.insert(down.end(), page2.down.begin(), page2.down.end());
        EXPECT_EQ(down, NumbersOf(Puzzle, Dir::Down)) << "page 2 goes on just above the last number of page 1";

        const auto texts = TextsOf(pages[1]);
        EXPECT_EQ(texts[0].text, title.empty() ? "GARDEN" : title);
        // Without a print title, the page draws the job title without its extension but places the
        // page number by the width of the full "GARDEN.PLZ". Measuring the drawn text instead
        // would give a different x.
        const int titleWidth = PageWidth(HeadingFont, title.empty() ? "GARDEN.PLZ" : title);
        EXPECT_EQ(std::make_tuple(texts[1].x, texts[1].y, texts[1].text),
                  std::make_tuple(titleWidth + Layout.CellSize, -16, std::string("-2-")));
        EXPECT_EQ(texts[1].font, HeadingFont);
        EXPECT_EQ(std::make_tuple(texts[2].x, texts[2].y, texts[2].text),
                  std::make_tuple(1, -42, std::string("DOWN  / continued ...")));
        EXPECT_EQ(texts[2].font, HelvFont(18, 5, 700));
        EXPECT_EQ(Only(pages[1], DcOp::Rectangle).size(), 0u) << "no grid on page 2";
    }
}

TEST_F(PuzzlePageTest, AnAcrossListBeyondFourColumnsGoesOnOnPageTwoAndNothingLeavesThePaper) {
    // 128 across clues of two lines need 256 lines. The page has 62 in the first column and 26 in
    // each of three columns below the grid, 140 in all, so the across list cannot end on page 1.
    Puzzle = BlockGrid(23);
    LongClues();
    const auto pages = PrintJob();
    ASSERT_GE(pages.size(), 2u);
    for (const auto& page : pages)
        for (const TextAt& t : TextsOf(page)) {
            EXPECT_LE(t.x + PageWidth(t.font, t.text), 800) << t.text;
            EXPECT_GE(t.y, -42 - 16 * 62 - 16) << t.text;
        }
    const Listed listed = ListedNumbers(pages);
    EXPECT_EQ(listed.across, NumbersOf(Puzzle, Dir::Across)) << "every across clue once, in order";
    EXPECT_EQ(listed.down, NumbersOf(Puzzle, Dir::Down)) << "every down clue once, in order";
    // Index 2 is the first text after the title and the page number.
    EXPECT_EQ(TextsOf(pages[1]).at(2).text, "ACROSS  / continued ...");
}

TEST_F(PuzzlePageTest, TheBylineEndsAtTheRightEdge) {
    struct Case {
        bool solve;
        const char* name;
        const char* bylinesFile;
        const char* bylines;
        std::string expected;
    };
    const std::string longName(59, 'n');
    const Case cases[] = {
        {false, "Ann Smith", nullptr, nullptr, "by Ann Smith"},
        {false, nullptr, nullptr, nullptr, "by Your Name"},
        {false, longName.c_str(), nullptr, nullptr, ("by " + longName).substr(0, 60)},
        {true, "Ann Smith", "plenk.bys", "MEADOW Someone Else\r\nGARDEN J. Doe\r\n", "by J. Doe"},
        {true, nullptr, "PLENK.BYS", "GARDEN:Jo Bloggs\r\n", "by Jo Bloggs"},
        {true, nullptr, "plenk.bys", "garden J. Doe\r\n", "a Plenwick puzzle"},
        {true, "Ann Smith", nullptr, nullptr, "a Plenwick puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QDir(dir.path()).remove("plenk.bys");
        QDir(dir.path()).remove("PLENK.BYS");
        QFile::remove(QString::fromStdString(SettingsPath));
        if (c.name) SetSetting("Name", c.name);
        if (c.bylinesFile) std::ofstream(Path(c.bylinesFile), std::ios::binary) << c.bylines;
        State.Mode = c.solve ? PuzzleMode::Solve : PuzzleMode::Construct;
        const auto texts = TextsOf(PrintJob().at(0));
        const TextAt byline = texts.at(1);
        EXPECT_EQ(byline.text, c.expected);
        EXPECT_EQ(byline.y, -16);
        EXPECT_EQ(byline.x + PageWidth(HeadingFont, byline.text), 782);
        EXPECT_EQ(byline.font, HeadingFont);
    }
}

TEST_F(PuzzlePageTest, AFifoNamedAsTheBylinesFileIsPassedOver) {
    ASSERT_TRUE(MakeFifo(Path("plenk.bys")));
    State.Mode = PuzzleMode::Solve;
    std::vector<TextAt> texts;
    EXPECT_TRUE(ReturnsWithoutWaiting(Path("plenk.bys"), [&] { texts = TextsOf(PrintJob().at(0)); }));
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "a Plenwick puzzle");
}

// A puzzle that names its author is by that author, solving and constructing, whatever the
// bylines file and the settings say.
TEST_F(PuzzlePageTest, TheBylineNamesThePuzzlesAuthor) {
    SetSetting("Name", "Ann Smith");
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "GARDEN J. Doe\r\n";
    Extras.Author = "Rosa Fenn\u00E8l";
    for (const PuzzleMode mode : {PuzzleMode::Solve, PuzzleMode::Construct}) {
        State.Mode = mode;
        const TextAt byline = TextsOf(PrintJob().at(0)).at(1);
        EXPECT_EQ(byline.text, "by Rosa Fenn\u00E8l");
        EXPECT_EQ(byline.x + PageWidth(HeadingFont, byline.text), 782);
    }
}

// The lines of the clue whose first line begins with `first`, page after page, each with
// the page it is on: the first at the clue indent, the rest at the continuation indent.
struct PrintedLine {
    std::size_t page;
    TextAt text;
};
std::vector<PrintedLine> LinesOfClue(const std::vector<std::vector<DcCall>>& pages, const std::string& first) {
    std::vector<PrintedLine> lines;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const TextAt& t : TextsOf(pages[p])) {
            if (t.font != ClueFont || IsLabel(t)) continue;
            const int indent = (t.x - 1) % 200;
            if (lines.empty() && indent == 24 && t.text.starts_with(first)) lines.push_back({p, t});
            else if (!lines.empty() && indent == 32) lines.push_back({p, t});
            else if (!lines.empty() && indent == 24) return lines;  // the next clue
        }
    return lines;
}

// A clue taller than a column below the grid begins where it is and runs on into the next
// columns, and onto the next page, line after line at the continuation indent: all of it is
// printed, inside the paper, and the next clue follows it.
TEST_F(PuzzlePageTest, AClueTallerThanAColumnRunsOnIntoTheNextColumnsAndPages) {
    Puzzle = BlockGrid(23);
    ShortClues();
    std::string giant;
    for (int i = 1; i <= 800; ++i) giant += (giant.empty() ? "" : " ") + std::string("w") + std::to_string(i);
    const std::vector<int> across = NumbersOf(Puzzle, Dir::Across);
    const Entry late = EntriesOf(Puzzle, Dir::Across).at(40);
    ASSERT_TRUE(PuzzleRecord::IsSlot(late.Slot));
    Extras.Clue(late.Slot) = giant;
    const auto pages = PrintJob();
    ASSERT_GE(pages.size(), 3u);
    const auto lines = LinesOfClue(pages, "w1 ");
    ASSERT_FALSE(lines.empty());
    std::string joined;
    for (const PrintedLine& l : lines) joined += l.text.text;
    EXPECT_EQ(joined, giant);
    std::set<std::pair<std::size_t, int>> columns;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PrintedLine& l = lines[i];
        columns.insert({l.page, (l.text.x - 1) / 200});
        EXPECT_GE(l.text.y, -42 - 16 * 62 - 16) << l.text.text;
        EXPECT_LE(l.text.x + PageWidth(ClueFont, l.text.text), 800) << l.text.text;
        if (i == 0) continue;
        const PrintedLine& before = lines[i - 1];
        const int column = (l.text.x - 1) / 200, columnBefore = (before.text.x - 1) / 200;
        if (l.page == before.page && column == columnBefore) {
            EXPECT_EQ(l.text.y, before.text.y - 16);
        } else if (l.page == before.page) {
            EXPECT_EQ(column, columnBefore + 1) << "the next column";
            EXPECT_EQ(l.text.y, -42 - (23 * 25 / 16 + 2) * 16) << "at its top, below the grid's place";
        } else {
            EXPECT_EQ(l.text.x, 1 + 32) << "the first column of the next page";
            EXPECT_EQ(l.text.y, -58) << "below the continued heading";
        }
    }
    EXPECT_GE(columns.size(), 3u) << "more than two columns";
    EXPECT_GT(lines.back().page, lines.front().page) << "on over a page";
    const Listed listed = ListedNumbers(pages);
    EXPECT_EQ(listed.across, across) << "every across clue once, its number with its first line";
    EXPECT_EQ(listed.down, NumbersOf(Puzzle, Dir::Down));
}

// A clue without a blank, in letters of two bytes' UTF-8, breaks between letters.
TEST_F(PuzzlePageTest, AClueWithoutABlankBreaksBetweenItsCharacters) {
    Puzzle = GridFromText({"AB#", "CD#", "###"});
    ShortClues();
    std::string accents;
    for (int i = 0; i < 120; ++i) accents += i % 2 ? "\u00E9" : "\u0161";
    Extras.Clue(Puzzle.Ref(1, 1, Dir::Across)) = accents;
    const auto lines = ClueLinesAt(TextsOf(PrintJob().at(0)), -58, 1);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(Joined(lines), accents);
    for (const TextAt& line : lines) {
        EXPECT_EQ(line.text.size() % 2, 0u) << "whole characters";
        EXPECT_TRUE(QString::fromStdString(line.text).toStdString() == line.text) << "valid UTF-8";
        EXPECT_LT(PageWidth(ClueFont, line.text), 167);
    }
}

}  // namespace
}  // namespace plenk::test
