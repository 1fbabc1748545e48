#include "construct/FillDialog.h"

#include <QProgressBar>

#include "res/FillDialogs.h"

namespace plenk {

TFillDialog::TFillDialog(QWidget* parent) : TWorkDialog(parent, FillDlg()) {}

FillResult TFillDialog::Run(const PuzzleRecord& grid, std::shared_ptr<const WordIndex> words, FillOptions options) {
    FillResult result;
    options.Cancel = CancelFlag();
    // Called on the search's thread: the dialog hears of it on its own.
    options.Progress = [this](const FillProgress& progress) {
        QMetaObject::invokeMethod(this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    SetItemText(FillMessage, "Looking for a fill...");
    RunAside([&result, copy = grid, words, options] { result = Fill(copy, *words, options); });
    return result;
}

void TFillDialog::ShowProgress(const FillProgress& progress) {
    ProgressItem(FillProgressBar)->setValue(static_cast<int>(progress.Fraction * 100));
    if (progress.Found && !Cancelled())
        SetItemText(FillMessage, "Found a fill of score " + std::to_string(progress.BestScore) +
                                     ". Looking for a better one...");
}

}  // namespace plenk
