#include "platform/AccessibleEvents.h"

namespace plenk {

namespace {

AccessibleEventListener& Listener() {
    static AccessibleEventListener listener;
    return listener;
}

}  // namespace

void SendAccessibleEvent(QAccessibleEvent& event) {
    if (Listener()) Listener()(event);
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleEventListener(AccessibleEventListener listener) { Listener() = std::move(listener); }

}  // namespace plenk
