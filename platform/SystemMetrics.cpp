#include "platform/SystemMetrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace plenk {

namespace {

std::optional<PinnedMetrics>& Pinned() {
    static std::optional<PinnedMetrics> pinned;
    return pinned;
}

int CaptionHeight() {
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
}

int MenuHeight() {
    static const int height = [] {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Puzzle"));
        return bar.sizeHint().height();
    }();
    return height;
}

PinnedMetrics FromScreen() {
    PinnedMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return m;
    const QRect all = screen->geometry();
    const QRect available = screen->availableGeometry();
    m.cxScreen = all.width();
    m.cyScreen = all.height();
    m.cxFullScreen = available.width();
    m.cyCaption = CaptionHeight();
    m.cyMenu = MenuHeight();
    // The client height of a maximised window: the available height less its caption.
    m.cyFullScreen = available.height() - m.cyCaption;
    m.cyHScroll = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return m;
}

}  // namespace

int GetSystemMetrics(SystemMetric which) {
    const PinnedMetrics m = Pinned() ? *Pinned() : FromScreen();
    switch (which) {
    case SM_CXSCREEN: return m.cxScreen;
    case SM_CYSCREEN: return m.cyScreen;
    case SM_CXFULLSCREEN: return m.cxFullScreen;
    case SM_CYFULLSCREEN: return m.cyFullScreen;
    case SM_CYMENU: return m.cyMenu;
    case SM_CYCAPTION: return m.cyCaption;
    case SM_CYHSCROLL: return m.cyHScroll;
    }
    return 0;
}

void PinSystemMetrics(const PinnedMetrics& metrics) { Pinned() = metrics; }
void UnpinSystemMetrics() { Pinned().reset(); }

}  // namespace plenk
