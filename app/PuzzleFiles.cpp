#include "app/PuzzleFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>
#include <cctype>
#include <unistd.h>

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

namespace {

std::string NameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName().toStdString(); }

// The file is the other instance's to write: here it is only read.
bool OpenWithoutTheLock(const std::string& path) {
    MessageBeep(0);
    return MessageBox(MessageOwner(),
                      NameOf(path) + " is open in another Plenwick window. Open it here too, read-only? It cannot be "
                                     "saved from here while the other window has it open.",
                      "Puzzle is open elsewhere", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Enter keeps the other program's work: overwriting it takes a deliberate Yes.
bool SaveOverChanges(const std::string& path) {
    MessageBeep(0);
    return MessageBox(MessageOwner(),
                      NameOf(path) + " has been changed by another program since Plenwick read it. Save over those "
                                     "changes?",
                      "Puzzle file changed", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// What of the puzzle's trailer was left out, said once as the puzzle opens: a save writes
// the trailer anew without it.
void TellWhatWasLeftOut(const std::string& path, const std::vector<std::string>& notes) {
    if (notes.empty()) return;
    std::string text = NameOf(path) + ": ";
    for (std::size_t i = 0; i < notes.size(); ++i) text += (i ? "; " : "") + notes[i];
    MessageBeep(0);
    MessageBox(MessageOwner(), text + ".", "Puzzle opened", MB_OK | MB_ICONINFORMATION);
}

constexpr const char* OpenElsewhereReason = "it is open in another Plenwick window";

// The file at `path` is about to be made anew: not while another instance has it open.
bool MayReplace(const PuzzleDocument& doc, const std::string& path) {
    if (!PuzzleFileHold::OpenElsewhere(path, doc.Run().FileHold)) return true;
    ReportError(std::string("Cannot create the puzzle file: ") + OpenElsewhereReason + ".");
    return false;
}

// The document goes by the file at `path` from now on, holding it.
void GoBy(PuzzleDocument& doc, const std::string& path, PuzzleFileHold hold) {
    doc.Run().PuzzleFile = path;
    doc.Run().FileHold = std::move(hold);
}

}  // namespace

bool LoadPuzzle(PuzzleDocument& doc, PuzzlePaths& paths) {
    PuzzleFileOpen opened = PuzzleFileHold::Open(paths.DialogPath, doc.Run().FileHold);
    if (!opened.Content) {
        ReportError("Puzzle bad or not found.");
        return false;
    }
    if (opened.OpenElsewhere && !OpenWithoutTheLock(paths.DialogPath)) return false;
    TellWhatWasLeftOut(paths.DialogPath, opened.Content->Notes);
    doc.Open(opened.Content->Record, opened.Content->Extras);
    GoBy(doc, paths.DialogPath, std::move(opened.Hold));
    paths.PuzzlePath = paths.DialogPath;
    return true;
}

bool CreatePuzzle(PuzzleDocument& doc, PuzzlePaths& paths, int size) {
    if (FileExists(paths.DialogPath)) {
        MessageBeep(0);
        if (MessageBox(MessageOwner(), "Do you want to overwrite?", "Puzzle already exists",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        if (!MayReplace(doc, paths.DialogPath)) return false;
    }
    PuzzleRecord fresh;
    fresh.Clear();
    fresh.Size = static_cast<std::int16_t>(size);
    if (const FileOutcome created = CreatePuzzleFile(paths.DialogPath, fresh); !created) {
        ReportError("Cannot create the puzzle file: " + created.Problem + ".");
        return false;
    }
    doc.Open(fresh);
    GoBy(doc, paths.DialogPath, std::move(PuzzleFileHold::Open(paths.DialogPath, doc.Run().FileHold).Hold));
    paths.PuzzlePath = paths.DialogPath;
    return true;
}

bool WritePuzzle(PuzzleDocument& doc) {
    RunState& state = doc.Run();
    using Check = PuzzleFileHold::Check;
    using End = PuzzleFileHold::WriteEnd;
    PuzzleFileHold::Write write =
        state.FileHold.WritePuzzle(state.PuzzleFile, doc.Record(), doc.Extras(), Check::ChangedElsewhere);
    if (write.End == End::ChangedElsewhere) {
        if (!SaveOverChanges(state.PuzzleFile)) return false;
        write = state.FileHold.WritePuzzle(state.PuzzleFile, doc.Record(), doc.Extras(), Check::Overwrite);
    }
    switch (write.End) {
    case End::Written: return true;
    case End::OpenElsewhere: ReportError(std::string("Cannot save the puzzle file: ") + OpenElsewhereReason + "."); break;
    case End::ChangedElsewhere:
    case End::Failed: ReportError("Cannot save the puzzle file: " + write.Problem + "."); break;
    }
    return false;
}

FileOutcome WritePuzzleWithoutQuestions(PuzzleDocument& doc) {
    RunState& state = doc.Run();
    const PuzzleFileHold::Write write = state.FileHold.WritePuzzle(state.PuzzleFile, doc.Record(), doc.Extras(),
                                                                   PuzzleFileHold::Check::ChangedElsewhere);
    switch (write.End) {
    case PuzzleFileHold::WriteEnd::Written: return {};
    case PuzzleFileHold::WriteEnd::OpenElsewhere: return {OpenElsewhereReason};
    case PuzzleFileHold::WriteEnd::ChangedElsewhere: return {"another program has changed it since it was read"};
    case PuzzleFileHold::WriteEnd::Failed: break;
    }
    return {write.Problem};
}

bool PuzzleReadOnly(const RunState& state) {
    if (state.FileHold.WrittenElsewhere()) return true;
    return !state.PuzzleFile.empty() && ::access(state.PuzzleFile.c_str(), W_OK) != 0;
}

void WriteSolvingTime(PuzzleDocument& doc) {
    if (!doc.Run().SolveMode() || doc.Changed() || !doc.SolvingTimeUnsaved()) return;
    if (WritePuzzleWithoutQuestions(doc)) doc.MarkSaved();
}

bool ReloadPuzzle(PuzzleDocument& doc) {
    PuzzleFileOpen opened = PuzzleFileHold::Open(doc.Run().PuzzleFile, doc.Run().FileHold);
    if (!opened.Content) {
        ReportError("Cannot read the puzzle file.");
        return false;
    }
    doc.Apply(PuzzleEdit::Replace(opened.Content->Record, opened.Content->Extras));
    doc.Run().FileHold = std::move(opened.Hold);  // the file as it is now is the one read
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
    // the record goes into the file under its old name, and nothing is lost. The lock
    // goes with the file.
    if (RenameFile(state.PuzzleFile, paths.DialogPath)) state.PuzzleFile = paths.DialogPath;
    if (WritePuzzle(doc)) doc.MarkSaved();
}

std::string RecoveryPath(const std::string& puzzleFile) { return puzzleFile + "~"; }

FileOutcome WriteRecoveryCopy(const std::string& copy, const PuzzleRecord& record, const PuzzleExtras& extras) {
    if (IsRegularFile(copy)) return WritePuzzleFile(copy, record, extras);
    return CreatePuzzleFile(copy, record, extras);
}

void OfferRecoveryCopy(PuzzleDocument& doc) {
    if (doc.Run().FileHold.WrittenElsewhere()) return;
    const QFileInfo copy(QString::fromStdString(RecoveryPath(doc.Run().PuzzleFile)));
    const QFileInfo puzzle(QString::fromStdString(doc.Run().PuzzleFile));
    if (!copy.isFile() || copy.lastModified() <= puzzle.lastModified()) return;
    const std::optional<PuzzleContent> recovered = ReadPuzzleContent(copy.filePath().toStdString());
    if (recovered && Serialize(recovered->Record) == Serialize(doc.Record()) && recovered->Extras == doc.Extras())
        return;  // nothing the file has not
    MessageBeep(0);
    if (MessageBox(MessageOwner(), "This puzzle has a newer recovery copy. Open the copy instead?", "Recovery copy",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!recovered) {
        ReportError("Cannot read the recovery copy.");
        return;
    }
    doc.Apply(PuzzleEdit::Replace(recovered->Record, recovered->Extras));  // not yet in the puzzle file
}

std::optional<std::string> LookUpByline(const std::string& puzzlePath) {
    const PathParts parts = SplitPath(puzzlePath, SlashOrBackslash);
    const QString name = QString::fromStdString(parts.Stem);
    const auto bylines = ReadWholeFile(FindFileNoCase(parts.Folder, BylinesFileName), MaxBylinesBytes).Bytes;
    if (!bylines) return std::nullopt;
    for (const QString& line : BylineLines(*bylines))
        if (MatchByline(line, name) != BylineMatch::None)
            return "by " + line.mid(name.size() + 1, BylineAuthorLength).toStdString();
    return std::nullopt;
}

}  // namespace plenk
