#pragma once
// The program's alert box, and the window that owns its message boxes.
#include <string>

class QWidget;

namespace plenk {

// The window that owns message boxes: the main window once it exists.
QWidget* MessageOwner();
void SetMessageOwner(QWidget* owner);

// A beep, then a warning box captioned "Plenwick alert !".
void ReportError(const std::string& text);

}  // namespace plenk
