#pragma once
// The one way the program's own accessible interfaces send their events. Qt hands an
// event on only while a screen reader is active; a listener set here hears every event
// all the same, as tests do.
#include <QAccessible>
#include <functional>

namespace plenk {

void SendAccessibleEvent(QAccessibleEvent& event);

using AccessibleEventListener = std::function<void(QAccessibleEvent& event)>;
// Replaces the listener; an empty one removes it.
void SetAccessibleEventListener(AccessibleEventListener listener);

}  // namespace plenk
