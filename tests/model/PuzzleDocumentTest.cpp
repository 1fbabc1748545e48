// The puzzle document: edits carried out and told, steps taken back and done again byte
// for byte, and Changed as "differs from the file".
#include <gtest/gtest.h>

#include <vector>

#include "common/GridText.h"
#include "model/PuzzleDocument.h"

namespace plenk {
namespace {

class PuzzleDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.Open(test::Lattice());
        doc.SetListener([this](const DocumentChange& c) { told.push_back(c); });
    }
    RecordBytes Bytes() const { return Serialize(doc.Record()); }

    PuzzleDocument doc;
    std::vector<DocumentChange> told;
};

TEST_F(PuzzleDocumentTest, EachKindOfEditIsUndoneAndRedoneByteForByte) {
    PuzzleRecord filled = test::Lattice();
    filled.Sol(2, 2) = 'Z';
    filled.Clue(6).Assign("Changed wholesale");
    const struct {
        const char* what;
        PuzzleEdit edit;
    } cases[] = {
        {"a guess", PuzzleEdit().SetGuess({1, 1}, 'Q')},
        {"an answer", PuzzleEdit().SetSolution({2, 1}, ' ')},
        {"a black square and its mirror", PuzzleEdit().SetBlock({1, 1}, true).SetBlock({5, 5}, true)},
        {"a black square made white", PuzzleEdit().SetBlock({2, 2}, false)},
        {"a clue", PuzzleEdit().SetClue({1, 3}, Dir::Across, 7, "A new clue")},
        {"the whole record", PuzzleEdit::Replace(filled)},
    };
    for (const auto& c : cases) {
        SetUp();
        const RecordBytes before = Bytes();
        doc.Apply(c.edit);
        const RecordBytes after = Bytes();
        EXPECT_NE(after, before) << c.what;
        ASSERT_TRUE(doc.Undo()) << c.what;
        EXPECT_EQ(Bytes(), before) << c.what;
        EXPECT_FALSE(doc.CanUndo()) << c.what;
        ASSERT_TRUE(doc.Redo()) << c.what;
        EXPECT_EQ(Bytes(), after) << c.what;
        EXPECT_FALSE(doc.CanRedo()) << c.what;
    }
}

// A black square loses its letter and both clue references; the slot's bytes past the
// text stay as the file had them.
TEST_F(PuzzleDocumentTest, EditsSetWhatTheGridAndTheFileExpect) {
    doc.Apply(PuzzleEdit().SetBlock({1, 1}, true));
    EXPECT_TRUE(doc.Record().IsBlack(1, 1));
    EXPECT_EQ(doc.Record().Refs(1, 1).AcrossClue, 0);
    EXPECT_EQ(doc.Record().Refs(1, 1).DownClue, 0);

    doc.Apply(PuzzleEdit().SetClue({1, 3}, Dir::Down, 5, "Top"));  // slot 5 held "Middle row"
    EXPECT_EQ(doc.Record().Ref(1, 3, Dir::Down), 5);
    EXPECT_EQ(doc.Record().Clue(5).Str(), "Top");
    const auto& raw = doc.Record().Clue(5).RawChars();
    EXPECT_EQ(std::string(raw.data(), 10), "Topdle row") << "the old text's tail stays";
}

TEST_F(PuzzleDocumentTest, TheListenerIsToldWhatToDrawAgain) {
    doc.Apply(PuzzleEdit().SetGuess({3, 1}, 'X').SetGuess({4, 1}, 'Y'));
    doc.Apply(PuzzleEdit().SetBlock({2, 2}, false).SetBlock({4, 4}, false));
    doc.Apply(PuzzleEdit().Cross({{1, 1}, {5, 1}}));
    doc.Apply(PuzzleEdit().SetClue({1, 1}, Dir::Across, 1, "Top"));
    doc.Apply(PuzzleEdit::Replace(test::Lattice()));
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0].Letters, (std::vector<Square>{{3, 1}, {4, 1}}));
    EXPECT_EQ(told[1].Blocks, (std::vector<Square>{{2, 2}, {4, 4}}));
    EXPECT_EQ(told[2].Crossed, (std::vector<Square>{{1, 1}, {5, 1}}));
    EXPECT_EQ(told[3].Clues, (std::vector<int>{1}));
    EXPECT_TRUE(told[4].Whole);

    told.clear();
    doc.Undo();  // the record back
    doc.Undo();  // the clue
    doc.Undo();  // the check: its squares drawn without their crosses
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told[0].Whole);
    EXPECT_EQ(told[1].Clues, (std::vector<int>{1}));
    EXPECT_TRUE(told[2].Crossed.empty());
    EXPECT_EQ(told[2].Letters, (std::vector<Square>{{1, 1}, {5, 1}}));
    doc.Redo();
    EXPECT_EQ(told.back().Crossed, (std::vector<Square>{{1, 1}, {5, 1}}));
}

TEST_F(PuzzleDocumentTest, ChangedSaysWhetherThePuzzleDiffersFromItsFile) {
    EXPECT_FALSE(doc.Changed());
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 'A'));
    doc.Apply(PuzzleEdit().SetGuess({2, 1}, 'B'));
    EXPECT_TRUE(doc.Changed());
    doc.Undo();
    doc.Undo();
    EXPECT_FALSE(doc.Changed()) << "back where the file is";
    doc.Redo();
    EXPECT_TRUE(doc.Changed());
    doc.MarkSaved();  // saved with A
    EXPECT_FALSE(doc.Changed());
    doc.Undo();
    EXPECT_TRUE(doc.Changed()) << "undone past the save";
    doc.Redo();
    EXPECT_FALSE(doc.Changed());

    // A new edit below the save drops the steps above it, the saved state with them.
    doc.Undo();
    doc.Apply(PuzzleEdit().SetGuess({3, 1}, 'C'));
    EXPECT_FALSE(doc.CanRedo());
    doc.Undo();
    EXPECT_TRUE(doc.Changed()) << "the saved state can no longer be reached";
}

// A key that stores what its square held changes nothing, yet counts as a change to save,
// as every accepted key does; there is nothing to undo for it.
TEST_F(PuzzleDocumentTest, AnEditThatAltersNothingCountsAsAChangeButIsNoStep) {
    doc.Apply(PuzzleEdit().SetSolution({1, 1}, 'A'));
    EXPECT_TRUE(doc.Changed());
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Letters, (std::vector<Square>{{1, 1}})) << "still drawn again";
}

TEST_F(PuzzleDocumentTest, QuietEditsAndChecksAreNoChangeToSave) {
    doc.Apply(PuzzleEdit().SetClue({1, 1}, Dir::Across, 9, "Top row").Quietly());
    EXPECT_EQ(doc.Record().Ref(1, 1, Dir::Across), 9);
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(doc.CanUndo());

    doc.Apply(PuzzleEdit().Cross({{1, 1}}));
    EXPECT_FALSE(doc.Changed()) << "a check changes nothing in the puzzle";
    EXPECT_TRUE(doc.CanUndo());
    doc.Undo();
    EXPECT_FALSE(doc.Changed());
}

TEST_F(PuzzleDocumentTest, TheHistoryKeepsTheLatestStepsAndOpeningEmptiesIt) {
    const int steps = static_cast<int>(PuzzleDocument::MaxSteps) + 10;
    for (int i = 0; i < steps; ++i)
        doc.Apply(PuzzleEdit().SetGuess({1, 1}, static_cast<std::uint8_t>('A' + i % 2)));
    int undone = 0;
    while (doc.Undo()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(PuzzleDocument::MaxSteps));
    EXPECT_GE(undone, 1000);
    EXPECT_TRUE(doc.Changed()) << "the file's state is older than the oldest step kept";

    doc.Redo();
    doc.Open(test::Lattice());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.Changed());
}

// What the record cannot hold goes into the extras, with the record's classic part beside it.
TEST_F(PuzzleDocumentTest, TheExtrasAreEditedUndoneAndRedoneWithTheRecord) {
    const std::string longClue = "A clue of more than sixty characters, which a classic reader sees cut short";
    PuzzleExtras whole;
    whole.At({2, 2}).Null = true;
    whole.Title = "Whole";
    const struct {
        const char* what;
        PuzzleEdit edit;
    } cases[] = {
        {"a rebus answer", PuzzleEdit().SetRebus({1, 1}, "STAR")},
        {"a rebus entry", PuzzleEdit().SetRebusGuess({3, 1}, "CAT")},
        {"a whole clue", PuzzleEdit().SetClueText({1, 1}, Dir::Across, 1, longClue)},
        {"marks", PuzzleEdit().SetCircle({1, 1}, true).SetShade({2, 1}, 0xABCDEF).SetPencil({3, 1}, true)},
        {"a null square", PuzzleEdit().SetNull({5, 5}, true)},
        {"the title", PuzzleEdit().SetInfo(PuzzleInfo::Title, "Stars \xE2\x98\x85")},
        {"the puzzle as a whole", PuzzleEdit::Replace(test::Lattice(), whole)},
    };
    for (const auto& c : cases) {
        SetUp();
        const RecordBytes bytesBefore = Bytes();
        const PuzzleExtras extrasBefore = doc.Extras();
        doc.Apply(c.edit);
        const RecordBytes bytesAfter = Bytes();
        const PuzzleExtras extrasAfter = doc.Extras();
        EXPECT_NE(extrasAfter, extrasBefore) << c.what;
        ASSERT_TRUE(doc.Undo()) << c.what;
        EXPECT_EQ(Bytes(), bytesBefore) << c.what;
        EXPECT_EQ(doc.Extras(), extrasBefore) << c.what;
        ASSERT_TRUE(doc.Redo()) << c.what;
        EXPECT_EQ(Bytes(), bytesAfter) << c.what;
        EXPECT_EQ(doc.Extras(), extrasAfter) << c.what;
    }
}

// The file a puzzle was converted from comes with the puzzle read again (a revert), as its
// solving time does: neither is a step of the user's to take back.
TEST_F(PuzzleDocumentTest, APuzzleReadAgainKeepsTheFileItWasMadeFrom) {
    PuzzleExtras converted;
    converted.MadeFrom = "sunday.puz";
    converted.SolvingSeconds = 300;
    doc.Apply(PuzzleEdit::Replace(test::Lattice(), converted));
    EXPECT_EQ(doc.Extras().MadeFrom, "sunday.puz");
    EXPECT_EQ(doc.Extras().SolvingSeconds, 300u);
}

TEST_F(PuzzleDocumentTest, TheRecordKeepsTheClassicPartOfEachExtra) {
    doc.Apply(PuzzleEdit().SetRebus({1, 1}, "STAR").SetRebusGuess({1, 1}, "STAB"));
    EXPECT_EQ(doc.Record().Sol(1, 1), 'S');
    EXPECT_EQ(doc.Record().Guess(1, 1), 'S');
    EXPECT_EQ(doc.Extras().At({1, 1}).Rebus, "STAR");
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 'X'));
    EXPECT_EQ(doc.Extras().At({1, 1}).RebusGuess, "") << "one letter typed over the entry";
    doc.Apply(PuzzleEdit().SetRebus({2, 1}, "Q"));
    EXPECT_EQ(doc.Record().Sol(2, 1), 'Q');
    EXPECT_EQ(doc.Extras().At({2, 1}).Rebus, "") << "one letter is the record's alone";

    const std::string longClue = "A clue of more than sixty characters, which a classic reader sees cut short";
    doc.Apply(PuzzleEdit().SetClueText({1, 1}, Dir::Across, 1, longClue));
    EXPECT_EQ(doc.Record().Clue(1).Str(), "A clue of more than sixty characters, which a classic...");
    EXPECT_EQ(doc.Extras().Clue(1), longClue);
    doc.Apply(PuzzleEdit().SetClueText({1, 1}, Dir::Across, 1, "Caf\xC3\xA9 order"));  // fits the record
    EXPECT_EQ(doc.Record().Clue(1).Str(), "Caf\xE9 order");
    EXPECT_EQ(doc.Extras().Clue(1), "");

    doc.Apply(PuzzleEdit().SetNull({1, 3}, true));
    EXPECT_TRUE(doc.Record().IsBlack(1, 3)) << "a null square reads as black to a classic reader";
    EXPECT_TRUE(doc.Extras().At({1, 3}).Null);
    doc.Apply(PuzzleEdit().SetBlock({1, 3}, false));
    EXPECT_FALSE(doc.Extras().At({1, 3}).Null);
    EXPECT_FALSE(doc.Record().IsBlack(1, 3));
}

TEST_F(PuzzleDocumentTest, TheListenerHearsOfMarksAndTheTitle) {
    doc.Apply(PuzzleEdit().SetCircle({1, 1}, true).SetShade({2, 1}, 0x808080));
    doc.Apply(PuzzleEdit().SetInfo(PuzzleInfo::Author, "Anne"));
    doc.Apply(PuzzleEdit().SetNull({2, 2}, false));  // the lattice's black (2, 2) made white
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].Marks, (std::vector<Square>{{1, 1}, {2, 1}}));
    EXPECT_TRUE(told[1].Info);
    EXPECT_EQ(told[2].Blocks, (std::vector<Square>{{2, 2}}));
    EXPECT_EQ(doc.Extras().Author, "Anne");
}

// The solver's view pencils letters in: a letter of a pencilled edit is marked, one written
// in ink over it, or none at all, is not, and the mark comes and goes with the letter's step.
TEST_F(PuzzleDocumentTest, APencilledLetterIsMarkedAndALetterInInkIsNot) {
    const auto pencilled = [this](Square s) { return doc.Extras().At(s).Pencil; };
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 'A').InPencil());
    EXPECT_TRUE(pencilled({1, 1}));
    EXPECT_EQ(doc.Record().Guess(1, 1), 'A');
    doc.Apply(PuzzleEdit().SetRebusGuess({3, 1}, "CAT").InPencil());
    EXPECT_TRUE(pencilled({3, 1})) << "a rebus entry pencilled";
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 'B'));
    EXPECT_FALSE(pencilled({1, 1})) << "written over in ink";
    doc.Undo();
    EXPECT_TRUE(pencilled({1, 1}));
    EXPECT_EQ(doc.Record().Guess(1, 1), 'A');
    doc.Redo();
    EXPECT_FALSE(pencilled({1, 1}));
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 0).InPencil());
    EXPECT_FALSE(pencilled({1, 1})) << "no letter, no pencil mark";
    EXPECT_EQ(told.back().Letters, (std::vector<Square>{{1, 1}}));
}

// The time is written with the puzzle, but it is neither a step to undo nor, alone, a
// change that asks to be saved.
TEST_F(PuzzleDocumentTest, TheSolvingTimeIsNoStepAndNoChange) {
    PuzzleExtras timed;
    timed.SolvingSeconds = 95;
    doc.Open(test::Lattice(), timed);
    EXPECT_FALSE(doc.SolvingTimeUnsaved()) << "as the file has it";
    doc.SetSolvingSeconds(130);
    EXPECT_EQ(doc.Extras().SolvingSeconds, 130u);
    EXPECT_TRUE(doc.SolvingTimeUnsaved());
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(doc.CanUndo());
    doc.Apply(PuzzleEdit().SetGuess({1, 1}, 'A'));
    doc.Undo();
    EXPECT_EQ(doc.Extras().SolvingSeconds, 130u) << "undo does not take the time back";
    doc.MarkSaved();
    EXPECT_FALSE(doc.SolvingTimeUnsaved());
}

// A reveal's mark says the answer was shown there: it goes when the square's letter is
// changed to anything else, the square still counting as revealed.
TEST_F(PuzzleDocumentTest, ARevealMarkGoesWhenItsLetterIsChangedToAnother) {
    RunState& run = doc.Run();
    const auto marked = [&](Square s) { return run.RevealMarks[s.x - 1][s.y - 1]; };
    const struct {
        const char* what;
        PuzzleEdit edit;
        bool stays;
    } cases[] = {
        {"the answer typed again", PuzzleEdit().SetGuess({2, 1}, 'B'), true},
        {"another letter", PuzzleEdit().SetGuess({2, 1}, 'X'), false},
        {"erased", PuzzleEdit().SetGuess({2, 1}, 0), false},
        {"a square beside it", PuzzleEdit().SetGuess({3, 1}, 'X'), true},
        {"the grid read again", PuzzleEdit::Replace(test::Lattice()), false},
    };
    for (const auto& c : cases) {
        SetUp();
        doc.Apply(PuzzleEdit().SetGuess({2, 1}, 'B'));  // the lattice's answer there
        run.Revealed[1][0] = run.RevealMarks[1][0] = true;
        doc.Apply(c.edit);
        EXPECT_EQ(marked({2, 1}), c.stays) << c.what;
        EXPECT_TRUE(run.Revealed[1][0]) << c.what;
    }
    SetUp();
    doc.Apply(PuzzleEdit().SetGuess({2, 1}, 'B'));
    run.Revealed[1][0] = run.RevealMarks[1][0] = true;
    doc.Undo();
    EXPECT_FALSE(marked({2, 1})) << "a reveal taken back takes its mark";
}

TEST_F(PuzzleDocumentTest, SquaresOutsideTheGridAreLeftAlone) {
    const RecordBytes before = Bytes();
    doc.Apply(PuzzleEdit().SetGuess({6, 1}, 'X').SetBlock({0, 3}, true).SetClue({9, 9}, Dir::Across, 1, "No"));
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(doc.CanUndo());
}

}  // namespace
}  // namespace plenk
