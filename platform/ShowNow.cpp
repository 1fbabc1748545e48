#include "platform/ShowNow.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace plenk {

namespace {

constexpr int LongestWait = 2000;  // milliseconds

// Ends the wait once the window has been painted: Qt hands the picture to the display
// right after the paint, before it takes the next event.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& window, QEventLoop& wait) : wait_(wait) { window.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            wait_.quit();
        }
        return false;
    }

private:
    QEventLoop& wait_;
};

}  // namespace

bool ShowNow(QWidget& window) {
    QEventLoop wait;
    PaintWatch watch(window, wait);
    QTimer::singleShot(LongestWait, &wait, &QEventLoop::quit);
    window.show();
    if (!watch.painted) wait.exec(QEventLoop::ExcludeUserInputEvents);
    window.removeEventFilter(&watch);
    QGuiApplication::sync();  // the display has drawn it before we stop handling anything
    return watch.painted;
}

}  // namespace plenk
