#pragma once
// While a modal window blocks a top-level window, Qt drops the window manager's request
// to close that window (its title bar's close button, Alt+F4) without a word. This hands
// such a request on to the window as an ordinary close, so that its close event can
// answer it: the main window refuses and brings the modal window forward. Only on X11;
// elsewhere the request stays dropped.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QWidget;

namespace plenk {

class BlockedClose : public QObject, public QAbstractNativeEventFilter {
public:
    explicit BlockedClose(QWidget& window);
    ~BlockedClose() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsCloseRequest(const void* message) const;

    QWidget& window_;
    bool blocked_ = false;
    std::uint32_t wmProtocols_ = 0;
    std::uint32_t wmDeleteWindow_ = 0;
};

}  // namespace plenk
