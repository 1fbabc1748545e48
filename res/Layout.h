#pragma once
// The layout metrics every window of the program is placed by: pixel values computed
// once at start-up and never changed afterwards (NextPanelTop excepted, which the tool
// windows advance as they stack themselves).
#include <cstdint>

#include "platform/Gdi.h"

namespace plenk {

struct LayoutMetrics {
    std::int16_t CellSize = 18;     // side of one square
    std::int16_t GridExtent = 419;  // right and bottom edge of the frame background
    std::int16_t PanelLeft = 450;   // left edge of the tool-window column
    std::int16_t PanelGap = 6;      // gap between stacked tool windows
    std::int16_t CharHeight = 16;   // line pitch in the tool windows
    std::int16_t LetterDX = 4;      // letter offset from a square's left outline
    std::int16_t LetterDY = 2;      // letter offset from a square's top outline
    std::int16_t NextPanelTop = 0;  // where the next tool window stacks
};

inline LayoutMetrics Layout;

// The width of the solve-mode windows in the tool-window column: the solve panel, the Clue
// window and the byline.
inline constexpr int SolveColumnWidth = 184;

// From the system metrics (the main window's construction).
void ComputeWindowMetrics(LayoutMetrics& m);
// From the system font's text metrics (the main window's set-up).
void ComputeLetterMetrics(LayoutMetrics& m, const TextMetrics& tm);

}  // namespace plenk
