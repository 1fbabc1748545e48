#pragma once
// The one-line byline window under the Clue window: nothing but its caption bar, which it
// paints itself as a white box in a black frame with the author in it.
#include "platform/ToolWindow.h"

namespace plenk {

class TBylineWindow : public ToolWindow {
    Q_OBJECT
public:
    TBylineWindow(QWidget* parent, const std::string& title);

    void PaintNonClient(Dc& dc) override;
};

}  // namespace plenk
