#include "platform/Alert.h"

#include <QPointer>
#include <QWidget>

#include "platform/Modal.h"

namespace plenk {

namespace {
QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}
}  // namespace

QWidget* MessageOwner() { return Owner().data(); }
void SetMessageOwner(QWidget* owner) { Owner() = owner; }

void ReportError(const std::string& text) {
    MessageBeep(0);
    MessageBox(MessageOwner(), text, "Plenwick alert !", MB_OK | MB_ICONEXCLAMATION);
}

bool AskToGoOn(QWidget* owner, const std::string& text, const std::string& caption) {
    MessageBeep(0);
    return MessageBox(owner, text, caption, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) == IDOK;
}

}  // namespace plenk
