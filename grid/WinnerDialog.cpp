#include "grid/WinnerDialog.h"

#include "res/Dialogs.h"

namespace plenk {

// No system menu: the buttons and Escape are the only ways out.
TWinnerDialog::TWinnerDialog(QWidget* parent) : TemplateDialog(parent, WinnerDlg()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

TWinnerDialog::TWinnerDialog(QWidget* parent, const std::string& note) : TemplateDialog(parent, WinnerRevealedDlg()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetItemText(WinnerRevealedNoteId, note);
}

void TWinnerDialog::Command(int id) {
    if (id == ClearId || id == DeleteId) EndDialog(id);
    else TemplateDialog::Command(id);
}

}  // namespace plenk
