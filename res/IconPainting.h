#pragma once
// The drawing of the program's icon: a small crossword grid, teal frame, white and black
// squares, a navy "P". The program shows it from pixels drawn at build time (Icon.h); the
// desktop's icon files and setup's are drawn from here.
#include <QImage>

class QPainter;

namespace plenk {

QImage AppIconImage(int size);
// The same on any painter, a `size` x `size` square from (0, 0): a drawing for the icon
// theme's scalable size.
void PaintAppIcon(QPainter& p, int size);

}  // namespace plenk
