#pragma once
// The Print (105) and Printer Setup (106) commands of the main window.
#include <string>

class QWidget;

namespace plenk {

class Printer;
struct PuzzleExtras;
struct PuzzleRecord;
struct RunState;

// Asks for the print style and title (offering the puzzle's own title), keeps them in the
// run state, then prints the puzzle, opened from `puzzlePath`, with its extras, in that
// style. A style that prints clues or answers the puzzle lacks first says what is missing
// and asks whether to print all the same. Without a printer nothing happens.
void PrintCommand(QWidget* mainWindow, Printer* printer, const std::string& puzzlePath, const PuzzleRecord& puzzle,
                  const PuzzleExtras& extras, RunState& state);
void PrinterSetupCommand(QWidget* owner, Printer& printer);

}  // namespace plenk
