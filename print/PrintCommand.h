#pragma once
// The Print (105) and Printer Setup (106) commands of the main window.
#include <string>

class QWidget;

namespace plenk {

class Printer;

// Asks for the print style and title, then prints the puzzle at `puzzlePath` in that
// style. Without a printer nothing happens.
void PrintCommand(QWidget* mainWindow, Printer* printer, const std::string& puzzlePath);
void PrinterSetupCommand(QWidget* owner, Printer& printer);

}  // namespace plenk
