#pragma once
// Find Word: the words of the list that fit one entry of the grid, its letters fixed and
// its empty squares free, best score first.
#include <string>
#include <vector>

#include "fill/EntryCandidates.h"
#include "fill/WordIndex.h"
#include "model/PuzzleRecord.h"

namespace plenk {

struct WordMatch {
    std::string Word;
    int Score = 0;
    // A complete entry of the grid that the word stands inside or holds, as Find Dupe
    // would flag it with the word placed; empty when none.
    std::string Nests;
    bool operator==(const WordMatch&) const = default;
};

// The entry running `dir` through (col, row); nothing where there is none. A word that
// another complete entry holds already is left out.
std::vector<WordMatch> FindWords(const PuzzleRecord& grid, const RebusAnswers& rebuses, const WordIndex& words,
                                 int col, int row, Dir dir, CrossingCheck check);
std::vector<WordMatch> FindWords(const PuzzleRecord& grid, const WordIndex& words, int col, int row, Dir dir,
                                 CrossingCheck check);

enum class WordOrder { ByScore, Alphabetical };

// The words of every length that a pattern matches: a letter stands for itself, "?" (or
// ".") for any one letter, "*" for any run of letters, none included, and "[AEIOU]" for
// one letter of the set; case does not count. Nothing for a pattern that is not one
// (an unclosed "[", a character that is none of these). ByScore: best first, then
// shortest, then alphabetical.
std::vector<WordMatch> FindPattern(const WordIndex& words, const std::string& pattern, WordOrder order);
// Puts matches in `order`, ByScore as FindWords lists them.
void SortMatches(std::vector<WordMatch>& matches, WordOrder order);

}  // namespace plenk
