#include "formats/CrosswordFiles.h"

#include <filesystem>

#include "formats/BylineLookup.h"
#include "formats/Ipuz.h"
#include "model/NoCase.h"
#include "model/PlzTrailer.h"
#include "model/PuzFile.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

PuzzleImport Failed(ReadOutcome outcome, std::string problem) {
    PuzzleImport result;
    result.Outcome = outcome;
    result.Problem = std::move(problem);
    return result;
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The record is the file's first bytes; what follows them is its trailer.
PuzzleImport ImportPlz(const std::string& path, std::span<const std::uint8_t> bytes) {
    PuzzleImport result;
    Deserialize(bytes, result.Record);
    if (result.Record.Size < 1 || result.Record.Size > GridMax)
        return Failed(ReadOutcome::BadFile, "not a puzzle file: its size " + std::to_string(result.Record.Size) +
                                                " is not 1 to 23");
    const auto trailer = bytes.size() > static_cast<std::size_t>(RecordSize) ? bytes.subspan(RecordSize)
                                                                              : std::span<const std::uint8_t>();
    TrailerRead read = ReadTrailer(result.Record, trailer);
    result.Extras = std::move(read.Extras);
    result.Report.Remarks = std::move(read.Notes);
    result.Name = NameOf(path);
    if (result.Extras.Author.empty()) result.BylineAuthor = BylineAuthor(path).value_or(std::string());
    return result;
}

PuzzleImport ImportCrossword(const std::string& path, const CrosswordRead& read) {
    if (!read.Ok()) return Failed(read.Outcome, read.Problem);
    PuzzleImport result;
    const RecordConversion conversion = RecordFromCrossword(read.Puzzle, result.Record, result.Extras);
    if (!conversion.Held) return Failed(ReadOutcome::CannotHold, conversion.Refusal);
    result.Report.LeftOut = read.Notes;
    result.Report.Add(conversion.Notes);
    result.Name = NameOf(path);
    return result;
}

std::string Count(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the extras have that neither exchange format carries: the solver's pencil marks.
ConversionNotes CrosswordLosses(const PuzzleExtras& extras) {
    ConversionNotes notes;
    std::size_t pencilled = 0;
    for (const auto& column : extras.Squares)
        for (const SquareExtras& s : column) pencilled += s.Pencil;
    if (pencilled) notes.LeftOut.push_back("pencil marks on " + Count(pencilled, "square", "squares"));
    return notes;
}

// An .ipuz file has no place for the solver's time.
ConversionNotes IpuzLosses(const Crossword& c) {
    ConversionNotes notes;
    if (c.SolvingSeconds > 0) notes.LeftOut.push_back("the solving time");
    return notes;
}

// A .puz file has no null squares and no colour for a shaded one.
ConversionNotes PuzLosses(const Crossword& c) {
    ConversionNotes notes;
    std::size_t nulls = 0, colours = 0;
    for (const CrosswordSquare& s : c.Squares) {
        nulls += s.Kind == SquareKind::Null;
        colours += s.Shade && *s.Shade != HighlightShade;
    }
    if (colours) notes.LeftOut.push_back("the colours of the shading on " + Count(colours, "square", "squares"));
    if (nulls) notes.Remarks.push_back(Count(nulls, "null square", "null squares") + " made black");
    return notes;
}

PuzzleExport Export(const PuzzleImport& puzzle, PuzzleFormat format, PuzControls controls) {
    PuzzleExport result;
    if (format == PuzzleFormat::Plz) {
        const RecordBytes record = Serialize(puzzle.Record);
        const std::vector<std::uint8_t> trailer = WriteTrailer(puzzle.Record, puzzle.Extras);
        result.Bytes.assign(record.begin(), record.end());
        result.Bytes.append(trailer.begin(), trailer.end());
        return result;
    }
    CrosswordRead read = CrosswordFromRecord(puzzle.Record, puzzle.Extras);
    if (!read.Ok()) {
        result.Outcome = read.Outcome;
        result.Problem = read.Problem;
        return result;
    }
    Crossword& c = read.Puzzle;
    c.Title = puzzle.Title();
    c.Author = puzzle.Author();
    result.Notes = CrosswordLosses(puzzle.Extras);
    if (format == PuzzleFormat::Ipuz) {
        result.Notes.Add(IpuzLosses(c));
        result.Bytes = WriteIpuz(c);
        return result;
    }
    result.Notes.Add(PuzLosses(c));
    const PuzBytes bytes = WritePuzFile(c, controls);
    result.Bytes.assign(bytes.begin(), bytes.end());
    return result;
}

}  // namespace

std::optional<PuzzleFormat> FormatOfPath(std::string_view path) {
    if (EndsWithNoCase(path, ".plz")) return PuzzleFormat::Plz;
    if (EndsWithNoCase(path, ".puz")) return PuzzleFormat::Puz;
    if (EndsWithNoCase(path, ".ipuz")) return PuzzleFormat::Ipuz;
    return std::nullopt;
}

std::uint64_t MaxFileBytes(PuzzleFormat format) {
    switch (format) {
    case PuzzleFormat::Plz: return MaxPuzzleFileBytes;
    case PuzzleFormat::Puz: return 1024 * 1024;
    case PuzzleFormat::Ipuz: return 4 * 1024 * 1024;
    }
    return 0;
}

PuzzleImport ImportPuzzle(const std::string& path) {
    const auto format = FormatOfPath(path);
    if (!format) return Failed(ReadOutcome::BadFile, "not a .plz, .puz or .ipuz file");
    const FileContent read = ReadWholeFile(path, MaxFileBytes(*format));
    if (!read.Bytes) return Failed(ReadOutcome::BadFile, "cannot be read: " + read.Problem);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.Bytes->data()),
                                              read.Bytes->size());
    switch (*format) {
    case PuzzleFormat::Plz: return ImportPlz(path, bytes);
    case PuzzleFormat::Puz: return ImportCrossword(path, ReadPuzFile(bytes));
    case PuzzleFormat::Ipuz: return ImportCrossword(path, ReadIpuz(bytes));
    }
    return {};
}

PuzzleExport ExportPuzzle(const PuzzleImport& puzzle, PuzzleFormat format) {
    return Export(puzzle, format, PuzControls::Kept);
}

PuzzleExport ExportForSolvers(const PuzzleRecord& record, const PuzzleExtras& extras, const std::string& title,
                              const std::string& author, PuzzleFormat format) {
    PuzzleImport copy;
    copy.Record = record;
    copy.Record.ClearGuesses();
    copy.Extras = extras;
    for (auto& column : copy.Extras.Squares)
        for (SquareExtras& s : column) {
            s.RebusGuess.clear();
            s.Pencil = false;
        }
    copy.Extras.SolvingSeconds = 0;
    copy.Name = title;
    copy.BylineAuthor = author;
    return Export(copy, format, PuzControls::Blanked);
}

}  // namespace plenk
