#pragma once
// What the screen was last given of a widget: its pixels in its window's backing store.
#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace plenk::test {

// Empty when the window has no store of pixels (not shown yet).
inline QImage StoreImage(QWidget& widget) {
    QBackingStore* store = widget.window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    const QImage& pixels = *static_cast<QImage*>(device);
    return pixels.copy(QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace plenk::test
