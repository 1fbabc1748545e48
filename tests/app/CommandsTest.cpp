#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "DialogKeys.h"
#include "construct/ConstructPanel.h"
#include "construct/StatusWindow.h"
#include "grid/BylineWindow.h"
#include "grid/ClueWindow.h"
#include "grid/SolvePanel.h"
#include "platform/DialogTemplate.h"
#include "platform/FileDialog.h"
#include "platform/HelpWindow.h"
#include "platform/Menu.h"
#include "platform/Printer.h"
#include "platform/Profile.h"
#include "platform/SystemMetrics.h"
#include "res/CommandIds.h"
#include "res/Layout.h"
#include "tests/print/PdfText.h"

namespace plenk {
namespace {

class CommandsTest : public test::AppFixture {
protected:
    std::string Puzzle11(const std::string& name, char first = 'A') {
        PuzzleRecord r;
        r.Size = 11;
        r.Sol(1, 1) = static_cast<std::uint8_t>(first);
        return MakePuzzleFile(name, r);
    }
    void Solve(const std::string& path) {
        script.ThenFile(path);
        window->Command(CM_SOLVE);
    }
    void ConstructOpen(const std::string& path) {
        script.ThenFile(path);
        window->Command(CM_CONSTRUCT_OPEN);
    }
    bool Can(int id) const { return window->Menus().CanChoose(id); }
    // The next dialog gets `typed` in the control that has the focus, then the keys.
    void ThenKeys(const std::vector<Qt::Key>& keys, const std::string& typed = {}) {
        script.Then({IDCANCEL, std::nullopt, [=](TemplateDialog& d) {
                         test::ShowActive(d);
                         QTest::keyClicks(&test::Focused(d), QString::fromStdString(typed));
                         test::PressKeys(d, keys);
                     }});
    }
};

TEST_F(CommandsTest, TheMenuFollowsTheMode) {
    ConstructOpen(Puzzle11("c.plz"));
    ASSERT_TRUE(window->PuzzleOpen);
    EXPECT_TRUE(State.ConstructMode());
    for (int id : {103, 104, 105, 124, 116, 112, 113, 114, 115, 126, 127}) EXPECT_TRUE(Can(id)) << id;
    EXPECT_FALSE(Can(111));
    Solve(Puzzle11("s.plz"));
    EXPECT_TRUE(State.SolveMode());
    for (int id : {103, 105, 111, 124}) EXPECT_TRUE(Can(id)) << id;
    for (int id : {104, 116, 112, 113, 114, 115, 126, 127}) EXPECT_FALSE(Can(id)) << id;
    EXPECT_FALSE(window->Menus().IsPopupEnabled(SpecialMenuPosition));
}

TEST_F(CommandsTest, AcceleratorsDoNothingBeforeAPuzzleIsOpen) {
    EXPECT_FALSE(window->Menus().Accelerate(CM_SAVE));
    EXPECT_FALSE(window->Menus().Accelerate(CM_PRINT));
    EXPECT_FALSE(window->Menus().Accelerate(CM_FIND_WORD));
    EXPECT_FALSE(window->Menus().Accelerate(CM_FILL));
    EXPECT_TRUE(script.asked.empty());
    Solve(Puzzle11("s.plz"));
    EXPECT_TRUE(window->Menus().CanChoose(CM_SAVE));
}

TEST_F(CommandsTest, EachModeHasItsToolWindowsStackedAtTheRight) {
    Solve(Puzzle11("s.plz"));
    ASSERT_TRUE(window->SolvePanel && window->ClueWindow && window->BylineWindow);
    EXPECT_EQ(window->SolvePanel->geometry(), QRect(Layout.PanelLeft, 3, 184, TSolvePanel::PanelHeight()));
    EXPECT_EQ(window->SolvePanel->Title(), "Solve");
    EXPECT_EQ(window->ClueWindow->Title(), "Clue");
    const int clueTop = TSolvePanel::PanelHeight() + 3 + Layout.PanelGap;
    EXPECT_EQ(window->ClueWindow->geometry(),
              QRect(Layout.PanelLeft, clueTop, 184, GetSystemMetrics(SM_CYCAPTION) + 4 * Layout.CharHeight + 2));
    EXPECT_FALSE(window->BylineWindow->isVisibleTo(window.get())) << "no bylines file";
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenwick Demo - " + Path("s.plz"));

    ConstructOpen(Puzzle11("c.plz"));
    EXPECT_EQ(window->SolvePanel, nullptr);
    EXPECT_EQ(window->ClueWindow, nullptr);
    ASSERT_TRUE(window->ConstructPanel && window->StatusWindow);
    EXPECT_EQ(window->ConstructPanel->geometry(),
              QRect(Layout.PanelLeft, 3, 184, GetSystemMetrics(SM_CYCAPTION) + 222));
    EXPECT_EQ(window->StatusWindow->y(), window->ConstructPanel->height() + 3 + Layout.PanelGap);
    EXPECT_EQ(window->Client().findChildren<ToolWindow*>().size(), 2);
}

TEST_F(CommandsTest, TheBylineWindowShowsTheAuthorFromTheBylinesFile) {
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "S Jo Writer\r\n";
    Solve(Puzzle11("s.plz"));
    ASSERT_NE(window->BylineWindow, nullptr);
    EXPECT_TRUE(window->BylineWindow->isVisibleTo(window.get()));
    EXPECT_EQ(window->BylineWindow->Title(), "by Jo Writer");
}

// A name typed with letters beyond ASCII finds its file; the caption shows the path as
// it is, and the bylines file, written in Windows ANSI, names the author.
TEST_F(CommandsTest, ANonAsciiNameTypedInTheDialogOpensThePuzzle) {
    const std::string path = Puzzle11("caf\u00E9.plz", 'K');
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "CAF\xC9 J. M\xFCller\r\n";
    QDir::setCurrent(dir.path());
    script.Then({IDOK, std::nullopt, [](TemplateDialog& d) {
                     QLineEdit* name = d.EditItem(FileDialog::NameField);
                     name->selectAll();
                     test::TypeText(name, QString::fromUtf8("caf\u00E9"));
                     d.Press(IDOK);
                 }});
    window->Command(CM_SOLVE);
    ASSERT_EQ(script.asked.size(), 1u) << script.asked.back().text;
    EXPECT_EQ(State.PuzzleFile, path);
    EXPECT_EQ(Puzzle.Sol(1, 1), 'K');
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Plenwick Demo - " + path));
    ASSERT_NE(window->BylineWindow, nullptr);
    EXPECT_EQ(window->BylineWindow->Title(), "by J. M\u00FCller");
}

TEST_F(CommandsTest, CancellingTheFileDialogAfterSettlingKeepsTheOldPuzzle) {
    ConstructOpen(Puzzle11("c.plz", 'C'));
    Rewrite([&](PuzzleRecord& p) { p.Sol(2, 2) = 'X'; });
    MarkChanged();
    script.ThenId(IDYES).ThenFile(std::nullopt);
    window->Command(CM_SOLVE);
    EXPECT_EQ(script.asked[script.asked.size() - 2].caption, "Puzzle has changed");
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(State.ConstructMode());
    EXPECT_EQ(Puzzle.Sol(2, 2), 'X');
    EXPECT_NE(window->ConstructPanel, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenwick Demo - " + Path("c.plz"));
}

TEST_F(CommandsTest, ANewGridOfEachSizeIsCreated) {
    for (int id = CM_NEW_11; id <= CM_NEW_23; ++id) {
        const std::string path = Path("new" + std::to_string(id) + ".plz");
        script.ThenFile(path);
        window->Command(id);
        EXPECT_EQ(Puzzle.Size, NewGridSize(id));
        PuzzleRecord onDisk;
        ASSERT_TRUE(ReadPuzzleFile(path, onDisk));
        EXPECT_EQ(onDisk.Size, NewGridSize(id));
    }
    EXPECT_TRUE(State.ConstructMode());
}

TEST_F(CommandsTest, SaveShowsItsConfirmationWritesAndRemovesIt) {
    Solve(Puzzle11("s.plz"));
    Rewrite([&](PuzzleRecord& p) { p.Guess(1, 1) = 'W'; });
    MarkChanged();
    window->Command(CM_SAVE);
    EXPECT_TRUE(window->SaveConfirmationShown);
    EXPECT_FALSE(document.Changed());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle().isEmpty() && w != window.get()) << "the confirmation is gone";
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(Path("s.plz"), onDisk));
    EXPECT_EQ(onDisk.Guess(1, 1), 'W');
}

TEST_F(CommandsTest, AFailedSaveIsReportedWithoutTheConfirmation) {
    for (const bool construct : {false, true}) {
        const std::string path = Path("gone/s.plz");
        QDir().mkpath(Path("gone").c_str());
        PuzzleRecord r;
        r.Size = 11;
        MakePuzzleFile("gone/s.plz", r);
        script.ThenFile(path);
        window->Command(construct ? CM_CONSTRUCT_OPEN : CM_SOLVE);
        ASSERT_EQ(State.PuzzleFile, path);
        MarkChanged();
        QDir(Path("gone").c_str()).removeRecursively();  // the folder vanished meanwhile
        script.ThenId(IDOK);
        window->Command(CM_SAVE);
        EXPECT_FALSE(window->SaveConfirmationShown) << construct;
        ASSERT_FALSE(script.asked.empty());
        EXPECT_EQ(script.asked.back().caption, "Plenwick alert !") << construct;
        EXPECT_TRUE(document.Changed()) << construct;
        EXPECT_EQ(script.unanswered, 0);
        document.MarkSaved();  // the next open has nothing to settle
    }
}

TEST_F(CommandsTest, AFailedWriteBeforeOpeningAnotherPuzzleAsksAndNoStays) {
    QDir().mkpath(QString::fromStdString(Path("gone")));
    Solve(Puzzle11("gone/s.plz"));
    Rewrite([&](PuzzleRecord& p) { p.Guess(1, 1) = 'W'; });
    MarkChanged();
    QDir(QString::fromStdString(Path("gone"))).removeRecursively();
    script.ThenId(IDOK).ThenId(IDNO);
    window->Command(CM_SOLVE);
    EXPECT_EQ(script.asked.back().text, "Go on without saving?");
    EXPECT_EQ(script.unanswered, 0) << "No: no file dialog";
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(Puzzle.Guess(1, 1), 'W');
    EXPECT_EQ(State.PuzzleFile, Path("gone/s.plz"));

    script.ThenId(IDOK).ThenId(IDYES).ThenFile(Puzzle11("other.plz"));
    window->Command(CM_SOLVE);
    EXPECT_EQ(State.PuzzleFile, Path("other.plz"));
    EXPECT_FALSE(document.Changed()) << "the new puzzle has no changes";
    EXPECT_EQ(script.unanswered, 0);
}

TEST_F(CommandsTest, ConstructOpenOffersANewerRecoveryCopyAndSolveDoesNot) {
    const std::string path = Puzzle11("c.plz", 'F');
    PuzzleRecord copy;
    copy.Size = 11;
    copy.Sol(1, 1) = 'R';
    MakePuzzleFile("c.plz~", copy);
    QFile file(QString::fromStdString(path + "~"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(QString::fromStdString(path)).lastModified().addSecs(60),
                                 QFileDevice::FileModificationTime));
    Solve(path);
    EXPECT_EQ(script.asked.size(), 1u) << "only the file dialog";
    EXPECT_EQ(Puzzle.Sol(1, 1), 'F');

    script.ThenFile(path).ThenId(IDYES);
    window->Command(CM_CONSTRUCT_OPEN);
    EXPECT_EQ(script.asked.back().caption, "Recovery copy");
    EXPECT_EQ(Puzzle.Sol(1, 1), 'R');
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(State.ConstructMode());
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenwick Demo - " + path);
}

TEST_F(CommandsTest, RevertInSolveModeReloadsAndBlanksClueAndCursor) {
    Solve(Puzzle11("s.plz"));
    Rewrite([&](PuzzleRecord& p) { p.Guess(1, 1) = 'W'; });
    State.Cursor = Square{5, 5};
    State.CurrentClue = "A clue";
    MarkChanged();
    script.ThenId(IDCANCEL);
    window->Command(CM_REVERT);
    EXPECT_EQ(Puzzle.Guess(1, 1), 'W');
    EXPECT_EQ(script.asked.back().dialogName, "Revert_dlg");
    script.ThenId(IDOK);
    window->Command(CM_REVERT);
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);
    EXPECT_FALSE(State.HasCursor());
    EXPECT_EQ(State.CurrentClue, " ");
    EXPECT_FALSE(document.Changed());
}

class HelpWindowTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a help window closed before
        std::ofstream(window->HelpFilePath()) << "<h1><a name=\"context-30\"></a>Contents</h1>";
    }
    void TearDown() override {
        WinHelp(nullptr, "", HelpCommand::Quit, 0);
        QFile::remove(QString::fromStdString(window->HelpFilePath()));
        CommandsTest::TearDown();
    }
    QWidget* Help() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Plenwick Help") return w;
        return nullptr;
    }
};

TEST_F(HelpWindowTest, EscapeClosesIt) {
    window->Command(CM_HELP_CONTENTS);
    QWidget* help = Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(HelpWindowVisible());
}

TEST_F(HelpWindowTest, ExitClosesItWithTheProgram) {
    window->show();
    window->Command(CM_HELP_CONTENTS);
    ASSERT_TRUE(HelpWindowVisible());
    window->Command(CM_EXIT);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(HelpWindowVisible()) << "no window is left to keep the program running";

    window->show();
    window->Command(CM_HELP_CONTENTS);
    PuzzleRecord r;
    r.Size = 11;
    State.PuzzleFile = MakePuzzleFile("c.plz", r);
    State.Mode = PuzzleMode::Construct;
    MarkChanged();
    script.ThenId(IDCANCEL);
    window->Command(CM_EXIT);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(HelpWindowVisible()) << "Cancel keeps the program, and its help, open";
}

TEST_F(CommandsTest, DictionaryNeedsASettingAndNeverStartsASecondCopy) {
    window->Command(CM_DICTIONARY);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].text, "Dictionary not configured.");
    WritePrivateProfileString("PlenkWin", "UserDic", "sleep 5", SettingsPath);
    window->Command(CM_DICTIONARY);
    const qint64 first = window->DictionaryProgram().Pid();
    ASSERT_GT(first, 0);
    window->Command(CM_DICTIONARY);
    EXPECT_EQ(window->DictionaryProgram().Pid(), first) << "still running: brought forward, not started again";
    ::kill(static_cast<pid_t>(first), SIGTERM);
    for (int i = 0; i < 100 && window->DictionaryProgram().Running(); ++i) QThread::msleep(10);
    window->Command(CM_DICTIONARY);
    EXPECT_NE(window->DictionaryProgram().Pid(), first) << "ended: started afresh";
    ::kill(static_cast<pid_t>(window->DictionaryProgram().Pid()), SIGTERM);
    EXPECT_EQ(script.asked.size(), 1u) << "starting shows nothing";
}

// Puzzles from old disks are upper case: a name typed in any case opens that file, and a
// new puzzle of the name asks before replacing it instead of making a second one.
TEST_F(CommandsTest, ATypedNameFindsItsFileWhateverItsCase) {
    const std::string upper = Puzzle11("OLDPUZ.PLZ", 'O');
    QDir::setCurrent(dir.path());
    const auto typed = [](const char* name) {
        return Answer{IDOK, std::nullopt, [name](TemplateDialog& d) {
                          QLineEdit* field = d.EditItem(FileDialog::NameField);
                          field->selectAll();
                          test::TypeText(field, name);
                          d.Press(IDOK);
                      }};
    };
    script.Then(typed("oldpuz"));
    window->Command(CM_SOLVE);
    EXPECT_EQ(State.PuzzleFile, upper);
    EXPECT_EQ(Puzzle.Sol(1, 1), 'O');
    script.Then(typed("OldPuz.plz")).ThenId(IDNO);
    window->Command(CM_NEW_11 + 1);  // 13 x 13
    EXPECT_EQ(script.asked.back().text, "Do you want to overwrite?");
    EXPECT_EQ(QDir(dir.path()).entryList({"*.plz"}, QDir::Files), QStringList{"OLDPUZ.PLZ"});
}

TEST_F(CommandsTest, TheHelpFileIsFoundWhateverItsCaseAndAMissingOneIsReported) {
    const std::string upper = window->HelpFolder + "/PLENKAPP.HLP";
    window->Command(CM_HELP_CONTENTS);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Plenwick alert !");
    EXPECT_EQ(script.asked[0].text, "Cannot open the help file.");
    EXPECT_FALSE(HelpWindowVisible());
    // The help file as installed, and under another case.
    for (const std::string& file : {window->HelpFilePath(), upper}) {
        std::ofstream(file) << "<h1><a name=\"context-30\"></a>Contents</h1>";
        window->Command(CM_HELP_CONTENTS);
        EXPECT_TRUE(HelpWindowVisible()) << file;
        EXPECT_EQ(HelpWindowTopic(), file + "#context-30");
        WinHelp(nullptr, "", HelpCommand::Quit, 0);
        QFile::remove(QString::fromStdString(file));
    }
    EXPECT_EQ(script.asked.size(), 1u);
}

TEST_F(CommandsTest, AboutOpensItsDialog) {
    script.ThenId(IDOK);
    window->Command(CM_ABOUT);
    EXPECT_EQ(script.asked.back().dialogName, "About_dlg");
    EXPECT_EQ(script.asked.back().caption, "About Plenwick Demo");
}

// Enter presses the push button that has the focus, and the default button from anywhere
// else: in the file dialogs of Construct > New and Solve, in Revert's question and in About.
TEST_F(CommandsTest, EnterInTheCommandsDialogsPressesTheFocusedButtonElseTheDefault) {
    QDir::setCurrent(dir.path());
    ThenKeys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return});  // from the name over OK to Cancel
    window->Command(CM_NEW_11);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("UNTITLED.PLZ"))) << "Cancel creates nothing";
    EXPECT_FALSE(window->PuzzleOpen);

    ThenKeys({Qt::Key_Return}, "quiz");
    window->Command(CM_NEW_11);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("quiz.plz")));
    ASSERT_TRUE(window->PuzzleOpen);
    EXPECT_EQ(Puzzle.Size, 11);

    const std::string solvePath = Puzzle11("s.plz", 'S');
    ThenKeys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, "s.plz");
    window->Command(CM_SOLVE);
    EXPECT_TRUE(State.ConstructMode()) << "Cancel opens nothing";
    ThenKeys({Qt::Key_Tab, Qt::Key_Return}, "s.plz");  // on OK
    window->Command(CM_SOLVE);
    ASSERT_TRUE(State.SolveMode());
    EXPECT_EQ(State.PuzzleFile, solvePath);

    Rewrite([&](PuzzleRecord& p) { p.Guess(1, 1) = 'W'; });
    ThenKeys({Qt::Key_Tab, Qt::Key_Return});  // on Cancel
    window->Command(CM_REVERT);
    EXPECT_EQ(script.asked.back().dialogName, "Revert_dlg");
    EXPECT_EQ(Puzzle.Guess(1, 1), 'W');
    ThenKeys({Qt::Key_Return});  // the focus starts on OK
    window->Command(CM_REVERT);
    EXPECT_EQ(Puzzle.Guess(1, 1), 0);

    bool aboutClosed = false;
    script.Then({IDCANCEL, std::nullopt, [&](TemplateDialog& d) {
                     test::PressKeys(d, {Qt::Key_Return});
                     aboutClosed = d.Ended() && d.result() == IDOK;
                 }});
    window->Command(CM_ABOUT);
    EXPECT_TRUE(aboutClosed);
    EXPECT_EQ(script.unanswered, 0);
}

// Ctrl+P prints the puzzle the document holds with what the record cannot: the dialog
// offers the puzzle's title, and the page shows its author and its whole clue.
TEST_F(CommandsTest, PrintingTakesThePuzzlesTitleAuthorAndWholeClues) {
    ConstructOpen(Puzzle11("today.plz"));
    ASSERT_TRUE(window->PuzzleOpen);
    window->ThePrinter().UsePdf();
    const std::string clue = "A clue of today, longer than the sixty characters a classic record keeps, "
                             "printed whole over the lines it needs";
    document.Apply(PuzzleEdit()
                       .SetInfo(PuzzleInfo::Title, "Going Green")
                       .SetInfo(PuzzleInfo::Author, "Rosa Fennel")
                       .SetClueText({1, 1}, Dir::Across, 1, clue));
    std::string offered;
    script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                     offered = d.ItemText(141);
                     d.CheckItem(135, true);  // Puzzle page
                     d.Press(IDOK);
                 }})
        .ThenId(IDOK)   // printed all the same, though its other entries have no clue
        .ThenId(IDOK);  // where it went
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(offered, "Going Green");
    EXPECT_EQ(script.unanswered, 0);
    ASSERT_EQ(script.asked.size(), 4u);
    EXPECT_EQ(script.asked[2].caption, "Puzzle not finished");
    const std::string pdf = Path("TODAY.pdf");
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
    const std::string text = test::RunPdfToText(pdf, {"-enc", "UTF-8", "-raw"});
    EXPECT_EQ(text.substr(0, 11), "Going Green");
    EXPECT_NE(text.find("by Rosa Fennel"), std::string::npos) << text;
    std::string words;
    for (std::istringstream in(text); in.good();) {
        std::string word;
        in >> word;
        words += (words.empty() ? "" : " ") + word;
    }
    EXPECT_NE(words.find(clue), std::string::npos) << words;
}

}  // namespace
}  // namespace plenk
