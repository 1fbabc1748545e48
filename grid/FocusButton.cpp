#include "grid/FocusButton.h"

#include "app/PuzzleWindow.h"

namespace plenk {

void TFocusButton::mouseReleaseEvent(QMouseEvent* event) {
    BorBtn::mouseReleaseEvent(event);  // the button releases and tells its panel
    if (TPuzzleWindow* main = MainWindow()) main->FocusGrid();
}

}  // namespace plenk
