#include "setup/SetupApp.h"

#include <QCoreApplication>

#include "setup/SetupWindow.h"

namespace plenk {

TSetupApp::TSetupApp() { QCoreApplication::setApplicationName(QString::fromLatin1(Name)); }

TSetupApp::~TSetupApp() = default;

TSetupWindow& TSetupApp::InitMainWindow() {
    window_ = std::make_unique<TSetupWindow>();
    window_->SetupWindow();
    if (!window_->Ending()) window_->show();
    return *window_;
}

}  // namespace plenk
