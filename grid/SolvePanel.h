#pragma once
// The "Solve" panel at the top of the tool-window column in solve mode.
#include "platform/ToolWindow.h"

namespace plenk {

class TSolvePanel : public ToolWindow {
    Q_OBJECT
public:
    TSolvePanel(QWidget* parent, const std::string& title);
    static int PanelHeight();
    // Removes the clue list's selection.
    void ClearSelection();
};

}  // namespace plenk
