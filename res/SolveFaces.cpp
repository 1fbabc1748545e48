// The faces of the solve panel's buttons: across (209), down (210) and the peek (211),
// each up (1000 + id) and pressed (3000 + id). Drawn in the 16 colours of the panels:
// a yellow symbol outlined in black on teal, inside a raised or pressed bevel.
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <map>

#include "platform/Palette.h"
#include "res/Faces.h"

namespace plenk {

namespace {

const QColor Teal = ToQColor(palette::Teal);
const QColor Yellow = ToQColor(palette::Yellow);
const QColor Gray = ToQColor(palette::Gray);

enum class Look { Up, Pressed };

// A black border; raised: white light at the top and left, gray shade at the bottom and
// right; pressed: gray shade at the top and left only.
void DrawBevel(QPainter& p, QSize size, Look look) {
    const int w = size.width(), h = size.height();
    p.fillRect(0, 0, w, h, Qt::black);
    p.fillRect(1, 1, w - 2, h - 2, Teal);
    if (look == Look::Pressed) {
        p.fillRect(1, 1, w - 2, 1, Gray);
        p.fillRect(1, 1, 1, h - 2, Gray);
        return;
    }
    p.fillRect(1, 1, w - 3, 2, Qt::white);
    p.fillRect(1, 1, 2, h - 3, Qt::white);
    p.fillRect(1, h - 3, w - 2, 2, Gray);
    p.fillRect(w - 3, 1, 2, h - 2, Gray);
}

void DrawOutlined(QPainter& p, const QPolygon& shape) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Yellow);
    p.drawPolygon(shape);
}

// Both arrows centre on (43, 24) of an 86 x 48 face.
QPolygon AcrossArrow() {
    return QPolygon({{14, 24}, {27, 12}, {27, 20}, {59, 20}, {59, 12}, {72, 24},
                     {59, 36}, {59, 28}, {27, 28}, {27, 36}});
}

QPolygon DownArrow() {
    return QPolygon({{43, 5}, {55, 16}, {47, 16}, {47, 32}, {55, 32}, {43, 43},
                     {31, 32}, {39, 32}, {39, 16}, {31, 16}});
}

// A question mark centred on a 175 x 48 face: a hook, its stem, and the dot.
void DrawQuestionMark(QPainter& p) {
    QPainterPath hook;
    const QRectF bow(79, 7, 16, 16);
    hook.arcMoveTo(bow, 170);
    hook.arcTo(bow, 170, -240);
    hook.lineTo(87, 27);
    hook.lineTo(87, 31);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(hook);
    p.setPen(QPen(Yellow, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(hook);
    p.fillRect(83, 35, 9, 9, Qt::black);
    p.fillRect(84, 36, 7, 7, Yellow);
}

void DrawSymbol(QPainter& p, int id) {
    switch (id) {
    case 209: DrawOutlined(p, AcrossArrow()); break;
    case 210: DrawOutlined(p, DownArrow()); break;
    case 211: DrawQuestionMark(p); break;
    default: break;
    }
}

QPixmap DrawFace(int id, Look look) {
    QPixmap face(id == 211 ? QSize(175, 48) : QSize(86, 48));
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, false);  // 16 colours, no blending
    DrawBevel(p, face.size(), look);
    if (look == Look::Pressed) p.translate(2, 2);  // the symbol sinks with the button
    DrawSymbol(p, id);
    return face;
}

}  // namespace

QPixmap SolveFace(int faceId) {
    static std::map<int, QPixmap> cache;
    const int id = faceId % 1000;
    const bool known = (faceId / 1000 == 1 || faceId / 1000 == 3) && id >= 209 && id <= 211;
    if (!known) return {};
    auto [it, added] = cache.try_emplace(faceId);
    if (added) it->second = DrawFace(id, faceId / 1000 == 3 ? Look::Pressed : Look::Up);
    return it->second;
}

}  // namespace plenk
