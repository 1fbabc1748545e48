#include "platform/DeviceCall.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/MeasuredFont.h"
#include "platform/Palette.h"

namespace plenk {

namespace {

// Drawing pixels (a window, an image), not a page or a picture of drawing commands.
bool OnScreen(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// A printer's page or a PDF file (Qt prints through its PDF engine here); a picture (an
// SVG file) keeps its boxes and their sides as they are drawn.
bool OnPage(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

int Width(const MeasuredFont& font, std::string_view text) { return static_cast<int>(std::lround(font.Advance(text))); }
int Height(const MeasuredFont& font) { return static_cast<int>(std::lround(font.Height())); }

}  // namespace

void DrawBox(QPainter& painter, const RectI& box, const PenDesc& pen, int w, const BrushDesc& brush) {
    const auto [x0, y0, x1, y1] = box;
    if (pen.style == PenStyle::Null) {
        if (!brush.null && x1 - x0 > 1 && y1 - y0 > 1)
            painter.fillRect(QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1), ToQColor(brush.color));
        return;
    }
    const QColor c = ToQColor(pen.color);
    if (!brush.null && OnScreen(painter)) {  // the outline's colour over the box, the brush's inside it
        painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), c);
        if (x1 - x0 > 2 * w && y1 - y0 > 2 * w && !(brush.color == pen.color))
            painter.fillRect(QRect(x0 + w, y0 + w, x1 - x0 - 2 * w, y1 - y0 - 2 * w), ToQColor(brush.color));
        return;
    }
    if (!brush.null && OnPage(painter) && x1 - x0 > 2 * w && y1 - y0 > 2 * w) {
        // On a page, one filled and outlined rectangle whose outline runs along the middle of
        // the box's sides, so that its pen covers them and no more. A fill over the outline's
        // colour would not do on a page, which is not pixels: a reader shows a side narrower
        // than its dot as thin as it is when it is the edge of another fill, where an
        // outline, like a fill of its own, is shown at least a dot wide.
        painter.save();
        painter.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(ToQColor(brush.color));
        const double half = w / 2.0;
        painter.drawRect(QRectF(x0 + half, y0 + half, x1 - x0 - w, y1 - y0 - w));
        painter.restore();
        return;
    }
    // A picture, an outline alone or a box that is all outline: its four sides, over its
    // inside.
    if (!brush.null) painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), ToQColor(brush.color));
    painter.fillRect(QRect(x0, y0, x1 - x0, w), c);
    painter.fillRect(QRect(x0, y1 - w, x1 - x0, w), c);
    painter.fillRect(QRect(x0, y0, w, y1 - y0), c);
    painter.fillRect(QRect(x1 - w, y0, w, y1 - y0), c);
}

void DrawEllipse(QPainter& painter, const RectI& box, const PenDesc& pen, int w, const BrushDesc& brush) {
    const auto [x0, y0, x1, y1] = box;
    painter.save();
    painter.setPen(pen.style == PenStyle::Null ? QPen(Qt::NoPen) : QPen(ToQColor(pen.color), w));
    painter.setBrush(brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
    painter.drawEllipse(QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1));
    painter.restore();
}

void DrawLine(QPainter& painter, int x0, int y0, int x1, int y1, const PenDesc& pen, int w) {
    if (pen.style == PenStyle::Null) return;
    const QColor c = ToQColor(pen.color);
    if (w == 1 && (x0 == x1 || y0 == y1)) {  // the common case, exact to the pixel
        if (x0 == x1 && y0 == y1) return;
        if (y0 == y1) painter.fillRect(QRect(std::min(x0, x1 + (x1 < x0)), y0, std::abs(x1 - x0), 1), c);
        else painter.fillRect(QRect(x0, std::min(y0, y1 + (y1 < y0)), 1, std::abs(y1 - y0)), c);
        return;
    }
    painter.save();
    QPen qpen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(qpen);
    painter.drawLine(QPoint(x0, y0), QPoint(x1, y1));
    painter.restore();
}

void DrawText(QPainter& painter, int x, int y, const MeasuredFont& font, std::string_view text, Rgb textColor,
              Rgb bkColor, BkMode bkMode) {
    if (text.empty()) return;
    if (bkMode == BkMode::Opaque) painter.fillRect(QRect(x, y, Width(font, text), Height(font)), ToQColor(bkColor));
    painter.setPen(ToQColor(textColor));
    // On screen a short text's glyphs, laid out once, land on the pixels drawText gives
    // them; a printer gets the text itself, for the characters behind the glyphs.
    if (OnScreen(painter)) {
        if (const QGlyphRun glyphs = font.Glyphs(text); !glyphs.glyphIndexes().isEmpty()) {
            painter.drawGlyphRun(QPointF(x, y), glyphs);
            return;
        }
    }
    if (painter.font() != font.Font()) painter.setFont(font.Font());  // a page's font changes cost
    painter.drawText(QPointF(x, y + font.Ascent()), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void DeviceCall::Draw(QPainter& painter) const {
    switch (kind) {
    case Kind::Box: DrawBox(painter, at, pen, penWidth, brush); break;
    case Kind::Ellipse: DrawEllipse(painter, at, pen, penWidth, brush); break;
    case Kind::Line: DrawLine(painter, at.left, at.top, at.right, at.bottom, pen, penWidth); break;
    case Kind::Text: DrawText(painter, at.left, at.top, *font, text, textColor, bkColor, bkMode); break;
    }
}

QRect DeviceCall::Bounds() const {
    switch (kind) {
    case Kind::Box:
        if (pen.style == PenStyle::Null) return QRect(at.left, at.top, at.right - at.left - 1, at.bottom - at.top - 1);
        return QRect(at.left, at.top, at.right - at.left, at.bottom - at.top);
    case Kind::Ellipse:  // its outline's pen may reach out of the box on either side
        return QRect(at.left, at.top, at.right - at.left, at.bottom - at.top).adjusted(-penWidth, -penWidth, penWidth, penWidth);
    case Kind::Line: {
        const int reach = penWidth + 1;  // a wide pen's half on either side, and its cap
        return QRect(QPoint(std::min(at.left, at.right), std::min(at.top, at.bottom)),
                     QPoint(std::max(at.left, at.right), std::max(at.top, at.bottom)))
            .adjusted(-reach, -reach, reach, reach);
    }
    case Kind::Text: {
        const QRect box(at.left, at.top, Width(*font, text), Height(*font));  // its background's
        // The glyphs' ink, and a pixel more for their smoothed edges.
        const QRect ink = font->Ink(text).translated(at.left, at.top).toAlignedRect().adjusted(-1, -1, 1, 1);
        return box.united(ink);
    }
    }
    return {};
}

QRect DeviceCall::Covers() const {
    if (kind != Kind::Box || brush.null) return {};
    if (pen.style == PenStyle::Null) return QRect(at.left, at.top, at.right - at.left - 1, at.bottom - at.top - 1);
    return QRect(at.left, at.top, at.right - at.left, at.bottom - at.top);
}

}  // namespace plenk
