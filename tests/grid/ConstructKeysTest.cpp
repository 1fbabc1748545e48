// Construct mode's keys on a host without a main window: where each key takes the cursor
// in the letter tool, and the square the keys paint in the black-square tool.
#include "GridHostFixture.h"
#include "grid/ConstructKeys.h"

namespace plenk {
namespace {

using test::GridFromText;
using test::GridHostFixture;

// "." marks nothing; "#" a black square.
const std::vector<std::string> Rows = {
    "AB#DE",
    "FGHIJ",
    "K#MNO",
    "PQRST",
    "UV#XY",
};

class ConstructKeysTest : public GridHostFixture {
protected:
    void SetUp() override {
        GridHostFixture::SetUp();
        Open(Rows, PuzzleMode::Construct);
    }
    void Press(ConstructKey key) { PressConstructKey(host, key, brush); }

    std::optional<Square> brush;
};

TEST_F(ConstructKeysTest, TheLetterToolsKeysMoveTheCursorOverWhiteSquaresAndTheRunFollowsTheArrow) {
    const struct {
        std::optional<Square> from;
        Dir dir;
        ConstructKey key;
        std::optional<Square> to;
        Dir toDir;
        const char* why;
    } cases[] = {
        {std::nullopt, Dir::Across, ConstructKey::Right, Square{1, 1}, Dir::Across, "no cursor: the first white square"},
        {std::nullopt, Dir::Across, ConstructKey::Down, Square{1, 1}, Dir::Down, "and the run goes the arrow's way"},
        {std::nullopt, Dir::Across, ConstructKey::RunEnd, std::nullopt, Dir::Across, "End without a cursor does nothing"},
        {Square{1, 1}, Dir::Across, ConstructKey::Right, Square{2, 1}, Dir::Across, "one square on"},
        {Square{2, 1}, Dir::Across, ConstructKey::Right, Square{4, 1}, Dir::Across, "over a black square"},
        {Square{5, 1}, Dir::Across, ConstructKey::Right, Square{5, 1}, Dir::Across, "at the edge it stays"},
        {Square{2, 2}, Dir::Across, ConstructKey::Down, Square{2, 4}, Dir::Down, "down over a black square"},
        {Square{4, 1}, Dir::Down, ConstructKey::Left, Square{2, 1}, Dir::Across, "left, the run across"},
        {Square{3, 2}, Dir::Across, ConstructKey::RunStart, Square{1, 2}, Dir::Across, "Home: the run's first square"},
        {Square{3, 2}, Dir::Across, ConstructKey::RunEnd, Square{5, 2}, Dir::Across, "End: its last"},
        {Square{4, 3}, Dir::Down, ConstructKey::RunStart, Square{4, 1}, Dir::Down, "Home down the column"},
        {Square{2, 2}, Dir::Across, ConstructKey::Paint, Square{2, 2}, Dir::Across, "Space is no key of the letter tool"},
    };
    for (const auto& c : cases) {
        State.Cursor = c.from;
        State.Direction = c.dir;
        State.HighlightDirection = c.dir;
        Press(c.key);
        EXPECT_EQ(State.Cursor, c.to) << c.why;
        if (c.to) {
            EXPECT_EQ(State.HighlightDirection, c.toDir) << c.why;
            EXPECT_EQ(State.Direction, c.toDir) << c.why;
        }
        EXPECT_FALSE(brush) << c.why;
    }
    EXPECT_EQ(Serialize(Puzzle), Serialize(GridFromText(Rows))) << "no key changed a square";
}

TEST_F(ConstructKeysTest, TheBlackSquareToolsKeysPaintTheSquareTheyAreOnWithItsMirror) {
    host.blackSquareTool = true;
    Press(ConstructKey::Paint);
    EXPECT_FALSE(brush) << "nothing to paint before an arrow";
    Press(ConstructKey::Left);
    EXPECT_EQ(brush, (Square{1, 1})) << "the first arrow starts at the top left";
    Press(ConstructKey::Up);
    EXPECT_EQ(brush, (Square{1, 1})) << "the edge holds it";
    Press(ConstructKey::Right);
    Press(ConstructKey::Right);
    EXPECT_EQ(brush, (Square{3, 1})) << "onto a black square too";
    EXPECT_FALSE(State.HasCursor()) << "the tool has no cursor";

    Press(ConstructKey::Paint);
    EXPECT_TRUE(Puzzle.IsWhite(3, 1)) << "a black square goes white";
    EXPECT_TRUE(Puzzle.IsWhite(3, 5)) << "with its mirror";
    Press(ConstructKey::Down);
    Press(ConstructKey::Paint);
    EXPECT_TRUE(Puzzle.IsBlack(3, 2));
    EXPECT_TRUE(Puzzle.IsBlack(3, 4));

    host.symmetric = false;
    Press(ConstructKey::Left);
    Press(ConstructKey::Paint);
    EXPECT_TRUE(Puzzle.IsBlack(2, 2));
    EXPECT_TRUE(Puzzle.IsWhite(4, 4)) << "no mirror without symmetric painting";
    EXPECT_TRUE(host.document.CanUndo());
}

}  // namespace
}  // namespace plenk
