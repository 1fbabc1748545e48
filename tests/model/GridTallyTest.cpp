// The document's count of empty and wrong squares, kept as the solver's letters change:
// after every kind of edit, undo and redo it agrees with the grid compared square by
// square, rebus entries and black squares included.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/GridText.h"
#include "model/Answers.h"
#include "model/PuzzleDocument.h"

namespace plenk {
namespace {

// The grid compared with its solution from nothing: empty white squares, then white
// squares with a letter that is not the answer.
std::pair<int, int> Compared(const PuzzleDocument& doc) {
    const PuzzleRecord& p = doc.Record();
    int empty = 0, wrong = 0;
    p.ForEachSquare([&](int x, int y) {
        if (!p.IsWhite(x, y)) return;
        if (!p.HasGuess(x, y)) ++empty;
        else if (!IsRightGuess(p, doc.Extras(), {x, y})) ++wrong;
    });
    return {empty, wrong};
}

std::pair<int, int> Counted(const PuzzleDocument& doc) {
    return {doc.Tally().EmptySquares(), doc.Tally().WrongSquares()};
}

// The lattice solved, each letter right.
PuzzleRecord Solved() {
    PuzzleRecord p = test::Lattice();
    p.ForEachSquare([&](int x, int y) {
        if (p.IsWhite(x, y)) p.Guess(x, y) = p.Sol(x, y);
    });
    return p;
}

TEST(GridTallyTest, CountsAgreeWithTheGridAfterEveryEditUndoAndRedo) {
    PuzzleRecord smaller = test::GridFromText({"AB#", "C.D", "#EF"});
    smaller.Guess(1, 1) = 'A';
    smaller.Guess(2, 1) = 'X';
    const struct {
        const char* what;
        PuzzleEdit edit;
        std::pair<int, int> after;  // empty, wrong squares
    } steps[] = {
        {"a right letter", PuzzleEdit().SetGuess({1, 1}, 'A'), {20, 0}},
        {"a wrong letter", PuzzleEdit().SetGuess({2, 1}, 'Q'), {19, 1}},
        {"the wrong letter typed over", PuzzleEdit().SetGuess({2, 1}, 'B'), {19, 0}},
        {"the same letter again", PuzzleEdit().SetGuess({2, 1}, 'B'), {19, 0}},
        {"a blank is no letter", PuzzleEdit().SetGuess({1, 1}, ' '), {20, 0}},
        {"a rebus answer, its first letter entered", PuzzleEdit().SetRebus({3, 1}, "CAT").SetGuess({3, 1}, 'C'), {19, 0}},
        {"a wrong rebus entry", PuzzleEdit().SetRebusGuess({3, 1}, "COT"), {19, 1}},
        {"the rebus entered in other case", PuzzleEdit().SetRebusGuess({3, 1}, "cat"), {19, 0}},
        {"an answer changed under a letter", PuzzleEdit().SetSolution({2, 1}, 'Z'), {19, 1}},
        {"a wrong square made black", PuzzleEdit().SetBlock({2, 1}, true), {19, 0}},
        {"an empty square made a hole", PuzzleEdit().SetNull({5, 5}, true), {18, 0}},
        {"a black square made white, empty", PuzzleEdit().SetBlock({2, 2}, false), {19, 0}},
        {"two letters in one step, one in pencil", PuzzleEdit().SetGuess({4, 1}, 'D').SetGuess({5, 1}, 'W').InPencil(), {17, 1}},
        {"a check, which changes no letter", PuzzleEdit().Cross({{5, 1}}), {17, 1}},
        {"a circle, which changes no letter", PuzzleEdit().SetCircle({4, 1}, true), {17, 1}},
        {"a letter that is no step to undo", PuzzleEdit().SetGuess({1, 3}, 'I').Quietly(), {16, 1}},
        {"the whole grid solved", PuzzleEdit::Replace(Solved()), {0, 0}},
        {"a smaller grid", PuzzleEdit::Replace(smaller), {5, 1}},
    };
    PuzzleDocument doc;
    doc.Open(test::Lattice());
    ASSERT_EQ(Counted(doc), std::make_pair(21, 0)) << "every white square of a new puzzle empty";
    std::vector<std::pair<int, int>> afterEach;
    for (const auto& step : steps) {
        doc.Apply(step.edit);
        EXPECT_EQ(Counted(doc), Compared(doc)) << step.what;
        EXPECT_EQ(Counted(doc), step.after) << step.what;
        afterEach.push_back(Counted(doc));
    }
    int undone = 0;
    while (doc.Undo()) {
        ++undone;
        EXPECT_EQ(Counted(doc), Compared(doc)) << "undo " << undone;
    }
    EXPECT_EQ(Counted(doc), std::make_pair(20, 0)) << "back to the start but the quiet letter";
    int redone = 0;
    while (doc.Redo()) {
        ++redone;
        EXPECT_EQ(Counted(doc), Compared(doc)) << "redo " << redone;
    }
    EXPECT_EQ(undone, redone);
    EXPECT_EQ(Counted(doc), afterEach.back());
}

// A puzzle opened, or read again from its file, is counted afresh, whatever came before.
TEST(GridTallyTest, OpeningAPuzzleCountsItAnew) {
    PuzzleDocument doc;
    EXPECT_EQ(Counted(doc), std::make_pair(0, 0)) << "no puzzle, nothing to count";
    doc.Open(Solved());
    EXPECT_EQ(Counted(doc), std::make_pair(0, 0));
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 0).SetGuess({2, 1}, 'Q'));
    EXPECT_EQ(Counted(doc), std::make_pair(1, 1));

    PuzzleRecord wrongRebus = Solved();
    PuzzleExtras extras;
    extras.At({3, 1}).Rebus = "CAT";
    extras.At({3, 1}).RebusGuess = "CAB";
    doc.Open(wrongRebus, extras);
    EXPECT_EQ(Counted(doc), std::make_pair(0, 1));
    EXPECT_EQ(Counted(doc), Compared(doc));
}

}  // namespace
}  // namespace plenk
