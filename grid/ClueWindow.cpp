#include "grid/ClueWindow.h"

#include "grid/Layout.h"
#include "platform/SystemMetrics.h"

namespace plenk {

namespace {
int ClueTop() { return Layout.NextPanelTop + Layout.PanelGap; }
int ClueHeight() { return GetSystemMetrics(SM_CYCAPTION) + 4 * Layout.CharHeight + 2; }
}  // namespace

TClueWindow::TClueWindow(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, ClueTop(), 184, ClueHeight()) {
    Layout.NextPanelTop = static_cast<std::int16_t>(y() + height());
}

}  // namespace plenk
