// Edit > Undo and Redo as a user works them: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on the main
// window after each kind of step, in both modes, with the grid on screen and the record
// following, the menu's items grey and not, and the close check knowing what was saved.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "ConstructPanelFixture.h"
#include "construct/FillCommands.h"
#include "construct/FindWordWindow.h"
#include "fill/FillText.h"
#include "fill/WordListFile.h"
#include "grid/CheckReveal.h"
#include "grid/GridPainter.h"
#include "platform/Menu.h"
#include "platform/Profile.h"
#include "res/FillDialogs.h"

namespace plenk {
namespace {

using test::GridFromText;

// The colours the grid shows, written out.
constexpr Rgb Red{255, 0, 0};   // a check's crosses
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Black{0, 0, 0};

// 1 Across CAT over 1 Down CUB, 2 Down TOE, and the rest.
const std::vector<std::string> Small = {"CAT", "U#O", "BOE"};

PuzzleRecord Clued(const std::vector<std::string>& rows) {
    PuzzleRecord p = GridFromText(rows);
    for (const Entry& e : Entries(p)) {
        p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        p.Clue(e.Ordinal).Assign("Clue " + std::to_string(e.Ordinal));
    }
    return p;
}

class UndoTest : public test::ConstructPanelFixture {
protected:
    void OpenToSolve(const PuzzleRecord& record, bool solverView = false) {
        WritePrivateProfileString(SettingsSection, "SolverView", solverView ? "1" : "0", SettingsPath);
        script.ThenFile(MakePuzzleFile("solve.plz", record));
        window->Command(CM_SOLVE);
        ASSERT_NE(window->SolvePanel, nullptr);
        Settle();
    }

    // A key as the user presses it on the main window, which has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
        QTest::keyClick(window->windowHandle(), key, modifiers);
        Settle();
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
    void Type(const std::string& letters) {
        for (char c : letters) QTest::keyClick(&window->Client(), c);
        Settle();
    }
    void ClickOn(Square s, Qt::MouseButton button = Qt::LeftButton) {
        const int half = SquareSide() / 2;
        QTest::mouseClick(&window->Client(), button, {}, QPoint(SquareLeft(Puzzle, s.x) + half, SquareTop(Puzzle, s.y) + half));
        Settle();
    }
    // The list Find Word and Fill read, as plenkapp.wds in the test's folder.
    void UseWords(std::initializer_list<std::pair<const char*, int>> words) {
        WordList list = test::ListOf(words);
        for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
        ASSERT_TRUE(WriteWordListFile(Path(WordListFileName), list));
        window->FillTools().Words() = WordSource(dir.path().toStdString());
    }

    // Whether any pixel of the square's interior, as the window shows it, is one that `is`.
    template <class Is>
    bool Shows(Square s, Is is) const {
        const QImage picture = window->Client().Picture();
        for (int px = SquareLeft(Puzzle, s.x) + 1; px < SquareLeft(Puzzle, s.x) + SquareSide(); ++px)
            for (int py = SquareTop(Puzzle, s.y) + 1; py < SquareTop(Puzzle, s.y) + SquareSide(); ++py) {
                const QColor c = picture.pixelColor(px, py);
                if (is(Rgb{c.red(), c.green(), c.blue()})) return true;
            }
        return false;
    }
    bool Shows(Square s, Rgb colour) const {
        return Shows(s, [colour](Rgb c) { return c == colour; });
    }
    // A letter's strokes: navy, or navy blended into the white or yellow behind it.
    bool ShowsLetter(Square s) const {
        return Shows(s, [](Rgb c) { return c.b < 255 && c.r == c.g && c.r < 250 && c.b != 0 && !(c == Black); });
    }
    bool CanUndo() const { return window->Menus().CanChoose(CM_UNDO); }
    bool CanRedo() const { return window->Menus().CanChoose(CM_REDO); }
};

TEST_F(UndoTest, ALetterTypedIsTakenBackAndBroughtBackOnScreenAndInTheRecord) {
    OpenToSolve(Clued(Small));
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    ClickOn({1, 1});
    Type("cx");
    EXPECT_EQ(Puzzle.Guess(2, 1), 'X');
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());

    Undo();
    EXPECT_EQ(Puzzle.Guess(2, 1), 0);
    EXPECT_EQ(Puzzle.Guess(1, 1), 'C');
    EXPECT_FALSE(ShowsLetter({2, 1}));
    EXPECT_TRUE(ShowsLetter({1, 1}));
    EXPECT_TRUE(CanRedo());

    Redo();
    EXPECT_EQ(Puzzle.Guess(2, 1), 'X');
    EXPECT_TRUE(ShowsLetter({2, 1}));
    Undo();
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the other way to redo
    EXPECT_EQ(Puzzle.Guess(2, 1), 'X');

    Undo();
    Undo();
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(document.Changed()) << "the letters are as the file has them";
    Undo();  // nothing more to take back: the item is grey and the key does nothing
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
}

TEST_F(UndoTest, TheSolversViewsErasingCheckAndRevealAreStepsToo) {
    OpenToSolve(Clued(Small), true);
    Key(Qt::Key_Tab);  // 1 Across
    Type("cop");  // the cursor goes on to 3 Across, the next across entry with an empty square
    EXPECT_EQ(Puzzle.Guess(3, 1), 'P');
    Key(Qt::Key_Tab, Qt::ShiftModifier);  // back to 1 Across

    // Check Word crosses the two wrong letters; undone, the crosses go.
    Key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Shows({2, 1}, Red)) << "as the check drew it";
    EXPECT_TRUE(Shows({3, 1}, Red));
    Undo();
    EXPECT_FALSE(Shows({2, 1}, Red));
    EXPECT_FALSE(Shows({3, 1}, Red));
    EXPECT_TRUE(ShowsLetter({2, 1}));
    Redo();
    EXPECT_TRUE(Shows({3, 1}, Red));

    // Delete erases the letter under the cursor; undone, it is back.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    Undo();
    EXPECT_EQ(Puzzle.Guess(1, 1), 'C');
    EXPECT_TRUE(ShowsLetter({1, 1}));

    // Reveal Word puts the answers in; undone, the solver's letters are back, but the
    // reveal still counts.
    Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Puzzle.Guess(2, 1), 'A');
    EXPECT_EQ(Puzzle.Guess(3, 1), 'T');
    Undo();
    EXPECT_EQ(Puzzle.Guess(2, 1), 'O');
    EXPECT_EQ(Puzzle.Guess(3, 1), 'P');
    EXPECT_EQ(RevealedCount(State), 2);
    Redo();
    EXPECT_EQ(Puzzle.Guess(2, 1), 'A');
}

TEST_F(UndoTest, RevertIsAStepThatUndoTakesBack) {
    OpenToSolve(Clued(Small));
    ClickOn({1, 1});
    Type("cab");
    script.ThenId(IDOK);  // "Revert to saved"
    window->Command(CM_REVERT);
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    EXPECT_FALSE(document.Changed());
    Undo();
    EXPECT_EQ(Puzzle.Guess(1, 1), 'C');
    EXPECT_EQ(Puzzle.Guess(3, 1), 'B');
    EXPECT_TRUE(ShowsLetter({3, 1}));
    EXPECT_TRUE(document.Changed()) << "the letters are not in the file";
}

TEST_F(UndoTest, ABlackSquareAndItsPartnerAreWhiteAgain) {
    OpenForConstruction(test::FilledRows(11, '.'));
    Press(BlackSquareButton);
    ClickOn({2, 3});
    EXPECT_TRUE(Puzzle.IsBlack(2, 3));
    EXPECT_TRUE(Puzzle.IsBlack(10, 9));
    ClickOn({10, 9}, Qt::RightButton);  // white again, the partner with it
    EXPECT_FALSE(Puzzle.IsBlack(2, 3));

    Undo();
    EXPECT_TRUE(Puzzle.IsBlack(2, 3));
    EXPECT_TRUE(Puzzle.IsBlack(10, 9));
    EXPECT_TRUE(Shows({10, 9}, Black));
    Undo();
    EXPECT_FALSE(Puzzle.IsBlack(2, 3));
    EXPECT_FALSE(Puzzle.IsBlack(10, 9));
    EXPECT_FALSE(Shows({2, 3}, Black));
    EXPECT_FALSE(Shows({10, 9}, Black));
    Redo();
    EXPECT_TRUE(Puzzle.IsBlack(2, 3));
    EXPECT_TRUE(Shows({2, 3}, Black));
}

// With the letter tool's cursor in a run whose square a step makes black, the cursor goes
// and the grid is drawn again without any highlight.
TEST_F(UndoTest, ACursorOnASquareThatTurnsBlackGoes) {
    OpenForConstruction(test::FilledRows(11, '.'));
    Press(BlackSquareButton);
    ClickOn({1, 1});
    ClickOn({1, 1}, Qt::RightButton);
    Press(LetterButton);
    ClickOn({1, 1});
    ASSERT_EQ(CursorSquare(), (Square{1, 1}));
    Undo();  // (1, 1) black again
    EXPECT_TRUE(Puzzle.IsBlack(1, 1));
    EXPECT_FALSE(CursorSquare());
    EXPECT_FALSE(Shows({2, 1}, Yellow));
}

TEST_F(UndoTest, AFillAndAPlacedWordAreOneStepEach) {
    // 1 Across takes COT over 2 Down OWL, or CUB over URN.
    UseWords({{"CUB", 40}, {"COT", 80}, {"CAT", 90}, {"DOG", 90}, {"OWL", 50}, {"URN", 60}});
    OpenForConstruction({"C..", "#.#", "#.#"});
    ClickOn({1, 1});
    Key(Qt::Key_F, Qt::ControlModifier);
    TFindWordWindow* findWord = window->FillTools().FindWordWindow();
    ASSERT_NE(findWord, nullptr);
    QTest::keyClick(findWord->ListItem(FoundWords), Qt::Key_Return);
    Settle();
    const std::string placed = EntryWord(Puzzle, 1, 1, Dir::Across);
    EXPECT_NE(placed, std::string("C\0\0", 3));
    findWord->close();
    Undo();
    EXPECT_EQ(EntryWord(Puzzle, 1, 1, Dir::Across), std::string("C\0\0", 3));
    EXPECT_FALSE(ShowsLetter({2, 1}));

    const RecordBytes before = Serialize(Puzzle);
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_NE(Serialize(Puzzle), before);
    EXPECT_TRUE(ShowsLetter({2, 2}));
    Undo();
    EXPECT_EQ(Serialize(Puzzle), before);
    EXPECT_FALSE(ShowsLetter({2, 2}));
    EXPECT_FALSE(ShowsLetter({3, 1}));
}

TEST_F(UndoTest, AClueWrittenInTheEditorIsTakenBack) {
    OpenForConstruction(test::Lattice());
    Press(ClueEditorButton);
    TAutoclueWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    const int slot = editor->Walk().ClueSlot;
    const std::string before = Puzzle.Clue(slot).Str();
    editor->Edit()->selectAll();
    QTest::keyClicks(editor->Edit(), "Fresh words");
    QTest::mouseClick(editor->Button(DoneButton), Qt::LeftButton);
    Settle();
    ASSERT_EQ(Editor(), nullptr);
    EXPECT_EQ(Puzzle.Clue(slot).Str(), "Fresh words");
    Undo();
    EXPECT_EQ(Puzzle.Clue(slot).Str(), before);
    Redo();
    EXPECT_EQ(Puzzle.Clue(slot).Str(), "Fresh words");
}

// Saved, changed and undone back to the save: the puzzle is as its file has it and the
// close check asks nothing. Undone past the save, it asks.
TEST_F(UndoTest, TheCloseCheckAsksOnlyWhenThePuzzleDiffersFromItsFile) {
    OpenForConstruction(test::FilledRows(11, '.'));
    ClickOn({1, 1});
    Type("ab");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(document.Changed());
    Type("c");
    EXPECT_TRUE(document.Changed());
    Undo();
    EXPECT_FALSE(document.Changed());
    script.asked.clear();
    EXPECT_TRUE(window->CanClose());
    EXPECT_TRUE(script.asked.empty());

    Undo();  // past the save: B is gone, which the file holds
    EXPECT_TRUE(document.Changed());
    script.ThenId(IDCANCEL);
    EXPECT_FALSE(window->CanClose());
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].text, "Save current changes?");
}

TEST_F(UndoTest, AnotherPuzzleStartsWithoutHistory) {
    OpenToSolve(Clued(Small));
    ClickOn({1, 1});
    Type("c");
    EXPECT_TRUE(CanUndo());
    OpenForConstruction(test::FilledRows(11, '.'));
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    Undo();
    EXPECT_EQ(Puzzle.Sol(1, 1), 0);
}

}  // namespace
}  // namespace plenk
