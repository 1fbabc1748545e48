#pragma once
// The solver's view's Options > Check Letter, Check Word, Check Puzzle, Reveal Letter and
// Reveal Word. A check crosses the wrong letters among the squares it looks at, as scoring
// marks mistakes, until the next full repaint; empty squares are not wrong. A reveal puts
// the answers in and marks each square it changed, until the square's letter is changed
// to another or the puzzle closes.
#include <string>
#include <vector>

#include "grid/SolverCursor.h"

namespace plenk {

enum class CheckScope { Letter, Word, Puzzle };

// The squares among `squares` whose letter is there and is not the answer.
std::vector<Square> WrongLetters(const PuzzleRecord& p, const PuzzleExtras& e, const std::vector<Square>& squares);
// Crosses the wrong letters of the cursor's square, its entry, or the whole grid; the
// letter and word checks need a cursor.
void CheckSquares(GridHost& host, CheckScope scope);

// The answer into the cursor's square, or into every square of its entry.
void RevealLetter(GridHost& host);
void RevealWord(GridHost& host);

// A square whose answer is shown to the solver: marked, unless it held the answer already
// or the puzzle has no answer there.
void MarkRevealed(GridHost& host, Square s);
// The "?" button held in the solver's view shows every empty square's answer: each counts
// as revealed.
void MarkPeeked(GridHost& host);
// The squares revealed while the puzzle is open, marked or not any more.
int RevealedCount(const RunState& state);
// No square is marked any more: another puzzle, the saved letters again, or a cleared grid.
void ForgetRevealed(RunState& state);

// What the winner dialog says of them: "No letter was revealed.", "1 letter was
// revealed.", "5 letters were revealed."
std::string RevealedNote(int count);

}  // namespace plenk
