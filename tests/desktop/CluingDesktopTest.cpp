// Cluing a 15 x 15 under a window manager, with xdotool as the constructor's keyboard and
// mouse: every entry but two clued from its suggestions (the constructor's earlier puzzles
// in all three formats, and WordNet), the clue list used to go back to an entry and a
// suggestion taken there with a double-click; then Save As .puz, whose question names the
// two entries without a clue: Enter (Cancel) writes nothing, OK writes the copy. Pictures of
// the editor and of the question are kept in cluing/ beside the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "DesktopFixture.h"
#include "construct/ClueSuggestions.h"
#include "construct/EntryClueList.h"
#include "construct/SuggestionList.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/PuzFile.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"
#include "platform/FileDialog.h"
#include "res/CommandIds.h"

namespace plenk::test {
namespace {

namespace fs = std::filesystem;

void ClickAt(QPoint at, int clicks = 1) {
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", QString::number(clicks),
             "--delay", "80", "1"});
}
void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "40"} + keys); }

std::string Sample(const std::string& name) { return std::string(PLENK_BIN_DIR) + "/puzzles/" + name; }

// The sample meadow with its clues taken out: a finished grid to clue.
PuzzleRecord UncluedMeadow() {
    PuzzleRecord p;
    EXPECT_TRUE(ReadPuzzleFile(Sample("meadow.plz"), p));
    for (auto& column : p.ClueRefs)
        for (ClueRef& ref : column) ref = ClueRef{};
    for (ClueString& clue : p.Clues) clue.Clear();
    return p;
}

class CluingDesktopTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) return;
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        if (!fs::exists(std::string(PLENK_WORDNET_DIR) + "/index.noun")) GTEST_SKIP() << "WordNet is not installed";
        WriteEarlierPuzzles();
        ShowMainWindow();
        SettingsPath = Path("plenkapp.ini");  // the window found the program's own
        std::ofstream(SettingsPath) << "[PlenkWin]\nName=A. Setter\nClueFolders=" << Path("earlier") << "\n";
        Open(UncluedMeadow(), CM_CONSTRUCT_OPEN, "meadow.plz");
        // Beside the test, wherever a file dialog takes the current folder later.
        pictures = QDir::current().absoluteFilePath("cluing");
        QDir().mkpath(pictures);
    }

    // The constructor's earlier puzzles: meadow as they once clued it, as .ipuz; granite
    // as .puz; lantern as it is.
    void WriteEarlierPuzzles() {
        fs::create_directories(Path("earlier"));
        const struct { const char* sample; const char* name; PuzzleFormat format; } earlier[] = {
            {"meadow.plz", "meadow-2026.ipuz", PuzzleFormat::Ipuz},
            {"granite.plz", "granite.puz", PuzzleFormat::Puz},
            {"lantern.plz", "lantern.plz", PuzzleFormat::Plz},
        };
        for (const auto& e : earlier) {
            const PuzzleExport out = ExportPuzzle(ImportPuzzle(Sample(e.sample)), e.format);
            ASSERT_EQ(out.Outcome, ReadOutcome::Read) << e.name;
            ASSERT_TRUE(WriteWholeFile(Path("earlier") + "/" + e.name, out.Bytes));
        }
    }

    QString pictures;

    QPoint Centre(QWidget* w) const { return w->mapToGlobal(w->rect().center()); }
    QPoint RowOnScreen(QTreeWidget& list, QTreeWidgetItem* item) const {
        list.scrollToItem(item);
        QApplication::processEvents();
        return list.viewport()->mapToGlobal(list.visualItemRect(item).center());
    }
    // The window in its frame, once the window manager has framed and drawn it.
    void Keep(QWidget& w, const std::string& name) {
        const auto id = static_cast<std::uint32_t>(w.winId());
        EXPECT_TRUE(WaitUntil([&] { return display.Property(id, "_NET_FRAME_EXTENTS").size() == 4; })) << name;
        Settle();
        EXPECT_TRUE(display.Grab(display.Framed(id)).save(pictures + "/" + QString::fromStdString(name))) << name;
    }

    // Runs the command while the real dialogs come up one after another, each handled by
    // the next of `steps` once it is up and active; a dialog that never comes is given up
    // after ten seconds.
    void WithDialogs(int command, std::vector<std::function<void(QWidget&)>> steps) {
        std::size_t next = 0;
        QPointer<QWidget> handled;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == handled || !modal->isVisible() || !modal->isActiveWindow()) {
                if (clock.elapsed() > 10000 && modal) QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            handled = modal;
            if (next < steps.size()) steps[next++](*modal);
            clock.restart();
        });
        poll.start(50);
        window->Command(command);
        poll.stop();
        EXPECT_EQ(next, steps.size()) << "every dialog came up";
    }
};

TEST_F(CluingDesktopTest, AFifteenIsCluedFromItsSuggestionsAndTheListAndSaveAsNamesWhatIsMissing) {
    const std::vector<Entry> entries = Entries(Puzzle);
    ASSERT_EQ(entries.size(), 78u);
    ClickAt(Centre(window->ConstructPanel->Button(ClueEditorButton)));
    ASSERT_TRUE(WaitUntil([&] { auto* e = window->findChild<TAutoclueWindow*>(); return e && e->isActiveWindow(); }));
    QPointer<TAutoclueWindow> editor = window->findChild<TAutoclueWindow*>();
    window->Suggestions().WaitUntilIdle();
    Settle();
    TSuggestionList& suggestions = *editor->SuggestionList();
    TEntryClueList& list = *editor->ClueList();
    ASSERT_EQ(list.UncluedCount(), 78);

    // Each entry's first suggestion taken with Alt+S, Enter and Enter; two entries left.
    const Entry& skipped1 = entries[9];
    const Entry& skipped2 = entries[49];
    std::map<int, std::string> taken;
    const std::vector<std::string> firstOffered = suggestions.Texts();
    for (const Entry& e : entries) {
        ASSERT_EQ(editor->Walk().ClueSlot, e.Ordinal);
        if (&e == &skipped1 || &e == &skipped2) {
            Keys({"Return"});
        } else {
            ASSERT_FALSE(suggestions.Texts().empty()) << EntryWord(Puzzle, e);
            taken[e.Ordinal] = suggestions.currentItem()->text(0).toStdString();
            Keys({"alt+s", "Return", "Return"});
        }
        if (e.Ordinal < 78) {
            ASSERT_TRUE(WaitUntil([&] { return editor->Walk().ClueSlot == e.Ordinal + 1; })) << e.Ordinal;
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return WholeClue(Puzzle, document.Extras(), 78) == taken[78]; }));
    EXPECT_EQ(list.UncluedCount(), 2);
    for (const auto& [ordinal, clue] : taken) EXPECT_EQ(WholeClue(Puzzle, document.Extras(), ordinal), clue) << ordinal;
    PuzzleRecord sample;
    ASSERT_TRUE(ReadPuzzleFile(Sample("meadow.plz"), sample));
    const std::string ownClue = Utf8FromAnsi(ClueOfEntry(sample, Entries(sample).front()));
    EXPECT_NE(std::find(firstOffered.begin(), firstOffered.end(), ownClue), firstOffered.end())
        << "meadow's own clue of 1 Across, from the .ipuz, among the suggestions";

    // Back through the list to the entry after the first one left, its clue replaced with a
    // suggestion of WordNet's chosen with a double-click and made the constructor's own
    // before it is stored. The list shows the entry left without a clue beside it.
    const Entry& again = *std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.Direction == skipped1.Direction && e.Ordinal > skipped1.Ordinal;
    });
    ClickAt(RowOnScreen(list, list.ItemOf(again.Ordinal)));
    ASSERT_TRUE(WaitUntil([&] { return editor->Walk().ClueSlot == again.Ordinal; }));
    Settle();
    QTreeWidgetItem* wordNet = nullptr;
    for (int i = 0; i < suggestions.topLevelItemCount() && !wordNet; ++i)
        if (suggestions.topLevelItem(i)->text(TSuggestionList::FromColumn).startsWith("WordNet"))
            wordNet = suggestions.topLevelItem(i);
    ASSERT_NE(wordNet, nullptr) << EntryWord(Puzzle, again);
    const std::string chosen = wordNet->text(0).toStdString();
    ClickAt(RowOnScreen(suggestions, wordNet), 2);
    ASSERT_TRUE(WaitUntil([&] { return editor->Edit()->text().toStdString() == chosen; }));
    Xdotool({"type", "--delay", "40", " (5)"});
    Settle();
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.ItemOf(again.Ordinal)}) << "the row of the entry shown";
    Keep(*editor, "editor.png");
    Keys({"Return"});
    ASSERT_TRUE(WaitUntil([&] { return WholeClue(Puzzle, document.Extras(), again.Ordinal) == chosen + " (5)"; }));
    ClickAt(Centre(editor->Button(DoneButton)));
    ASSERT_TRUE(WaitUntil([&] { return !editor; }));

    // Save As .puz through the real file dialog: the question names the two entries.
    const std::string copy = Path("meadow.puz");
    const std::string named = "2 entries have no clue: " + EntryName(skipped1.Number, skipped1.Direction) + ", " +
                              EntryName(skipped2.Number, skipped2.Direction) + ".";
    std::string asked;
    const auto typeName = [&](QWidget& dialog) {
        auto* files = qobject_cast<FileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        files->EditItem(FileDialog::NameField)->selectAll();
        Xdotool({"type", "--delay", "20", QString::fromStdString(copy)});
        Keys({"Return"});
    };
    script.reset();  // every question is the real one from here on
    WithDialogs(CM_SAVE_AS, {typeName, [&](QWidget& box) {
                                 asked = qobject_cast<QMessageBox*>(&box)->text().toStdString();
                                 Keep(box, "question.png");
                                 Keys({"Return"});
                             }});
    EXPECT_EQ(asked, named + "\n\nSave it as .puz all the same?");
    EXPECT_FALSE(fs::exists(copy)) << "Enter is Cancel: nothing written";

    WithDialogs(CM_SAVE_AS, {typeName, [&](QWidget& box) {
                                 for (QPushButton* b : box.findChildren<QPushButton*>())
                                     if (b->text().contains("OK")) ClickAt(Centre(b));
                             }});
    const auto bytes = ReadWholeFile(copy, MaxPuzzleFileBytes).Bytes;
    ASSERT_TRUE(bytes);
    const CrosswordRead puz = ReadPuzFile({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    ASSERT_TRUE(puz.Ok()) << puz.Problem;
    int empty = 0;
    for (const CrosswordClue& c : puz.Puzzle.Clues) empty += c.Text.empty();
    EXPECT_EQ(puz.Puzzle.Clues.size(), 78u);
    EXPECT_EQ(empty, 2);
}

}  // namespace
}  // namespace plenk::test
