#include "app/Services.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cctype>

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
    std::string part = cut == std::string::npos ? path : path.substr(cut + 1);
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return part;
}

}  // namespace plenk
