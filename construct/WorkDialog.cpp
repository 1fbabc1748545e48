#include "construct/WorkDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QThread>
#include <memory>

#include "platform/Modal.h"
#include "res/FillDialogs.h"

namespace plenk {

TWorkDialog::TWorkDialog(QWidget* parent, const DialogTemplate& shape) : TemplateDialog(parent, shape) {}

void TWorkDialog::RunAside(std::function<void()> work, std::chrono::milliseconds quiet) {
    const auto thread = std::unique_ptr<QThread>(QThread::create(std::move(work)));
    connect(thread.get(), &QThread::finished, this, [this] {
        working_ = false;
        EndDialog(IDOK);
    });
    working_ = true;
    thread->start();
    // The quiet wait blocks this thread: nothing can be clicked or typed into the program
    // before the dialog, modal, takes over, and a signal waits no longer than it.
    if (!thread->wait(QDeadlineTimer(quiet))) exec();
    thread->wait();
}

void TWorkDialog::Command(int id) {
    if (id != IDCANCEL || cancel_) return;
    cancel_ = true;
    ButtonItem(IDCANCEL)->setEnabled(false);
    SetItemText(FillMessage, "Stopping...");
}

void TWorkDialog::closeEvent(QCloseEvent* event) {
    if (!working_) return TemplateDialog::closeEvent(event);
    event->ignore();
    Command(IDCANCEL);
}

void TWorkDialog::reject() { Command(IDCANCEL); }

}  // namespace plenk
