#pragma once
// Encapsulated PostScript from a drawing recorded in units of 0.01 inch (y negative down
// from the top-left corner), for layout programs that place pictures by their bounding box.
// Rectangles and text are carried over, with the pen, brush, font and colours each call
// was recorded with; the other calls only set those up and need no output of their own.
#include <string>
#include <vector>

#include "platform/Dc.h"

namespace plenk {

// `extent` is the drawing's size in 0.01 inch; the bounding box is that size in points.
std::string EpsFromDrawing(const std::vector<DcCall>& calls, SizeI extent, const std::string& title);

// The PostScript font that stands for a font description: Helvetica or Courier, bold
// from weight 600.
std::string PostScriptFontName(const LogFont& lf);

}  // namespace plenk
