#include "app/Resources.h"

#include <QApplication>

#include "platform/Fonts.h"

namespace plenk {

void InstallResources() {
    QApplication::setFont(FontFor(SystemFontDesc(), 1.0));
}

}  // namespace plenk
