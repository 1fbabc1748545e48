#pragma once
// The printout of one Print command: draws each page of the puzzle it is handed in the run
// state's print style and says through resumeNumber whether another page follows.
#include <cstdint>
#include <string>

#include "model/PuzzleRecord.h"
#include "model/RunState.h"
#include "platform/Printer.h"

namespace plenk {

class TPuzzlePrintout : public Printout {
public:
    // `title`: the puzzle's file name in upper case (MEADOW.PLZ). The record and the state
    // are only read, and must outlive the printout.
    TPuzzlePrintout(std::string title, const PuzzleRecord& puzzle, const RunState& state)
        : Printout(std::move(title)), puzzle_(puzzle), state_(state) {}

    std::int16_t resumeNumber = 0;  // where the next page goes on; 0: no next page
    bool acrossPending = true;      // the across list is not finished yet

    // No print dialog of the facility's own; all pages.
    bool GetDialogInfo(int&) override { return false; }
    bool HasNextPage(int) override { return resumeNumber > 0; }
    void PrintPage(int page, const RectI& pageRect) override;

private:
    const PuzzleRecord& puzzle_;
    const RunState& state_;
};

}  // namespace plenk
