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

// A beep, then a question with OK and Cancel on what is about to happen, Cancel answering
// Enter: true only for OK.
bool AskToGoOn(QWidget* owner, const std::string& text, const std::string& caption);

}  // namespace plenk
