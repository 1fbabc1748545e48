// Clues longer than the record's 60 characters, as the solver sees them: whole in the clue
// list and in the Clue window, which grows for them, the byline window moving down; in the
// solver's view wrapped in its list and over the two lines of the bar above the grid.
#include <gtest/gtest.h>

#include <fstream>

#include "SolveFixture.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "platform/Profile.h"

namespace plenk {
namespace {

using test::Clued;

const std::string Long =
    "A clue far longer than the sixty characters a classic reader takes in, \xE2\x80\x9Cquoted\xE2\x80\x9D and "
    "going on over several lines of the Clue window";

class WholeCluesTest : public test::SolveFixture {
protected:
    // The small puzzle with 1 across's clue made long, opened for solving.
    void OpenWithLongClue(bool solverView) {
        WritePrivateProfileString(SettingsSection, "SolverView", solverView ? "1" : "0", SettingsPath);
        std::ofstream(Path("plenk.bys"), std::ios::binary) << "ABC Ann Example\r\n";
        PuzzleRecord p = Clued(test::SmallPuzzleRows);
        OpenToSolve(p);
        document.Apply(PuzzleEdit().SetClueText({1, 1}, Dir::Across, p.Ref(1, 1, Dir::Across), Long).Quietly());
        window->SolvePanel->FillClueList();
    }
    std::vector<std::string> ClueWindowLines() const {
        DcRecorder drawn;
        Dc dc(nullptr, &drawn);
        window->ClueWindow->Paint(dc);
        std::vector<std::string> lines;
        for (const DcCall& c : drawn.Only(DcOp::TextOut)) lines.push_back(c.text);
        return lines;
    }
};

TEST_F(WholeCluesTest, TheListAndTheClueWindowShowTheWholeClue) {
    OpenWithLongClue(false);
    const auto texts = ListTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), Long), texts.end()) << "the whole clue, not its classic cut";
    EXPECT_GT(List().item(ListItem(Long))->sizeHint().width(), 450) << "the list scrolls far enough sideways for it";

    const int classicHeight = window->ClueWindow->height();
    const int bylineTop = window->BylineWindow->y();
    State.Direction = Dir::Across;
    Click(1, 1);
    Settle();
    EXPECT_EQ(State.CurrentClue, Long);
    const auto lines = ClueWindowLines();
    ASSERT_GT(lines.size(), 4u);
    std::string joined;
    for (const std::string& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, Long);
    EXPECT_EQ(window->ClueWindow->height(), TClueWindow::HeightFor(static_cast<int>(lines.size())));
    EXPECT_GT(window->ClueWindow->height(), classicHeight);
    EXPECT_EQ(window->BylineWindow->y(), window->ClueWindow->y() + window->ClueWindow->height() + Layout.PanelGap);
    EXPECT_GT(window->BylineWindow->y(), bylineTop);

    Click(2, 2);  // 4 across's short clue: back to four lines
    Settle();
    EXPECT_EQ(window->ClueWindow->height(), classicHeight);
    EXPECT_EQ(window->BylineWindow->y(), bylineTop);
}

TEST_F(WholeCluesTest, TheSolversViewWrapsTheWholeClueInItsList) {
    OpenWithLongClue(true);
    bool found = false;
    for (const std::string& text : ListTexts()) found = found || text == "1  " + Long;
    EXPECT_TRUE(found);
    QTest::keyClick(&window->Client(), Qt::Key_Tab);  // 1 Across
    Settle();
    // The bar's two lines take as much as fits, the second ending with "...".
    DcRecorder drawn;
    Dc dc(nullptr, &drawn);
    window->ClueBar->Paint(dc);
    std::vector<std::string> lines;
    for (const DcCall& c : drawn.Only(DcOp::TextOut))
        if (c.args[0] == TClueBar::TextLeft) lines.push_back(c.text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("1 Across: A clue", 0), 0u);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "...");
    const std::string shown = lines[0] + " " + lines[1].substr(0, lines[1].size() - 3);
    EXPECT_EQ(("1 Across: " + Long).rfind(shown, 0), 0u) << "the clue's beginning, as it is";
}

}  // namespace
}  // namespace plenk
