#include "fill/Filler.h"

#include <algorithm>

#include "fill/EntryCandidates.h"
#include "fill/FillGrid.h"
#include "fill/FillImprover.h"
#include "fill/FillSearch.h"
#include "fill/FillState.h"
#include "fill/Random.h"

namespace plenk {

namespace {

constexpr int TroubleNamed = 4;  // the most entries a reason names

// "1 across", "1 across and 4 down", "1 across, 4 down and 7 across".
std::string NameList(const FillGrid& grid, const std::vector<int>& slots) {
    std::string names;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) names += i + 1 == slots.size() ? " and " : ", ";
        names += grid.Name(slots[i]);
    }
    return names;
}

// The entries that made the fill fail, by name: one that no word fits on its own letters,
// or those no word fits with their crossings, or those the search met its dead ends in.
std::string NoFillReason(const FillGrid& grid, const WordIndex& words, int slot, const std::vector<int>& troubled) {
    if (slot >= 0) {
        FillState alone(grid, words, grid.Givens());
        if (alone.Count(slot) == 0)
            return "No word of the list fits " + grid.Name(slot) + " (" + grid.Pattern(slot, grid.Givens()) + ").";
    }
    std::vector<int> dead;
    for (int s = 0; s < static_cast<int>(grid.Slots().size()) && static_cast<int>(dead.size()) < TroubleNamed; ++s)
        if (grid.Pattern(s, grid.Givens()).find('.') != std::string::npos &&
            bits::Count(Candidates(grid, words, s, CrossingCheck::EveryCrossingFillable).data(), 0, words.Blocks(grid.Slots()[s].Length())) == 0)
            dead.push_back(s);
    if (!dead.empty())
        return "No word of the list that fits " + NameList(grid, dead) + " leaves its crossings a word.";
    std::vector<int> named = troubled;
    if (slot >= 0 && std::find(named.begin(), named.end(), slot) == named.end()) named.insert(named.begin(), slot);
    if (static_cast<int>(named.size()) > TroubleNamed) named.resize(TroubleNamed);
    if (named.size() > 1) return "No words of the list fill " + NameList(grid, named) + " together.";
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
    const FillGrid shape(grid, options.Rebuses);
    FillResult result;
    result.Entries = static_cast<int>(shape.Slots().size());
    FillState state(shape, words, shape.Givens());
    Random random(options.Seed);
    SearchEnd end = SearchEnd::NoFill;
    std::vector<int> troubled;
    if (state.Start()) {
        FillSearch search(state, words, random, budget);
        end = search.Run();
        troubled = search.MostTroubled(TroubleNamed);
    }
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
        result.Reason = NoFillReason(shape, words, state.ConflictSlot(), troubled);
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
