#include "app/PuzzleApp.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/PuzzleWindow.h"
#include "platform/InstanceLock.h"

namespace plenk {

std::string TPuzzleApp::DefaultLockPath() {
    return QDir::temp().filePath(QStringLiteral("plenkapp-%1.lock").arg(qEnvironmentVariable("USER", "user")))
        .toStdString();
}

// The first title only while no other instance runs: not the first ever started, which
// may have ended while a later one still runs.
TPuzzleApp::TPuzzleApp(std::string lockPath)
    : lock_(std::make_unique<InstanceLock>(lockPath)), title_(lock_->Alone() ? FirstTitle : LaterTitle) {}

TPuzzleApp::~TPuzzleApp() = default;

TPuzzleWindow& TPuzzleApp::InitMainWindow() {
    window_ = std::make_unique<TPuzzleWindow>(title_);
    // Maximised whatever the start request; the geometry also covers the screen's free
    // area where no window manager runs to maximise it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
    return *window_;
}

}  // namespace plenk
