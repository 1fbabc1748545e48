#pragma once
// A dialog of Fill's shape (a line of what goes on, a bar, Cancel) up while work runs on a
// thread of its own, so that the program's event loop goes on meanwhile: a termination
// signal is answered at once. Cancel (or Esc, Enter or the close box) sets the flag the
// work watches; the dialog closes when the work has ended. One run to a dialog.
#include <atomic>
#include <chrono>
#include <functional>

#include "platform/DialogTemplate.h"

namespace plenk {

class TWorkDialog : public TemplateDialog {
    Q_OBJECT
public:
    void Command(int id) override;

protected:
    TWorkDialog(QWidget* parent, const DialogTemplate& shape);

    // Runs `work` and returns when it has ended. The dialog shows once the work has taken
    // `quiet` (at once for none), so that a moment's work shows nothing.
    void RunAside(std::function<void()> work, std::chrono::milliseconds quiet = {});
    bool Cancelled() const { return cancel_; }
    const std::atomic<bool>* CancelFlag() const { return &cancel_; }

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::atomic<bool> cancel_{false};
    bool working_ = false;
};

}  // namespace plenk
