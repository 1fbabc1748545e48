#pragma once
// The one-line byline window under the Clue window: a caption bar and nothing else.
#include "platform/ToolWindow.h"

namespace plenk {

class TBylineWindow : public ToolWindow {
    Q_OBJECT
public:
    TBylineWindow(QWidget* parent, const std::string& title);
};

}  // namespace plenk
