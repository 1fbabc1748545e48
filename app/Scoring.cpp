#include "app/Scoring.h"

#include <memory>

#include "app/PuzzleFiles.h"
#include "app/PuzzleWindow.h"
#include "model/Answers.h"
#include "grid/CheckReveal.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "grid/SolvingClock.h"
#include "grid/WinnerDialog.h"
#include "platform/Alert.h"
#include "platform/Modal.h"

namespace plenk {

namespace {

// The solver's view says the time, unless the timer is hidden, and what was revealed.
std::unique_ptr<TWinnerDialog> WinnerDialogFor(TPuzzleWindow& window) {
    const RunState& state = window.Run();
    if (!state.SolverView) return std::make_unique<TWinnerDialog>(&window);
    const std::string time = window.TimerShown() ? "Solved in " + ClockText(window.Clock().Seconds()) + "." : "";
    return std::make_unique<TWinnerDialog>(&window, RevealedNote(RevealedCount(state)), time);
}

void Congratulate(TPuzzleWindow& window) {
    MessageBeep(0);
    std::unique_ptr<TWinnerDialog> dialog = WinnerDialogFor(window);
    switch (ExecDialog(*dialog)) {
    case TWinnerDialog::ClearId:
        ClearGuesses(window.Document());
        window.StartSolving();  // another try, the timer from nothing
        break;
    case TWinnerDialog::DeleteId: RetirePuzzle(window.Document(), window.Paths); break;
    default: break;
    }
    window.Client().Invalidate();  // the grid as the record now holds it
}

// The last empty square filled, some letter wrong: Yes checks the puzzle, crossing them.
void OfferToCheck(TPuzzleWindow& window) {
    MessageBeep(0);
    if (MessageBox(&window, "The grid is full, but some letters are not right yet. Check the puzzle?",
                   "Not solved yet", MB_YESNO | MB_ICONQUESTION) == IDYES)
        CheckSquares(window, CheckScope::Puzzle);
}

void OfferToShowMistakes(TPuzzleWindow& window) {
    MessageBeep(0);
    if (MessageBox(&window, "Do you want to see your mistakes?", "Oops !", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    ClearCursor(window);
    MarkMistakes(window);  // until the next repaint
}

}  // namespace

GridScore CompareGuesses(const PuzzleRecord& p, const PuzzleExtras& e) {
    GridScore score;
    p.ForEachSquare([&](int x, int y) {
        if (p.IsBlack(x, y) || IsRightGuess(p, e, {x, y})) return;
        score.allCorrect = false;
        if (!p.HasGuess(x, y)) score.complete = false;
    });
    return score;
}

GridScore CompareGuesses(const PuzzleRecord& p) { return CompareGuesses(p, NoExtras()); }

GridVerdict VerdictOf(const PuzzleDocument& doc) {
    const GridTally& tally = doc.Tally();
    if (tally.EmptySquares() > 0) return GridVerdict::Open;
    return tally.WrongSquares() > 0 ? GridVerdict::Wrong : GridVerdict::Solved;
}

void SayHowTheGridStands(TPuzzleWindow& window, GridVerdict before, GridVerdict now) {
    if (now == before) return;
    if (now == GridVerdict::Solved) Congratulate(window);
    else if (now == GridVerdict::Wrong && before == GridVerdict::Open) OfferToCheck(window);
}

void ScorePuzzle(TPuzzleWindow& window) {
    const GridScore score = CompareGuesses(window.Record(), window.Document().Extras());
    if (score.allCorrect) Congratulate(window);
    else if (score.complete) OfferToShowMistakes(window);
    else ReportError("Puzzle is not completed.");
}

void ClearGuesses(PuzzleDocument& doc) {
    PuzzleRecord cleared = doc.Record();
    cleared.ClearGuesses();
    PuzzleExtras extras = doc.Extras();
    for (auto& column : extras.Squares)
        for (SquareExtras& square : column) {
            square.Pencil = false;
            square.RebusGuess.clear();
        }
    doc.Apply(PuzzleEdit::Replace(cleared, extras));
    doc.SetSolvingSeconds(0);
    ForgetRevealed(doc.Run());
    if (WritePuzzle(doc)) doc.MarkSaved();  // a failed write keeps the changes pending
}

}  // namespace plenk
