#include "app/Services.h"

#include <QPointer>
#include <QString>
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

std::string FileNamePart(const std::string& path) {
    auto cut = path.find_last_of("/\\");
    if (cut == std::string::npos) cut = path.find_last_of(':');
    const std::string part = cut == std::string::npos ? path : path.substr(cut + 1);
    return QString::fromStdString(part).toUpper().toStdString();  // accented letters too
}

}  // namespace plenk
