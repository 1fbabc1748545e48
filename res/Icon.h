#pragma once
#include <QIcon>

#include "res/IconPainting.h"

namespace plenk {

// "APPICON", at 16, 32, 48 and 64 pixels, from the pixels drawn when the program was
// built: drawing it at start-up would load a bold font for its letter alone.
QIcon AppIcon();

}  // namespace plenk
