#pragma once
// The "Construct" panel at the top of the tool-window column in construct mode.
#include "platform/ToolWindow.h"

namespace plenk {

class TConstructPanel : public ToolWindow {
    Q_OBJECT
public:
    TConstructPanel(QWidget* parent, const std::string& title);

    bool SymmetryOn = true;
    bool BlackSquareMode = false;
};

}  // namespace plenk
