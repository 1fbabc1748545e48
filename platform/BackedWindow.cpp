#include "platform/BackedWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "platform/SystemMetrics.h"

namespace plenk {

namespace {

// Typing a whole grid keeps fewer calls than this: each letter paints over the last.
constexpr std::size_t FirstPrune = 512;

constexpr int FrameBorder = 8;  // pixels, more than window managers draw around a window

// Where a window has been on screen, its frame included. Qt learns the frame from the
// window manager only a while after the window has been shown; until then a caption bar
// above and a border around are allowed for.
QRect ScreenArea(const QWidget& window) {
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    return window.frameGeometry().united(
        window.geometry().adjusted(-FrameBorder, -caption - FrameBorder, FrameBorder, FrameBorder));
}

// What the calls after the one looked at paint over. Typing draws the same few squares
// again and again, so a call's pixels mostly lie within one box drawn lately, which a
// few comparisons find; the region of them all is made only for the calls that do not.
class CoverFromLater {
public:
    void Add(const QRect& cover) {
        if (cover.isEmpty()) return;
        recent_[next_++ % recent_.size()] = cover;
        pending_.push_back(cover);
    }
    bool Covers(const QRect& bounds) {
        for (const QRect& r : recent_)
            if (r.contains(bounds)) return true;
        for (const QRect& r : pending_) region_ += r;
        pending_.clear();
        return (QRegion(bounds) - region_).isEmpty();
    }

private:
    std::array<QRect, 8> recent_{};
    std::size_t next_ = 0;
    std::vector<QRect> pending_;  // not in the region yet
    QRegion region_;
};

}  // namespace

WindowDc::WindowDc(BackedWindow& window)
    : window_(window), first_(window.kept_.size()), dc_(nullptr, window.recorder_) {
    dc_.KeepCalls(&window.kept_);
}

WindowDc::~WindowDc() { window_.ShowDirectDrawing(first_); }

BackedWindow::BackedWindow(QWidget* parent) : QWidget(parent), pruneAt_(FirstPrune) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    qApp->installEventFilter(this);  // to see the program's other windows go
}

std::unique_ptr<WindowDc> BackedWindow::GetDC() {
    if (!fresh_) RepaintNow();
    return std::make_unique<WindowDc>(*this);
}

void BackedWindow::ForgetDirectDrawing() {
    kept_.clear();
    keptBounds_.clear();
    pruneAt_ = FirstPrune;
    unshown_ = QRegion();
    unshownFrom_ = 0;
}

// A square's letter lies within its box, drawn just before it: the region grows only by
// what the last rectangle added does not hold.
void BackedWindow::ShowDirectDrawing(std::size_t first) {
    for (std::size_t i = keptBounds_.size(); i < kept_.size(); ++i) keptBounds_.push_back(kept_[i].Bounds());
    QRegion drawn;
    QRect last;
    for (std::size_t i = first; i < kept_.size(); ++i) {
        const QRect& bounds = keptBounds_[i];
        if (last.contains(bounds)) continue;
        drawn += bounds;
        last = bounds;
    }
    drawn &= rect();
    if (unshown_.isEmpty()) unshownFrom_ = first;
    unshown_ += drawn;
    update(drawn);
    PruneKept();
}

void BackedWindow::PruneKept() {
    if (kept_.size() < pruneAt_) return;
    CoverFromLater covered;
    std::vector<bool> keep(kept_.size());
    for (std::size_t i = kept_.size(); i-- > 0;) {
        keep[i] = !covered.Covers(keptBounds_[i]);
        covered.Add(kept_[i].Covers());
    }
    std::vector<DeviceCall> kept;
    std::vector<QRect> keptBounds;
    std::size_t unshownFrom = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (i == unshownFrom_) unshownFrom = kept.size();
        if (!keep[i]) continue;
        kept.push_back(std::move(kept_[i]));
        keptBounds.push_back(keptBounds_[i]);
    }
    if (unshownFrom_ >= kept_.size()) unshownFrom = kept.size();
    kept_ = std::move(kept);
    keptBounds_ = std::move(keptBounds);
    unshownFrom_ = unshownFrom;
    pruneAt_ = std::max(FirstPrune, 2 * kept_.size());
}

void BackedWindow::Invalidate() {
    fresh_ = false;
    ForgetDirectDrawing();
    update();
}

void BackedWindow::RepaintNow() {
    DrawAnew();
    update();
}

// Paint goes to the recorder here, as the picture is drawn anew, whatever paints the pixels
// and whenever; a window without a recorder draws only when it paints.
void BackedWindow::DrawAnew() {
    if (recorder_) {
        Dc dc(nullptr, recorder_);
        Paint(dc);
    }
    fresh_ = true;
    ForgetDirectDrawing();
    unpainted_ = rect();
}

QImage BackedWindow::Picture() {
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    DrawPicture(painter);
    return image;
}

void BackedWindow::DrawPicture(QPainter& painter) {
    painter.fillRect(rect(), Qt::white);
    Dc dc(&painter);
    Paint(dc);
    DrawKept(painter, 0);
}

void BackedWindow::DrawKept(QPainter& painter, std::size_t first) const {
    for (std::size_t i = first; i < kept_.size(); ++i) kept_[i].Draw(painter);
}

// Not so when the window is grabbed or rendered into an image of its own.
bool BackedWindow::PaintsIntoStore(const QPainter& painter) {
    QBackingStore* store = window()->backingStore();
    return store && painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
}

void BackedWindow::paintEvent(QPaintEvent* event) {
    if (!fresh_) DrawAnew();
    QPainter painter(this);
    if (!PaintsIntoStore(painter)) {
        DrawPicture(painter);
        return;
    }
    const QRegion asked = event->region();
    const QRegion drawnOnly = (unshown_ - unpainted_) & asked;
    if (const QRegion whole = asked - drawnOnly; !whole.isEmpty()) {
        painter.setClipRegion(whole);
        DrawPicture(painter);
    }
    if (!drawnOnly.isEmpty()) {
        painter.setClipRegion(drawnOnly);
        DrawKept(painter, unshownFrom_);
    }
    unpainted_ -= asked;
    unshown_ -= asked;
    if (unshown_.isEmpty()) unshownFrom_ = kept_.size();
}

void BackedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fresh_ = false;
    ForgetDirectDrawing();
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
