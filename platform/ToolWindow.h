#pragma once
// The small captioned child windows of the right-hand column. Each draws its own caption
// bar, always in the active colours, since the main window keeps the focus. Positions and
// sizes are those of the whole window, caption and border included, in the parent's
// client coordinates; children and painting use the client area below the caption.
#include <QWidget>
#include <string>

#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace plenk {

class Dc;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(QWidget* parent, const std::string& title, int x, int y, int width, int height);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // The area below the caption: children go here and Paint draws here.
    QWidget* Client() const { return client_; }
    // Moves and sizes the whole window; the client area follows.
    void Place(int x, int y, int width, int height);
    int WindowWidth() const { return width(); }
    int WindowHeight() const { return height(); }
    // Repaints the client area (or part of it) from state at the next paint.
    void Invalidate();
    void InvalidateRect(const RectI& r);

    static constexpr Rgb ActiveCaption = palette::Navy;
    static constexpr Rgb ActiveCaptionText = palette::White;

protected:
    // The client area's picture, in client coordinates, on a white background.
    virtual void Paint(Dc& dc);
    // The window's frame and caption, in window coordinates.
    virtual void PaintNonClient(Dc& dc);
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ToolClient;
    std::string title_;
    QWidget* client_;
};

}  // namespace plenk
