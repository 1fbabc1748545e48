#include "res/IconPainting.h"

#include <QPainter>
#include <algorithm>

#include "platform/Palette.h"

namespace plenk {

QImage AppIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    QPainter p(&image);
    PaintAppIcon(p, size);
    return image;
}

void PaintAppIcon(QPainter& p, int size) {
    p.fillRect(0, 0, size, size, ToQColor(palette::LightTeal));
    // A 5 x 5 grid with a symmetric pattern of black squares.
    static const char* pattern[5] = {"..#..", ".....", "#.#.#", ".....", "..#.."};
    const int cell = (size - 4) / 5;
    const int origin = (size - cell * 5) / 2;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRect r(origin + x * cell, origin + y * cell, cell, cell);
            p.fillRect(r, pattern[y][x] == '#' ? Qt::black : Qt::white);
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    p.setPen(ToQColor(palette::Navy));
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(std::max(1, cell - 2));
    p.setFont(font);
    p.drawText(QRect(origin, origin, cell, cell), Qt::AlignCenter, "P");
}

}  // namespace plenk
