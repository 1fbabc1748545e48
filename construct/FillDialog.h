#pragma once
// "Fill": the fill searching on a thread of its own while this dialog shows how far the
// time limit has gone and whether a fill is in hand; Cancel stops the search with the
// best fill found. The search works on a copy of the record: the record itself is never
// touched here.
#include <memory>

#include "construct/WorkDialog.h"
#include "fill/Filler.h"

namespace plenk {

class TFillDialog : public TWorkDialog {
    Q_OBJECT
public:
    explicit TFillDialog(QWidget* parent);

    // Fills `grid` as Fill does, the dialog up meanwhile; returns when the search has ended.
    FillResult Run(const PuzzleRecord& grid, std::shared_ptr<const WordIndex> words, FillOptions options);

private:
    void ShowProgress(const FillProgress& progress);
};

}  // namespace plenk
