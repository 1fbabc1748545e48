#include "construct/SpecialCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "construct/GridPicture.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/GridAnalysis.h"
#include "model/MissingParts.h"
#include "model/NoCase.h"
#include "model/PathParts.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleFileHold.h"
#include "model/WholeFile.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Modal.h"
#include "platform/Settings.h"
#include "platform/TextEncoding.h"
#include "res/Dialogs.h"
#include "res/SpecialDialogs.h"

namespace plenk {

namespace {

constexpr double ClipboardPixelsPerInch = 150;

std::string ReplaceExtension(const std::string& path, std::string_view extension) {
    const PathParts parts = SplitPath(path, SlashOrBackslash);
    return parts.Folder + parts.Stem + std::string(extension);
}

// An export keeps its own extension. The file dialog gives a name typed without one the
// puzzle's ".plz", which is replaced; any other name gets the extension added.
std::string ExportPath(const std::string& chosen, std::string_view extension) {
    if (EndsWithNoCase(chosen, extension)) return chosen;
    if (EndsWithNoCase(chosen, ".plz")) return ReplaceExtension(chosen, extension);
    return chosen + std::string(extension);
}

// Asks before a file is replaced, as creating a puzzle does.
bool MayWrite(ConstructHost& host, const std::string& path, const char* caption) {
    if (!FileExists(path)) return true;
    MessageBeep(0);
    return MessageBox(&host.Window(), "Do you want to overwrite?", caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool WriteFileBytes(const std::string& path, const char* data, std::size_t size) {
    const FileOutcome written = WriteWholeFile(path, {data, size});
    if (written) return true;
    ReportError("Cannot write the file: " + written.Problem + ".");
    return false;
}

// What each way out carries: a copy for solvers the clues (its grid is finished before it
// is written), the exported picture the grid's letters, the clipboard the picture and the
// clue lists.
constexpr OutgoingParts CopyParts{.Clues = true};
constexpr OutgoingParts PictureParts{.Answers = true};
constexpr OutgoingParts ClipboardParts{.Clues = true, .Answers = true};

// Before the puzzle goes out: what it lacks of what this way out carries, said, and the
// user asked whether to go on all the same. True when nothing is missing or the user said OK.
bool MayGoOut(ConstructHost& host, OutgoingParts parts, const std::string& goOn) {
    const MissingParts missing = FindMissing(host.Record(), host.Document().Extras(), parts);
    return missing.None() || AskToGoOn(&host.Window(), DescribeMissing(missing) + "\n\n" + goOn, MissingPartsCaption);
}

std::optional<std::string> ChooseExportFile(ConstructHost& host, const char* caption, std::string_view extension) {
    const std::string beside = ReplaceExtension(host.FilePaths().PuzzlePath, extension);
    const auto chosen = RunFileDialog(&host.Window(), PuzzleSaveAsDlg(), caption, beside);
    if (!chosen) return std::nullopt;
    const std::string path = ExportPath(*chosen, extension);
    if (!MayWrite(host, path, "File already exists")) return std::nullopt;
    return path;
}

void SaveAsPuzzle(ConstructHost& host, const std::string& path) {
    if (!MayWrite(host, path, "Puzzle already exists")) return;
    if (PuzzleFileHold::OpenElsewhere(path, host.Run().FileHold)) {
        ReportError("Cannot create the puzzle file: it is open in another Plenwick window.");
        return;
    }
    if (const FileOutcome created = CreatePuzzleFile(path, host.Record(), host.Document().Extras()); !created) {
        ReportError("Cannot create the puzzle file: " + created.Problem + ".");
        return;
    }
    host.PuzzleSavedAs(path);
    host.Document().MarkSaved();
    host.PuzzleWritten(path);
}

// A copy for solvers, .puz or .ipuz: the grid with a blank board, the clues, the title
// from the file's name and the author the printouts name, placeholder included.
void SaveAsCrossword(ConstructHost& host, const std::string& path, PuzzleFormat format) {
    const std::string extension = format == PuzzleFormat::Puz ? ".puz" : ".ipuz";
    if (!IsReadyForPuz(host.Record())) {
        ReportError("Every white square needs a letter before the puzzle can be saved as " + extension + ".");
        return;
    }
    if (!MayGoOut(host, CopyParts, "Save it as " + extension + " all the same?")) return;
    if (!MayWrite(host, path, "File already exists")) return;
    const PuzzleExport exported = ExportForSolvers(host.Record(), host.Document().Extras(), TitleOfPath(path),
                                                   ReadSetting("Name", "Your Name"), format);
    if (exported.Outcome != ReadOutcome::Read) {
        ReportError("Cannot save as " + extension + ": " + exported.Problem + ".");
        return;
    }
    if (WriteFileBytes(path, exported.Bytes.data(), exported.Bytes.size())) host.PuzzleWritten(path);
}

void ShowFindings(ConstructHost& host, const DialogTemplate& tmpl, const std::vector<std::string>& lines) {
    TemplateDialog dialog(&host.Window(), tmpl);
    if (QListWidget* list = dialog.ListItem(FindingsList))
        for (const std::string& line : lines)
            list->addItem(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    ExecDialog(dialog);
}

std::string PictureTitle(ConstructHost& host) { return TitleOfPath(host.FilePaths().PuzzlePath); }

void AppendClues(std::string& text, const PuzzleRecord& p, Dir dir, const char* heading) {
    text += heading;
    text += '\n';
    for (const Entry& e : Entries(p))
        if (e.Direction == dir) text += std::to_string(e.Number) + ". " + ClueOfEntry(p, e) + "\n";
}

}  // namespace

std::string ClueListText(const PuzzleRecord& p) {
    std::string text;
    AppendClues(text, p, Dir::Across, "ACROSS");
    text += '\n';
    AppendClues(text, p, Dir::Down, "DOWN");
    return text;
}

std::string TitleOfPath(const std::string& path) { return SplitPath(FileNamePart(path), SlashOrBackslash).Stem; }

void SaveAsCommand(ConstructHost& host) {
    const auto chosen = RunFileDialog(&host.Window(), PuzzleSaveAsDlg(), "Save puzzle as", host.FilePaths().PuzzlePath);
    if (!chosen) return;
    host.FilePaths().DialogPath = *chosen;
    if (EndsWithNoCase(*chosen, ".plz")) SaveAsPuzzle(host, *chosen);
    else if (EndsWithNoCase(*chosen, ".puz")) SaveAsCrossword(host, *chosen, PuzzleFormat::Puz);
    else if (EndsWithNoCase(*chosen, ".ipuz")) SaveAsCrossword(host, *chosen, PuzzleFormat::Ipuz);
    else ReportError("Not a valid PLZ, PUZ or IPUZ puzzle.");
}

void FindDupeCommand(ConstructHost& host) {
    const Duplicates found = FindDuplicates(host.Record());
    if (found.Empty()) {
        MessageBox(&host.Window(), "No duplicate entries.", "Find Dupe", MB_OK | MB_ICONINFORMATION);
        return;
    }
    ShowFindings(host, DupeDlg(), DuplicateLines(found));
}

void ExportMetafileCommand(ConstructHost& host) {
    if (!MayGoOut(host, PictureParts, "Export it all the same?")) return;
    const auto path = ChooseExportFile(host, "Export metafile", ".svg");
    if (!path) return;
    const QByteArray svg = GridPictureSvg(host.Record(), PictureTitle(host));
    WriteFileBytes(*path, svg.constData(), static_cast<std::size_t>(svg.size()));
}

void ExportEpsCommand(ConstructHost& host) {
    if (!MayGoOut(host, PictureParts, "Export it all the same?")) return;
    const auto path = ChooseExportFile(host, "Export EPS", ".eps");
    if (!path) return;
    const std::string eps = GridPictureEps(host.Record(), PictureTitle(host));
    WriteFileBytes(*path, eps.data(), eps.size());
}

void ExportClipperCommand(ConstructHost& host) {
    if (!MayGoOut(host, ClipboardParts, "Copy it all the same?")) return;
    auto* data = new QMimeData;
    data->setImageData(GridPictureImage(host.Record(), ClipboardPixelsPerInch));
    data->setData(QStringLiteral("image/svg+xml"), GridPictureSvg(host.Record(), PictureTitle(host)));
    const std::string clues = ClueListText(host.Record());
    data->setText(FromAnsi(clues));
    QApplication::clipboard()->setMimeData(data);
}

void AnalyzeCommand(ConstructHost& host) { ShowFindings(host, AnalyzeDlg(), AnalysisLines(AnalyzeGrid(host.Record()))); }

}  // namespace plenk
