// The program as assistive technology reads it, through Qt's accessible interfaces of the
// real widgets: the grid as a table of its squares, the events a key sends, and a name for
// every control of the tool windows, the clue editor and the dialogs.
#include <gmock/gmock.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "SolveFixture.h"
#include "construct/AutoclueWindow.h"
#include "construct/ConstructPanel.h"
#include "construct/StatusWindow.h"
#include "grid/BylineWindow.h"
#include "grid/GridPainter.h"
#include "platform/AccessibleEvents.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "res/Dialogs.h"
#include "res/FillDialogs.h"
#include "res/SpecialDialogs.h"

namespace plenk {
namespace {

using test::Clued;

// Entries, numbered: 1 across CAT and 1 down CAB at the top left, 2 down TOXE, 3 down
// SEATS, 4 across ONE, 5 across BOX, 6 down ONO, 7 across NEWT, 8 down WA, 9 across SO,
// 10 across AS. Each clue is its entry's name: "1 across".
const std::vector<std::string>& Rows = test::SmallPuzzleRows;

// An event as a screen reader would get it: what it is, and the name and description of
// what it is about at the time it was sent.
struct Told {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name;
    std::string description;
};

Told TellingOf(QAccessibleEvent& event) {
    QAccessibleInterface* iface = event.accessibleInterface();
    return {event.type(), iface ? iface->role() : QAccessible::NoRole, iface ? iface->text(QAccessible::Name).toStdString() : "",
            iface ? iface->text(QAccessible::Description).toStdString() : ""};
}

std::string NameOf(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name).toStdString() : "(none)"; }
std::string NameOf(QObject* object) { return NameOf(QAccessible::queryAccessibleInterface(object)); }

class AccessibilityTest : public test::SolveFixture {
protected:
    void SetUp() override {
        SolveFixture::SetUp();
        SetAccessibleEventListener([this](QAccessibleEvent& event) { events.push_back(TellingOf(event)); });
    }
    void TearDown() override {
        SetAccessibleEventListener({});
        SolveFixture::TearDown();
    }

    void OpenWithView(bool on, const PuzzleRecord& record = Clued(Rows)) {
        WritePrivateProfileString(SettingsSection, "SolverView", on ? "1" : "0", SettingsPath);
        OpenToSolve(record);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
        events.clear();
    }
    void OpenToBuild(const std::vector<std::string>& rows) {
        script.ThenFile(MakePuzzleFile("grid.plz", test::GridFromText(rows)));
        window->Command(CM_CONSTRUCT_OPEN);
        ASSERT_NE(window->ConstructPanel, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusGrid();
        Settle();
        events.clear();
    }

    QAccessibleInterface* Grid() const { return QAccessible::queryAccessibleInterface(&window->Client()); }
    QAccessibleInterface* Cell(Square s) const { return Grid()->tableInterface()->cellAt(s.y - 1, s.x - 1); }
    std::string CellName(Square s) const { return NameOf(Cell(s)); }

    // A key as the user presses it on the grid.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window->Client(), key, modifiers);
        Settle();
    }
    void Keys(const std::string& letters) {
        for (char c : letters) QTest::keyClick(&window->Client(), c);
        Settle();
    }

    // A key as the user presses it, through the window to whatever holds the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
        Settle();
    }

    // The names of the cells the events focused, in order.
    std::vector<std::string> Focused() const {
        std::vector<std::string> names;
        for (const Told& t : events)
            if (t.type == QAccessible::Focus) names.push_back(t.name);
        return names;
    }
    // The descriptions a square was given: the clues announced.
    std::vector<std::string> Announced() const {
        std::vector<std::string> texts;
        for (const Told& t : events)
            if (t.type == QAccessible::DescriptionChanged && t.role == QAccessible::Cell && !t.description.empty())
                texts.push_back(t.description);
        return texts;
    }

    std::vector<Told> events;
};

TEST_F(AccessibilityTest, TheGridIsATableOfItsSquaresNamedAsASolverSeesThem) {
    OpenWithView(false);
    QAccessibleInterface* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(NameOf(grid), "Grid");
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->rowCount(), 5);
    EXPECT_EQ(grid->tableInterface()->columnCount(), 5);

    const struct {
        Square square;
        std::string name;
    } cases[] = {
        {{1, 1}, "1 Across, 1 of 3, blank, starts 1 Across and 1 Down"},  // numbered both ways
        {{2, 1}, "1 Across, 2 of 3, blank"},                               // in one entry only
        {{4, 1}, "block"},
        {{5, 1}, "3 Down, 1 of 5, blank, starts 3 Down"},  // no across entry: read down
        {{5, 2}, "4 Across, 3 of 3, blank"},
        {{4, 5}, "10 Across, 1 of 2, blank, starts 10 Across"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* cell = Cell(c.square);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(NameOf(cell), c.name);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_FALSE(cell->state().selected) << c.name;
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.square.y - 1);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.square.x - 1);
        EXPECT_EQ(grid->indexOfChild(cell), (c.square.y - 1) * 5 + c.square.x - 1);
        EXPECT_EQ(cell->parent(), grid);
        const QRect r = cell->rect();
        EXPECT_EQ(grid->childAt(r.center().x(), r.center().y()), cell) << "the square under its own middle";
    }
    // The tool windows of the column follow the squares among the grid window's children.
    std::vector<std::string> windows;
    for (int i = 25; i < grid->childCount(); ++i) windows.push_back(NameOf(grid->child(i)));
    EXPECT_THAT(windows, ::testing::IsSupersetOf({"Solve", "Clue"}));
}

TEST_F(AccessibilityTest, TheCursorSquareIsSelectedAndFocusedAndReadWithWhatWasTyped) {
    OpenWithView(false);
    State.Direction = Dir::Down;
    Click(1, 1);
    QAccessibleInterface* cell = Cell({1, 1});
    EXPECT_EQ(NameOf(cell), "1 Down, 1 of 3, blank, starts 1 Across and 1 Down") << "read the way typing goes";
    EXPECT_TRUE(cell->state().selected);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(NameOf(Grid()->focusChild()), NameOf(cell));
    ASSERT_EQ(Grid()->tableInterface()->selectedCells().size(), 1);
    EXPECT_EQ(Grid()->tableInterface()->selectedCells().front(), cell);
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "1 Down: 1 down, 3 letters");

    Keys("c");
    EXPECT_EQ(CellName({1, 1}), "1 Down, 1 of 3, C, starts 1 Across and 1 Down");
    EXPECT_FALSE(Cell({1, 1})->state().selected) << "the cursor went on";
    EXPECT_TRUE(Cell({1, 2})->state().focused);
    EXPECT_TRUE(Cell({1, 2})->text(QAccessible::Description).isEmpty()) << "still in 1 Down: nothing to announce";
    EXPECT_TRUE(Cell({4, 1})->state().focusable) << "black squares too, for the black-square tool";
}

// What the grid shows of a square besides its letter is read too, and a clue longer than
// the record holds is announced whole.
TEST_F(AccessibilityTest, CirclesShadesRebusSquaresHolesAndLongCluesAreRead) {
    OpenWithView(false);
    const std::string longClue = "A clue far longer than the sixty characters the record keeps of it, read to the end";
    document.Apply(PuzzleEdit()
                       .SetCircle({2, 1}, true)
                       .SetShade({3, 1}, 0xC0C0C0)
                       .SetRebusGuess({5, 2}, "NE")
                       .SetClueText({3, 2}, Dir::Across, Puzzle.Ref(3, 2, Dir::Across), longClue));
    document.Apply(PuzzleEdit().SetNull({1, 5}, true));
    EXPECT_EQ(CellName({2, 1}), "1 Across, 2 of 3, blank, circled");
    EXPECT_EQ(CellName({3, 1}), "1 Across, 3 of 3, blank, shaded, starts 2 Down");
    EXPECT_EQ(CellName({5, 2}), "4 Across, 3 of 3, NE");
    EXPECT_EQ(CellName({1, 5}), "no square");
    const bool circleTold = std::any_of(events.begin(), events.end(), [](const Told& t) {
        return t.type == QAccessible::NameChanged && t.name == "1 Across, 2 of 3, blank, circled";
    });
    EXPECT_TRUE(circleTold);

    events.clear();
    Click(3, 2);  // 4 Across
    EXPECT_EQ(Cell({3, 2})->text(QAccessible::Description).toStdString(), "4 Across: " + longClue + ", 3 letters");
}

TEST_F(AccessibilityTest, AKeySaysTheNewSquareAndANewEntrysClue) {
    OpenWithView(false);
    Key(Qt::Key_Right, Qt::ControlModifier);  // no cursor: the first across entry
    EXPECT_EQ(Focused(), (std::vector<std::string>{"1 Across, 1 of 3, blank, starts 1 Across and 1 Down"}));
    EXPECT_EQ(Announced(), (std::vector<std::string>{"1 Across: 1 across, 3 letters"}));

    events.clear();
    Keys("c");
    EXPECT_EQ(Focused(), (std::vector<std::string>{"1 Across, 2 of 3, blank"}));
    EXPECT_TRUE(Announced().empty()) << "the same entry";
    const bool typedToldAnew = std::any_of(events.begin(), events.end(), [](const Told& t) {
        return t.type == QAccessible::NameChanged && t.name == "1 Across, 1 of 3, C, starts 1 Across and 1 Down";
    });
    EXPECT_TRUE(typedToldAnew) << "the typed square's name changed";

    events.clear();
    Key(Qt::Key_Backspace);  // back onto the square, which keeps its letter as ever
    EXPECT_EQ(Focused(), (std::vector<std::string>{"1 Across, 1 of 3, C, starts 1 Across and 1 Down"}));

    events.clear();
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Focused(), (std::vector<std::string>{"1 Down, 1 of 3, C, starts 1 Across and 1 Down"}));
    EXPECT_EQ(Announced(), (std::vector<std::string>{"1 Down: 1 down, 3 letters"}));

    // Typing past the entry's end leaves the classic view without a cursor: the grid itself
    // holds the keyboard, and the keys go on from the entry's last square.
    Keys("cab");
    EXPECT_FALSE(State.HasCursor());
    EXPECT_EQ(Focused().back(), "Grid");
    events.clear();
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Announced(), (std::vector<std::string>{"2 Down: 2 down, 4 letters"}));
}

TEST_F(AccessibilityTest, ACheckSaysWhichLettersAreWrongAndARevealWhichWereShown) {
    OpenWithView(true);
    Key(Qt::Key_Right);  // 1 Across
    Keys("cxt");         // 1 Across goes on to 1 Down
    events.clear();
    Key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);  // Check Word, on 1 Down
    Key(Qt::Key_Tab, Qt::ShiftModifier);                         // back to 1 Across
    Key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CellName({2, 1}), "1 Across, 2 of 3, X, wrong");
    EXPECT_EQ(CellName({1, 1}), "1 Across, 1 of 3, C, starts 1 Across and 1 Down") << "a right letter is not crossed";
    const bool crossTold = std::any_of(events.begin(), events.end(), [](const Told& t) {
        return t.type == QAccessible::NameChanged && t.name == "1 Across, 2 of 3, X, wrong";
    });
    EXPECT_TRUE(crossTold);

    Click(2, 1);
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);  // Reveal Letter
    EXPECT_EQ(CellName({2, 1}), "1 Across, 2 of 3, A, revealed") << "the letter changed: no longer crossed";

    Key(Qt::Key_Right);
    Keys("x");                                                  // 1 Across's last square, wrong
    Key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);  // Check Puzzle
    EXPECT_THAT(CellName({3, 1}), ::testing::HasSubstr("X, wrong"));
    script.ThenFile(MakePuzzleFile("other.plz", Clued(Rows)));
    window->Command(CM_SOLVE);  // another puzzle of the same size
    Settle();
    EXPECT_EQ(CellName({3, 1}), "1 Across, 3 of 3, blank, starts 2 Down") << "its squares are crossed by no check";
}

TEST_F(AccessibilityTest, ConstructModeMovesTheCursorAndPaintsBlackSquaresByKeys) {
    OpenToBuild({"ABC", "DEF", "GHI"});
    Key(Qt::Key_Down);  // no cursor: the first white square, the run down
    EXPECT_EQ(CursorSquare(), (Square{1, 1}));
    EXPECT_EQ(State.HighlightDirection, Dir::Down);
    Key(Qt::Key_Right);
    EXPECT_EQ(CursorSquare(), (Square{2, 1}));
    EXPECT_EQ(State.HighlightDirection, Dir::Across);
    Key(Qt::Key_End);
    EXPECT_EQ(CursorSquare(), (Square{3, 1}));
    EXPECT_EQ(Focused().back(), "1 Across, 3 of 3, C, starts 3 Down");
    Keys("x");
    EXPECT_EQ(Puzzle.Sol(3, 1), 'X') << "typing is as ever";

    QTest::mouseClick(window->ConstructPanel->Button(BlackSquareButton), Qt::LeftButton);
    Settle();
    events.clear();
    Key(Qt::Key_Right);  // the keys' square starts at the top left
    Key(Qt::Key_Right);
    EXPECT_EQ(Focused().back(), "1 Across, 2 of 3, B, starts 2 Down");
    Key(Qt::Key_Space);
    EXPECT_EQ(CellName({2, 1}), "block");
    EXPECT_EQ(CellName({2, 3}), "block") << "its mirror, with symmetric painting";
    EXPECT_TRUE(Cell({2, 1})->state().focused) << "the painted square keeps the keyboard";
    Key(Qt::Key_Space);
    EXPECT_TRUE(Puzzle.IsWhite(2, 1));
    EXPECT_TRUE(Puzzle.IsWhite(2, 3));

    // The status counts are told as they are shown: when the tool changes.
    const auto statusTold = [this] {
        return std::count_if(events.begin(), events.end(),
                             [](const Told& t) { return t.type == QAccessible::TextUpdated && t.name == "Status"; });
    };
    Key(Qt::Key_Space);
    EXPECT_EQ(statusTold(), 0);
    QTest::mouseClick(window->ConstructPanel->Button(LetterButton), Qt::LeftButton);
    Settle();
    EXPECT_EQ(statusTold(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->StatusWindow)->textInterface()->text(0, -1).toStdString(),
              StatusLine(Puzzle));
}

TEST_F(AccessibilityTest, TheToolWindowsAreReachedWithF6AndTheirControlsAreNamed) {
    OpenWithView(false);
    TSolvePanel& panel = *window->SolvePanel;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&panel.AcrossButton(), &panel.DownButton(), &panel.PeekButton()}) {
        EXPECT_FALSE(NameOf(button).empty());
        EXPECT_EQ(button->toolTip().toStdString(), NameOf(button));
    }
    EXPECT_EQ(NameOf(&panel.AcrossButton()), "Across");
    EXPECT_EQ(NameOf(&panel.PeekButton()), "Show missing letters");
    EXPECT_EQ(NameOf(&panel.ClueList()), "Clues");

    Press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), &panel.AcrossButton());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &panel.DownButton());
    Press(Qt::Key_Space);
    EXPECT_EQ(State.Direction, Dir::Down) << "Space presses the face button";

    Press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), window->ClueWindow);
    QAccessibleInterface* clue = QAccessible::queryAccessibleInterface(window->ClueWindow);
    EXPECT_EQ(NameOf(clue), "Clue");
    ASSERT_NE(clue->textInterface(), nullptr);

    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &window->Client());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->ClueWindow) << "Shift+F6 goes round the other way";

    // The clue list: Tab on from the face buttons, an arrow to a clue, Enter picks its entry.
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), &panel.AcrossButton());
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &panel.ClueList());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &window->Client()) << "typing goes on in the grid";
    ASSERT_TRUE(State.HasCursor());
    EXPECT_EQ(State.CurrentClue, panel.ClueList().currentItem()->text().toStdString());
    EXPECT_EQ(clue->textInterface()->text(0, -1).toStdString(), State.CurrentClue);
}

TEST_F(AccessibilityTest, SpaceHeldOnTheQuestionMarkButtonPeeksAsTheHeldMouseButtonDoes) {
    OpenWithView(false);
    Press(Qt::Key_F6);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    TPeekButton& peek = window->SolvePanel->PeekButton();
    ASSERT_EQ(QApplication::focusWidget(), &peek);
    Repaint();
    QTest::keyPress(window->windowHandle(), Qt::Key_Space);
    int gray = 0;
    for (const DcCall& c : recorder.Only(DcOp::TextOut)) gray += c.textColor == PeekColour;
    EXPECT_EQ(gray, 20) << "every white square's answer, the puzzle's letters not typed";
    EXPECT_TRUE(InteriorHas(1, 1, PeekColour));
    QTest::keyRelease(window->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(InteriorHas(1, 1, PeekColour)) << "gone with the key";
    EXPECT_FALSE(document.Changed());
}

TEST_F(AccessibilityTest, ConstructModesWindowsAndTheClueEditorAreNamed) {
    OpenToBuild(Rows);
    std::vector<std::string> names;
    for (int id = BlackSquareButton; id <= SymmetryButton; ++id) names.push_back(NameOf(window->ConstructPanel->Button(id)));
    EXPECT_EQ(names, (std::vector<std::string>{"Black squares", "Letters", "Words across", "Words down", "Clue editor",
                                               "Symmetry"}));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->StatusWindow);
    EXPECT_EQ(NameOf(status), "Status");
    EXPECT_EQ(status->textInterface()->text(0, -1).toStdString(), StatusLine(Puzzle));

    Click(1, 1);
    QTest::mouseClick(window->ConstructPanel->Button(ClueEditorButton), Qt::LeftButton);
    Settle();
    auto* editor = window->findChild<TAutoclueWindow*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(NameOf(editor->findChild<QLineEdit*>()), "Clue of 1 Across, CAT");
    std::vector<std::string> buttons;
    for (QPushButton* b : editor->findChildren<QPushButton*>()) buttons.push_back(NameOf(b));
    EXPECT_THAT(buttons, ::testing::UnorderedElementsAre("Next entry", "Previous entry", "Next entry without a clue",
                                                         "Paste", "Done"));
    QTest::keyClick(editor->findChild<QLineEdit*>(), Qt::Key_Return);  // on to the next entry
    EXPECT_EQ(NameOf(editor->findChild<QLineEdit*>()), "Clue of 1 Down, CAB");
    editor->close();
    Settle();
}

// Every control of every dialog that a user works has a name a screen reader says: its
// own text, or the label above it.
TEST_F(AccessibilityTest, EveryControlOfEveryDialogHasAName) {
    const std::pair<const char*, const DialogTemplate*> dialogs[] = {
        {"Puzzle Open", &PuzzleOpenDlg()}, {"Puzzle Save As", &PuzzleSaveAsDlg()}, {"Save", &SaveDlg()},
        {"Revert", &RevertDlg()},          {"About", &AboutDlg()},                 {"Pref", &PrefDlg()},
        {"Print", &PrintDlg()},            {"Winner", &WinnerDlg()},               {"Winner revealed", &WinnerRevealedDlg()},
        {"Dupe", &DupeDlg()},              {"Analyze", &AnalyzeDlg()},             {"Find Word", &FindWordDlg()},
        {"Fill", &FillDlg()},              {"Properties", &PropertiesDlg()},       {"Word Lists loading", &LoadWordsDlg()},
    };
    for (const auto& [what, tmpl] : dialogs) {
        TemplateDialog dialog(window.get(), *tmpl);
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QProgressBar*>(w);
            if (!control || w->parentWidget() != &dialog) continue;  // a list's own scroll bars and viewport
            if (w->isHidden()) continue;  // a hidden default button no user reaches
            EXPECT_FALSE(NameOf(w).empty()) << what << ": " << w->metaObject()->className();
        }
    }
    TemplateDialog pref(window.get(), PrefDlg());
    EXPECT_EQ(NameOf(pref.Item(142)), "Manuscript Heading");
    EXPECT_EQ(NameOf(pref.Item(143)), "Manuscript Heading, line 2");
    EXPECT_EQ(NameOf(pref.Item(147)), "Dictionary Path");
    EXPECT_EQ(NameOf(pref.Item(153)), "Page Length");
    TemplateDialog print(window.get(), PrintDlg());
    EXPECT_EQ(NameOf(print.Item(141)), "Puzzle Title");
    TemplateDialog open(window.get(), PuzzleOpenDlg());
    EXPECT_EQ(NameOf(open.Item(100)), "Puzzle:");
    TemplateDialog analyze(window.get(), AnalyzeDlg());
    EXPECT_EQ(NameOf(analyze.Item(FindingsList)), AnalyzeDlg().caption) << "no label: the dialog's caption";
}

}  // namespace
}  // namespace plenk
