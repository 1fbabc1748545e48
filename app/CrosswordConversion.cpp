/*
 * Turns the path of a chosen .puz or .ipuz file into that of a .plz before anything is loaded.
 * ConvertChosenCrossword lets PlzFor pick the name, asks when a file is already there, and has
 * MakePlz import and write. DialogPath changes only on success, so after a failure or a cancel it
 * still names the crossword. MakePlz stores the crossword's name in MadeFrom, and WasMadeFrom
 * reads it back to recognise an earlier conversion.
 */
#include "app/CrosswordConversion.h"

#include <QFileInfo>
#include <unistd.h>

#include "app/Bylines.h"
#include "formats/CrosswordFiles.h"
#include "model/NoCase.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Modal.h"

namespace plenk {

namespace {

QFileInfo Info(const std::string& path) { return QFileInfo(QString::fromStdString(path)); }
std::string NameOf(const std::string& path) { return Info(path).fileName().toStdString(); }
std::string FolderOf(const std::string& path) { return Info(path).absolutePath().toStdString(); }

bool IsCrosswordFile(const std::string& path) {
    const auto format = FormatOfPath(path);
    return format == PuzzleFormat::Puz || format == PuzzleFormat::Ipuz;
}

enum class ExistingPlz { Replace, Open, Cancel };

// The .plz may hold a solver's letters: replacing it takes a deliberate Yes.
ExistingPlz AskAboutExisting(const std::string& plz, const std::string& crossword) {
    MessageBeep(0);
    const std::string text = NameOf(plz) + " is already there, with any letters solved so far. Replace it with a new "
                             "conversion of " + NameOf(crossword) + "? No opens " + NameOf(plz) + " as it is.";
    // No is the default button, so a stray Enter overwrites nothing. Any answer but Yes or No
    // counts as Cancel.
    switch (MessageBox(MessageOwner(), text, "Puzzle already exists",
                       MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2)) {
    case IDYES: return ExistingPlz::Replace;
    case IDNO: return ExistingPlz::Open;
    default: return ExistingPlz::Cancel;
    }
}

// New files go in as a temporary file renamed into place, so the folder itself must take
// them, even where the .plz could be written in place.
bool FolderTakesFiles(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

// The .plz remembers the file it was made from, so that opening that file again finds it.
bool WasMadeFrom(const std::string& plz, const std::string& crossword) {
    // The file test comes first, so a folder or a FIFO of that name is not read. Only file names
    // are compared, without their folders: Sunday.puz and sunday.puz count as the same source.
    return IsRegularFile(plz) && EqualsNoCase(ImportPuzzle(plz).Extras.MadeFrom, NameOf(crossword));
}

void TellWhatWasLeftOut(const std::string& plz, const std::string& crossword, const std::string& leftOut) {
    MessageBeep(0);
    MessageBox(MessageOwner(), NameOf(plz) + " was made from " + NameOf(crossword) + ": " + leftOut + ".",
               "Puzzle converted", MB_OK | MB_ICONINFORMATION);
}

// The checks that can refuse all come before the write, so a refusal leaves an existing .plz as it
// was.
bool MakePlz(const std::string& crossword, const std::string& plz, const PuzzleFileHold& current) {
    if (!FolderTakesFiles(FolderOf(plz))) {
        ReportError("Cannot make " + NameOf(plz) + " from " + NameOf(crossword) + ": the folder " + FolderOf(plz) +
                    " is not writable.");
        return false;
    }
    PuzzleImport puzzle = ImportPuzzle(crossword);
    if (!puzzle.Ok()) {
        ReportError("Cannot open " + NameOf(crossword) + ": " + puzzle.Problem + ".");
        return false;
    }
    if (PuzzleFileHold::OpenElsewhere(plz, current)) {
        ReportError("Cannot make " + NameOf(plz) + " from " + NameOf(crossword) +
                    ": it is open in another Plenwick window.");
        return false;
    }
    // Must be set before the export. Without it, the next opening of sunday.puz would not
    // recognise sunday.plz and would go on to sunday-1.plz.
    puzzle.Extras.MadeFrom = NameOf(crossword);
    if (const FileOutcome created = WriteWholeFile(plz, ExportPuzzle(puzzle, PuzzleFormat::Plz).Bytes); !created) {
        ReportError("Cannot create the puzzle file: " + created.Problem + ".");
        return false;
    }
    // The puzzle is there; a bylines file that cannot be written only loses the byline.
    const std::string& author = puzzle.Extras.Author;
    if (!author.empty())
        if (const FileOutcome added = AddByline(plz, author); !added)
            ReportError("Cannot write the bylines file: " + added.Problem + ".");
    if (const std::string leftOut = puzzle.Report.Describe(); !leftOut.empty()) TellWhatWasLeftOut(plz, crossword, leftOut);
    return true;
}

}  // namespace

std::string PlzFor(const std::string& crosswordPath) {
    const QFileInfo crossword = Info(crosswordPath);
    const std::string folder = crossword.absolutePath().toStdString();
    // Only the last suffix is dropped: may.12.puz gives the stem may.12.
    const std::string stem = crossword.completeBaseName().toStdString();
    // Ends at the first name that is free or was made from this crossword. If sunday.plz is a
    // puzzle of its own and sunday-1.plz came from sunday.puz, n = 0 fails both tests and n = 1
    // returns sunday-1.plz.
    for (int n = 0;; ++n) {
        const std::string plz = FindFileNoCase(folder, stem + (n > 0 ? "-" + std::to_string(n) : "") + ".plz");
        if (!FileExists(plz) || WasMadeFrom(plz, crosswordPath)) return plz;
    }
}

bool ConvertChosenCrossword(PuzzlePaths& paths, const PuzzleFileHold& current) {
    const std::string crossword = paths.DialogPath;
    if (!IsCrosswordFile(crossword)) return true;
    // Only a regular file is read: a FIFO of the name would wait for ever.
    if (!IsRegularFile(crossword)) {
        ReportError("Puzzle bad or not found.");
        return false;
    }
    const std::string plz = PlzFor(crossword);
    // PlzFor returns an existing file only when it was made from this crossword, so the question
    // is always about an earlier conversion. Replace leaves the switch and goes on to MakePlz.
    if (FileExists(plz)) {
        switch (AskAboutExisting(plz, crossword)) {
        case ExistingPlz::Cancel: return false;
        case ExistingPlz::Open: paths.DialogPath = plz; return true;
        case ExistingPlz::Replace: break;
        }
    }
    if (!MakePlz(crossword, plz, current)) return false;
    paths.DialogPath = plz;
    return true;
}

}  // namespace plenk
