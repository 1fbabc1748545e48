#pragma once
// Print style 4: the puzzle as a publication prints it. A heading line with the title and
// the byline, the empty numbered grid at the top right, and the clues in narrow columns:
// a full-height first column beside the grid, shorter ones below it.
#include <cstdint>

#include "print/PageConventions.h"

namespace plenk {

inline constexpr int PuzzlePageStyle = 4;

// Draws page 1 or page 2 and leaves in the two fields what page 2 holds:
//   not acrossPending, 0: no page 2 (after page 2 always);
//   not acrossPending, k: the down clues numbered above k;
//   acrossPending, k: the across list did not fit four columns: the across clues
//     numbered above k, then the whole down list.
void DrawPuzzlePage(Dc& dc, int page, PageContext& context, std::int16_t& resumeNumber, bool& acrossPending);

}  // namespace plenk
