#include "construct/ConstructPanel.h"

#include "grid/Layout.h"
#include "platform/SystemMetrics.h"

namespace plenk {

TConstructPanel::TConstructPanel(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, 3, 184, GetSystemMetrics(SM_CYCAPTION) + 222) {
    Layout.NextPanelTop = static_cast<std::int16_t>(height() + 3);
}

}  // namespace plenk
