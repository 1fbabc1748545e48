#include "grid/WinnerDialog.h"

#include "res/Dialogs.h"

namespace plenk {

TWinnerDialog::TWinnerDialog(QWidget* parent) : TemplateDialog(parent, WinnerDlg()) {}

TWinnerDialog::TWinnerDialog(QWidget* parent, const std::string& note, const std::string& time)
    : TemplateDialog(parent, WinnerRevealedDlg()) {
    SetItemText(WinnerTimeId, time);
    SetItemText(WinnerRevealedNoteId, note);
}

void TWinnerDialog::Command(int id) {
    if (id == ClearId || id == DeleteId) EndDialog(id);
    else TemplateDialog::Command(id);
}

}  // namespace plenk
