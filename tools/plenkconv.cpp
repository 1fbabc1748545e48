// plenkconv: converts a puzzle between the program's .plz and the exchange formats .puz and
// .ipuz, in any direction, by the names' extensions.
//
//   plenkconv IN OUT
//   plenkconv --help | --version
//
// Prints one line: what it wrote, and what it left out or changed. Exits 0 when it wrote
// OUT, 1 when the puzzle cannot be held (the reason on one line), 2 on a bad file or usage.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/CommandLine.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/WholeFile.h"

namespace {

using namespace plenk;

constexpr int Converted = 0;
constexpr int CannotHold = 1;
constexpr int BadInput = 2;

CommandLine Options() {
    CommandLine line("plenkconv", "Converts the puzzle IN to OUT, between .plz, .puz and .ipuz, by their extensions.");
    line.Operands({"IN", "OUT"})
        .Notes("It prints what it wrote and what it left out or changed. Exits 0 when it wrote OUT,\n"
               "1 when OUT's format cannot hold the puzzle, 2 on a bad file or usage.");
    return line;
}

int Fail(ReadOutcome outcome, const std::string& path, const std::string& problem) {
    std::cerr << "plenkconv: " << path << ": " << problem << "\n";
    return outcome == ReadOutcome::CannotHold ? CannotHold : BadInput;
}

// The same file under two names, or one name twice: writing OUT would replace IN.
bool SameFile(const std::string& in, const std::string& out) {
    std::error_code error;
    return std::filesystem::equivalent(in, out, error);
}

int CluedEntries(const PuzzleRecord& p) {
    int clued = 0;
    for (const Entry& e : Entries(p)) clued += !ClueOfEntry(p, e).empty();
    return clued;
}

int Convert(const CommandLine& line, const std::vector<std::string>& operands) {
    const std::string& in = operands[0];
    const std::string& out = operands[1];
    const auto inFormat = FormatOfPath(in);
    const auto outFormat = FormatOfPath(out);
    if (!inFormat) return line.UsageError(in + ": not a .plz, .puz or .ipuz file name");
    if (!outFormat) return line.UsageError(out + ": not a .plz, .puz or .ipuz file name");
    if (SameFile(in, out)) return line.UsageError(out + ": is the input itself; give the output a name of its own");

    const PuzzleImport puzzle = ImportPuzzle(in);
    if (!puzzle.Ok()) return Fail(puzzle.Outcome, in, puzzle.Problem);
    const PuzzleExport exported = ExportPuzzle(puzzle, *outFormat);
    if (exported.Outcome != ReadOutcome::Read) return Fail(exported.Outcome, in, exported.Problem);
    if (const FileOutcome written = WriteWholeFile(out, exported.Bytes); !written) {
        std::cerr << "plenkconv: cannot write " << out << ": " << written.Problem << "\n";
        return BadInput;
    }

    ConversionNotes report = puzzle.Report;
    report.Add(exported.Notes);
    const GridShape shape = ShapeOf(puzzle.Record, puzzle.Extras);
    std::cout << "plenkconv: wrote " << out << ": " << shape.Width << " x " << shape.Height << ", "
              << CountEntries(puzzle.Record) << " entries, " << CluedEntries(puzzle.Record) << " with clues; "
              << (report.Empty() ? std::string("nothing left out") : report.Describe()) << "\n";
    return Converted;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = Options();
    return line.Guarded([&] {
        const CommandLine::Parsed parsed = line.Parse(argc, argv);
        if (parsed.Exit) return *parsed.Exit;
        return Convert(line, parsed.Operands);
    });
}
