#pragma once
// Puzzle files of the three formats the program knows, told apart by their extension:
// its own .plz (the record and the trailer after it), and .puz and .ipuz, which become a
// record and its extras on the way in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Crossword.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "model/RecordConversion.h"

namespace plenk {

enum class PuzzleFormat { Plz, Puz, Ipuz };

// By the extension, without regard to case; nothing for any other name.
std::optional<PuzzleFormat> FormatOfPath(std::string_view path);

// No puzzle file of the format is larger; a larger one is refused unread. A .puz holds a
// grid of two bytes a square and its clues, a few kilobytes; an .ipuz spells the same out
// as JSON, with room for notes and explanations.
std::uint64_t MaxFileBytes(PuzzleFormat format);

// A puzzle file read into a record and its extras, with what they could not hold.
struct PuzzleImport {
    ReadOutcome Outcome = ReadOutcome::Read;
    std::string Problem;  // why not, on one line
    PuzzleRecord Record;
    // What the record cannot hold: from a .plz file's trailer, or all a .puz or .ipuz file
    // gives beyond the record, its text plain UTF-8.
    PuzzleExtras Extras;
    std::string Name;          // the file's name without its extension
    std::string BylineAuthor;  // a .plz file's author in the bylines file beside it
    ConversionNotes Report;
    bool Ok() const { return Outcome == ReadOutcome::Read; }
    // What a copy in another format is headed with: the puzzle's own title and author, or
    // the file's name and the author the bylines give.
    const std::string& Title() const { return Extras.Title.empty() ? Name : Extras.Title; }
    const std::string& Author() const { return Extras.Author.empty() ? BylineAuthor : Extras.Author; }
};

PuzzleImport ImportPuzzle(const std::string& path);

// The file's bytes for the puzzle, in `format`, with what that format cannot hold;
// CannotHold when the format needs what the record has not got (a finished grid, for
// .puz and .ipuz).
struct PuzzleExport {
    ReadOutcome Outcome = ReadOutcome::Read;
    std::string Problem;
    std::string Bytes;
    ConversionNotes Notes;
};
PuzzleExport ExportPuzzle(const PuzzleImport& puzzle, PuzzleFormat format);
// The copy of a grid that a solver is handed, in .puz or .ipuz: the grid with an empty
// board, the clues, and the puzzle's own title and author, or else `title` and `author`
// (UTF-8). A .puz copy carries a blank for every control character of its text.
PuzzleExport ExportForSolvers(const PuzzleRecord& record, const PuzzleExtras& extras, const std::string& title,
                              const std::string& author, PuzzleFormat format);

}  // namespace plenk
