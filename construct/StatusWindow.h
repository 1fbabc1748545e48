#pragma once
// The "Status" window under the construct panel: the grid's words and its black squares
// against a limit of one sixth of the squares. The line is never stored; every paint
// recomputes it from the record.
#include <string>

#include "model/PuzzleRecord.h"
#include "platform/ToolWindow.h"

namespace plenk {

// "Words:  76  Ratio: 36 / 37": entries across and down, black squares ("! !" from 100
// on) and the limit Size x Size div 6.
std::string StatusLine(const PuzzleRecord& p);
// The line for a narrow font: "Words: " loses its first "o" and "  Ratio: " its "io",
// giving "Wrds:  76  Rat: 36 / 37".
std::string ShortenStatusLine(std::string line);

class TStatusWindow : public ToolWindow {
    Q_OBJECT
public:
    TStatusWindow(QWidget* parent, const std::string& title, const PuzzleRecord& record);

    void Paint(Dc& dc) override;
    const PuzzleRecord& Record() const { return record_; }

private:
    const PuzzleRecord& record_;
};

}  // namespace plenk
