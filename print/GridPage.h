#pragma once
// Print styles 2 and 3: the grid alone, centred on one page under a heading line, with the
// square numbers (Numbered grid) or the letters (Solution grid).
#include "model/RunState.h"
#include "print/PageConventions.h"

namespace plenk {

// Draws the one page of a grid style; a job of these styles never has a second page.
void DrawGridPage(Dc& dc, int page, PageContext& context, PrintStyle style);

}  // namespace plenk
