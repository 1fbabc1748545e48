#include "app/PuzzleFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>

#include "app/Bylines.h"
#include "model/NoCase.h"
#include "model/PathParts.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Modal.h"
#include "res/Dialogs.h"

namespace plenk {

bool ChoosePuzzle(PuzzlePaths& paths, PuzzleCommand kind) {
    struct Kind { const char* caption; const char* initial; const DialogTemplate& (*tmpl)(); };
    const Kind k = kind == PuzzleCommand::Solve           ? Kind{"Solve puzzle", "*.PLZ", PuzzleOpenDlg}
                   : kind == PuzzleCommand::ConstructOpen ? Kind{"Construct open puzzle", "*.PLZ", PuzzleOpenDlg}
                                                          : Kind{"Construct new puzzle", "UNTITLED.PLZ", PuzzleSaveAsDlg};
    paths.DialogPath = k.initial;
    const auto chosen = RunFileDialog(MessageOwner(), k.tmpl(), k.caption, paths.DialogPath);
    if (!chosen) return false;
    paths.DialogPath = *chosen;
    return true;
}

bool CheckPuzzleName(const std::string& path) {
    if (ContainsNoCase(path, ".plz")) return true;
    ReportError("Not a valid PLZ puzzle.");
    return false;
}

bool LoadPuzzle(PuzzleDocument& doc, PuzzlePaths& paths) {
    PuzzleRecord read;
    if (!ReadPuzzleFile(paths.DialogPath, read)) {
        ReportError("Puzzle bad or not found.");
        return false;
    }
    doc.Open(read);
    doc.Run().PuzzleFile = paths.DialogPath;
    paths.PuzzlePath = paths.DialogPath;
    return true;
}

bool CreatePuzzle(PuzzleDocument& doc, PuzzlePaths& paths, int size) {
    if (FileExists(paths.DialogPath)) {
        MessageBeep(0);
        if (MessageBox(MessageOwner(), "Do you want to overwrite?", "Puzzle already exists",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    PuzzleRecord fresh;
    fresh.Clear();
    fresh.Size = static_cast<std::int16_t>(size);
    if (!CreatePuzzleFile(paths.DialogPath, fresh)) {
        ReportError("Cannot create the puzzle file.");
        return false;
    }
    doc.Open(fresh);
    doc.Run().PuzzleFile = paths.DialogPath;
    paths.PuzzlePath = paths.DialogPath;
    return true;
}

bool WritePuzzle(const PuzzleDocument& doc) {
    if (WritePuzzleFile(doc.Run().PuzzleFile, doc.Record())) return true;
    ReportError("Cannot save the puzzle file.");
    return false;
}

void WriteSolvingTime(PuzzleDocument& doc) {
    if (!doc.Run().SolveMode() || doc.Changed() || !doc.SolvingTimeUnsaved()) return;
    if (WritePuzzleFile(doc.Run().PuzzleFile, doc.Record())) doc.MarkSaved();
}

bool ReloadPuzzle(PuzzleDocument& doc) {
    PuzzleRecord read;
    if (!ReadPuzzleFile(doc.Run().PuzzleFile, read)) {
        ReportError("Cannot read the puzzle file.");
        return false;
    }
    doc.Apply(PuzzleEdit::Replace(read));
    return true;
}

bool GoOnWithoutSaving() {
    MessageBeep(0);
    // Enter keeps the letters: going on loses them, so that takes a deliberate Yes.
    return MessageBox(MessageOwner(), "Go on without saving?", "Puzzle not saved",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool SettleChanges(PuzzleDocument& doc) {
    if (!doc.Changed()) {
        WriteSolvingTime(doc);
        return true;
    }
    bool write = true;
    if (doc.Run().ConstructMode()) {
        MessageBeep(0);
        write = MessageBox(MessageOwner(), "Save current changes?", "Puzzle has changed", MB_YESNO | MB_ICONQUESTION) ==
                IDYES;
    }
    if (write && !WritePuzzle(doc) && !GoOnWithoutSaving()) return false;
    doc.MarkSaved();
    return true;
}

void RetirePuzzle(PuzzleDocument& doc, PuzzlePaths& paths) {
    RunState& state = doc.Run();
    const std::string& from = paths.PuzzlePath;
    const PathParts parts = SplitPath(from, SlashOrBackslash);
    paths.DialogPath = parts.Folder + parts.Stem + ".PL!";
    // A failed rename (a solved file of that name is there already) is not reported:
    // the record goes into the file under its old name, and nothing is lost.
    if (RenameFile(state.PuzzleFile, paths.DialogPath)) state.PuzzleFile = paths.DialogPath;
    if (WritePuzzle(doc)) doc.MarkSaved();
}

std::string RecoveryPath(const std::string& puzzleFile) { return puzzleFile + "~"; }

bool WriteRecoveryCopy(const PuzzleDocument& doc) {
    return CreatePuzzleFile(RecoveryPath(doc.Run().PuzzleFile), doc.Record());
}

void OfferRecoveryCopy(PuzzleDocument& doc) {
    const QFileInfo copy(QString::fromStdString(RecoveryPath(doc.Run().PuzzleFile)));
    const QFileInfo puzzle(QString::fromStdString(doc.Run().PuzzleFile));
    if (!copy.isFile() || copy.lastModified() <= puzzle.lastModified()) return;
    MessageBeep(0);
    if (MessageBox(MessageOwner(), "This puzzle has a newer recovery copy. Open the copy instead?", "Recovery copy",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    PuzzleRecord recovered;
    if (!ReadPuzzleFile(copy.filePath().toStdString(), recovered)) {
        ReportError("Cannot read the recovery copy.");
        return;
    }
    doc.Apply(PuzzleEdit::Replace(recovered));  // not yet in the puzzle file
}

std::optional<std::string> LookUpByline(const std::string& puzzlePath) {
    const PathParts parts = SplitPath(puzzlePath, SlashOrBackslash);
    const QString name = QString::fromStdString(parts.Stem);
    const auto bylines = ReadWholeFile(FindFileNoCase(parts.Folder, BylinesFileName));
    if (!bylines) return std::nullopt;
    for (const QString& line : BylineLines(*bylines))
        if (MatchByline(line, name) != BylineMatch::None)
            return "by " + line.mid(name.size() + 1, BylineAuthorLength).toStdString();
    return std::nullopt;
}

}  // namespace plenk
