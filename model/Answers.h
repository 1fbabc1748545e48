#pragma once
// Whether the solver's entries are the answers, and the answers themselves: plain C++ over
// the record and its extras.
#include <string>
#include <string_view>

#include "model/Entry.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// A white square holds its answer: the same letter, or for a rebus square the whole
// answer, without regard to case; the rebus's first letter alone also counts, as solving
// programs accept it.
bool IsRightGuess(const PuzzleRecord& p, const PuzzleExtras& e, Square s);

// The solver's entry as the answer's text: what a reveal puts in. For a rebus square the
// whole answer, otherwise its letter (nothing for a square without one).
std::string AnswerText(const PuzzleRecord& p, const PuzzleExtras& e, Square s);
// An entry's whole answer: each square's answer, a rebus square's in full.
std::string EntryAnswer(const PuzzleRecord& p, const PuzzleExtras& e, const Entry& entry);

// A text as a crossword spells it, by which answers are looked up: its letters A to Z in
// upper case and nothing else, so that "ice-cream", "Ice Cream" and ICECREAM are one.
std::string AnswerLetters(std::string_view text);

}  // namespace plenk
