#include "print/PuzzlePrintout.h"

#include "model/RunState.h"
#include "print/GridPage.h"
#include "print/Manuscript.h"
#include "print/PuzzlePage.h"

namespace plenk {

void TPuzzlePrintout::PrintPage(int page, const RectI&) {
    if (!DC) return;
    PageContext context{Puzzle, State, Title(), PageFontDescription()};
    switch (State.PrintStyle) {
    case ManuscriptStyle: DrawManuscriptPage(*DC, page, context, resumeNumber, acrossPending); break;
    case NumberedGridStyle:
    case SolutionGridStyle: DrawGridPage(*DC, page, context, State.PrintStyle); break;
    case PuzzlePageStyle: DrawPuzzlePage(*DC, page, context, resumeNumber, acrossPending); break;
    default: break;
    }
}

}  // namespace plenk
