#include "app/PrefDialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Alert.h"
#include "platform/Modal.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "platform/TextEncoding.h"
#include "res/Dialogs.h"

namespace plenk {

namespace {

const char* const PageLengths[] = {"62", "61", "60", "59", "58", "57", "56"};

// The readers' name of the section; the writer below uses its own spelling.
std::string Read(const char* key) { return Utf8Head(ReadSetting(key, ""), 80); }

bool Write(const char* key, const std::string& value) {
    return WritePrivateProfileString("Plenkwin", key, value, SettingsPath);
}

}  // namespace

TPrefDialog::TPrefDialog(QWidget* parent) : TemplateDialog(parent, PrefDlg()) {}

void TPrefDialog::SetupWindow() {
    SetItemText(NameEdit, Read("Name"));
    SetItemText(Add1Edit, Read("Add1"));
    SetItemText(Add2Edit, Read("Add2"));
    SetItemText(DictionaryEdit, Read("UserDic"));
    SetItemText(ClueFoldersEdit, Utf8Head(ReadSetting("ClueFolders", ""), 255));
    CheckItem(CluesOnLeftBox, ReadSettingInt("CluesOnLeft", 1) == 1);
    solverViewWas_ = ReadSettingInt("SolverView", 0) == 1;
    CheckItem(SolverViewBox, solverViewWas_);
    skipFilledWas_ = ReadSettingInt("SkipFilledEntries", 0) == 1;
    CheckItem(SkipFilledBox, skipFilledWas_);
    CheckItem(AsciiRadio, true);
    QComboBox* pageLength = ComboItem(PageLengthList);
    pageLength->clear();
    for (const char* text : PageLengths) pageLength->addItem(QString::fromLatin1(text));
    pageLength->setCurrentIndex(pageLength->findText(QString::fromStdString(Read("PageLength"))));
    for (int id : {NameEdit, Add1Edit, Add2Edit, DictionaryEdit, ClueFoldersEdit}) EditItem(id)->setModified(false);
    EditItem(NameEdit)->setFocus();
}

void TPrefDialog::Command(int id) {
    if (id == IDOK) {
        // A failed write keeps the dialog open, so that nothing typed is lost unasked.
        if (!WriteSettings()) {
            ReportError("Cannot write the settings file.");
            return;
        }
        EndDialog(IDOK);
    } else if (id == NextControlButton) {
        // The hidden default button: Enter outside OK and Cancel moves on to the next
        // field instead of closing the dialog.
        focusNextChild();
    } else {
        TemplateDialog::Command(id);
    }
}

bool TPrefDialog::WriteSettings() {
    const struct { int id; const char* key; } edits[] = {
        {NameEdit, "Name"}, {Add1Edit, "Add1"}, {Add2Edit, "Add2"}, {DictionaryEdit, "UserDic"},
        {ClueFoldersEdit, "ClueFolders"}};
    for (const auto& e : edits)
        if (EditItem(e.id)->isModified() && !Write(e.key, ItemText(e.id))) return false;
    const bool solverView = IsChecked(SolverViewBox);
    const bool skipFilled = IsChecked(SkipFilledBox);
    return Write("CluesOnLeft", IsChecked(CluesOnLeftBox) ? "1" : "0") &&
           Write("PageLength", ComboItem(PageLengthList)->currentText().left(2).toStdString()) &&
           (solverView == solverViewWas_ || Write("SolverView", solverView ? "1" : "0")) &&
           (skipFilled == skipFilledWas_ || Write("SkipFilledEntries", skipFilled ? "1" : "0"));
}

}  // namespace plenk
