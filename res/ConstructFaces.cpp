// The construct panel's button faces: a yellow symbol on teal in a raised frame, and a
// pressed variant with the frame sunk and the symbol a pixel down and right. Drawn in the
// 16 colours of the original bitmaps, without antialiasing, so no other colour appears.
#include <QFont>
#include <QPainter>
#include <QPolygon>
#include <map>

#include "platform/Palette.h"
#include "res/Faces.h"

namespace plenk {

namespace {

const QColor Teal = ToQColor(palette::Teal);
const QColor Yellow = ToQColor(palette::Yellow);
const QColor White = ToQColor(palette::White);
const QColor Gray = ToQColor(palette::Gray);
const QColor Black = ToQColor(palette::Black);

constexpr int FaceWidth = 86;
constexpr int WideFaceWidth = 175;  // the clue editor's button
constexpr int FaceHeight = 48;
constexpr int UpBase = 1000;
constexpr int PressedBase = 3000;

enum class Look { Up, Pressed };

// A symbol drawn around the face's centre with the yellow pen and brush set.
using Symbol = void (*)(QPainter&, QPoint centre);

void FillYellow(QPainter& p, const QRect& r) { p.fillRect(r, Yellow); }

void Checkerboard(QPainter& p, QPoint c) {
    constexpr int cell = 6, cols = 6, rows = 4;
    const QPoint origin = c - QPoint(cols * cell / 2, rows * cell / 2);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            if ((i + j) % 2 == 0) FillYellow(p, QRect(origin + QPoint(i * cell, j * cell), QSize(cell, cell)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(origin - QPoint(1, 1), QSize(cols * cell + 1, rows * cell + 1)));
}

// A B C across, D and E below the B: a small crossing of two words.
void Letters(QPainter& p, QPoint c) {
    constexpr int cell = 13;
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    const QPoint origin = c - QPoint(3 * cell / 2, 3 * cell / 2);
    const struct { int col, row; const char* letter; } places[] = {
        {0, 0, "A"}, {1, 0, "B"}, {2, 0, "C"}, {1, 1, "D"}, {1, 2, "E"},
    };
    for (const auto& at : places)
        p.drawText(QRect(origin + QPoint(at.col * cell, at.row * cell), QSize(cell, cell)), Qt::AlignCenter, at.letter);
}

// An arrow with a head at each end, lying along x; `vertical` turns it upright.
void DoubleArrow(QPainter& p, QPoint c, int halfLength, bool vertical) {
    constexpr int head = 11, halfHead = 9, halfShaft = 3;
    const int inner = halfLength - head;
    const QPoint outline[] = {
        {-halfLength, 0}, {-inner, -halfHead}, {-inner, -halfShaft}, {inner, -halfShaft}, {inner, -halfHead},
        {halfLength, 0},  {inner, halfHead},   {inner, halfShaft},   {-inner, halfShaft}, {-inner, halfHead},
    };
    QPolygon polygon;
    for (const QPoint& q : outline) polygon << c + (vertical ? QPoint(q.y(), q.x()) : q);
    p.drawPolygon(polygon);
}

void AcrossArrow(QPainter& p, QPoint c) { DoubleArrow(p, c, 26, false); }
void DownArrow(QPainter& p, QPoint c) { DoubleArrow(p, c, 19, true); }

void Magnifier(QPainter& p, QPoint c) {
    const QPoint lens = c + QPoint(-8, -5);
    constexpr int radius = 13;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Yellow, 3));
    p.drawEllipse(lens, radius, radius);
    p.setPen(QPen(Yellow, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(lens + QPoint(11, 11), lens + QPoint(24, 24));
    QFont font("DejaVu Sans");
    font.setPixelSize(17);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Yellow);
    p.drawText(QRect(lens - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)), Qt::AlignCenter, "?");
}

// The middle bar is the shorter: a picture of a symmetric row.
void Bars(QPainter& p, QPoint c) {
    constexpr int height = 6, gap = 5, longHalf = 22, shortHalf = 13;
    const int top = c.y() - (3 * height + 2 * gap) / 2;
    for (int bar = 0; bar < 3; ++bar) {
        const int half = bar == 1 ? shortHalf : longHalf;
        FillYellow(p, QRect(c.x() - half, top + bar * (height + gap), 2 * half, height));
    }
}

// Raised: light above and left, dark below and right. Pressed: the frame sinks.
void DrawFrame(QPainter& p, const QRect& r, Look look) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (look == Look::Pressed) {
        p.fillRect(inside.left(), inside.top(), inside.width(), 1, Gray);
        p.fillRect(inside.left(), inside.top(), 1, inside.height(), Gray);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const QRect ring = inside.adjusted(i, i, -i, -i);
        p.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, White);
        p.fillRect(ring.left(), ring.top(), 1, ring.height() - 1, White);
        p.fillRect(ring.left(), ring.bottom(), ring.width(), 1, Gray);
        p.fillRect(ring.right(), ring.top(), 1, ring.height(), Gray);
    }
}

QPixmap DrawFace(int width, Look look, Symbol symbol) {
    QPixmap face(width, FaceHeight);
    face.fill(Teal);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    DrawFrame(p, face.rect(), look);
    const int shift = look == Look::Pressed ? 1 : 0;
    p.setPen(Yellow);
    p.setBrush(Yellow);
    symbol(p, QPoint(width / 2 + shift, FaceHeight / 2 + shift));
    return face;
}

struct FaceDesign {
    int width;
    Symbol symbol;
};

const std::map<int, FaceDesign>& Designs() {
    static const std::map<int, FaceDesign> designs = {
        {201, {FaceWidth, Checkerboard}}, {202, {FaceWidth, Letters}},
        {203, {FaceWidth, AcrossArrow}},  {204, {FaceWidth, DownArrow}},
        {205, {WideFaceWidth, Magnifier}}, {206, {FaceWidth, Bars}},
    };
    return designs;
}

}  // namespace

QPixmap ConstructFace(int faceId) {
    static std::map<int, QPixmap> cache;
    if (const auto cached = cache.find(faceId); cached != cache.end()) return cached->second;
    const Look look = faceId >= PressedBase ? Look::Pressed : Look::Up;
    const auto design = Designs().find(faceId - (look == Look::Pressed ? PressedBase : UpBase));
    if (design == Designs().end()) return {};
    return cache[faceId] = DrawFace(design->second.width, look, design->second.symbol);
}

}  // namespace plenk
