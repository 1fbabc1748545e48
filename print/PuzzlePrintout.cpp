#include "print/PuzzlePrintout.h"

#include "print/GridPage.h"
#include "print/Manuscript.h"
#include "print/PuzzlePage.h"

namespace plenk {

void TPuzzlePrintout::PrintPage(int page, const RectI&) {
    if (!DC) return;
    PageContext context{puzzle_, state_, Title(), PageFontDescription()};
    switch (state_.PrintStyle) {
    case PrintStyle::Manuscript: DrawManuscriptPage(*DC, page, context, resumeNumber, acrossPending); break;
    case PrintStyle::NumberedGrid:
    case PrintStyle::SolutionGrid: DrawGridPage(*DC, page, context, state_.PrintStyle); break;
    case PrintStyle::PuzzlePage: DrawPuzzlePage(*DC, page, context, resumeNumber, acrossPending); break;
    }
}

}  // namespace plenk
