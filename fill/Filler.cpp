#include "fill/Filler.h"

#include "fill/FillGrid.h"
#include "fill/FillImprover.h"
#include "fill/FillSearch.h"
#include "fill/FillState.h"
#include "fill/Random.h"

namespace plenk {

namespace {

// A slot that no word fits on its own letters is named; otherwise the grid as a whole
// has no fill.
std::string NoFillReason(const FillGrid& grid, const WordIndex& words, int slot) {
    if (slot >= 0) {
        FillState alone(grid, words, grid.Givens());
        if (alone.Count(slot) == 0)
            return "No word of the list fits " + grid.Name(slot) + " (" + grid.Pattern(slot, grid.Givens()) + ").";
    }
    return "This grid has no fill from the word list.";
}

std::vector<PlacedLetter> PlacedLetters(const FillGrid& grid, const std::vector<int>& letters) {
    std::vector<PlacedLetter> placed;
    for (std::size_t square = 0; square < letters.size(); ++square) {
        if (grid.Givens()[square] != OpenSquare) continue;
        const FillSquare& s = grid.Squares()[square];
        placed.push_back({s.Col, s.Row, static_cast<char>('A' + letters[square])});
    }
    return placed;
}

}  // namespace

FillResult Fill(const PuzzleRecord& grid, const WordIndex& words, const FillOptions& options) {
    FillBudget budget(options.TimeLimit, options.Cancel, options.Progress);
    const FillGrid shape(grid);
    FillResult result;
    result.Entries = static_cast<int>(shape.Slots().size());
    FillState state(shape, words, shape.Givens());
    Random random(options.Seed);
    SearchEnd end = SearchEnd::NoFill;
    if (state.Start()) end = FillSearch(state, words, random, budget).Run();
    switch (end) {
    case SearchEnd::Filled: {
        std::vector<int> letters = state.Letters();
        FillImprover improver(shape, words, budget);
        budget.Found(improver.Score(letters));
        improver.Improve(letters);
        result.Status = FillStatus::Filled;
        result.Letters = PlacedLetters(shape, letters);
        result.Score = improver.Score(letters);
        break;
    }
    case SearchEnd::NoFill:
        result.Status = FillStatus::NoFill;
        result.Reason = NoFillReason(shape, words, state.ConflictSlot());
        break;
    case SearchEnd::Stopped:
        result.Status = FillStatus::NotFound;
        result.Reason = budget.Cancelled() ? "Cancelled before a fill was found." : "No fill found within the time limit.";
        break;
    }
    result.Cancelled = budget.Cancelled();
    result.Seconds = budget.Seconds();
    return result;
}

void PlaceFill(const FillResult& result, PuzzleRecord& grid) {
    if (result.Status != FillStatus::Filled) return;
    for (const PlacedLetter& l : result.Letters) grid.Sol(l.Col, l.Row) = static_cast<std::uint8_t>(l.Letter);
}

}  // namespace plenk
