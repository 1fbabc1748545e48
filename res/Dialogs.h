#pragma once
// The program's dialogs, each one table in dialog units.
#include "platform/DialogTemplate.h"

namespace plenk {

const DialogTemplate& PuzzleOpenDlg();    // "Puzzle Open"
const DialogTemplate& PuzzleSaveAsDlg();  // "Puzzle Save As"
const DialogTemplate& WordListOpenDlg();  // "Word List Open": a file dialog for a word list
const DialogTemplate& SaveDlg();          // "Save_dlg"
const DialogTemplate& RevertDlg();        // "Revert_dlg"
const DialogTemplate& AboutDlg();         // "About_dlg"
const DialogTemplate& PrefDlg();          // "Pref_dlg"
const DialogTemplate& PrintDlg();         // "Print_dlg"
const DialogTemplate& WinnerDlg();        // "Winner_dlg"
// "Winner_dlg" in the solver's view, with a line for the solving time and one saying how
// many letters were revealed.
const DialogTemplate& WinnerRevealedDlg();
inline constexpr int WinnerRevealedNoteId = 155;
inline constexpr int WinnerTimeId = 157;

}  // namespace plenk
