#pragma once
// The application object: chooses the window title and creates the main window.
#include <QLockFile>
#include <memory>
#include <string>

namespace plenk {

class TPuzzleWindow;

class TPuzzleApp {
public:
    static constexpr const char* FirstTitle = "Plenwick Demo";
    static constexpr const char* LaterTitle = "[ plenkdemo ]";

    // `lockPath`: the file whose lock marks a running first instance.
    explicit TPuzzleApp(std::string lockPath = DefaultLockPath());
    ~TPuzzleApp();

    const std::string& WindowTitle() const { return title_; }
    // Creates the main window and shows it maximised, whatever it was started with.
    TPuzzleWindow& InitMainWindow();
    TPuzzleWindow* Window() const { return window_.get(); }

    static std::string DefaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    std::string title_;
    std::unique_ptr<TPuzzleWindow> window_;
};

}  // namespace plenk
