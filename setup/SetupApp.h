#pragma once
// The installer's application object: its name, and its one window.
#include <memory>

namespace plenk {

class TSetupWindow;

class TSetupApp {
public:
    static constexpr const char* Name = "Plenwick Demo Setup";

    TSetupApp();
    ~TSetupApp();

    // Creates the window, sets it up (which may already end the program) and shows it.
    TSetupWindow& InitMainWindow();

private:
    std::unique_ptr<TSetupWindow> window_;
};

}  // namespace plenk
