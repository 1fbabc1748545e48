#include "platform/BackedWindow.h"

#include <QApplication>
#include <QExposeEvent>
#include <QPaintEvent>

#include "platform/SystemMetrics.h"

namespace plenk {

namespace {

constexpr int FrameBorder = 8;  // pixels, more than window managers draw around a window

// Where a window has been on screen, its frame included. Qt learns the frame from the
// window manager only a while after the window has been shown; until then a caption bar
// above and a border around are allowed for.
QRect ScreenArea(const QWidget& window) {
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    return window.frameGeometry().united(
        window.geometry().adjusted(-FrameBorder, -caption - FrameBorder, FrameBorder, FrameBorder));
}

}  // namespace

WindowDc::WindowDc(BackedWindow& window)
    : window_(window), painter_((window.EnsureBacking(), &window.backing_)), dc_(&painter_, window.recorder_) {}

WindowDc::~WindowDc() {
    painter_.end();
    window_.ShowDirectDrawing();
}

BackedWindow::BackedWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    qApp->installEventFilter(this);  // to see the program's other windows go
}

void BackedWindow::EnsureBacking() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (backing_.size() == size) return;
    backing_ = QImage(size, QImage::Format_RGB32);
    backing_.fill(Qt::white);
    fresh_ = false;
}

std::unique_ptr<WindowDc> BackedWindow::GetDC() {
    if (!fresh_) RepaintNow();
    return std::make_unique<WindowDc>(*this);
}

void BackedWindow::ShowDirectDrawing() { update(); }

void BackedWindow::Invalidate() {
    fresh_ = false;
    update();
}

void BackedWindow::RepaintNow() {
    EnsureBacking();
    backing_.fill(Qt::white);
    QPainter painter(&backing_);
    Dc dc(&painter, recorder_);
    Paint(dc);
    fresh_ = true;
}

void BackedWindow::paintEvent(QPaintEvent*) {
    if (!fresh_) RepaintNow();
    QPainter painter(this);
    painter.drawImage(0, 0, backing_);
}

void BackedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fresh_ = false;
}

void BackedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WatchExposures();
}

// Qt answers an exposure of a window it has painted before from its own store, without a
// paint: the uncovered part would come back with the crosses and peek letters it had.
void BackedWindow::WatchExposures() {
    QWindow* top = window()->windowHandle();
    if (!top || top == watched_) return;
    if (watched_) watched_->removeEventFilter(this);
    top->installEventFilter(this);
    watched_ = top;
}

bool BackedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_) WatchedWindowEvent(*event);
    else if (event->type() == QEvent::Hide) NoteWindowLeaving(watched);
    return false;
}

// A question box that has just gone (before the mistake crosses were drawn) is followed
// by its exposure from the window manager, which must not wipe them.
void BackedWindow::NoteWindowLeaving(QObject* object) {
    if (!object->isWidgetType()) return;
    const auto* widget = static_cast<const QWidget*>(object);
    if (widget->isWindow() && widget != window()) savedUnder_ += ScreenArea(*widget);
}

void BackedWindow::WatchedWindowEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::Expose:
        if (watched_->isExposed() && !(ExposedOnScreen(static_cast<QExposeEvent&>(event)) - savedUnder_).isEmpty())
            Invalidate();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: savedUnder_ = QRegion(); break;
    default: break;
    }
}

QRegion BackedWindow::ExposedOnScreen(const QExposeEvent& event) const {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion exposed = event.region();  // the one way Qt tells which part was uncovered
    QT_WARNING_POP
    return exposed.translated(watched_->mapToGlobal(QPoint(0, 0)));
}

}  // namespace plenk
