#include "app/PuzzleWindow.h"
#include "res/CommandIds.h"

namespace plenk {

void TPuzzleWindow::Command(int id) {
    switch (id) {
    case CM_EXIT: close(); break;
    default: break;
    }
}

}  // namespace plenk
