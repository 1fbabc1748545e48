#include "construct/StatusWindow.h"

#include "grid/Layout.h"
#include "platform/SystemMetrics.h"

namespace plenk {

TStatusWindow::TStatusWindow(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, Layout.NextPanelTop + Layout.PanelGap, 184,
                 GetSystemMetrics(SM_CYCAPTION) + 2 * Layout.CharHeight + 2) {}

}  // namespace plenk
