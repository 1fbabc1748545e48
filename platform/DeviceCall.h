#pragma once
// The drawing context's calls as the device takes them: in device pixels, with the pen,
// brush, font and colours they draw with. The context draws through these; a window keeps
// what was drawn straight into it as a list of them, to draw it again.
#include <QRect>
#include <string>
#include <string_view>

#include "platform/Gdi.h"

class QPainter;

namespace plenk {

class MeasuredFont;

// Rectangle's pixels: a one-pixel (or `penWidth`) outline inside the box, the brush inside
// it; with the null pen the brush fills all but the box's right and bottom pixel.
void DrawBox(QPainter& painter, const RectI& box, const PenDesc& pen, int penWidth, const BrushDesc& brush);
void DrawEllipse(QPainter& painter, const RectI& box, const PenDesc& pen, int penWidth, const BrushDesc& brush);
// From (x0, y0) up to but leaving out (x1, y1).
void DrawLine(QPainter& painter, int x0, int y0, int x1, int y1, const PenDesc& pen, int penWidth);
// Text by its top-left corner, on its extent filled with `bkColor` when opaque.
void DrawText(QPainter& painter, int x, int y, const MeasuredFont& font, std::string_view text, Rgb textColor,
              Rgb bkColor, BkMode bkMode);

struct DeviceCall {
    enum class Kind { Box, Ellipse, Line, Text };
    Kind kind = Kind::Box;
    RectI at;  // Box, Ellipse: the box; Line: from (left, top) to (right, bottom); Text: (left, top)
    PenDesc pen;
    int penWidth = 1;
    BrushDesc brush;
    const MeasuredFont* font = nullptr;
    std::string text;
    Rgb textColor, bkColor;
    BkMode bkMode = BkMode::Opaque;

    void Draw(QPainter& painter) const;
    // Every pixel the call may change (a text's glyphs may reach out of their box).
    QRect Bounds() const;
    // The pixels it paints over whatever was there; empty when it leaves any showing through.
    QRect Covers() const;
};

}  // namespace plenk
