#include "XSession.h"

#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace plenk::test {

namespace {

pid_t xvfb = 0;
pid_t windowManager = 0;
std::string display;
std::string missing;

// The child ends with the test program, however that ends.
pid_t Spawn(std::vector<std::string> argv, int keepFd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, STDIN_FILENO);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// How long Xvfb may keep the tests waiting for a word of its display before it counts as
// not started.
constexpr int XvfbStartMilliseconds = 20000;

// Xvfb writes the number of the display it took, then a newline, when it is ready.
std::string StartXvfb() {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return {};
    std::vector<std::string> argv = {"Xvfb"};
    if (const char* chosen = std::getenv("PLENK_TEST_DISPLAY")) argv.push_back(std::string(":") + chosen);
    // PLENK_TEST_SCREEN gives another screen, "1920x1080" say, for a picture of it.
    const char* screen = std::getenv("PLENK_TEST_SCREEN");
    const std::string size = screen && *screen ? std::string(screen) + "x24" : "1280x1024x24";
    // No reset when the last client goes: the probes below come and go.
    argv.insert(argv.end(), {"-displayfd", std::to_string(ready[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    xvfb = Spawn(argv, ready[1]);
    ::close(ready[1]);
    std::string number;
    char c;
    pollfd said{ready[0], POLLIN, 0};
    while (::poll(&said, 1, XvfbStartMilliseconds) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    return number.empty() ? std::string() : ":" + number;
}

// openbox announces the work area once it manages the screen.
bool WindowManagerRuns() { return XClient().WorkArea().isValid(); }

}  // namespace

bool XSession::Start() {
    for (const char* program : {"Xvfb", "openbox"})
        if (!Installed(program)) {
            missing = std::string(program) + " is not installed";
            return false;
        }
    display = StartXvfb();
    if (display.empty()) {
        missing = "Xvfb did not start";
        return false;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("SESSION_MANAGER");
    windowManager = Spawn({"openbox", "--sm-disable"});
    for (int i = 0; i < 100 && !WindowManagerRuns(); ++i) QThread::msleep(50);
    if (!WindowManagerRuns()) {
        missing = "openbox did not start";
        return false;
    }
    return true;
}

// Each is given two seconds to end on SIGTERM, and is killed after that.
void XSession::Stop() {
    for (pid_t* pid : {&windowManager, &xvfb}) {
        if (*pid <= 0) continue;
        ::kill(*pid, SIGTERM);
        int waited = 0;
        while (::waitpid(*pid, nullptr, WNOHANG) == 0) {
            if (waited++ == 200) {
                ::kill(*pid, SIGKILL);
                ::waitpid(*pid, nullptr, 0);
                break;
            }
            QThread::msleep(10);
        }
        *pid = 0;
    }
}

const std::string& XSession::Missing() { return missing; }
const std::string& XSession::Display() { return display; }

XClient::XClient() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient() { xcb_disconnect(connection_); }

std::uint32_t XClient::Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

QImage XClient::Grab(const QRect& area) {
    auto* reply = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), ~0u),
        nullptr);
    if (!reply) return {};
    const QImage image(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32);
    QImage copy = image.copy();
    std::free(reply);
    return copy;
}

QRect XClient::WorkArea() {
    if (!root_) return {};
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QRect area;
    if (reply && xcb_get_property_value_length(reply) >= 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        area = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
    }
    std::free(reply);
    return area;
}

void XClient::RequestClose(std::uint32_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("_NET_CLOSE_WINDOW");
    event.data.data32[1] = 2;  // asked for by a pager, which window managers obey
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void XClient::Focus(std::uint32_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

QPoint XClient::Origin(std::uint32_t window) {
    auto* reply = xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                                  nullptr);
    const QPoint origin = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return origin;
}

QRect XClient::Framed(std::uint32_t window) {
    auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry) return {};
    const QRect client(Origin(window), QSize(geometry->width, geometry->height));
    std::free(geometry);
    const std::vector<std::uint32_t> extents = Property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (extents.size() != 4) return client;
    return client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                           static_cast<int>(extents[3]));
}

std::vector<std::uint32_t> XClient::Property(std::uint32_t window, const char* name) {
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<std::string> XClient::AtomNames(std::uint32_t window, const char* name) {
    std::vector<std::string> names;
    for (std::uint32_t atom : Property(window, name)) {
        auto* reply = xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr);
        if (!reply) continue;
        names.emplace_back(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
    }
    return names;
}

std::uint32_t XClient::ClientTitled(const std::string& title) {
    for (std::uint32_t window : Property(root_, "_NET_CLIENT_LIST")) {
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 256), nullptr);
        const bool titled =
            reply && std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                                 static_cast<std::size_t>(xcb_get_property_value_length(reply))) == title;
        std::free(reply);
        if (titled) return window;
    }
    return 0;
}

DockWindow::DockWindow(int width) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t background = 0x404040;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, static_cast<std::int16_t>(w - width), 0,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(h), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    const std::uint32_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dock);
    // Reserved at the right: width, from the top of the screen to its bottom.
    const std::uint32_t strut[12] = {0, static_cast<std::uint32_t>(width), 0, 0, 0, 0,
                                     0, static_cast<std::uint32_t>(h - 1), 0, 0, 0, 0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                        32, 12, strut);
    // WM_NORMAL_HINTS: the position is the program's own wish.
    std::uint32_t hints[18] = {};
    hints[0] = 1 | 2 | 4;  // USPosition, USSize, PPosition
    hints[1] = static_cast<std::uint32_t>(w - width);
    hints[3] = static_cast<std::uint32_t>(width);
    hints[4] = static_cast<std::uint32_t>(h);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, 18, hints);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    for (int i = 0; i < 100 && WorkArea().width() != w - width; ++i) QThread::msleep(20);
}

DockWindow::~DockWindow() {
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    for (int i = 0; i < 100 && WorkArea().width() != screen->width_in_pixels; ++i) QThread::msleep(20);
}

CoverWindow::CoverWindow(const QRect& area) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {0x808000, 1};  // olive, and no window manager frame
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
}

CoverWindow::~CoverWindow() {
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

bool CoverWindow::Viewable() {
    auto* reply = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window_), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// Each waits at most two seconds for the X server to have done it.
void CoverWindow::Show() {
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    for (int i = 0; i < 400 && !Viewable(); ++i) QThread::msleep(5);
}

void CoverWindow::Hide() {
    xcb_unmap_window(connection_, window_);
    xcb_flush(connection_);
    for (int i = 0; i < 400 && Viewable(); ++i) QThread::msleep(5);
}

}  // namespace plenk::test
