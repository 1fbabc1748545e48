#include "construct/FillDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QProgressBar>
#include <QThread>

#include "platform/Modal.h"
#include "res/FillDialogs.h"

namespace plenk {

TFillDialog::TFillDialog(QWidget* parent) : TemplateDialog(parent, FillDlg()) {}

FillResult TFillDialog::Run(const PuzzleRecord& grid, std::shared_ptr<const WordIndex> words, FillOptions options) {
    FillResult result;
    options.Cancel = &cancel_;
    // Called on the search's thread: the dialog hears of it on its own.
    options.Progress = [this](const FillProgress& progress) {
        QMetaObject::invokeMethod(this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    const auto search = std::unique_ptr<QThread>(
        QThread::create([&result, copy = grid, words, options] { result = Fill(copy, *words, options); }));
    connect(search.get(), &QThread::finished, this, [this] {
        searching_ = false;
        EndDialog(IDOK);
    });
    SetItemText(FillMessage, "Looking for a fill...");
    searching_ = true;
    search->start();
    exec();
    search->wait();
    return result;
}

void TFillDialog::ShowProgress(const FillProgress& progress) {
    ProgressItem(FillProgressBar)->setValue(static_cast<int>(progress.Fraction * 100));
    if (progress.Found && !cancel_)
        SetItemText(FillMessage, "Found a fill of score " + std::to_string(progress.BestScore) +
                                     ". Looking for a better one...");
}

void TFillDialog::Command(int id) {
    if (id != IDCANCEL || cancel_) return;
    cancel_ = true;
    ButtonItem(IDCANCEL)->setEnabled(false);
    SetItemText(FillMessage, "Stopping...");
}

void TFillDialog::closeEvent(QCloseEvent* event) {
    if (!searching_) return TemplateDialog::closeEvent(event);
    event->ignore();
    Command(IDCANCEL);
}

void TFillDialog::reject() { Command(IDCANCEL); }

}  // namespace plenk
