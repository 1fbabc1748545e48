#include "setup/SetupControls.h"

#include <QKeyEvent>

namespace plenk {

SetupKey SetupKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers others = Qt::ControlModifier | Qt::MetaModifier;
    if (!(event.modifiers() & Qt::AltModifier) || (event.modifiers() & others)) return SetupKey::None;
    switch (event.key()) {
    case Qt::Key_I: return SetupKey::Install;
    case Qt::Key_C: return SetupKey::Cancel;
    default: return SetupKey::None;
    }
}

void TSetupEdit::keyPressEvent(QKeyEvent* event) {
    switch (SetupKeyOf(*event)) {
    case SetupKey::Install: emit InstallKey(); break;
    case SetupKey::Cancel: emit CancelKey(); break;
    case SetupKey::None: QLineEdit::keyPressEvent(event); break;
    }
}

void TSetupCheckBox::keyPressEvent(QKeyEvent* event) {
    switch (SetupKeyOf(*event)) {
    case SetupKey::Install: emit InstallKey(); break;
    case SetupKey::Cancel: emit CancelKey(); break;
    case SetupKey::None: QCheckBox::keyPressEvent(event); break;
    }
}

}  // namespace plenk
