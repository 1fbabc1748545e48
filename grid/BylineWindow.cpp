#include "grid/BylineWindow.h"

#include "grid/Layout.h"
#include "platform/SystemMetrics.h"

namespace plenk {

TBylineWindow::TBylineWindow(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, Layout.NextPanelTop + Layout.PanelGap, 184,
                 GetSystemMetrics(SM_CYCAPTION)) {}

}  // namespace plenk
