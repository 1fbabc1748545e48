#include "grid/PeekButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "grid/CheckReveal.h"
#include "grid/GridHost.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"

namespace plenk {

void TPeekButton::mousePressEvent(QMouseEvent* event) {
    BorBtn::mousePressEvent(event);  // shows pressed and keeps the mouse until released
    if (event->button() != Qt::LeftButton) return;
    ClearCursor(host_);
    // The solver's view counts a peek as revealing what it shows.
    if (host_.Run().SolverView) MarkPeeked(host_);
    ShowMissingLetters(host_, true);
}

void TPeekButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        BorBtn::mouseReleaseEvent(event);
        return;
    }
    ShowMissingLetters(host_, false);
    BorBtn::mouseReleaseEvent(event);  // the button releases and tells its panel
    host_.FocusGrid();
}

void TPeekButton::keyPressEvent(QKeyEvent* event) {
    BorBtn::keyPressEvent(event);
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) return;
    ClearCursor(host_);
    ShowMissingLetters(host_, true);
}

void TPeekButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) ShowMissingLetters(host_, false);
    BorBtn::keyReleaseEvent(event);
}

}  // namespace plenk
