#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "ConstructHostFixture.h"
#include "construct/EntryClueList.h"
#include "construct/SuggestionList.h"
#include "DialogKeys.h"
#include "model/EntryRules.h"
#include "model/RecordConversion.h"
#include "platform/Dc.h"
#include "platform/SystemMetrics.h"

namespace plenk {
namespace {

// The bottom row repeats the top one. In clue order: 1 Across ABCDE, 1 Down AFINA,
// 2 Down CGKOC, 3 Down EHMPE, 4 Across IJKLM, 5 Across ABCDE again.
const std::vector<std::string> Twins = {"ABCDE", "F#G#H", "IJKLM", "N#O#P", "ABCDE"};

// Every entry that `clued` names has its clue "Clue k" in slot k and its reference set,
// as the editor would have left them.
PuzzleRecord Clued(const std::vector<std::string>& rows, const std::vector<int>& clued) {
    PuzzleRecord p = test::GridFromText(rows);
    for (const Entry& e : Entries(p)) {
        if (std::find(clued.begin(), clued.end(), e.Ordinal) == clued.end()) continue;
        p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        p.Clue(e.Ordinal).Assign("Clue " + std::to_string(e.Ordinal));
    }
    return p;
}

std::vector<int> Slots(int from, int to) {
    std::vector<int> numbers;
    for (int k = from; k <= to; ++k) numbers.push_back(k);
    return numbers;
}

class AutoclueWindowTest : public test::ConstructHostFixture {
protected:
    // Opens the editor from the panel, with the cursor on `cursor` in `direction` if given.
    void OpenEditor(std::optional<Square> cursor = std::nullopt, Dir direction = Dir::Across) {
        Press(direction == Dir::Across ? AcrossButton : DownButton);
        if (cursor) ClickSquare(cursor->x, cursor->y);
        Press(ClueEditorButton);
        editor = Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    }
    void CloseEditor() {
        editor->close();
        Settle();
        editor = nullptr;
    }
    void Click(int id) {
        QTest::mouseClick(editor->Button(id), Qt::LeftButton);
        Settle();
    }
    std::string ClueShown() const { return editor->Edit()->text().toStdString(); }
    int Slot() const { return editor->Walk().ClueSlot; }
    // The texts of the header, as painted: the word, then its label.
    std::vector<DcCall> Header() const {
        DcRecorder recorder;
        Dc dc(nullptr, &recorder);
        editor->Paint(dc);
        return recorder.Only(DcOp::TextOut);
    }
    std::vector<std::string> HeaderTexts() const {
        std::vector<std::string> out;
        for (const DcCall& c : Header()) out.push_back(c.text);
        return out;
    }

    TAutoclueWindow* editor = nullptr;
};

TEST_F(AutoclueWindowTest, TheWindowIsLaidOutByTheLayoutMetrics) {
    OpenForConstruction(Twins);
    OpenEditor();
    const int h = Layout.CharHeight, c = Layout.CellSize, caption = GetSystemMetrics(SM_CYCAPTION);
    EXPECT_TRUE(editor->isWindow());
    EXPECT_EQ(editor->parentWidget(), &host.window);
    EXPECT_EQ(editor->windowTitle(), "Autoclue");
    EXPECT_EQ(editor->pos(), QPoint(40, GetSystemMetrics(SM_CYMENU) + caption + 11));
    EXPECT_EQ(editor->AreaWidth(), 390);
    EXPECT_EQ(editor->AreaHeight(), caption + c + 6 * h + 4);
    EXPECT_EQ(editor->HeaderRect(), (RectI{10, 3, 377, 3 * h}));
    EXPECT_EQ(editor->Edit()->geometry(), QRect(12, 2 * h + c / 2, 363, h / 2 + h));
    EXPECT_GE(editor->Edit()->maxLength(), 1000) << "a clue of any length";

    const int row = 4 * h + c / 2 + h / 2 + 2;
    const struct { int id; const char* caption; int x, width; } buttons[] = {
        {1, ">>>>", 87, 70}, {216, "<<<<", 12, 70}, {218, "#", 175, 40}, {219, "+", 220, 40}, {217, "Done", 305, 70},
    };
    for (const auto& b : buttons) {
        QPushButton* button = editor->Button(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->geometry(), QRect(b.x, row, b.width, h / 2 + h)) << b.id;
        EXPECT_EQ(button->isDefault(), b.id == 1) << b.id;
    }
    // Tab goes through the controls in the order they were made.
    for (int id : {1, 216, 218, 219, 217}) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_EQ(Focus(), editor->Button(id)) << id;
    }

    DcRecorder recorder;
    Dc dc(nullptr, &recorder);
    editor->Paint(dc);
    const auto frame = recorder.Only(DcOp::Rectangle);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].args, (std::vector<int>{2, 2, 386, editor->AreaHeight() - caption - 3}));

    // The window grows to the right for the clue list and down for the length note and the
    // suggestions, leaving the classic area as it is.
    const int areaBottom = editor->AreaHeight() - caption - 1;
    const QRect note = editor->LengthNote()->geometry();
    const QRect suggestions = editor->SuggestionList()->geometry();
    const QRect clues = editor->ClueList()->geometry();
    EXPECT_GT(note.top(), areaBottom);
    EXPECT_GT(suggestions.top(), note.bottom());
    EXPECT_EQ(suggestions.left(), 12);
    EXPECT_EQ(suggestions.width(), 363) << "as wide as the clue";
    EXPECT_GE(clues.left(), editor->AreaWidth() - 2);
    EXPECT_EQ(clues.bottom(), suggestions.bottom());
    EXPECT_TRUE(editor->rect().contains(clues) && editor->rect().contains(suggestions));
    EXPECT_LE(editor->x() + editor->width() + 2, GetSystemMetrics(SM_CXFULLSCREEN)) << "the screen holds it";
    EXPECT_GE(clues.width(), 180);
}

TEST_F(AutoclueWindowTest, WithoutACursorItOpensOnTheFirstEntryWithNothingSelected) {
    OpenForConstruction(Clued(Twins, {1}));
    OpenEditor();
    EXPECT_EQ(Slot(), 1);
    EXPECT_EQ(ClueShown(), "Clue 1");
    EXPECT_FALSE(editor->Edit()->hasSelectedText());
    EXPECT_EQ(Focus(), editor->Edit());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(script.beeps, 0);

    const auto header = Header();
    ASSERT_EQ(header.size(), 2u);
    const int top = Layout.CellSize / 2 + 2;
    EXPECT_EQ(header[0].text, "ABCDE");
    EXPECT_EQ(header[0].args, (std::vector<int>{12, top}));
    EXPECT_EQ(header[1].text, "1 Across");
    EXPECT_EQ(header[1].args, (std::vector<int>{375 - Dc(nullptr).GetTextExtent("1 Across").cx, top}));
    for (const DcCall& c : header) EXPECT_EQ(c.textColor, (Rgb{128, 0, 0}));
}

TEST_F(AutoclueWindowTest, WithTheCursorOnAWordItOpensOnItsFirstEntryWithTheClueSelected) {
    OpenForConstruction(Clued(Twins, Slots(1, 6)));
    const struct { Square cursor; Dir direction; int slot; const char* word; const char* label; } cases[] = {
        {{1, 3}, Dir::Across, 5, "IJKLM", "4 Across"},
        {{3, 1}, Dir::Down, 3, "CGKOC", "2 Down"},
        {{1, 5}, Dir::Across, 1, "ABCDE", "1 Across"},  // the same word comes earlier
    };
    for (const auto& c : cases) {
        OpenEditor(c.cursor, c.direction);
        EXPECT_EQ(Slot(), c.slot);
        EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{c.word, c.label}));
        EXPECT_EQ(ClueShown(), "Clue " + std::to_string(c.slot));
        EXPECT_EQ(editor->Edit()->selectedText(), editor->Edit()->text());
        CloseEditor();
    }
    EXPECT_EQ(script.beeps, 0);
}

TEST_F(AutoclueWindowTest, EnterStoresTheClueAndShowsTheNextEntryWithTheFocusKept) {
    OpenForConstruction(Clued(Twins, {2}));
    OpenEditor();
    QTest::keyClicks(editor->Edit(), "Letters in order");
    QTest::keyClick(editor->Edit(), Qt::Key_Return);
    EXPECT_EQ(Puzzle.Clue(1).Text(), "Letters in order");
    EXPECT_EQ(Puzzle.Ref(1, 1, Dir::Across), 1);
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(Slot(), 2);
    EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{"AFINA", "1 Down"}));
    EXPECT_EQ(ClueShown(), "Clue 2");
    EXPECT_EQ(Focus(), editor->Edit());
}

// Clues are Windows ANSI: typed quotes, dashes and the euro sign are stored as its bytes,
// and those bytes already in a file are shown as the characters they stand for.
TEST_F(AutoclueWindowTest, QuotesDashesAndTheEuroAreTypedAndShownAsWindowsAnsi) {
    OpenForConstruction(Clued(Twins, {}));
    Rewrite([&](PuzzleRecord& p) { p.Clue(2).Assign("\x93Quoted\x94 \x85 \x80\x35 \x8A\xE9"); });
    OpenEditor();
    test::TypeText(editor->Edit(), QString::fromUtf8("It\u2019s \u2014 \u20AC9, na\u00EFve \u2116"));
    QTest::keyClick(editor->Edit(), Qt::Key_Return);
    EXPECT_EQ(Puzzle.Clue(1).Text(), "It\x92s \x97 \x80\x39, na\xEFve No") << "No for the sign it lacks";
    EXPECT_EQ(ClueShown(), "\u201CQuoted\u201D \u2026 \u20AC5 \u0160\u00E9");
    Click(NextButton);
    EXPECT_EQ(Puzzle.Clue(2).Text(), "\x93Quoted\x94 \x85 \x80\x35 \x8A\xE9") << "unedited, unchanged";
}

// Enter on a button presses it, as Space does; in the clue it is the default ">>>>".
TEST_F(AutoclueWindowTest, EnterPressesTheButtonThatHasTheFocus) {
    OpenForConstruction(Clued(Twins, Slots(1, 6)));
    OpenEditor();
    const struct { int tabs; Qt::Key key; int slot; } cases[] = {
        {0, Qt::Key_Return, 2},  // in the clue: ">>>>"
        {1, Qt::Key_Enter, 3},   // on ">>>>"
        {2, Qt::Key_Return, 2},  // on "<<<<"
        {2, Qt::Key_Space, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tabs << " tabs");
        for (int i = 0; i < c.tabs; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
        QTest::keyClick(Focus(), c.key);
        EXPECT_EQ(Slot(), c.slot);
        editor->Edit()->setFocus();
    }
    for (int i = 0; i < 5; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
    ASSERT_EQ(Focus(), editor->Button(DoneButton));
    QTest::keyClick(Focus(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Editor(), nullptr) << "Done";
}

TEST_F(AutoclueWindowTest, WalkingOnWithoutTypingWritesReferencesButLeavesChangedAlone) {
    OpenForConstruction(Clued(Twins, {}));
    Rewrite([&](PuzzleRecord& p) { p.Clue(3).Assign("Kept"); });
    OpenEditor();
    for (int i = 0; i < 5; ++i) Click(NextButton);
    EXPECT_FALSE(document.Changed());
    EXPECT_EQ(Slot(), 6);
    EXPECT_EQ(Focus(), editor->Button(NextButton));
    const struct { int x, y; Dir dir; int slot; } refs[] = {
        {1, 1, Dir::Across, 1}, {1, 1, Dir::Down, 2}, {3, 1, Dir::Down, 3},
        {5, 1, Dir::Down, 4},   {1, 3, Dir::Across, 5}, {1, 5, Dir::Across, 0},  // shown, not yet stored
    };
    for (const auto& r : refs) EXPECT_EQ(Puzzle.Ref(r.x, r.y, r.dir), r.slot) << r.x << ", " << r.y;
    EXPECT_EQ(Puzzle.Clue(3).Text(), "Kept");
}

TEST_F(AutoclueWindowTest, TheWalkEndsSilentlyForUncluedAndWithABeepAtEitherEnd) {
    OpenForConstruction(Clued(Twins, Slots(2, 6)));
    OpenEditor();
    Click(UncluedButton);
    EXPECT_EQ(Slot(), 6) << "every later entry has a clue: the last entry";
    EXPECT_EQ(script.beeps, 0);

    Click(NextButton);
    EXPECT_EQ(Slot(), 6);
    EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{"ABCDE", "5 Across"}));
    EXPECT_EQ(script.beeps, 1);

    for (int i = 0; i < 5; ++i) Click(PreviousButton);
    EXPECT_EQ(Slot(), 1);
    EXPECT_EQ(script.beeps, 1);
    Click(PreviousButton);
    EXPECT_EQ(Slot(), 1);
    EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{"ABCDE", "1 Across"}));
    EXPECT_EQ(script.beeps, 2);
}

TEST_F(AutoclueWindowTest, DoneStoresTheClueAndGivesTheGridTheFocusBack) {
    OpenForConstruction(Clued(Twins, {}));
    OpenEditor();
    QTest::keyClicks(editor->Edit(), "Alphabet start");
    Click(DoneButton);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Puzzle.Clue(1).Text(), "Alphabet start");
    EXPECT_EQ(Puzzle.Ref(1, 1, Dir::Across), 1);
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(host.window.isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    EXPECT_EQ(Focus(), &host.grid);
}

TEST_F(AutoclueWindowTest, ClosingTheWindowOtherwiseDiscardsTheClueBeingEdited) {
    OpenForConstruction(Clued(Twins, {}));
    OpenEditor();
    Click(NextButton);
    QTest::keyClicks(editor->Edit(), "Draft");
    CloseEditor();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(Puzzle.Clue(2).Empty());
    EXPECT_EQ(Puzzle.Ref(1, 1, Dir::Down), 0);
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(host.window.isEnabled());
}

TEST_F(AutoclueWindowTest, AfterTheBlackSquaresChangedEachEntryShowsTheClueOfItsNewPlace) {
    PuzzleRecord grid = Clued({"ABCDE", "F#G#H", "IJKLM", "N#O#P", "QRSTU"}, Slots(1, 6));
    grid.Sol(1, 1) = BlackSquare;  // as the block tool leaves it: no references there
    grid.Refs(1, 1) = ClueRef{};
    OpenForConstruction(grid);
    OpenEditor();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"BCDE", "Clue 1"},  {"CGKOS", "Clue 2"}, {"EHMPU", "Clue 3"},
        {"FINQ", "Clue 4"},  {"IJKLM", "Clue 5"}, {"QRSTU", "Clue 6"},
    };
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        shown.push_back({editor->Walk().Word, ClueShown()});
        Click(NextButton);
    }
    EXPECT_EQ(shown, expected);
}

// No limit: the record keeps the clue's classic form, the extras the whole of it.
TEST_F(AutoclueWindowTest, PasteInsertsTheWholeClipboard) {
    OpenForConstruction(Clued(Twins, {}));
    OpenEditor();
    QGuiApplication::clipboard()->setText(QString(70, 'x'));
    if (QGuiApplication::clipboard()->text().isEmpty()) GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClicks(editor->Edit(), "ab");
    editor->Edit()->setCursorPosition(1);
    Click(PasteButton);
    const std::string whole = "a" + std::string(70, 'x') + "b";
    EXPECT_EQ(ClueShown(), whole);
    Click(NextButton);
    EXPECT_EQ(Puzzle.Clue(1).Str(), "a" + std::string(56, 'x') + "...") << "a word too long for the record is cut in it";
    EXPECT_EQ(document.Extras().Clue(1), whole);
}

// Typed with real keys, a clue longer than a classic reader sees is kept whole: the record
// holds its classic form, the puzzle's extras the rest, and the editor shows it whole when
// it comes back to the entry. The note under the frame says how long it is, and how much of
// it a classic reader sees.
TEST_F(AutoclueWindowTest, AClueOfAnyLengthIsKeptWholeAndItsLengthSaid) {
    OpenForConstruction(Clued(Twins, {}));
    OpenEditor();
    const std::string longClue = "First five letters of the alphabet, which every child learns before it learns to read";
    QTest::keyClicks(editor->Edit(), QString::fromStdString(longClue));
    EXPECT_EQ(editor->LengthNote()->text().toStdString(), ClueLengthNote(longClue));
    EXPECT_EQ(editor->LengthNote()->text().toStdString(),
              "85 characters: a classic reader sees the first 53 and \"...\"");
    QTest::keyClick(editor->Edit(), Qt::Key_Return);
    EXPECT_EQ(Puzzle.Clue(1).Str(), ClassicClue(longClue));
    EXPECT_EQ(Puzzle.Clue(1).Str(), "First five letters of the alphabet, which every child...");
    EXPECT_EQ(document.Extras().Clue(1), longClue);
    EXPECT_EQ(WholeClue(Puzzle, document.Extras(), 1), longClue);
    EXPECT_EQ(editor->LengthNote()->text(), "") << "the next entry has no clue";

    QTest::keyClicks(editor->Edit(), "Short");
    EXPECT_EQ(editor->LengthNote()->text(), "5 characters");
    Click(PreviousButton);
    EXPECT_EQ(ClueShown(), longClue) << "shown whole again";
    EXPECT_EQ(Puzzle.Clue(2).Str(), "Short");
    EXPECT_TRUE(document.Extras().Clue(2).empty()) << "the record holds all of it";
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(document.CanUndo());
}

TEST(ClueLengthNote, SaysHowLongAClueIsAndWhatAClassicReaderSeesOfIt) {
    const struct { std::string clue; std::string note; } cases[] = {
        {"", ""},
        {"A", "1 character"},
        {std::string(60, 'e'), "60 characters"},
        {std::string(61, 'e'), "61 characters: a classic reader sees the first 57 and \"...\""},
        {"Caf\u00E9 order", "10 characters"},
        {"R\u00E4tsel \u2116 1", "10 characters: a classic reader shows 1 of them otherwise"},
        {"\u2116 \u2192 \u2190", "5 characters: a classic reader shows 3 of them otherwise"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClueLengthNote(c.clue), c.note) << c.clue;
}

// Opened on the cursor's word, the editor selects the clue; "+" pastes over it, whether it
// is clicked or reached with Tab and pressed with Space.
TEST_F(AutoclueWindowTest, PasteReplacesTheClueTheEditorSelected) {
    OpenForConstruction(Clued(Twins, Slots(1, 6)));
    QGuiApplication::clipboard()->setText("Pasted clue");
    if (QGuiApplication::clipboard()->text().isEmpty()) GTEST_SKIP() << "no clipboard on this platform";
    for (bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Tab and Space" : "a click");
        OpenEditor(Square{1, 3});
        ASSERT_EQ(editor->Edit()->selectedText(), "Clue 5");
        if (byKeys) {
            for (int i = 0; i < 4; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
            ASSERT_EQ(Focus(), editor->Button(PasteButton));
            QTest::keyClick(Focus(), Qt::Key_Space);
        } else {
            Click(PasteButton);
        }
        EXPECT_EQ(ClueShown(), "Pasted clue");
        Click(DoneButton);
        EXPECT_EQ(Puzzle.Clue(5).Str(), "Pasted clue");
        Rewrite([&](PuzzleRecord& p) { p.Clue(5).Assign("Clue 5"); });
    }
}

// ---- The clue list ----

// Each row of the list: a section's heading alone, or an entry's number, answer and clue.
std::vector<std::string> Rows(const TEntryClueList& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        std::string row = item->text(0).toStdString();
        for (int c = 1; c < list.columnCount(); ++c)
            if (!item->text(c).isEmpty()) row += " | " + item->text(c).toStdString();
        rows.push_back(row);
    }
    return rows;
}

TEST_F(AutoclueWindowTest, TheClueListShowsEachSectionWithTheEntriesWithoutAClueMarked) {
    OpenForConstruction(Clued(Twins, {1, 3, 6}));
    OpenEditor();
    const TEntryClueList& list = *editor->ClueList();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{
                              "ACROSS", "1 | ABCDE | Clue 1", "4 | IJKLM | (no clue)", "5 | ABCDE | Clue 6",
                              "DOWN", "1 | AFINA | (no clue)", "2 | CGKOC | Clue 3", "3 | EHMPE | (no clue)"}));
    EXPECT_EQ(list.UncluedCount(), 3);
    for (int ordinal : {2, 4, 5}) {
        const QTreeWidgetItem* row = list.ItemOf(ordinal);
        EXPECT_TRUE(row->font(TEntryClueList::ClueColumn).italic()) << ordinal;
        EXPECT_EQ(row->foreground(TEntryClueList::ClueColumn).color(), QColor(128, 0, 0)) << ordinal;
    }
    EXPECT_FALSE(list.ItemOf(1)->font(TEntryClueList::ClueColumn).italic());
    EXPECT_FALSE(list.topLevelItem(0)->flags() & Qt::ItemIsSelectable) << "a heading is no entry";
    EXPECT_EQ(list.SelectedOrdinal(), 1) << "the entry the editor shows";
}

// The list follows the walk; a click on an entry, or the arrow keys in the list, store the
// clue being edited and put the editor on that entry, whose row then shows the clue.
TEST_F(AutoclueWindowTest, ChoosingAnEntryInTheListPutsTheEditorOnIt) {
    OpenForConstruction(Clued(Twins, {}));
    OpenEditor();
    TEntryClueList& list = *editor->ClueList();
    QTest::keyClicks(editor->Edit(), "Letters in order");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.ItemOf(4)).center());
    Settle();
    EXPECT_EQ(Slot(), 4);
    EXPECT_EQ(HeaderTexts(), (std::vector<std::string>{"EHMPE", "3 Down"}));
    EXPECT_EQ(Puzzle.Clue(1).Str(), "Letters in order");
    EXPECT_EQ(Puzzle.Ref(1, 1, Dir::Across), 1);
    EXPECT_EQ(list.ItemOf(1)->text(TEntryClueList::ClueColumn), "Letters in order");
    EXPECT_EQ(list.UncluedCount(), 5);

    Click(NextButton);
    EXPECT_EQ(list.SelectedOrdinal(), 5) << "the list follows the walk";

    // Alt+L takes the focus into the list; the arrows walk its rows, over the headings.
    QTest::keyClick(editor, Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(Focus(), &list);
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_EQ(Slot(), 1) << "4 Across follows 1 Across in its section";
    for (int i = 0; i < 3; ++i) QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_EQ(Slot(), 2) << "past the heading DOWN to 1 Down";
    // Enter goes back to the clue, ready to write it; Enter there moves on as ever.
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Slot(), 2);
    ASSERT_EQ(Focus(), editor->Edit());
    QTest::keyClicks(Focus(), "A column");
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Puzzle.Clue(2).Str(), "A column");
    EXPECT_EQ(Slot(), 3);
    EXPECT_EQ(list.SelectedOrdinal(), 3);

    // A row selected by any other way than a choice (as a button let go over another row
    // once the list has scrolled) gives the highlight back to the entry shown.
    list.selectionModel()->select(list.indexFromItem(list.ItemOf(6)), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.ItemOf(3)});
    EXPECT_EQ(Slot(), 3);
}

// A 23 x 23 grid with a black square on every third diagonal: runs of two letters, far
// more entries than there are clue slots.
PuzzleRecord Crowded() {
    auto rows = test::FilledRows(23, 'A');
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if ((x + y + 2) % 3 == 0) rows[y][x] = '#';
    return test::GridFromText(rows);
}

TEST_F(AutoclueWindowTest, EntriesPastTheLastSlotShowTheirWordButTakeNoClue) {
    const PuzzleRecord grid = Crowded();
    const int entries = CountEntries(grid);
    ASSERT_GT(entries, ClueSlotCount + 2);
    OpenForConstruction(grid);
    OpenEditor();
    for (int i = 1; i < ClueSlotCount; ++i) editor->Button(NextButton)->click();
    ASSERT_EQ(Slot(), 180);
    EXPECT_TRUE(editor->Edit()->isEnabled());
    QTest::keyClicks(editor->Edit(), "Last one");

    editor->Button(NextButton)->click();
    EXPECT_EQ(Slot(), 181);
    EXPECT_EQ(Puzzle.Clue(180).Text(), "Last one");
    EXPECT_FALSE(editor->Edit()->isEnabled());
    EXPECT_EQ(ClueShown(), "");
    EXPECT_EQ(HeaderTexts().size(), 2u) << "the word and its label are still shown";
    EXPECT_EQ(editor->ClueList()->ItemOf(181)->text(TEntryClueList::ClueColumn), "(no clue slot)");
    const RecordBytes before = Serialize(Puzzle);

    // On to the end of the walk, which comes, with nothing written on the way.
    int presses = 0;
    while (script.beeps == 0 && presses++ < entries) {
        editor->Button(NextButton)->click();
        editor->Button(UncluedButton)->click();
        editor->Button(PasteButton)->click();
    }
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(Slot(), entries);
    editor->Button(DoneButton)->click();
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(Serialize(Puzzle) == before);
}

TEST_F(AutoclueWindowTest, AGridWithoutEntriesOpensWithNothingToEdit) {
    OpenForConstruction(test::FilledRows(11, '#'));
    const RecordBytes before = Serialize(Puzzle);
    OpenEditor();
    EXPECT_EQ(script.beeps, 1);
    EXPECT_FALSE(editor->Edit()->isEnabled());
    EXPECT_TRUE(HeaderTexts().empty());
    for (int id : {NextButton, PreviousButton, UncluedButton, PasteButton}) editor->Button(id)->click();
    EXPECT_EQ(Slot(), 0);
    Click(DoneButton);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(Serialize(Puzzle) == before);
    EXPECT_TRUE(host.window.isEnabled());
}

}  // namespace
}  // namespace plenk
