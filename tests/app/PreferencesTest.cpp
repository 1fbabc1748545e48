#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "DialogKeys.h"
#include "app/PrefDialog.h"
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

TEST_F(PreferencesTest, EditsAreLimitedToTheirLengths) {
    TPrefDialog dialog(window.get());
    EXPECT_EQ(dialog.EditItem(TPrefDialog::NameEdit)->maxLength(), 59);
    EXPECT_EQ(dialog.EditItem(TPrefDialog::DictionaryEdit)->maxLength(), 78);
    EXPECT_FALSE(dialog.Item(TPrefDialog::Spare1Edit)->isEnabled());
    EXPECT_FALSE(dialog.Item(TPrefDialog::NextControlButton)->isVisible());
}

}  // namespace
}  // namespace plenk
