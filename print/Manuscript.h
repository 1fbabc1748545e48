#pragma once
// Print style 1: the puzzle as a typed manuscript. Every page has a heading line; page 1
// the constructor's name and address; then the numbered clues, double-spaced, under
// "ACROSS" and "DOWN", with the answers in construct mode; the last page the numbered grid.
#include <cstdint>

#include "print/PageConventions.h"

namespace plenk {

// Draws page `page` and leaves in the two fields where the next one starts:
//   acrossPending, resumeNumber 0: "ACROSS" and the across list from its start;
//   acrossPending, k: the across clues numbered above k;
//   not acrossPending, k: the down clues numbered above k (none above every square
//     number: the page with the grid);
//   not acrossPending, 0: no further page.
void DrawManuscriptPage(Dc& dc, int page, PageContext& context, std::int16_t& resumeNumber, bool& acrossPending);

}  // namespace plenk
