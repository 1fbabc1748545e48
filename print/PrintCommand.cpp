#include "print/PrintCommand.h"

#include <QFileInfo>

#include "app/Services.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "print/PrintStyleDialog.h"
#include "print/PuzzlePrintout.h"

namespace plenk {

void PrintCommand(QWidget* mainWindow, Printer* printer, const std::string& puzzlePath) {
    if (!printer) return;
    // A PDF job's file goes beside the puzzle.
    printer->SetJobDirectory(QFileInfo(QString::fromStdString(puzzlePath)).absolutePath().toStdString());
    TPrintStyleDialog dialog(mainWindow, *printer);
    if (ExecDialog(dialog) != IDOK) return;
    TPuzzlePrintout printout(FileNamePart(puzzlePath));
    printer->Print(mainWindow, printout);
}

void PrinterSetupCommand(QWidget* owner, Printer& printer) { printer.Setup(owner); }

}  // namespace plenk
