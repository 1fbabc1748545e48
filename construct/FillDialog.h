#pragma once
// "Fill": the fill searching on a thread of its own while this dialog shows how far the
// time limit has gone and whether a fill is in hand. Cancel (or Esc, Enter or the close
// box) asks the search to stop; the dialog closes when it has, with the best fill found.
// The search works on a copy of the record: the record itself is never touched here.
#include <atomic>
#include <memory>

#include "fill/Filler.h"
#include "platform/DialogTemplate.h"

namespace plenk {

class TFillDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit TFillDialog(QWidget* parent);

    // Fills `grid` as Fill does, the dialog up meanwhile; returns when the search has ended.
    FillResult Run(const PuzzleRecord& grid, std::shared_ptr<const WordIndex> words, FillOptions options);
    void Command(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ShowProgress(const FillProgress& progress);

    std::atomic<bool> cancel_{false};
    bool searching_ = false;
};

}  // namespace plenk
