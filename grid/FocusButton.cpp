#include "grid/FocusButton.h"

#include "grid/GridHost.h"
#include "res/Faces.h"

namespace plenk {

void NameFaceButton(BorBtn& button) {
    const QString name = QString::fromLatin1(FaceName(button.ControlId()));
    button.setAccessibleName(name);
    button.setToolTip(name);
}

void TFocusButton::mouseReleaseEvent(QMouseEvent* event) {
    BorBtn::mouseReleaseEvent(event);  // the button releases and tells its panel
    host_.FocusGrid();
}

}  // namespace plenk
