#pragma once
// Between a crossword of the exchange formats and the puzzle record with its extras. The
// record keeps what a classic reader knows (every square's first letter, each clue's
// classic form); the extras keep the rest: null squares, the whole of a rebus answer,
// circles and shading, each clue's whole text, the title, author, copyright and notes and
// the solver's time. A W x H crossword lives in a record whose side is the longer of the
// two, the squares beyond its shape null. What cannot be held at all is refused with the
// reason (a grid larger than 23 a side, more than 180 entries with clues, numbers that
// disagree with the record's own numbering); what is changed on the way is counted.
#include <cstddef>
#include <string>
#include <vector>

#include "model/Crossword.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// What a conversion left out or changed; everything counted, for one line of report.
struct ConversionNotes {
    int MarkupCleared = 0;               // texts whose tags (italics and the like) were dropped
    std::size_t CharactersReplaced = 0;  // outside Windows ANSI, given the nearest or "?"
    std::vector<std::string> LeftOut;    // further things the source had, each a short phrase
    std::vector<std::string> Remarks;    // what else was done, each said as it stands

    // "the damaged GEXT section left out; markup in 2 texts made plain", or empty.
    std::string Describe() const;
    bool Empty() const { return Describe().empty(); }
    void Add(const ConversionNotes& more);
};

struct RecordConversion {
    bool Held = false;
    std::string Refusal;  // why not, on one line
    ConversionNotes Notes;
};

// Fills `record` and `extras` (both cleared first) from the crossword; they are meaningful
// only when Held. Text is kept plain: the markup's tags go.
RecordConversion RecordFromCrossword(const Crossword& c, PuzzleRecord& record, PuzzleExtras& extras);

// Where a crossword lies in its record's grid: the null rows and columns at the grid's
// edges are no part of it. Width 0 for a grid of nothing but null squares.
struct GridShape {
    int Left = 1;
    int Top = 1;
    int Width = 0;
    int Height = 0;
};
GridShape ShapeOf(const PuzzleRecord& p, const PuzzleExtras& e);

// The record with its extras as a crossword of its shape: the grid, the solver's letters,
// and one clue per entry in walk order, each the clue its first square refers to (empty
// without one), whole. CannotHold when a white square has no letter yet: the formats need
// the whole solution.
CrosswordRead CrosswordFromRecord(const PuzzleRecord& p, const PuzzleExtras& e);

// True when every white square of the grid holds a letter A-Z: a solver needs a solution.
bool IsReadyForPuz(const PuzzleRecord& p);

// A clue of more than 60 characters cut at the last word boundary that leaves room for
// "..." (60 characters in all); a shorter one as it is.
std::string CutClue(const std::string& ansi);
// The classic form of a whole clue in UTF-8: Windows ANSI, cut as CutClue cuts it.
std::string ClassicClue(const std::string& utf8);

}  // namespace plenk
