#include "platform/BackedWindow.h"

#include <QPaintEvent>

namespace plenk {

WindowDc::WindowDc(BackedWindow& window)
    : window_(window), painter_((window.EnsureBacking(), &window.backing_)), dc_(&painter_, window.recorder_) {}

WindowDc::~WindowDc() {
    painter_.end();
    window_.ShowDirectDrawing();
}

BackedWindow::BackedWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void BackedWindow::ShowDirectDrawing() {
    blitOnly_ = true;
    update();
}

void BackedWindow::Invalidate() {
    blitOnly_ = false;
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
    if (!blitOnly_ || !fresh_) RepaintNow();
    blitOnly_ = false;
    QPainter painter(this);
    painter.drawImage(0, 0, backing_);
}

void BackedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fresh_ = false;
}

}  // namespace plenk
