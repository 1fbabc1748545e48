#pragma once
// The windows of Find Word and Fill, each one table in dialog units.
#include "platform/DialogTemplate.h"

namespace plenk {

enum FillControl : int {
    FoundEntry = 230,      // the entry at the cursor and its letters
    FoundWords = 231,      // the words that fit, best score first
    FoundCount = 232,      // how many
    CrossingsFillable = 233,
    PlaceButton = 234,     // the default button: Enter places the chosen word
    FillMessage = 240,     // what the fill is doing
    FillProgressBar = 241, // the time limit going
};

const DialogTemplate& FindWordDlg();  // "FindWord_dlg"
const DialogTemplate& FillDlg();      // "Fill_dlg"

}  // namespace plenk
