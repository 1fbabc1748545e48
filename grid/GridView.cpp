// The main window's grid: its picture and the mouse and keys on it.
#include "app/PuzzleWindow.h"

namespace plenk {

void TPuzzleWindow::Paint(Dc&) {}
void TPuzzleWindow::LeftButtonDown(int, int) {}
void TPuzzleWindow::RightButtonDown(int, int) {}
void TPuzzleWindow::MouseMove(int, int) {}
void TPuzzleWindow::LeftButtonUp() {}
void TPuzzleWindow::RightButtonUp() {}
void TPuzzleWindow::Char(unsigned char) {}

}  // namespace plenk
