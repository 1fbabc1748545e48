#pragma once
// The rules a published sample puzzle keeps. Each check returns the problems it finds, one
// readable line each, so a failing test says what is wrong and where.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/PuzzleRecord.h"

namespace plenk::test {

using Problems = std::vector<std::string>;
// Accepted entries, in upper case.
using WordList = std::set<std::string>;

Problems CheckSize(const PuzzleRecord& p);           // 11..23 squares a side
Problems CheckSymmetry(const PuzzleRecord& p);       // black squares turn through 180 degrees
Problems CheckLetters(const PuzzleRecord& p);        // every white square holds A-Z
Problems CheckChecking(const PuzzleRecord& p);       // every white square in an across and a down entry
Problems CheckEntryLengths(const PuzzleRecord& p);   // no entry shorter than three letters
Problems CheckConnected(const PuzzleRecord& p);      // all white squares form one region
Problems CheckBlackLimit(const PuzzleRecord& p);     // at most Size * Size / 6 black squares
Problems CheckWords(const PuzzleRecord& p, const WordList& words);
Problems CheckNoRepeats(const PuzzleRecord& p);
// Every entry's clue in the slot of its walk ordinal, referenced from its first square;
// no other reference, no text in a slot that no entry owns.
Problems CheckClues(const PuzzleRecord& p);
Problems CheckGuessesEmpty(const PuzzleRecord& p);
Problems CheckOutsideGridEmpty(const PuzzleRecord& p);  // zeros beyond Size x Size
Problems CheckAll(const PuzzleRecord& p, const WordList& words);

// The bylines file: one line per puzzle, its name in upper case, a space and a non-empty
// author, each line ended by CR LF. names are the puzzles' file names without extension.
Problems CheckBylines(std::string_view text, const std::vector<std::string>& names);

// Words of a dictionary file (one a line; lines with anything but letters are skipped) and
// of a phrase file (one a line, '#' starts a comment line), all in upper case.
WordList ReadWordList(const std::string& dictionaryPath, const std::string& phrasesPath);

}  // namespace plenk::test
