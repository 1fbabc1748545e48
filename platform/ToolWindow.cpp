#include "platform/ToolWindow.h"

#include <QPainter>

#include "platform/Dc.h"
#include "platform/SystemMetrics.h"

namespace plenk {

class ToolClient : public QWidget {
public:
    explicit ToolClient(ToolWindow* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        Dc dc(&painter);
        owner_->Paint(dc);
    }

private:
    ToolWindow* owner_;
};

ToolWindow::ToolWindow(QWidget* parent, const std::string& title, int x, int y, int width, int height)
    : QWidget(parent), title_(title), client_(new ToolClient(this)) {
    Place(x, y, width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QString::fromStdString(title));  // its caption names it, as it shows
}

void ToolWindow::Place(int x, int y, int width, int height) {
    setGeometry(x, y, width, height);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    client_->setGeometry(1, caption, std::max(0, width - 2), std::max(0, height - caption - 1));
}

void ToolWindow::SetTitle(const std::string& title) {
    title_ = title;
    setAccessibleName(QString::fromStdString(title));
    update();
}

// The window's own picture; its controls draw themselves, and stay as they are.
void ToolWindow::Invalidate() { client_->update(QRegion(client_->rect()) - client_->childrenRegion()); }

void ToolWindow::InvalidateRect(const RectI& r) {
    client_->update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void ToolWindow::Paint(Dc&) {}

void ToolWindow::PaintNonClient(Dc& dc) {
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.Rectangle(0, 0, width(), height());
    const HGdiObj brush = dc.CreateSolidBrush(ActiveCaption);
    const HGdiObj oldBrush = dc.SelectObject(brush);
    dc.Rectangle(0, 0, width(), caption + 1);
    dc.SelectObject(oldBrush);
    dc.DeleteObject(brush);
    dc.SetTextColor(ActiveCaptionText);
    dc.SetBkMode(BkMode::Transparent);
    const SizeI extent = dc.GetTextExtent(title_);
    dc.TextOut((width() - extent.cx) / 2, (caption + 1 - extent.cy) / 2, title_);
}

void ToolWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Dc dc(&painter);
    PaintNonClient(dc);
}

}  // namespace plenk
