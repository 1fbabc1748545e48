#pragma once
// A user's own word list, as constructors keep them: one `WORD;SCORE` line per word
// (a score from 0, the least wanted, to 100), or a plain word, scored 50. Its words are
// added to the list, or give a word the list has already the user's score.
#include <atomic>
#include <istream>
#include <optional>
#include <string>

#include "fill/WordList.h"

namespace plenk {

struct UserListReport {
    int Added = 0;             // words the list did not have
    int Rescored = 0;          // words the list had, now with the user's score
    int Skipped = 0;           // lines that hold no word; blank lines are not counted
    int FirstSkippedLine = 0;  // from 1; 0 when no line was skipped
};

// Once `*stop` is set (from another thread), a merge stops between lines and between
// lengths, leaving `into` half merged, for the caller to drop.
using StopFlag = const std::atomic<bool>*;

// Adds the words of `from` to `into`, or gives a word `into` has already the score it has
// in `from`.
void MergeWords(const WordList& from, WordList& into, StopFlag stop = nullptr);

// A word repeated in the user's list takes the score of its last line.
UserListReport MergeUserWords(std::istream& in, WordList& list, StopFlag stop = nullptr);
// Nothing when the file cannot be read, one larger than MaxWordListBytes included; the
// list is then as it was, and `problem`, when given, says why.
std::optional<UserListReport> MergeUserListFile(const std::string& path, WordList& list,
                                                std::string* problem = nullptr, StopFlag stop = nullptr);

// Gives `word` (a NormalWord) the score in the user's list file: its lines for the word
// become one "WORD;SCORE" line in the place of the first, or the line is added at the end
// (a file that does not exist yet is made). Every other line stays as it was. The file is
// written whole to a temporary name beside it, synced, and renamed into place: false, the
// file as it was, when that cannot be done or the file there cannot be read.
bool ScoreInUserListFile(const std::string& path, const std::string& word, int score);

}  // namespace plenk
