#include "app/Resources.h"

#include <QApplication>

#include "bwcc/BorBtn.h"
#include "platform/DialogTemplate.h"
#include "platform/Fonts.h"
#include "res/Faces.h"

namespace plenk {

void InstallResources() {
    QApplication::setFont(FontFor(SystemFontDesc(), 1.0));
    BorBtn::SetFaceProvider(&Face);
    SetBitmapButtonMaker([](int id, const QString& caption, QWidget* parent) { return new BorBtn(id, caption, parent); });
}

}  // namespace plenk
