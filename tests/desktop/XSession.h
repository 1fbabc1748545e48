#pragma once
// A display of the tests' own with a window manager: Xvfb and openbox, started before the
// test program's QApplication and ended with it. Set PLENK_TEST_DISPLAY (a number) to pick
// the display; otherwise Xvfb takes the first free one. The screen is 1280 x 1024, or as
// PLENK_TEST_SCREEN says ("1920x1080"). Also what the tests do on that
// display as another program would: read the screen and windows' properties, put a dock or
// a window on it, ask the window manager to close a window. Each of these has an X
// connection of its own.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace plenk::test {

class XSession {
public:
    // False (with the reason in Missing()) when Xvfb or openbox is not installed or does not start.
    static bool Start();
    static void Stop();
    static bool Running() { return !Display().empty() && Missing().empty(); }
    static const std::string& Missing();
    static const std::string& Display();  // ":N"
};

// A connection to the tests' display that belongs to no Qt window.
class XClient {
public:
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The screen's pixels in `area`, as the display shows them.
    QImage Grab(const QRect& area);
    // The window manager's work area: the screen less docks.
    QRect WorkArea();
    // Asks the window manager to close the window (as a task bar or wmctrl does).
    void RequestClose(std::uint32_t window);
    // Gives the window the keyboard focus, as a click on it would.
    void Focus(std::uint32_t window);
    // Where the window's top-left corner is on the screen.
    QPoint Origin(std::uint32_t window);
    // The window with the frame the window manager put around it, on the screen.
    QRect Framed(std::uint32_t window);

    // A property of the window as the X server holds it, in 32-bit values (atoms, windows,
    // cardinals, the Motif hints); empty when the window has none.
    std::vector<std::uint32_t> Property(std::uint32_t window, const char* name);
    // The names of the atoms in a property (a window type, the allowed actions).
    std::vector<std::string> AtomNames(std::uint32_t window, const char* name);
    // The window manager's client window whose title is `title`, or 0.
    std::uint32_t ClientTitled(const std::string& title);

protected:
    std::uint32_t Atom(const char* name);
    std::uint32_t Root() const { return root_; }
    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
};

// A dock at the right edge of the screen, reserving its width from the work area.
class DockWindow : public XClient {
public:
    explicit DockWindow(int width);
    ~DockWindow();

private:
    std::uint32_t window_ = 0;
};

// A window of another program over `area`, without a frame: shown, then taken away.
class CoverWindow : public XClient {
public:
    explicit CoverWindow(const QRect& area);
    ~CoverWindow();
    void Show();
    void Hide();

private:
    bool Viewable();
    std::uint32_t window_ = 0;
};

}  // namespace plenk::test
