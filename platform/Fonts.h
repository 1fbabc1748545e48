#pragma once
// Fonts from a font description: the face mapped to a metric-compatible face of this
// system, the cell height met exactly, an average width reached by stretching.
#include <QFont>
#include <string>

#include "platform/Gdi.h"

namespace plenk {

// "Helv" and the Swiss family become Liberation Sans, "Courier New" and the fixed
// faces Liberation Mono; anything else is the screen's face, DejaVu Sans.
QString MapFaceName(const LogFont& lf);

// The font for a description, with sizes given in logical units and `pixelsPerUnit`
// device pixels to a unit.
QFont FontFor(const LogFont& lf, double pixelsPerUnit);

// The screen's system font: the font of every screen display context.
const LogFont& SystemFontDesc();
// The system font for every widget of the application.
void UseSystemFontEverywhere();

}  // namespace plenk
