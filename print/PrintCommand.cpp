#include "print/PrintCommand.h"

#include <QFileInfo>

#include "model/MissingParts.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "print/PrintStyleDialog.h"
#include "print/PuzzlePrintout.h"

namespace plenk {

namespace {

constexpr const char* PrintToFileCaption = "Print to file";

// A file of that name already there is replaced only when the user says so.
bool MayReplace(QWidget* owner, const std::string& file) {
    if (!QFileInfo::exists(QString::fromStdString(file))) return true;
    MessageBeep(0);
    return MessageBox(owner, "The file " + file + " already exists. Do you want to replace it?", PrintToFileCaption,
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The manuscript lists the clues with their answers, the puzzle page the clues under an
// empty grid, the solution grid the answers; the numbered grid shows neither.
OutgoingParts PrintedParts(PrintStyle style) {
    switch (style) {
    case PrintStyle::Manuscript: return {.Clues = true, .Answers = true};
    case PrintStyle::PuzzlePage: return {.Clues = true};
    case PrintStyle::SolutionGrid: return {.Answers = true};
    case PrintStyle::NumberedGrid: break;
    }
    return {};
}

bool MayPrint(QWidget* owner, const PuzzleRecord& puzzle, const PuzzleExtras& extras, PrintStyle style) {
    const MissingParts missing = FindMissing(puzzle, extras, PrintedParts(style));
    return missing.None() || AskToGoOn(owner, DescribeMissing(missing) + "\n\nPrint it all the same?", MissingPartsCaption);
}

}  // namespace

void PrintCommand(QWidget* mainWindow, Printer* printer, const std::string& puzzlePath, const PuzzleRecord& puzzle,
                  const PuzzleExtras& extras, RunState& state) {
    if (!printer) return;
    // A PDF job's file goes beside the puzzle.
    printer->SetJobDirectory(QFileInfo(QString::fromStdString(puzzlePath)).absolutePath().toStdString());
    TPrintStyleDialog dialog(mainWindow, *printer, state, extras.Title);
    if (ExecDialog(dialog) != IDOK || !MayPrint(mainWindow, puzzle, extras, state.PrintStyle)) return;
    TPuzzlePrintout printout(FileNamePart(puzzlePath), puzzle, extras, state);
    if (!printer->PrintsToPdf()) {
        printer->Print(mainWindow, printout);
        return;
    }
    // A printed file is no use unless the user knows where it is.
    const std::string file = printer->OutputFileFor(printout.Title());
    if (!MayReplace(mainWindow, file) || !printer->Print(mainWindow, printout)) return;
    MessageBox(mainWindow, "'" + printout.Title() + "' was printed to the file " + file + ".", PrintToFileCaption,
               MB_OK | MB_ICONINFORMATION);
}

void PrinterSetupCommand(QWidget* owner, Printer& printer) { printer.Setup(owner); }

}  // namespace plenk
