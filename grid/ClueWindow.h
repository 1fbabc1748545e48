#pragma once
// The "Clue" window: the clue of the entry being typed.
#include "platform/ToolWindow.h"

namespace plenk {

class TClueWindow : public ToolWindow {
    Q_OBJECT
public:
    TClueWindow(QWidget* parent, const std::string& title);
};

}  // namespace plenk
