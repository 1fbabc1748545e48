#include "grid/PeekButton.h"

#include <QMouseEvent>

#include "app/PuzzleWindow.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"

namespace plenk {

void TPeekButton::mousePressEvent(QMouseEvent* event) {
    BorBtn::mousePressEvent(event);  // shows pressed and keeps the mouse until released
    if (event->button() != Qt::LeftButton) return;
    ClearCursor();
    ShowMissingLetters(true);
}

void TPeekButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        BorBtn::mouseReleaseEvent(event);
        return;
    }
    ShowMissingLetters(false);
    BorBtn::mouseReleaseEvent(event);  // the button releases and tells its panel
    if (TPuzzleWindow* main = MainWindow()) main->FocusGrid();
}

}  // namespace plenk
