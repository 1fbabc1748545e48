#include "app/PuzzleApp.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/PuzzleWindow.h"

namespace plenk {

std::string TPuzzleApp::DefaultLockPath() {
    return QDir::temp().filePath(QStringLiteral("plenkapp-%1.lock").arg(qEnvironmentVariable("USER", "user")))
        .toStdString();
}

TPuzzleApp::TPuzzleApp(std::string lockPath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockPath))) {
    lock_->setStaleLockTime(0);  // a lock left by a crashed instance is found stale by its process id
    // Only the first instance holds the lock; every later one gets the other title.
    title_ = lock_->tryLock(0) ? FirstTitle : LaterTitle;
}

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
