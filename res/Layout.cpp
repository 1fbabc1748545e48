#include "res/Layout.h"

#include "model/PuzzleRecord.h"
#include "platform/SystemMetrics.h"

namespace plenk {

void ComputeWindowMetrics(LayoutMetrics& m) {
    m.CellSize = static_cast<std::int16_t>((GetSystemMetrics(SM_CYFULLSCREEN) - GetSystemMetrics(SM_CYMENU)) / GridMax);
    m.GridExtent = static_cast<std::int16_t>(m.CellSize * GridMax + 5);
    // From the width the maximised window gets, not the screen's: a dock or side panel
    // would otherwise hide the right of the column.
    m.PanelLeft = static_cast<std::int16_t>(GetSystemMetrics(SM_CXFULLSCREEN) - 190);
    m.PanelGap = static_cast<std::int16_t>((m.CellSize + 1) / 2 - 3);
}

void ComputeLetterMetrics(LayoutMetrics& m, const TextMetrics& tm) {
    m.LetterDX = static_cast<std::int16_t>((m.CellSize - tm.tmAveCharWidth) / 2 - 1);
    m.LetterDY = static_cast<std::int16_t>((m.CellSize - tm.tmHeight) / 2 + 1);
    m.CharHeight = static_cast<std::int16_t>(tm.tmHeight);
}

}  // namespace plenk
