#pragma once
// Find Word: the words of the list that fit one entry of the grid, its letters fixed and
// its empty squares free, best score first.
#include <string>
#include <vector>

#include "fill/WordIndex.h"
#include "model/PuzzleRecord.h"

namespace plenk {

enum class CrossingCheck {
    None,                   // every word that fits the entry
    EveryCrossingFillable,  // only words after which each crossing entry still has a word
};

struct WordMatch {
    std::string Word;
    int Score = 0;
    bool operator==(const WordMatch&) const = default;
};

// The entry running `dir` through (col, row); nothing where there is none. A word that
// another complete entry holds already is left out.
std::vector<WordMatch> FindWords(const PuzzleRecord& grid, const WordIndex& words, int col, int row, Dir dir,
                                 CrossingCheck check);

}  // namespace plenk
