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
    case PrintStyle::Manuscript: DrawManuscriptPage(*DC, page, context, resumeNumber, acrossPending); break;
    case PrintStyle::NumberedGrid:
    case PrintStyle::SolutionGrid: DrawGridPage(*DC, page, context, State.PrintStyle); break;
    case PrintStyle::PuzzlePage: DrawPuzzlePage(*DC, page, context, resumeNumber, acrossPending); break;
    }
}

}  // namespace plenk
