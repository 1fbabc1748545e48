#pragma once
// The fill: every square of the grid without a letter gets one, every letter already
// there stays, every entry becomes a word of the list and no word stands in two entries.
// Of the fills it finds within the time limit it keeps the one with the best total score.
// Runs on any thread; another thread may cancel it through the flag.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "fill/FillBudget.h"
#include "fill/FillGrid.h"
#include "fill/WordIndex.h"
#include "model/PuzzleRecord.h"

namespace plenk {

struct FillOptions {
    std::chrono::milliseconds TimeLimit{10'000};
    std::uint64_t Seed = 1;                 // the same seed gives the same fill, time allowing
    const std::atomic<bool>* Cancel = nullptr;
    ProgressReport Progress;                // called on the fill's thread, about ten times a second
    RebusAnswers Rebuses;                   // the grid's rebus squares, given
};

enum class FillStatus {
    Filled,    // Letters holds the best fill found
    NoFill,    // the grid has no fill from this list
    NotFound,  // none found before the time ran out or the fill was cancelled
};

struct PlacedLetter {
    int Col;
    int Row;
    char Letter;
};

struct FillResult {
    FillStatus Status = FillStatus::NotFound;
    std::vector<PlacedLetter> Letters;  // one for each square that had none
    int Score = 0;       // the total over every entry: a word's score, 0 for a given entry the list lacks
    int Entries = 0;
    bool Cancelled = false;
    double Seconds = 0;
    std::string Reason;  // why there is no fill, for the user
};

FillResult Fill(const PuzzleRecord& grid, const WordIndex& words, const FillOptions& options);
// Writes the fill's letters into the grid; a result without a fill leaves it as it was.
void PlaceFill(const FillResult& result, PuzzleRecord& grid);

}  // namespace plenk
