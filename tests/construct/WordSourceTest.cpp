// Where the user's word list named in the settings is looked for.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

#include "common/ProcessTempDir.h"
#include "construct/WordSource.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

namespace plenk {
namespace {

TEST(UserListPath, IsTakenFromTheSettingsFilesFolderUnlessAbsoluteOrHome) {
    const std::string home = QDir::homePath().toStdString();
    const struct { const char* value; std::string path; } cases[] = {
        {"/lists/mine.txt", "/lists/mine.txt"},
        {"~/lists/mine.txt", home + "/lists/mine.txt"},
        {"mine.txt", "/opt/plenkapp/mine.txt"},
        {"lists/mine.txt", "/opt/plenkapp/lists/mine.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(UserListPath(c.value, "/opt/plenkapp/plenkapp.ini"), c.path) << c.value;
}

// What the settings file's keys choose, old files without the new keys included.
TEST(WordChoiceFromSettings, ReadsTheListsTheirOrderTheLeastScoreAndTheNeverList) {
    const std::string ini = test::ProcessTempDir() + "word-choice.ini";
    const std::string folder = test::ProcessTempDir();
    const auto choiceOf = [&](const std::string& text) {
        std::ofstream(ini, std::ios::trunc) << "[PlenkWin]\n" << text;
        return WordChoiceFromSettings(ini);
    };
    using Lists = std::vector<ListChoice>;
    EXPECT_EQ(choiceOf("").Lists, (Lists{{"*", true}})) << "no keys: the built-in list alone";
    EXPECT_EQ(choiceOf("WordList=mine.txt\n").Lists, (Lists{{folder + "mine.txt", true}, {"*", true}}))
        << "an old file: the own list over the built-in one";
    EXPECT_EQ(choiceOf("WordLists=+/l/broda.txt|-*\n").Lists, (Lists{{"/l/broda.txt", true}, {"*", false}}));
    EXPECT_EQ(choiceOf("WordList=mine.txt\nWordLists=+/l/broda.txt|-*\n").Lists,
              (Lists{{folder + "mine.txt", true}, {"/l/broda.txt", true}, {"*", false}}))
        << "an own list the lists leave out comes first";
    EXPECT_EQ(choiceOf("WordList=mine.txt\nWordLists=-*|-mine.txt\n").Lists,
              (Lists{{"*", false}, {folder + "mine.txt", false}}))
        << "where the lists place it, on or off as they say";
    EXPECT_EQ(choiceOf("MinScore=35\n").MinScore, 35);
    EXPECT_EQ(choiceOf("MinScore=250\n").MinScore, 100);
    EXPECT_EQ(choiceOf("").MinScore, 0);
    EXPECT_EQ(choiceOf("NeverUse=lurdan Tazza\n").Never, (std::vector<std::string>{"LURDAN", "TAZZA"}));

    std::ofstream(ini, std::ios::trunc) << "[PlenkWin]\nWordList=mine.txt\nFillSeconds=30\n";
    const WordChoice written{{{folder + "mine.txt", true}, {"/l/spread.txt", false}, {"*", true}}, 40, {"IATRIC"}};
    ASSERT_TRUE(WriteWordChoice(written, ini));
    EXPECT_EQ(WordChoiceFromSettings(ini), written);
    EXPECT_EQ(GetPrivateProfileString(SettingsSection, "FillSeconds", "", ini), "30") << "the other keys stay";
}

}  // namespace
}  // namespace plenk
