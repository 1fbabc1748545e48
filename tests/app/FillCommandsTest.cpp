// Find Word and Fill in the main window, as a constructor uses them: Ctrl+F and Ctrl+L on
// the keyboard, clicks on the grid and in the Find Word list, Enter, Cancel, Revert.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <mutex>

#include "ConstructPanelFixture.h"
#include "DialogKeys.h"
#include "common/LongWordList.h"
#include "construct/FillCommands.h"
#include "construct/FillDialog.h"
#include "construct/FillabilityWatch.h"
#include "construct/FindWordWindow.h"
#include "construct/LoadWordsDialog.h"
#include "construct/WordListsDialog.h"
#include "construct/WordSource.h"
#include "fill/FillText.h"
#include "fill/WordListFile.h"
#include "grid/GridPainter.h"
#include "platform/Menu.h"
#include "platform/Profile.h"
#include "res/FillDialogs.h"

namespace plenk {
namespace {

using Rows = std::vector<std::string>;
using Words = std::initializer_list<std::pair<const char*, int>>;

// 1 Across "C.." crosses 2 Down at its middle square; nothing else crosses either.
const Rows Corner = {"C..", "#.#", "#.#"};
const Words CornerWords = {{"CUB", 40}, {"COT", 80}, {"CAT", 90}, {"DOG", 90}, {"OWL", 50}, {"URN", 60}};

// Its only fill from these words is CAT, ORE, WED across.
const Rows Square3 = {".A.", "...", "..."};
const Words Square3Words = {{"CAT", 50}, {"ORE", 50}, {"WED", 50}, {"COW", 50}, {"ARE", 50},
                            {"TED", 50}, {"DOG", 90}, {"EMU", 90}, {"OAT", 90}, {"ACE", 90},
                            {"TOE", 90}, {"ODE", 90}, {"CAR", 90}};

// Eleven squares a side and no black square: the built-in list has words enough for every
// entry, and the search goes on until it is stopped.
Rows OpenEleven() { return test::FilledRows(11, '.'); }

// A letter drawn into the grid: where, and on what background.
struct DrawnLetter {
    std::string letter;
    int x, y;
    Rgb background;
    bool operator==(const DrawnLetter&) const = default;
};

void PrintTo(const DrawnLetter& l, std::ostream* os) {
    *os << l.letter << " at (" << l.x << ", " << l.y << ") on RGB(" << l.background.r << ", " << l.background.g
        << ", " << l.background.b << ")";
}

// The loading dialogs that showed, by their message, as they showed.
class ShownLoads : public QObject {
public:
    ShownLoads() { qApp->installEventFilter(this); }
    std::vector<std::string> messages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* dialog = qobject_cast<TLoadWordsDialog*>(watched); dialog && event->type() == QEvent::Show)
            messages.push_back(dialog->ItemText(FillMessage));
        return false;
    }
};

// `act` on the loading dialog, once it is up; polled for, since it shows within the
// command, in the dialog's own event loop.
void OnceTheLoadShows(std::function<void(TLoadWordsDialog&)> act) {
    auto* dialog = qobject_cast<TLoadWordsDialog*>(QApplication::activeModalWidget());
    if (dialog) return act(*dialog);
    QTimer::singleShot(20, [act = std::move(act)]() mutable { OnceTheLoadShows(std::move(act)); });
}

class FillCommandsTest : public test::ConstructPanelFixture {
protected:
    void SetUp() override {
        ConstructPanelFixture::SetUp();
        UseWords(CornerWords);
    }

    // The compiled list the commands read, as plenkapp.wds in a folder of the test's own.
    void UseWords(Words words) {
        WordList list = test::ListOf(words);
        for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
        ASSERT_TRUE(WriteWordListFile(Path(WordListFileName), list));
        window->FillTools().Words() = WordSource(dir.path().toStdString());
    }
    void UseBuiltInWords() { window->FillTools().Words() = WordSource(PLENK_BIN_DIR); }

    // A shortcut as the user types it into the main window, which has the keyboard.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), key, modifiers);
        Settle();
    }
    void ClickSquareWith(Qt::MouseButton button, int x, int y) {
        const int half = Layout.CellSize / 2;
        QTest::mouseClick(&window->Client(), button, {}, QPoint(SquareLeft(Puzzle, x) + half, SquareTop(Puzzle, y) + half));
        Settle();
    }
    void ClickSquare(int x, int y) { ClickSquareWith(Qt::LeftButton, x, y); }
    void RightClickSquare(int x, int y) { ClickSquareWith(Qt::RightButton, x, y); }

    TFindWordWindow* FindWord() const { return window->FillTools().FindWordWindow(); }
    QListWidget& List() const { return *FindWord()->ListItem(FoundWords); }
    std::string Text(int id) const { return FindWord()->ItemText(id); }
    // The list's lines, each a word, a tab and its score.
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (int i = 0; i < List().count(); ++i) lines.push_back(List().item(i)->text().toStdString());
        return lines;
    }
    void ChooseRow(int row) {
        List().setCurrentRow(row);
        Settle();
    }
    // "only words that leave every crossing entry fillable" off, with a click.
    void UntickCrossings() {
        QTest::mouseClick(FindWord()->ButtonItem(CrossingsFillable), Qt::LeftButton);
        Settle();
    }

    std::vector<std::string> Alerts() const {
        std::vector<std::string> texts;
        for (const Question& q : script.asked)
            if (q.caption == "Plenwick alert !") texts.push_back(q.text);
        return texts;
    }
    static std::vector<DrawnLetter> Letters(const DcRecorder& recorder) {
        std::vector<DrawnLetter> letters;
        for (const DcCall& call : recorder.Only(DcOp::TextOut))
            letters.push_back({call.text, call.args[0], call.args[1], call.bkColor});
        return letters;
    }
    DrawnLetter LetterAt(char letter, int x, int y, Rgb background) const {
        return {std::string(1, letter), SquareLeft(Puzzle, x) + Layout.LetterDX + LetterNudge(letter),
                SquareTop(Puzzle, y) + Layout.LetterDY, background};
    }
};

// ---- Find Word ----

TEST_F(FillCommandsTest, CtrlFListsTheWordsThatFitTheCursorsEntryBestFirst) {
    OpenForConstruction(Corner);
    EXPECT_FALSE(window->FillTools().Words().Loaded()) << "the list is loaded on first use, not before";
    ClickSquare(3, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(FindWord(), nullptr);
    EXPECT_TRUE(FindWord()->isVisible());
    EXPECT_TRUE(window->FillTools().Words().Loaded());
    EXPECT_EQ(FindWord()->windowTitle(), "Find Word");
    EXPECT_EQ(Text(FoundEntry), "1 Across: C..");
    EXPECT_TRUE(FindWord()->IsChecked(CrossingsFillable)) << "on at first";
    // CAT would leave 2 Down starting with A, which no word does.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"COT\t80", "CUB\t40"}));
    EXPECT_EQ(Text(FoundCount), "2 words fit.");
    EXPECT_EQ(List().currentRow(), 0) << "Enter places the best word at once";

    QTest::mouseClick(FindWord()->ButtonItem(CrossingsFillable), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CAT\t90", "COT\t80", "CUB\t40"}));
    EXPECT_EQ(Text(FoundCount), "3 words fit.");
}

TEST_F(FillCommandsTest, TheListFollowsTheCursorAndTheLettersWhileItIsOpen) {
    OpenForConstruction(Corner);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(Text(FoundEntry), "1 Across: C..");

    RightClickSquare(2, 2);  // the crossing entry, from its middle square
    EXPECT_EQ(Text(FoundEntry), "2 Down: ...");
    // 1 Across needs an A, O or U in its middle: the first letter of 2 Down.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"URN\t60", "OWL\t50"}));

    QTest::keyClick(&window->Client(), Qt::Key_W);  // typed into 2 Down's middle square
    Settle();
    EXPECT_EQ(Text(FoundEntry), "2 Down: .W.");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OWL\t50"}));
    EXPECT_EQ(Text(FoundCount), "1 word fits.");

    ClickSquare(1, 2);  // a black square: no cursor
    EXPECT_EQ(Text(FoundEntry), "");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Text(FoundCount), "Click a square of the grid to choose an entry.");

    ClickSquare(2, 3);  // across there is only the square itself
    EXPECT_EQ(Text(FoundCount), "No entry at the cursor.");
}

TEST_F(FillCommandsTest, EnterPlacesTheChosenWordAndDrawsItAsTypingWould) {
    OpenForConstruction(Corner);
    RightClickSquare(2, 2);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(Listed(), (std::vector<std::string>{"URN\t60", "OWL\t50"}));
    ChooseRow(1);
    document.MarkSaved();
    DcRecorder recorder;
    window->Client().SetRecorder(&recorder);

    QTest::keyClick(&List(), Qt::Key_Return);
    Settle();
    window->Client().SetRecorder(nullptr);
    EXPECT_EQ(test::RowsOf(Puzzle), (Rows{"CO.", "#W#", "#L#"}));
    EXPECT_TRUE(document.Changed());
    // The square above the cursor plain, the cursor's run still highlighted; nothing else.
    EXPECT_EQ(Letters(recorder), (std::vector<DrawnLetter>{LetterAt('O', 2, 1, White),
                                                           LetterAt('W', 2, 2, HighlightColour),
                                                           LetterAt('L', 2, 3, HighlightColour)}));
    EXPECT_EQ(CursorSquare(), (Square{2, 2}));
    EXPECT_EQ(Text(FoundEntry), "2 Down: OWL");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OWL\t50"}));
}

TEST_F(FillCommandsTest, ADoubleClickPlacesTheWordClickedAndNoWordIsPlacedTwice) {
    OpenForConstruction(Rows{"C..", "#.#", "COT"});
    ClickSquare(2, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    QTest::mouseClick(FindWord()->ButtonItem(CrossingsFillable), Qt::LeftButton);
    Settle();
    ASSERT_EQ(Listed(), (std::vector<std::string>{"CAT\t90", "CUB\t40"})) << "COT stands in 4 Across";
    QListWidget& list = List();
    const QPoint cub = list.visualItemRect(list.item(1)).center();
    // As the window system reports a double-click: press, release, double-click, release.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cub);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cub);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, cub);
    Settle();
    EXPECT_EQ(test::RowsOf(Puzzle)[0], "CUB");
    EXPECT_TRUE(document.Changed());
}

TEST_F(FillCommandsTest, FindWordIsAConstructionCommandAndGoesWithThePuzzle) {
    script.ThenFile(MakePuzzleFile("solve.plz", test::GridFromText({"CAT", "A#O", "BEE"})));
    window->Command(CM_SOLVE);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(FindWord(), nullptr) << "Ctrl+F does nothing while solving";
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle), (Rows{"CAT", "A#O", "BEE"}));
    EXPECT_FALSE(window->FillTools().Words().Loaded());

    OpenForConstruction(Corner);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(FindWord(), nullptr);
    script.ThenFile(MakePuzzleFile("solve.plz", test::GridFromText({"CAT", "A#O", "BEE"})));
    window->Command(CM_SOLVE);
    Settle();
    EXPECT_EQ(FindWord(), nullptr) << "closed with the construct panel";
}

// ---- Fill ----

TEST_F(FillCommandsTest, CtrlLFillsTheGridAndShowsIt) {
    UseWords(Square3Words);
    OpenForConstruction(Square3);
    DcRecorder recorder;
    window->Client().SetRecorder(&recorder);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    window->Client().repaint();  // a paint redraws the picture only where it was invalidated
    window->Client().SetRecorder(nullptr);
    EXPECT_EQ(test::RowsOf(Puzzle), (Rows{"CAT", "ORE", "WED"}));
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(Alerts().empty());
    std::string shown;
    for (const DrawnLetter& l : Letters(recorder)) shown += l.letter;
    EXPECT_EQ(shown, "CATOREWED");
}

TEST_F(FillCommandsTest, AGridWithoutAFillStaysAsItWasAndSaysSo) {
    OpenForConstruction(Rows{"Q..", "...", "..."});
    const RecordBytes before = Serialize(Puzzle);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"No fill found for this grid.\n"
                                                  "No word of the list fits 1 across (Q..)."}));
    EXPECT_EQ(Serialize(Puzzle), before);
    EXPECT_FALSE(document.Changed());
}

TEST_F(FillCommandsTest, AGridWithEveryLetterIsLeftAloneWithoutLoadingTheList) {
    OpenForConstruction(Rows{"CAT", "A#O", "BEE"});
    PressKey(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(script.asked.size(), 2u);  // the file dialog, then this
    EXPECT_EQ(script.asked[1].text, "Every square of the grid has a letter.");
    EXPECT_EQ(script.asked[1].caption, "Fill");
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(window->FillTools().Words().Loaded());
}

// The search runs on a thread of its own: the bar moves and Cancel is answered meanwhile.
TEST_F(FillCommandsTest, CancelStopsTheSearchAndLeavesTheGridWhole) {
    UseBuiltInWords();
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "FillSeconds", "60", SettingsPath));
    OpenForConstruction(OpenEleven());
    const RecordBytes before = Serialize(Puzzle);
    int barSeen = -1;
    std::function<void()> cancelOnceTheBarMoves = [&] {
        auto* dialog = qobject_cast<TFillDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->ProgressItem(FillProgressBar)->value() > 0) {
            barSeen = dialog->ProgressItem(FillProgressBar)->value();
            QTest::mouseClick(dialog->ButtonItem(IDCANCEL), Qt::LeftButton);
            return;
        }
        QTimer::singleShot(20, cancelOnceTheBarMoves);
    };
    QTimer::singleShot(0, cancelOnceTheBarMoves);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_GT(barSeen, 0);
    EXPECT_LT(barSeen, 100);
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"No fill found for this grid.\nCancelled before a fill was found."}));
    EXPECT_EQ(Serialize(Puzzle), before);
    EXPECT_FALSE(document.Changed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FillCommandsTest, TheSearchStopsAtTheSettingsTimeLimit) {
    UseBuiltInWords();
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "FillSeconds", "1", SettingsPath));
    OpenForConstruction(OpenEleven());
    const RecordBytes before = Serialize(Puzzle);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"No fill found for this grid.\nNo fill found within the time limit."}));
    EXPECT_EQ(Serialize(Puzzle), before);
}

TEST_F(FillCommandsTest, FillSecondsDefaultsToTenAndStaysWithinAnHour) {
    const struct { const char* value; int seconds; } cases[] = {
        {nullptr, 10}, {"", 10}, {"soon", 10}, {"0", 10}, {"-5", 10}, {"1", 1}, {"45", 45}, {"3600", 3600}, {"99999", 3600},
    };
    for (const auto& c : cases) {
        std::remove(SettingsPath.c_str());
        if (c.value) {
            ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "FillSeconds", c.value, SettingsPath));
        }
        EXPECT_EQ(FillSeconds(), c.seconds) << (c.value ? c.value : "no key");
    }
}

// Revert reloads the puzzle file, and the fill is never written there by itself.
TEST_F(FillCommandsTest, RevertTakesBackAFill) {
    UseWords(Square3Words);
    OpenForConstruction(Square3);
    const RecordBytes saved = Serialize(Puzzle);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(test::RowsOf(Puzzle), (Rows{"CAT", "ORE", "WED"}));
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(State.PuzzleFile, onDisk));
    EXPECT_EQ(Serialize(onDisk), saved) << "the fill is not saved by itself";

    script.ThenId(IDOK);
    window->Command(CM_REVERT);
    EXPECT_EQ(Serialize(Puzzle), saved);
    EXPECT_EQ(test::RowsOf(Puzzle), Square3);
    EXPECT_FALSE(document.Changed());
}

// ---- The word lists ----

TEST_F(FillCommandsTest, TheUsersListAddsWordsAndItsSkippedLinesAreToldOncePerLoading) {
    const Rows grid = {"XQ...", "#####", "#####", "#####", "#####"};
    std::ofstream(Path("mine.txt")) << "xqzzy;70\nnot a word\nzebra\n";
    std::ofstream(Path("other.txt")) << "xqzzy\n\n;12\nxq-zzz;x\nxqxxx;101\n";
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "mine.txt", SettingsPath));
    OpenForConstruction(grid);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle)[0], "XQZZY");
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"Line 2 of the word list " + Path("mine.txt") +
                                                  " holds no word and was skipped."}));

    document.Open(test::GridFromText(grid));
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle)[0], "XQZZY");
    EXPECT_EQ(Alerts().size(), 1u) << "the list is not loaded again";

    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", Path("other.txt"), SettingsPath));
    document.Open(test::GridFromText(grid));
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle)[0], "XQZZY");
    ASSERT_EQ(Alerts().size(), 2u);
    EXPECT_EQ(Alerts()[1], "3 lines of the word list " + Path("other.txt") +
                               " hold no word and were skipped, the first at line 3.");
}

// SCOWL's only word for DYK.. is DYKES, which the built-in list is compiled without.
TEST_F(FillCommandsTest, TheBuiltInListOffersNoBlockedWordButTheUsersListCan) {
    const Rows grid = {"DYK..", "#####", "#####", "#####", "#####"};
    UseBuiltInWords();
    OpenForConstruction(grid);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(FindWord(), nullptr);
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Alerts(), (std::vector<std::string>{"No fill found for this grid.\n"
                                                  "No word of the list fits 1 across (DYK..)."}));
    EXPECT_EQ(test::RowsOf(Puzzle), grid);

    std::ofstream(Path("mine.txt")) << "dykes\n";
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "mine.txt", SettingsPath));
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle)[0], "DYKES");
    EXPECT_EQ(Alerts().size(), 1u);
}

TEST_F(FillCommandsTest, AListThatCannotBeReadIsReportedAndNothingElseHappens) {
    const struct { const char* name; std::string folder; std::string userList; std::string alert; } cases[] = {
        {"no compiled list", Path("nowhere"), "",
         "Cannot read the word list " + Path("nowhere/plenkapp.wds") + ": No such file or directory."},
        {"no user's list", dir.path().toStdString(), "missing.txt",
         "Cannot read the word list " + Path("missing.txt") + ": No such file or directory."},
    };
    OpenForConstruction(Corner);
    ClickSquare(1, 1);
    for (const auto& c : cases) {
        window->FillTools().Words() = WordSource(c.folder);
        ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", c.userList, SettingsPath));
        script.asked.clear();
        PressKey(Qt::Key_L, Qt::ControlModifier);
        PressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(Alerts(), (std::vector<std::string>{c.alert, c.alert})) << c.name;
        EXPECT_EQ(test::RowsOf(Puzzle), Corner) << c.name;
        EXPECT_EQ(FindWord(), nullptr) << c.name;
    }
}

// ---- Loading the word lists ----

TEST_F(FillCommandsTest, AQuickLoadShowsNoDialog) {
    ShownLoads shown;
    OpenForConstruction(Corner);
    ClickSquare(3, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(FindWord(), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"COT\t80", "CUB\t40"}));
    EXPECT_EQ(shown.messages, std::vector<std::string>{});
}

// A long list loads aside: the program's timers go on meanwhile, and Cancel leaves the
// command undone, the grid as it was and nothing said.
TEST_F(FillCommandsTest, CancelStopsALongLoadAndFillThenDoesNothing) {
    test::WriteLongWordList(Path("long.txt"), {"COW;99"});
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "long.txt", SettingsPath));
    OpenForConstruction(Corner);
    const RecordBytes before = Serialize(Puzzle);
    ShownLoads shown;
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(10);
    int ticksAtCancel = -1;
    std::function<void(TLoadWordsDialog&)> cancelAfterSomeTicks = [&](TLoadWordsDialog& dialog) {
        if (ticks < 5) return (void)QTimer::singleShot(10, [&] { OnceTheLoadShows(cancelAfterSomeTicks); });
        ticksAtCancel = ticks;
        QTest::mouseClick(dialog.ButtonItem(IDCANCEL), Qt::LeftButton);
    };
    QTimer::singleShot(0, [&] { OnceTheLoadShows(cancelAfterSomeTicks); });
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_GE(ticksAtCancel, 5) << "the timer fired while the list loaded";
    EXPECT_EQ(shown.messages, std::vector<std::string>{"Loading the word lists..."}) << "the user's over the built-in";
    EXPECT_EQ(Alerts(), std::vector<std::string>{});
    EXPECT_EQ(Serialize(Puzzle), before);
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(window->FillTools().Words().Loaded());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no Fill dialog after the load's";
}

TEST_F(FillCommandsTest, EscapeStopsALongLoadAndALoadLeftToEndGivesFindWordItsWords) {
    test::WriteLongWordList(Path("long.txt"), {"COW;99", "OWL;50"});  // OWL for 2 Down
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordLists", "+long.txt", SettingsPath));
    OpenForConstruction(Corner);
    ClickSquare(3, 1);
    ShownLoads shown;
    QTimer::singleShot(0, [] { OnceTheLoadShows([](TLoadWordsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }); });
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(FindWord(), nullptr) << "no Find Word without its words";
    EXPECT_FALSE(window->FillTools().Words().Loaded());

    PressKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(FindWord(), nullptr);
    EXPECT_TRUE(window->FillTools().Words().Loaded());
    EXPECT_EQ(Listed(), std::vector<std::string>{"COW\t99"}) << "the long list's words alone";
    EXPECT_EQ(shown.messages, (std::vector<std::string>{"Loading the word list...", "Loading the word list..."}));
    EXPECT_EQ(Alerts(), std::vector<std::string>{});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog closed with the load";
}

// ---- The word lists, as the user chooses them ----

// With the built-in list, COT and OWL score most; the user's list alone fills CUP and UPS.
TEST_F(FillCommandsTest, TheWordListsDialogSwitchesTheBuiltInListOffAndFillUsesOnlyTheUsersList) {
    std::ofstream(Path("mine.txt")) << "cup;60\nups;60\n";
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "mine.txt", SettingsPath));
    OpenForConstruction(Corner);
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle), (Rows{"COT", "#W#", "#L#"})) << "both lists";
    document.Open(test::GridFromText(Corner));

    std::vector<std::string> shown;
    script.Then(Answer{IDOK, std::nullopt, [&](TemplateDialog& d) {
        QListWidget* lists = d.ListItem(ListsBox);
        for (int i = 0; i < lists->count(); ++i) shown.push_back(lists->item(i)->text().toStdString());
        // Down to the built-in list, past the four buttons to "Use this list", Space to stop
        // using it, Enter for OK.
        test::PressKeys(d, {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        EXPECT_EQ(&test::Focused(d), d.Item(ListOn));
        test::PressKeys(d, {Qt::Key_Space, Qt::Key_Return});
    }});
    window->Command(CM_WORD_LISTS);
    EXPECT_EQ(shown, (std::vector<std::string>{"[x] " + Path("mine.txt"), "[x] Built-in list"}));
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "WordLists", "", SettingsPath), "+" + Path("mine.txt") + "|-*");
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(test::RowsOf(Puzzle), (Rows{"CUP", "#P#", "#S#"})) << "the user's list alone";

    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CUP\t60"})) << "Find Word takes the same words";
}

TEST_F(FillCommandsTest, TheLeastScoreAndTheNeverListChangeWhatFindWordAndFillUse) {
    OpenForConstruction(Corner);
    script.Then(Answer{IDOK, std::nullopt, [&](TemplateDialog& d) {
        // From the lists past the four buttons and "Use this list" to the least score.
        test::PressKeys(d, std::vector<Qt::Key>(6, Qt::Key_Tab));
        EXPECT_EQ(&test::Focused(d), d.Item(MinScoreEdit));
        test::PressKeys(d, {Qt::Key_Backspace});
        test::TypeText(&test::Focused(d), "50");
        test::PressKeys(d, {Qt::Key_Tab});
        test::TypeText(&test::Focused(d), "cot, dog");
        test::PressKeys(d, {Qt::Key_Return});
    }});
    window->Command(CM_WORD_LISTS);
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "MinScore", "", SettingsPath), "50");
    ClickSquare(1, 1);
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "NeverUse", "", SettingsPath), "COT DOG");
    PressKey(Qt::Key_F, Qt::ControlModifier);
    UntickCrossings();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CAT\t90"})) << "CUB is below 50, COT never to use";
    QLineEdit* pattern = FindWord()->EditItem(FindPatternEdit);
    pattern->setFocus();
    test::TypeText(pattern, "???");
    QTest::keyClick(pattern, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CAT\t90", "URN\t60", "OWL\t50"})) << "nor DOG";
    PressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Alerts().back(), "No fill found for this grid.\n"
                               "No word of the list that fits 1 across and 2 down leaves its crossings a word.");
}

TEST_F(FillCommandsTest, FindWordRescoresAWordInTheUsersOwnFileAndMarksOneNeverToUse) {
    std::ofstream(Path("mine.txt")) << "# my list\nzebra;40\n";
    ASSERT_TRUE(WritePrivateProfileString(SettingsSection, "WordList", "mine.txt", SettingsPath));
    OpenForConstruction(Corner);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    UntickCrossings();
    ASSERT_EQ(Listed(), (std::vector<std::string>{"CAT\t90", "COT\t80", "CUB\t40"}));
    ChooseRow(2);
    EXPECT_EQ(Text(RescoreEdit), "40") << "the chosen word's score, to change";
    QLineEdit* score = FindWord()->EditItem(RescoreEdit);
    score->selectAll();
    test::TypeText(score, "95");
    QTest::mouseClick(FindWord()->ButtonItem(RescoreButton), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CUB\t95", "CAT\t90", "COT\t80"}));
    std::ifstream file(Path("mine.txt"));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "# my list\nzebra;40\nCUB;95\n") << "the other lines as they were";

    ChooseRow(1);
    QTest::mouseClick(FindWord()->ButtonItem(NeverButton), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CUB\t95", "COT\t80"}));
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "NeverUse", "", SettingsPath), "CAT");
}

TEST_F(FillCommandsTest, ARescoreWithoutAnOwnListMakesOneBesideTheSettings) {
    OpenForConstruction(Corner);
    ClickSquare(1, 1);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    ChooseRow(0);
    QLineEdit* score = FindWord()->EditItem(RescoreEdit);
    score->setFocus();
    score->selectAll();
    test::TypeText(score, "5");
    QTest::keyClick(score, Qt::Key_Return);  // Enter in the field rescores
    Settle();
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "WordList", "", SettingsPath), DefaultOwnList);
    std::ifstream file(Path(DefaultOwnList));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "COT;5\n");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"CUB\t40", "COT\t5"}));
}

TEST_F(FillCommandsTest, FindWordLooksForAPatternAcrossLengthsAndMarksNearDuplicates) {
    UseWords({{"STOP", 85}, {"STOPS", 70}, {"TOP", 90}, {"TOPS", 60}, {"SPOT", 50}, {"OPT", 40}});
    OpenForConstruction(Rows{"STOPS", "#####", "...##", "#####", "#####"});
    ClickSquare(1, 3);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    UntickCrossings();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"TOP\t90\tin STOPS", "OPT\t40"}));
    QLineEdit* pattern = FindWord()->EditItem(FindPatternEdit);
    pattern->setFocus();
    test::TypeText(pattern, "*[OP]?");
    QTest::keyClick(pattern, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"TOP\t90", "STOP\t85", "STOPS\t70", "TOPS\t60", "SPOT\t50", "OPT\t40"}));
    EXPECT_EQ(Text(FoundCount), "6 words match.");
    QAbstractButton* alphabetical = FindWord()->ButtonItem(FindAlphabetical);
    QTest::mouseClick(alphabetical, Qt::LeftButton, {}, QPoint(8, alphabetical->height() / 2));  // on its box
    Settle();
    ASSERT_TRUE(FindWord()->IsChecked(FindAlphabetical));
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"OPT\t40", "SPOT\t50", "STOP\t85", "STOPS\t70", "TOP\t90", "TOPS\t60"}));
    pattern->clear();
    QTest::mouseClick(FindWord()->ButtonItem(FindPatternButton), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OPT\t40", "TOP\t90\tin STOPS"})) << "the entry again";
}

// ---- Show Fillability ----

class FillabilityTest : public FillCommandsTest {
protected:
    FillabilityWatch& Watch() const { return *window->FillTools().Fillability(); }
    void ShowFillability() {
        window->Menus().Action(CM_SHOW_FILLABILITY)->trigger();
        Settle();
    }
    void WaitForShading(std::uint64_t shown) {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            return Watch().Shown() >= shown && Watch().Latest();
        }, 10000));
        Settle();
    }
    // The squares filled with `colour`, as the top-left corners of their interiors.
    std::vector<std::pair<int, int>> Shaded(Rgb colour) {
        DcRecorder recorder;
        window->Client().SetRecorder(&recorder);
        window->Client().Invalidate();
        window->Client().repaint();
        window->Client().SetRecorder(nullptr);
        std::vector<std::pair<int, int>> squares;
        for (const DcCall& call : recorder.Only(DcOp::Rectangle))
            if (call.brush.color == colour && !call.brush.null) squares.push_back({call.args[0], call.args[1]});
        return squares;
    }
    std::pair<int, int> Interior(int x, int y) const { return {SquareLeft(Puzzle, x) + 1, SquareTop(Puzzle, y) + 1}; }
};

// 1 across C.X has no word: it and 2 down, which no letter of it leaves a word, are red.
TEST_F(FillabilityTest, ShadesADeadEntryRedAndGoesToItWithCtrlT) {
    OpenForConstruction(Rows{"C.X", "#.#", "#.#"});
    EXPECT_FALSE(window->Menus().IsChecked(CM_SHOW_FILLABILITY)) << "off at first";
    EXPECT_TRUE(Shaded(DeadEntryColour).empty());
    ShowFillability();
    EXPECT_TRUE(window->Menus().IsChecked(CM_SHOW_FILLABILITY));
    WaitForShading(1);
    EXPECT_EQ(Shaded(DeadEntryColour),
              (std::vector<std::pair<int, int>>{Interior(1, 1), Interior(2, 1), Interior(3, 1), Interior(2, 2),
                                                Interior(2, 3)}));
    ClickSquare(2, 3);
    PressKey(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(State.Cursor);
    EXPECT_EQ(*State.Cursor, (Square{1, 1})) << "the tightest entry, the first of the two dead ones";
    EXPECT_EQ(State.HighlightDirection, Dir::Across);

    // A letter that lets both fill: 1 across COT, 2 down OWL; both entries down to one
    // word, orange, and the letters they force shown faintly.
    ClickSquare(3, 1);
    PressKey(Qt::Key_T);
    WaitForShading(2);
    EXPECT_TRUE(Shaded(DeadEntryColour).empty());
    EXPECT_EQ(Shaded(TightEntryColour).size(), 5u);
    ShowFillability();  // off
    EXPECT_FALSE(window->Menus().IsChecked(CM_SHOW_FILLABILITY));
    EXPECT_TRUE(Shaded(TightEntryColour).empty());
    EXPECT_FALSE(State.Shading);
}

// The measurement held back on its thread: typing goes on at once, and a result for a
// record that has changed since is dropped.
TEST_F(FillabilityTest, TypingNeverWaitsForTheMeasurementAndStaleResultsAreDropped) {
    OpenForConstruction(OpenEleven());
    std::mutex gate;
    std::unique_lock held(gate);
    std::atomic<int> measured{0};
    window->FillTools().Words() = WordSource(PLENK_BIN_DIR);
    auto words = window->FillTools().Words().Words(window.get());
    ASSERT_TRUE(words);
    auto watch = std::make_unique<FillabilityWatch>(*window, [&](const PuzzleRecord& p, const WordIndex& w,
                                                                 const std::atomic<bool>* stop) {
        const std::lock_guard pass(gate);
        ++measured;
        return MeasureFillability(p, w, stop);
    });
    watch->Start(words);
    ClickSquare(1, 1);
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_A, Qt::Key_T}) {
        QTest::keyClick(&window->Client(), key);
        watch->RecordChanged();
    }
    EXPECT_EQ(test::RowsOf(Puzzle)[0].substr(0, 3), "CAT") << "every key handled while the thread is held";
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(watch->Shown(), 0u);
    held.unlock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch->Shown() > 0; }, 20000));
    Settle();
    EXPECT_EQ(watch->Shown(), 1u) << "only the record as it stands is shown";
    ASSERT_TRUE(watch->Latest());
    EXPECT_EQ(watch->Latest()->Entries.size(), 22u);
    EXPECT_GE(measured, 1);
}

}  // namespace
}  // namespace plenk
