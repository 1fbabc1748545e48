// The clue editor's suggestions: WordNet's for a word and for a phrase, the constructor's
// own earlier clues for an answer from a folder of puzzles in all three formats, taking one
// with real keys and with the mouse, and a saved puzzle's clues found at once.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

#include "ConstructHostFixture.h"
#include "common/ClueFolder.h"
#include "construct/ClueSuggestions.h"
#include "construct/SpecialCommands.h"
#include "construct/SuggestionList.h"
#include "platform/Settings.h"

namespace plenk {
namespace {

// 1 Across CAT, 2 Across ICECREAM, 3 Across OPERA.
const std::vector<std::string> Rows = {
    "CAT#####", "########", "ICECREAM", "########", "OPERA###", "########", "########", "########",
};

bool WordNetInstalled() { return std::filesystem::exists(std::string(PLENK_WORDNET_DIR) + "/index.noun"); }

class SuggestionsTest : public test::ConstructHostFixture {
protected:
    void SetUp() override {
        ConstructHostFixture::SetUp();
        test::WriteClueFolder(Folder());
        SettingsPath = dir.filePath("plenkapp.ini").toStdString();
        std::ofstream(SettingsPath) << "[PlenkWin]\nClueFolders=" << Folder().string() << "; \n";
        host.wordNetFolder = PLENK_WORDNET_DIR;
        OpenForConstruction(Rows);
        State.PuzzleFile = dir.filePath("building.plz").toStdString();
    }
    void TearDown() override { SettingsPath.clear(); }

    std::filesystem::path Folder() const { return std::filesystem::path(dir.path().toStdString()) / "clues"; }

    // The editor open, with the suggestions of its first entry loaded and shown.
    void OpenEditor() {
        Press(ClueEditorButton);
        editor = Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        Loaded();
    }
    void Loaded() {
        host.Suggestions().WaitUntilIdle();
        Settle();  // the news of it reaches the editor
    }
    TSuggestionList& List() const { return *editor->SuggestionList(); }
    std::vector<std::string> Texts() const { return List().Texts(); }
    void Click(int id) {
        QTest::mouseClick(editor->Button(id), Qt::LeftButton);
        Settle();
    }
    void Next() { Click(NextButton); }

    QTemporaryDir dir;
    TAutoclueWindow* editor = nullptr;
};

TEST_F(SuggestionsTest, AnAnswerCluedBeforeShowsTheConstructorsOwnCluesFirst) {
    if (!WordNetInstalled()) GTEST_SKIP() << "WordNet is not installed (Debian package wordnet-base)";
    OpenEditor();
    ASSERT_EQ(editor->Walk().Word, "CAT");
    const std::vector<std::string> headings = List().Headings();
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0], "Your clues, from 3 puzzles");
    EXPECT_EQ(headings[1], "WordNet: \u201Ccat\u201D, \u201CCAT\u201D");
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2),
              (std::vector<std::string>{"Pet that purrs", "Feline friend & pet"}))
        << "the clue of two puzzles first, then that of one; .plz, .puz and .ipuz alike";
    EXPECT_EQ(List().topLevelItem(1)->text(TSuggestionList::FromColumn), "garden, meadow");
    EXPECT_EQ(List().topLevelItem(2)->text(TSuggestionList::FromColumn), "orchard");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Kat"), texts.end()) << "a word of one of its senses";
    EXPECT_EQ(List().currentItem()->text(0), "Pet that purrs") << "the first suggestion is current";

    // The puzzle being clued offers none of its own clues.
    State.PuzzleFile = (Folder() / "garden.plz").string();
    Click(PreviousButton);
    EXPECT_EQ(List().topLevelItem(1)->text(TSuggestionList::FromColumn), "meadow");
}

// A word finds its definitions and the words of its senses, the shortest first; a phrase
// is found by its letters, as the grid spells it.
TEST_F(SuggestionsTest, AWordAndAPhraseFindWordNetsDefinitionsShortestFirst) {
    if (!WordNetInstalled()) GTEST_SKIP() << "WordNet is not installed (Debian package wordnet-base)";
    OpenEditor();
    Next();
    ASSERT_EQ(editor->Walk().Word, "ICECREAM");
    EXPECT_EQ(List().Headings(), (std::vector<std::string>{"Your clues: none for ICECREAM in 3 puzzles",
                                                           "WordNet: \u201Cice cream\u201D, \u201Cicecream\u201D"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Frozen dessert containing cream and sugar and flavoring"}));
    EXPECT_EQ(List().topLevelItem(2)->text(TSuggestionList::FromColumn), "WordNet, noun");

    Next();
    ASSERT_EQ(editor->Walk().Word, "OPERA");
    const std::vector<std::string> texts = Texts();
    for (const char* expected : {"Opera house", "A commercial browser", "A building where musical dramas are performed"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(),
                               [](const std::string& a, const std::string& b) { return a.size() < b.size(); }));
}

// Alt+S takes the focus into the suggestions; Enter puts the current one into the clue,
// where it is changed before Enter takes it as a typed clue. Nothing is written before.
TEST_F(SuggestionsTest, ASuggestionIsTakenWithTheKeysAndChangedBeforeItIsStored) {
    OpenEditor();
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(Focus(), &List());
    QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_EQ(List().currentItem()->text(0), "Feline friend & pet");
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(editor->Edit()->text(), "Feline friend & pet");
    EXPECT_EQ(Focus(), editor->Edit());
    EXPECT_EQ(editor->Walk().Word, "CAT") << "Enter in the list does not move on";
    EXPECT_TRUE(Puzzle.Clue(1).Empty());
    EXPECT_FALSE(document.Changed());

    QTest::keyClick(Focus(), Qt::Key_Backspace);
    QTest::keyClicks(Focus(), "t too");
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Puzzle.Clue(1).Str(), "Feline friend & pet too");
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(editor->Walk().Word, "ICECREAM");

    // A double-click does the same.
    Click(PreviousButton);
    TSuggestionList& list = List();
    QTreeWidgetItem* first = list.topLevelItem(1);
    ASSERT_EQ(first->text(0), "Pet that purrs");
    const QPoint at = list.visualItemRect(first).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(editor->Edit()->text(), "Pet that purrs");
    Click(DoneButton);
    EXPECT_EQ(Puzzle.Clue(1).Str(), "Pet that purrs");
}

// Without folders named or WordNet's files, the headings say so and nothing is offered.
TEST_F(SuggestionsTest, WithoutFoldersOrWordNetTheHeadingsSaySo) {
    std::ofstream(SettingsPath) << "[PlenkWin]\n";
    host.suggestions.reset();
    host.wordNetFolder = dir.filePath("no-wordnet").toStdString();
    OpenEditor();
    EXPECT_EQ(List().Headings(), (std::vector<std::string>{"Your clues: no Clue Folders in Preferences",
                                                           "WordNet: not installed (package wordnet-base)"}));
    EXPECT_TRUE(Texts().empty());
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(editor->Edit()->text(), "");
}

// A puzzle saved into a named folder is read again at once: its clues are offered the next
// time, from the copy (the puzzle being clued offers none of its own).
TEST_F(SuggestionsTest, APuzzleSavedIntoAFolderIsOfferedAtOnce) {
    OpenEditor();
    QTest::keyClicks(editor->Edit(), "Kitty");
    Click(DoneButton);
    host.FilePaths().PuzzlePath = State.PuzzleFile;
    const std::string copy = (Folder() / "copy.puz").string();
    script.ThenFile(copy).ThenId(IDOK);  // ICECREAM and OPERA have no clue yet
    SaveAsCommand(host);
    EXPECT_EQ(host.written, (std::vector<std::string>{copy}));
    host.Suggestions().WaitUntilIdle();
    const Suggestions found = host.Suggestions().For("CAT", State.PuzzleFile);
    const Suggestion kitty{Suggestion::Kind::OwnClue, "Kitty", "copy"};
    EXPECT_NE(std::find(found.Own.begin(), found.Own.end(), kitty), found.Own.end());
    EXPECT_EQ(host.Suggestions().State().Archive.Puzzles, 4);
}

}  // namespace
}  // namespace plenk
