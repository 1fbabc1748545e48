#include "construct/SpecialCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "app/PuzzleWindow.h"
#include "construct/GridPicture.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/GridAnalysis.h"
#include "model/NoCase.h"
#include "model/PuzExport.h"
#include "model/PuzzleFile.h"
#include "model/RunState.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"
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

// The position of the extension's dot in the path's last part, or npos.
std::size_t ExtensionDot(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of("/\\");
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string::npos : dot;
}

std::string ReplaceExtension(const std::string& path, std::string_view extension) {
    return path.substr(0, ExtensionDot(path)) + std::string(extension);
}

// An export keeps its own extension. The file dialog gives a name typed without one the
// puzzle's ".plz", which is replaced; any other name gets the extension added.
std::string ExportPath(const std::string& chosen, std::string_view extension) {
    if (EndsWithNoCase(chosen, extension)) return chosen;
    if (EndsWithNoCase(chosen, ".plz")) return ReplaceExtension(chosen, extension);
    return chosen + std::string(extension);
}

// Asks before a file is replaced, as creating a puzzle does.
bool MayWrite(TPuzzleWindow& window, const std::string& path, const char* caption) {
    if (!FileExists(path)) return true;
    MessageBeep(0);
    return MessageBox(&window, "Do you want to overwrite?", caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool WriteFileBytes(const std::string& path, const char* data, std::size_t size) {
    if (WriteWholeFile(path, {data, size})) return true;
    ReportError("Cannot write the file.");
    return false;
}

std::optional<std::string> ChooseExportFile(TPuzzleWindow& window, const char* caption, std::string_view extension) {
    const std::string beside = ReplaceExtension(window.Paths.PuzzlePath, extension);
    const auto chosen = RunFileDialog(&window, PuzzleSaveAsDlg(), caption, beside);
    if (!chosen) return std::nullopt;
    const std::string path = ExportPath(*chosen, extension);
    if (!MayWrite(window, path, "File already exists")) return std::nullopt;
    return path;
}

void SaveAsPuzzle(TPuzzleWindow& window, const std::string& path) {
    if (!MayWrite(window, path, "Puzzle already exists")) return;
    if (!CreatePuzzleFile(path, Puzzle)) {
        ReportError("Cannot create the puzzle file.");
        return;
    }
    State.PuzzleFile = path;
    window.Paths.PuzzlePath = path;
    window.ShowCaption(path);
    State.Changed = false;
}

void SaveAsPuz(TPuzzleWindow& window, const std::string& path) {
    if (!IsReadyForPuz(Puzzle)) {
        ReportError("Every white square needs a letter before the puzzle can be saved as .puz.");
        return;
    }
    if (!MayWrite(window, path, "File already exists")) return;
    // The name the printouts give the puzzle, placeholder included.
    const std::string name = ReadSetting("Name", "Your Name");
    const PuzBytes bytes = WritePuz(PuzFromRecord(Puzzle, PuzTitle(path), AnsiFromUtf8(name).Text));
    WriteFileBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The .ipuz file carries what the .puz file does: the grid with a blank board, the clues,
// and the title and author, here in UTF-8 as the format has its text.
void SaveAsIpuz(TPuzzleWindow& window, const std::string& path) {
    if (!IsReadyForPuz(Puzzle)) {
        ReportError("Every white square needs a letter before the puzzle can be saved as .ipuz.");
        return;
    }
    if (!MayWrite(window, path, "File already exists")) return;
    PuzzleImport puzzle;
    puzzle.Record = Puzzle;
    puzzle.Record.ClearGuesses();
    puzzle.Title = TitleOfPath(path);
    puzzle.Author = ReadSetting("Name", "Your Name");
    const PuzzleExport exported = ExportPuzzle(puzzle, PuzzleFormat::Ipuz);
    if (exported.Outcome != ReadOutcome::Read) {
        ReportError("Cannot save as .ipuz: " + exported.Problem + ".");
        return;
    }
    WriteFileBytes(path, exported.Bytes.data(), exported.Bytes.size());
}

void ShowFindings(TPuzzleWindow& window, const DialogTemplate& tmpl, const std::vector<std::string>& lines) {
    TemplateDialog dialog(&window, tmpl);
    if (QListWidget* list = dialog.ListItem(FindingsList))
        for (const std::string& line : lines)
            list->addItem(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    ExecDialog(dialog);
}

std::string PictureTitle(const TPuzzleWindow& window) { return TitleOfPath(window.Paths.PuzzlePath); }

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

std::string TitleOfPath(const std::string& path) {
    const std::string name = FileNamePart(path);
    return name.substr(0, ExtensionDot(name));
}

std::string PuzTitle(const std::string& path) { return AnsiFromUtf8(TitleOfPath(path)).Text; }

void SaveAsCommand(TPuzzleWindow& window) {
    const auto chosen = RunFileDialog(&window, PuzzleSaveAsDlg(), "Save puzzle as", window.Paths.PuzzlePath);
    if (!chosen) return;
    window.Paths.DialogPath = *chosen;
    if (EndsWithNoCase(*chosen, ".plz")) SaveAsPuzzle(window, *chosen);
    else if (EndsWithNoCase(*chosen, ".puz")) SaveAsPuz(window, *chosen);
    else if (EndsWithNoCase(*chosen, ".ipuz")) SaveAsIpuz(window, *chosen);
    else ReportError("Not a valid PLZ, PUZ or IPUZ puzzle.");
}

void FindDupeCommand(TPuzzleWindow& window) {
    const Duplicates found = FindDuplicates(Puzzle);
    if (found.Empty()) {
        MessageBox(&window, "No duplicate entries.", "Find Dupe", MB_OK | MB_ICONINFORMATION);
        return;
    }
    ShowFindings(window, DupeDlg(), DuplicateLines(found));
}

void ExportMetafileCommand(TPuzzleWindow& window) {
    const auto path = ChooseExportFile(window, "Export metafile", ".svg");
    if (!path) return;
    const QByteArray svg = GridPictureSvg(Puzzle, PictureTitle(window));
    WriteFileBytes(*path, svg.constData(), static_cast<std::size_t>(svg.size()));
}

void ExportEpsCommand(TPuzzleWindow& window) {
    const auto path = ChooseExportFile(window, "Export EPS", ".eps");
    if (!path) return;
    const std::string eps = GridPictureEps(Puzzle, PictureTitle(window));
    WriteFileBytes(*path, eps.data(), eps.size());
}

void ExportClipperCommand(TPuzzleWindow& window) {
    auto* data = new QMimeData;
    data->setImageData(GridPictureImage(Puzzle, ClipboardPixelsPerInch));
    data->setData(QStringLiteral("image/svg+xml"), GridPictureSvg(Puzzle, PictureTitle(window)));
    const std::string clues = ClueListText(Puzzle);
    data->setText(FromAnsi(clues));
    QApplication::clipboard()->setMimeData(data);
}

void AnalyzeCommand(TPuzzleWindow& window) { ShowFindings(window, AnalyzeDlg(), AnalysisLines(AnalyzeGrid(Puzzle))); }

}  // namespace plenk
