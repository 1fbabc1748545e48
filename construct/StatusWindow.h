#pragma once
// The "Status" window under the construct panel: words and black squares.
#include "platform/ToolWindow.h"

namespace plenk {

class TStatusWindow : public ToolWindow {
    Q_OBJECT
public:
    TStatusWindow(QWidget* parent, const std::string& title);
};

}  // namespace plenk
