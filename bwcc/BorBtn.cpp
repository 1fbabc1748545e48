#include "bwcc/BorBtn.h"

#include <QPainter>

namespace {

BorBtn::FaceProvider& Provider() {
    static BorBtn::FaceProvider provider;
    return provider;
}

}  // namespace

void BorBtn::SetFaceProvider(FaceProvider provider) { Provider() = std::move(provider); }

QPixmap BorBtn::Face(int faceId) { return Provider() ? Provider()(faceId) : QPixmap(); }

BorBtn::BorBtn(int id, const QString& caption, QWidget* parent) : QPushButton(caption, parent), id_(id) {
    setAutoDefault(false);
    if (!caption.isEmpty()) return;
    up_ = Face(UpFaceBase + id);
    down_ = Face(DownFaceBase + id);
    if (down_.isNull()) down_ = up_;
    if (!up_.isNull()) setFixedSize(up_.size());
}

void BorBtn::paintEvent(QPaintEvent* event) {
    if (!HasFaces()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const bool pressed = isDown() || isChecked();
    painter.drawPixmap(0, 0, pressed ? down_ : up_);
    if (!isEnabled()) painter.fillRect(rect(), QColor(192, 192, 192, 140));
}
