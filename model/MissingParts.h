#pragma once
// What a puzzle still lacks when it is about to go out to solvers or onto paper: the
// entries without a clue, and the white squares without a letter. Each way out asks only
// for what it carries. Plain C++ over the record and its extras.
#include <string>
#include <vector>

#include "model/Entry.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// What a way out carries of the puzzle.
struct OutgoingParts {
    bool Clues = false;    // the clue lists
    bool Answers = false;  // the letters of the grid
};

struct MissingParts {
    // Entries whose first square refers to no clue, or to an empty one (blanks alone
    // count as empty): the across entries in number order, then the down entries.
    std::vector<Entry> Unclued;
    int EmptySquares = 0;  // white squares without a letter, an undecided "?" square included
    bool None() const { return Unclued.empty() && EmptySquares == 0; }
};

// Of `parts`, what the puzzle lacks; the clues are read as the exports read them, through
// each entry's first square.
MissingParts FindMissing(const PuzzleRecord& p, const PuzzleExtras& e, OutgoingParts parts);

// "2 entries have no clue: 5 Across, 23 Down. 3 squares have no letter." The first
// `namesShown` entries are named, the rest counted; empty when nothing is missing.
std::string DescribeMissing(const MissingParts& missing, std::size_t namesShown = 12);

// The caption of the question that follows the description: go on anyway, or not.
inline constexpr const char* MissingPartsCaption = "Puzzle not finished";

}  // namespace plenk
