#pragma once
#include <QIcon>

namespace plenk {

// "APPICON": a small crossword grid, teal frame, white and black squares.
QIcon AppIcon();
QImage AppIconImage(int size);

}  // namespace plenk
