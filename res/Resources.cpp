#include "res/Resources.h"

#include "bwcc/BorBtn.h"
#include "platform/DialogTemplate.h"
#include "platform/Fonts.h"
#include "res/Faces.h"

namespace plenk {

void InstallResources() {
    UseSystemFontEverywhere();
    BorBtn::SetFaceProvider(&Face);
    SetBitmapButtonMaker([](int id, const QString& caption, QWidget* parent) { return new BorBtn(id, caption, parent); });
}

}  // namespace plenk
