#include "grid/FocusButton.h"

#include "grid/GridHost.h"

namespace plenk {

void TFocusButton::mouseReleaseEvent(QMouseEvent* event) {
    BorBtn::mouseReleaseEvent(event);  // the button releases and tells its panel
    host_.FocusGrid();
}

}  // namespace plenk
