#include "grid/SolvePanel.h"

#include "grid/Layout.h"
#include "platform/SystemMetrics.h"

namespace plenk {

int TSolvePanel::PanelHeight() {
    return 16 * Layout.CellSize + Layout.CellSize / 3 + GetSystemMetrics(SM_CYCAPTION) - 20;
}

TSolvePanel::TSolvePanel(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, 3, 184, PanelHeight()) {
    Layout.NextPanelTop = static_cast<std::int16_t>(PanelHeight() + 3);
}

void TSolvePanel::ClearSelection() {}

}  // namespace plenk
