#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "DialogKeys.h"
#include "FullDisk.h"
#include "app/PrefDialog.h"
#include "construct/ClueSuggestions.h"
#include "platform/Profile.h"
#include "res/CommandIds.h"

namespace plenk {
namespace {

class PreferencesTest : public test::AppFixture {
protected:
    std::string Settings() const {
        std::ifstream in(SettingsPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Opens the dialog through the Preferences command, lets `act` work it, then OK.
    void RunPreferences(std::function<void(TPrefDialog&)> act) {
        script.Then({IDOK, std::nullopt, [act](TemplateDialog& d) {
                         auto& prefs = static_cast<TPrefDialog&>(d);
                         if (act) act(prefs);
                         prefs.Press(IDOK);
                     }});
        window->Command(CM_PREFERENCES);
    }
};

TEST_F(PreferencesTest, WithoutASettingsFileOkWritesOnlyTheTwoAlwaysWrittenKeys) {
    RunPreferences([](TPrefDialog& d) {
        for (int id : {TPrefDialog::NameEdit, TPrefDialog::Add1Edit, TPrefDialog::Add2Edit, TPrefDialog::DictionaryEdit})
            EXPECT_EQ(d.ItemText(id), "");
        EXPECT_TRUE(d.IsChecked(TPrefDialog::CluesOnLeftBox));
        EXPECT_TRUE(d.IsChecked(TPrefDialog::AsciiRadio));
        EXPECT_FALSE(d.Item(TPrefDialog::AsciiRadio)->isEnabled());
        EXPECT_EQ(d.ComboItem(TPrefDialog::PageLengthList)->currentIndex(), -1);
        EXPECT_EQ(d.ComboItem(TPrefDialog::PageLengthList)->count(), 7);
        EXPECT_EQ(d.ComboItem(TPrefDialog::PageLengthList)->itemText(0).toStdString(), "62");
    });
    EXPECT_EQ(Settings(), "[Plenkwin]\nCluesOnLeft=1\nPageLength=\n");
    EXPECT_EQ(GetPrivateProfileInt("PlenkWin", "CluesOnLeft", 5, SettingsPath), 1) << "readers find the section";
}

TEST_F(PreferencesTest, OddValuesInTheFileAreNotCarriedOver) {
    std::ofstream(SettingsPath) << "[PlenkWin]\nCluesOnLeft=2\nPageLength=64\nName=Ann\n";
    RunPreferences([](TPrefDialog& d) {
        EXPECT_FALSE(d.IsChecked(TPrefDialog::CluesOnLeftBox));
        EXPECT_EQ(d.ComboItem(TPrefDialog::PageLengthList)->currentIndex(), -1);
        EXPECT_EQ(d.ItemText(TPrefDialog::NameEdit), "Ann");
    });
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "CluesOnLeft", "", SettingsPath), "0");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "PageLength", "x", SettingsPath), "");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "", SettingsPath), "Ann");
}

TEST_F(PreferencesTest, TypedEditsAreWrittenEvenWhenRestoredByHand) {
    std::ofstream(SettingsPath) << "[PlenkWin]\nName=Ann\nPageLength=58\n";
    RunPreferences([](TPrefDialog& d) {
        EXPECT_EQ(d.ComboItem(TPrefDialog::PageLengthList)->currentText().toStdString(), "58");
        QLineEdit* name = d.EditItem(TPrefDialog::NameEdit);
        QTest::keyClick(name, Qt::Key_X);
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(name->text().toStdString(), "Ann");
        QLineEdit* dic = d.EditItem(TPrefDialog::DictionaryEdit);
        QTest::keyClicks(dic, "dict -x");
    });
    const std::string s = Settings();
    EXPECT_NE(s.find("Name=Ann"), std::string::npos);
    EXPECT_NE(s.find("UserDic=dict -x"), std::string::npos);
    EXPECT_EQ(s.find("Add1"), std::string::npos);
    EXPECT_NE(s.find("PageLength=58"), std::string::npos);
}

TEST_F(PreferencesTest, OkOnAFullDiskSaysSoAndKeepsTheFileWhole) {
    const std::string old = "[PlenkWin]\nName=Ann\nUserDic=/usr/bin/dict --with-a-long-option\n";
    std::ofstream(SettingsPath) << old;
    script.Then({IDOK, std::nullopt, [](TemplateDialog& d) {
        QTest::keyClicks(d.EditItem(TPrefDialog::NameEdit), "e");
        {
            test::FullDisk full(16);
            d.Press(IDOK);
        }
        EXPECT_FALSE(d.Ended()) << "the typed values stay for another try";
    }});
    window->Command(CM_PREFERENCES);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].caption, "Plenwick alert !");
    EXPECT_EQ(script.asked[1].text, "Cannot write the settings file.");
    EXPECT_EQ(Settings(), old);
}

// The settings file is UTF-8, like the rest of the system's text files: a name typed
// beyond ASCII is written so, and shown again the next time as it was typed.
TEST_F(PreferencesTest, ANameBeyondAsciiIsKeptAsTyped) {
    const QString typed = QString::fromUtf8("Zo\u00EB \u0416\u0443\u043A \u2116 5");
    RunPreferences([&](TPrefDialog& d) { test::TypeText(d.EditItem(TPrefDialog::NameEdit), typed); });
    EXPECT_NE(Settings().find("Name=" + typed.toStdString() + "\n"), std::string::npos) << Settings();
    RunPreferences([&](TPrefDialog& d) { EXPECT_EQ(d.EditItem(TPrefDialog::NameEdit)->text(), typed); });
}

// A paragraph pasted into the name with Ctrl+V, before the keys written after it.
TEST_F(PreferencesTest, PastedLinesStayInTheirKey) {
    QGuiApplication::clipboard()->setText("Ann Smith\n[Letters]\nPageLength=9\n");
    if (QGuiApplication::clipboard()->text().isEmpty()) GTEST_SKIP() << "no clipboard on this platform";
    RunPreferences([](TPrefDialog& d) {
        QTest::keyClick(d.EditItem(TPrefDialog::NameEdit), Qt::Key_V, Qt::ControlModifier);
        d.CheckItem(TPrefDialog::CluesOnLeftBox, false);
        d.ComboItem(TPrefDialog::PageLengthList)->setCurrentIndex(2);
    });
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "", SettingsPath), "Ann Smith [Letters] PageLength=9");
    EXPECT_EQ(GetPrivateProfileInt("PlenkWin", "CluesOnLeft", 5, SettingsPath), 0);
    EXPECT_EQ(GetPrivateProfileInt("PlenkWin", "PageLength", 5, SettingsPath), 60);
}

TEST_F(PreferencesTest, EnterInTheNameFieldMovesOnInsteadOfClosing) {
    TPrefDialog dialog(window.get());
    dialog.SetupWindow();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QLineEdit* name = dialog.EditItem(TPrefDialog::NameEdit);
    name->setFocus();
    QTest::keyClicks(name, "Bo");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(dialog.Ended());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.EditItem(TPrefDialog::Add1Edit));
    dialog.Press(IDCANCEL);
    EXPECT_FALSE(std::ifstream(SettingsPath).good()) << "Cancel writes nothing";
}

// Shift+Tab from the name goes round to OK, twice to Cancel; Enter there presses that button.
TEST_F(PreferencesTest, EnterOnOkOrCancelPressesThatButton) {
    const struct { std::vector<Qt::Key> keys; bool written; } cases[] = {
        {{Qt::Key_Backtab, Qt::Key_Return}, true},
        {{Qt::Key_Backtab, Qt::Key_Enter}, true},
        {{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Return}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, writes: " << c.written);
        std::remove(SettingsPath.c_str());
        bool ended = false;
        script.Then({IDCANCEL, std::nullopt, [&](TemplateDialog& d) {
                         test::ShowActive(d);
                         QTest::keyClicks(&test::Focused(d), "Bo");
                         test::PressKeys(d, c.keys);
                         ended = d.Ended();
                     }});
        window->Command(CM_PREFERENCES);
        EXPECT_TRUE(ended);
        EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "(none)", SettingsPath), c.written ? "Bo" : "(none)");
    }
}

// The folders of the clue editor's suggestions: typed into their field, written under
// "ClueFolders", shown again the next time, and read as the suggestions read them.
TEST_F(PreferencesTest, TheClueFoldersAreWrittenAndShownAgain) {
    RunPreferences([](TPrefDialog& d) {
        EXPECT_EQ(d.ItemText(TPrefDialog::ClueFoldersEdit), "");
        QTest::keyClicks(d.EditItem(TPrefDialog::ClueFoldersEdit), "~/puzzles; /srv/old puzzles;archive");
    });
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "ClueFolders", "", SettingsPath), "~/puzzles; /srv/old puzzles;archive");
    RunPreferences([](TPrefDialog& d) {
        EXPECT_EQ(d.ItemText(TPrefDialog::ClueFoldersEdit), "~/puzzles; /srv/old puzzles;archive");
    });
    const std::string settingsFolder = QFileInfo(QString::fromStdString(SettingsPath)).absolutePath().toStdString();
    EXPECT_EQ(ClueFoldersSetting(), (std::vector<std::string>{QDir::homePath().toStdString() + "/puzzles",
                                                              "/srv/old puzzles", settingsFolder + "/archive"}));
}

TEST_F(PreferencesTest, EditsAreLimitedToTheirLengths) {
    TPrefDialog dialog(window.get());
    EXPECT_EQ(dialog.EditItem(TPrefDialog::NameEdit)->maxLength(), 59);
    EXPECT_EQ(dialog.EditItem(TPrefDialog::DictionaryEdit)->maxLength(), 78);
    EXPECT_EQ(dialog.EditItem(TPrefDialog::ClueFoldersEdit)->maxLength(), 255);
    EXPECT_FALSE(dialog.Item(TPrefDialog::Spare1Edit)->isEnabled());
    EXPECT_FALSE(dialog.Item(TPrefDialog::NextControlButton)->isVisible());
}

}  // namespace
}  // namespace plenk
