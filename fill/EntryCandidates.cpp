#include "fill/EntryCandidates.h"

#include <bit>

namespace plenk {

namespace {

// The words that agree with the slot's given letters, as bits.
std::vector<bits::Block> Fitting(const FillGrid& grid, const WordIndex& words, int slot) {
    const FillSlot& shape = grid.Slots()[slot];
    const int length = shape.Length();
    std::vector<bits::Block> fitting(words.All(length), words.All(length) + words.Blocks(length));
    for (int position = 0; position < length; ++position) {
        const int letter = grid.Givens()[shape.Squares[position]];
        if (letter == OpenSquare) continue;
        for (int i = 0; i < words.Blocks(length); ++i)
            fitting[i] &= letter == ForeignSquare ? 0 : words.WithLetter(length, position, letter)[i];
    }
    return fitting;
}

}  // namespace

std::uint32_t LettersAt(const WordIndex& words, int length, int position, const std::vector<bits::Block>& fitting) {
    std::uint32_t letters = 0;
    for (int letter = 0; letter < LetterCount; ++letter)
        if (bits::Intersects(fitting.data(), words.WithLetter(length, position, letter), 0, words.Blocks(length)))
            letters |= std::uint32_t{1} << letter;
    return letters;
}

namespace {

// Keeps the words whose letter in each open crossed square leaves the crossing a word.
void KeepCrossingsFillable(const FillGrid& grid, const WordIndex& words, int slot, std::vector<bits::Block>& fitting) {
    const FillSlot& shape = grid.Slots()[slot];
    const int length = shape.Length();
    for (int position = 0; position < length; ++position) {
        if (grid.Givens()[shape.Squares[position]] != OpenSquare) continue;
        const auto [crossing, crossingPosition] = grid.Crossing(slot, position);
        if (crossing < 0) continue;
        const int crossingLength = grid.Slots()[crossing].Length();
        const std::uint32_t allowed =
            LettersAt(words, crossingLength, crossingPosition, Fitting(grid, words, crossing));
        std::vector<bits::Block> keep(fitting.size(), 0);
        for (std::uint32_t rest = allowed; rest; rest &= rest - 1) {
            const bits::Block* with = words.WithLetter(length, position, std::countr_zero(rest));
            for (std::size_t i = 0; i < keep.size(); ++i) keep[i] |= with[i];
        }
        for (std::size_t i = 0; i < fitting.size(); ++i) fitting[i] &= keep[i];
    }
}

// Leaves out the words that other complete entries of the grid hold: no word stands in
// two entries.
void LeaveOutWordsInOtherEntries(const FillGrid& grid, const WordIndex& words, int slot,
                                 std::vector<bits::Block>& fitting) {
    const int length = grid.Slots()[slot].Length();
    for (int other = 0; other < static_cast<int>(grid.Slots().size()); ++other) {
        if (other == slot || grid.Slots()[other].Length() != length) continue;
        const int word = words.Find(grid.Pattern(other, grid.Givens()));  // no word has '.' or '?'
        if (word >= 0) bits::Reset(fitting.data(), word);
    }
}

}  // namespace

std::vector<bits::Block> Candidates(const FillGrid& grid, const WordIndex& words, int slot, CrossingCheck check) {
    std::vector<bits::Block> fitting = Fitting(grid, words, slot);
    LeaveOutWordsInOtherEntries(grid, words, slot, fitting);
    if (check == CrossingCheck::EveryCrossingFillable) KeepCrossingsFillable(grid, words, slot, fitting);
    return fitting;
}

}  // namespace plenk
