#pragma once
// The Print (105) and Printer Setup (106) commands of the main window.
#include <string>

class QWidget;

namespace plenk {

class Printer;
struct PuzzleRecord;
struct RunState;

// Asks for the print style and title, keeps them in the run state, then prints the puzzle,
// opened from `puzzlePath`, in that style. Without a printer nothing happens.
void PrintCommand(QWidget* mainWindow, Printer* printer, const std::string& puzzlePath, const PuzzleRecord& puzzle,
                  RunState& state);
void PrinterSetupCommand(QWidget* owner, Printer& printer);

}  // namespace plenk
