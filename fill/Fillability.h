#pragma once
// Where a grid under construction will not fill: for each open entry (one with a square
// without a letter), how many words of the list still fit it with its crossings, and the
// open squares whose letter every such word agrees on. Plain data over the record, made
// on any thread from a copy of it.
#include <atomic>
#include <vector>

#include "fill/WordIndex.h"
#include "model/EntryRules.h"
#include "model/PuzzleRecord.h"

namespace plenk {

struct OpenEntryFit {
    Entry Where;
    std::vector<Square> Squares;  // in reading order
    int Words = 0;                // that fit it and leave each crossing entry a word
};

struct ForcedLetter {
    Square At;
    char Letter;
};

struct Fillability {
    std::vector<OpenEntryFit> Entries;  // in walk order
    std::vector<ForcedLetter> Forced;
    bool Stopped = false;  // asked to stop before the end: the rest is partial

    // The open entry with the fewest words, the first of them in walk order; -1 for none.
    int Tightest() const;
};

// `stop`, when given, is polled between entries.
Fillability MeasureFillability(const PuzzleRecord& grid, const WordIndex& words,
                               const std::atomic<bool>* stop = nullptr);

}  // namespace plenk
