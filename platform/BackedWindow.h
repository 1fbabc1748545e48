#pragma once
// A window that shows a picture drawn from state (Paint) and what the program has drawn
// straight into it since (GetDC: single squares and runs), which only that drawing shows.
// An invalidation, a new size, or the window system's report that another program's
// window has uncovered it (an exposure) redraws the whole picture through Paint first,
// which removes whatever direct drawing left that the state does not hold. The program's
// own dialogs and menus keep the picture under them, so the exposure their leaving brings
// shows it as it is, with whatever was drawn straight into it meanwhile; so do the paints
// Qt makes for its own reasons (the window becoming active again).
//
// The picture lives in Qt's own backing store, the one copy of the window's pixels. The
// direct drawing since the last full Paint is kept as the calls that drew it: a paint of
// just what they cover draws them on what the store holds, and any other paint draws the
// picture and all of them again.
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <memory>
#include <vector>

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
    std::size_t first_;  // the window's first kept call that this context drew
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
    // Draws everything from state anew at once: the direct drawing goes, and the next paint
    // shows the picture.
    void RepaintNow();
    // What the window shows (or its next paint will): the picture and the direct drawing
    // since, as an image of the window's size.
    QImage Picture();
    // How many of the calls drawn straight into it the window keeps.
    std::size_t KeptCalls() const { return kept_.size(); }
    // Tests: every drawing call on this window, direct or full, is logged here too.
    void SetRecorder(DcRecorder* recorder) { recorder_ = recorder; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowDc;
    // The state drawn anew: the direct drawing goes, and the store lacks the picture.
    void DrawAnew();
    // Drops the direct drawing: the next full Paint leaves nothing of it.
    void ForgetDirectDrawing();
    // The calls from `first` on were drawn straight into the window: they are shown next.
    void ShowDirectDrawing(std::size_t first);
    // The picture from state on a white background, and every kept call on it.
    void DrawPicture(QPainter& painter);
    void DrawKept(QPainter& painter, std::size_t first) const;
    // Drops the calls that later ones paint over, once there are many.
    void PruneKept();
    bool PaintsIntoStore(const QPainter& painter);
    void WatchExposures();
    void NoteWindowLeaving(QObject* object);
    void WatchedWindowEvent(QEvent& event);
    QRegion ExposedOnScreen(const QExposeEvent& event) const;

    DcRecorder* recorder_ = nullptr;
    bool fresh_ = false;  // Paint has drawn the state as it is, and `kept_` holds the drawing since
    std::vector<DeviceCall> kept_;
    std::vector<QRect> keptBounds_;  // each kept call's Bounds, found once: a text's needs its font
    std::size_t pruneAt_;  // how many calls are kept before those painted over go
    // Where the store lacks the picture, and where it has all but the kept calls from
    // `unshownFrom_` on.
    QRegion unpainted_;
    QRegion unshown_;
    std::size_t unshownFrom_ = 0;
    QPointer<QWindow> watched_;  // the top-level window whose exposures reach us
    // Where the program's own windows have been since the last input: the screen there
    // holds what the picture held, and Qt's store puts that back on exposure.
    QRegion savedUnder_;
};

}  // namespace plenk
