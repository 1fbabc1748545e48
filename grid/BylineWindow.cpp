#include "grid/BylineWindow.h"

#include "platform/Dc.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk {

TBylineWindow::TBylineWindow(QWidget* parent, const std::string& title)
    : ToolWindow(parent, title, Layout.PanelLeft, Layout.NextPanelTop + Layout.PanelGap, SolveColumnWidth,
                 GetSystemMetrics(SM_CYCAPTION)) {
    setFocusPolicy(Qt::TabFocus);  // F6 brings the keyboard here, for a screen reader to read it
}

// The context's own black pen and white brush draw the box, its text colour the title.
void TBylineWindow::PaintNonClient(Dc& dc) {
    dc.SetTextColor(RGB(0, 0, 0));
    dc.Rectangle(0, 0, WindowWidth(), WindowHeight());
    dc.TextOut(Layout.LetterDX, (WindowHeight() - Layout.CharHeight) / 2, Title());
}

}  // namespace plenk
