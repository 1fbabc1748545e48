#pragma once
// Scoring the solver's letters against the solution: a solved puzzle earns the winner
// dialog, a full grid with mistakes offers to mark them, an unfinished one is refused.
#include "model/PuzzleDocument.h"

namespace plenk {

class TPuzzleWindow;

// How the solver's letters compare with the solution; black squares never count.
struct GridScore {
    bool allCorrect = true;
    bool complete = true;  // every white square holds a letter, right or wrong
};
GridScore CompareGuesses(const PuzzleRecord& p, const PuzzleExtras& e);
GridScore CompareGuesses(const PuzzleRecord& p);  // a record without extras

// How a grid stands: a square still empty, full with some letter wrong, or solved. Asked
// after every keystroke in the solver's view, of the counts the document keeps.
enum class GridVerdict { Open, Wrong, Solved };
GridVerdict VerdictOf(const PuzzleDocument& doc);

// Options > Score Puzzle.
void ScorePuzzle(TPuzzleWindow& window);
// The solver's view's word when the grid has just come to stand as `now`: the winner
// dialog when solved, and from `before` an open grid, full but wrong, a question that
// offers Check Puzzle.
void SayHowTheGridStands(TPuzzleWindow& window, GridVerdict before, GridVerdict now);
// The winner dialog's Clear: the solver's letters go, with their pencil marks and rebus
// entries, in memory and in the file, and the time starts again from nothing.
void ClearGuesses(PuzzleDocument& doc);

}  // namespace plenk
