/*
 * Two filters work together here. The one on the widget follows whether a modal window blocks it;
 * the application-wide native one recognises the window manager's close message and, while
 * blocked, queues an ordinary close. Neither swallows what it sees.
 */
#include "platform/BlockedClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace plenk {

namespace {

// Creates the atom if the server lacks it and waits for the reply, which the caller of xcb must
// free. No reply gives 0.
std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

// On other platforms this returns before installing either filter, leaving the object idle.
BlockedClose::BlockedClose(QWidget& window) : window_(window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    wmProtocols_ = Atom(x11->connection(), "WM_PROTOCOLS");
    wmDeleteWindow_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedClose::~BlockedClose() {
    // The application object may already be gone at shutdown.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool BlockedClose::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) blocked_ = true;
    else if (event->type() == QEvent::WindowUnblocked) blocked_ = false;
    return false;
}

bool BlockedClose::IsCloseRequest(const void* message) const {
    // The top bit of the type marks an event sent by another client and is masked off before
    // comparing.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    return client->window == window_.internalWinId() && client->format == 32 && client->type == wmProtocols_ &&
           client->data.data32[0] == wmDeleteWindow_;
}

// Qt goes on to drop the request; the close comes once the event is done with.
bool BlockedClose::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Queued with the window as context, so the call is dropped if the window dies first.
    if (blocked_ && eventType == "xcb_generic_event_t" && IsCloseRequest(message))
        QMetaObject::invokeMethod(&window_, [this] { window_.close(); }, Qt::QueuedConnection);
    return false;
}

}  // namespace plenk
