// The puzzle page: the grid at the top right, the clues flowing through narrow columns,
// the byline, and the second page for what does not fit.
#include <gtest/gtest.h>

#include <fstream>

#include "Fifo.h"
#include "grid/Layout.h"
#include "print/PageConventions.h"
#include "tests/print/PrintFixture.h"

namespace plenk::test {
namespace {

LogFont HelvFont(int height, int width, int weight) {
    LogFont lf = PageFontDescription();
    lf.FaceName = "Helv";
    lf.Height = height;
    lf.Width = width;
    lf.Weight = weight;
    lf.PitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    return lf;
}
const LogFont HeadingFont = HelvFont(18, 0, 700);
const LogFont ClueFont = HelvFont(16, 5, 400);

// A clue's number: three characters, right-aligned, in the clue font.
bool IsLabel(const TextAt& t) {
    return t.text.size() == 3 && std::isdigit(static_cast<unsigned char>(t.text.back())) && t.font == ClueFont;
}

// The clue numbers under "ACROSS" and under "DOWN" (continued or not), page after page.
struct Listed {
    std::vector<int> across, down;
};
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

class PuzzlePageTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        State.PrintStyle = 4;
        Puzzle = GardenPuzzle();
    }
    void ConstructMode() {
        State.SolveMode = false;
        State.ConstructMode = true;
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
    ASSERT_EQ(rects.size(), 1u + 15 * 15);
    EXPECT_EQ(rects[0].args, (std::vector<int>{203, -49, 581, -427}));
    EXPECT_EQ(rects[0].pen.width, 2);
    EXPECT_EQ(rects[1].args, (std::vector<int>{204, -50, 230, -76}));
    EXPECT_EQ(rects[5].args, (std::vector<int>{304, -50, 330, -76}));
    EXPECT_EQ(rects[5].brush.color, RGB(0, 0, 0)) << "the fifth square of row 1 is black";
    EXPECT_EQ(rects[16].args, (std::vector<int>{204, -75, 230, -101}));
    EXPECT_EQ(rects.back().args, (std::vector<int>{554, -400, 580, -426}));

    const auto texts = TextsOf(page);
    EXPECT_EQ(std::make_tuple(texts[0].x, texts[0].y, texts[0].text), std::make_tuple(1, -16, std::string("GARDEN")));
    EXPECT_EQ(texts[0].font, HeadingFont);
    // The numbers of row 1: 1 2 3 4 at the first four squares, 5 at the sixth.
    const std::vector<std::tuple<int, int, std::string>> numbers = {
        {206, -51, "1"}, {231, -51, "2"}, {256, -51, "3"}, {281, -51, "4"}, {331, -51, "5"}};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(std::make_tuple(texts[2 + i].x, texts[2 + i].y, texts[2 + i].text), numbers[i]);
        EXPECT_EQ(texts[2 + i].font, HelvFont(10, 0, 400));
    }
    EXPECT_FALSE(HasText(texts, "S")) << "no letters";
}

TEST_F(PuzzlePageTest, ColumnsAfterTheFirstStartBelowTheGrid) {
    struct Case { int size; int laterTop; };
    for (const Case c : {Case{15, -442}, Case{23, -634}}) {
        SCOPED_TRACE(testing::Message() << c.size << " x " << c.size);
        Puzzle = c.size == 15 ? GardenPuzzle() : BlockGrid(c.size);
        ShortClues();
        const auto texts = TextsOf(PrintJob().at(0));
        const auto label = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) { return t.x > 200 && t.y < -42 && IsLabel(t); });
        ASSERT_NE(label, texts.end());
        EXPECT_EQ(label->y, c.laterTop);
        EXPECT_EQ(label->x + PageWidth(ClueFont, label->text), 201 + 18) << "numbers end at the column + 18";
        EXPECT_EQ(std::next(label)->x, 201 + 24);
        EXPECT_EQ(std::next(label)->text, "Short clue");
        EXPECT_EQ(std::next(label)->font, ClueFont);
    }
}

TEST_F(PuzzlePageTest, TheFirstColumnHoldsPageLengthLines) {
    Puzzle = BlockGrid(23);
    ShortClues();
    struct Case { const char* value; int lines; };
    for (const Case c : {Case{"62", 62}, Case{"56", 56}, Case{"59", 59}, Case{"70", 62}, Case{"316", 62}, Case{nullptr, 62}}) {
        SCOPED_TRACE(testing::Message() << "PageLength=" << (c.value ? c.value : "(none)"));
        if (c.value) SetSetting("PageLength", c.value);
        const auto texts = TextsOf(PrintJob().at(0));
        std::vector<int> ys;
        for (const TextAt& t : texts)
            if (t.x < 200 && t.y < -42 && IsLabel(t)) ys.push_back(t.y);
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(c.lines));
        EXPECT_EQ(ys.front(), -58);
        EXPECT_EQ(ys.back(), -42 - 16 * c.lines);
        const TextAt across = FindText(texts, "ACROSS");
        EXPECT_EQ(std::make_tuple(across.x, across.y), std::make_tuple(1, -42));
        EXPECT_EQ(across.font, HelvFont(18, 5, 700));
    }
}

// A text of the clue font exactly `width` units wide, or nothing.
std::string TextOfWidth(int width) {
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
    EXPECT_EQ(clueAt(-58, 25), exact) << "exactly 167 units: one line";
    EXPECT_EQ(FindText(texts, "  3").y, -74);

    // The last blank before which the clue is narrower than 167 units; the rest keeps its
    // blank and is indented 8 units more.
    const std::string first = clueAt(-74, 25), second = clueAt(-90, 33);
    EXPECT_EQ(first + second, wide);
    EXPECT_LT(PageWidth(ClueFont, first), 167);
    EXPECT_EQ(second.front(), ' ');
    const std::size_t nextBlank = wide.find(' ', first.size() + 1);
    EXPECT_GE(PageWidth(ClueFont, wide.substr(0, nextBlank)), 167) << "no later blank would do";

    EXPECT_EQ(FindText(texts, "DOWN").y, -122) << "one empty line after the across list";
    // A second part still too wide loses characters from its end.
    EXPECT_EQ(clueAt(-138, 25), "Tiny");
    const std::string cut = clueAt(-154, 33);
    EXPECT_TRUE(longTail.substr(4).starts_with(cut));
    EXPECT_LT(PageWidth(ClueFont, cut), 167);
    EXPECT_GE(PageWidth(ClueFont, longTail.substr(4, cut.size() + 1)), 167);
    // Without any blank the clue breaks wherever a line is full, and all of it is printed.
    const auto noBlankLines = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) { return t.y == -170 && t.x == 25; });
    ASSERT_NE(noBlankLines, texts.end());
    std::string whole;
    int y = -170;
    for (auto t = noBlankLines; t != texts.end(); ++t, y -= 16) {
        EXPECT_EQ(std::make_tuple(t->x, t->y), std::make_tuple(t == noBlankLines ? 25 : 33, y));
        EXPECT_LT(PageWidth(ClueFont, t->text), 167);
        whole += t->text;
    }
    EXPECT_EQ(whole, noBlank);
    EXPECT_GT(texts.end() - noBlankLines, 2) << "wide letters need more than two lines";
}

TEST_F(PuzzlePageTest, ADownListThatDoesNotFitGoesOnOnPageTwo) {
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
        down.insert(down.end(), page2.down.begin(), page2.down.end());
        EXPECT_EQ(down, NumbersOf(Puzzle, Dir::Down)) << "page 2 goes on just above the last number of page 1";

        const auto texts = TextsOf(pages[1]);
        EXPECT_EQ(texts[0].text, title.empty() ? "GARDEN" : title);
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
    Puzzle = BlockGrid(23);
    LongClues();
    const auto pages = PrintJob();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages)
        for (const TextAt& t : TextsOf(page)) {
            EXPECT_LE(t.x + PageWidth(t.font, t.text), 800) << t.text;
            EXPECT_GE(t.y, -42 - 16 * 62 - 16) << t.text;
        }
    const Listed listed = ListedNumbers(pages);
    EXPECT_EQ(listed.across, NumbersOf(Puzzle, Dir::Across)) << "every across clue once, in order";
    const auto down = NumbersOf(Puzzle, Dir::Down);
    ASSERT_FALSE(listed.down.empty());
    EXPECT_TRUE(std::equal(listed.down.begin(), listed.down.end(), down.begin())) << "the down list from its start";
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
        State.SolveMode = c.solve;
        State.ConstructMode = !c.solve;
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
    State.SolveMode = true;
    State.ConstructMode = false;
    std::vector<TextAt> texts;
    EXPECT_TRUE(ReturnsWithoutWaiting(Path("plenk.bys"), [&] { texts = TextsOf(PrintJob().at(0)); }));
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "a Plenwick puzzle");
}

}  // namespace
}  // namespace plenk::test
