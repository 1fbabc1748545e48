#pragma once
// The printout of one Print command: draws each page in the current print style and says
// through resumeNumber whether another page follows.
#include <cstdint>
#include <string>

#include "platform/Printer.h"

namespace plenk {

class TPuzzlePrintout : public Printout {
public:
    // `title`: the puzzle's file name in upper case (MEADOW.PLZ).
    explicit TPuzzlePrintout(std::string title) : Printout(std::move(title)) {}

    std::int16_t resumeNumber = 0;  // where the next page goes on; 0: no next page
    bool acrossPending = true;      // the across list is not finished yet

    // No print dialog of the facility's own; all pages.
    bool GetDialogInfo(int&) override { return false; }
    bool HasNextPage(int) override { return resumeNumber > 0; }
    void PrintPage(int page, const RectI& pageRect) override;
};

}  // namespace plenk
