#pragma once
// A window whose picture lives in a backing image. The program draws single squares and
// runs straight into it (GetDC) and only that is shown; an invalidation, or any paint the
// program did not ask for itself, redraws the whole picture through Paint first. So a
// full repaint removes whatever direct drawing left that the state does not hold.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "platform/Dc.h"

namespace plenk {

class BackedWindow;

// A drawing context on the window for direct drawing; what it drew is shown when it goes.
class WindowDc {
public:
    explicit WindowDc(BackedWindow& window);
    ~WindowDc();
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    Dc& operator*() { return dc_; }
    Dc* operator->() { return &dc_; }

private:
    BackedWindow& window_;
    QPainter painter_;
    Dc dc_;
};

class BackedWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackedWindow(QWidget* parent = nullptr);

    // The whole picture, drawn from state onto a white background.
    virtual void Paint(Dc& dc) = 0;

    std::unique_ptr<WindowDc> GetDC();
    // The next paint redraws everything from state.
    void Invalidate();
    // Redraws everything into the backing image at once (what a paint would show).
    void RepaintNow();
    const QImage& Backing() const { return backing_; }
    // Tests: every drawing call on this window, direct or full, is logged here too.
    void SetRecorder(DcRecorder* recorder) { recorder_ = recorder; }
    DcRecorder* Recorder() const { return recorder_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class WindowDc;
    void EnsureBacking();
    void ShowDirectDrawing();

    QImage backing_;
    DcRecorder* recorder_ = nullptr;
    bool blitOnly_ = false;
    bool fresh_ = false;  // the backing image holds a full picture
};

}  // namespace plenk
