#pragma once
// Showing a window before a wait that handles no messages, such as Save's one second.

class QWidget;

namespace plenk {

// Shows `window` and returns once it is on screen: mapped (under a window manager that
// takes a while), painted, and its picture with the display. False when that did not
// happen within two seconds, as for a window that cannot be seen.
bool ShowNow(QWidget& window);

}  // namespace plenk
