#include "fill/Fillability.h"

#include <bit>

#include "fill/EntryCandidates.h"
#include "fill/FillGrid.h"

namespace plenk {

namespace {

bool IsOpen(const FillGrid& grid, int slot) {
    for (const int square : grid.Slots()[slot].Squares)
        if (grid.Givens()[square] == OpenSquare) return true;
    return false;
}

}  // namespace

int Fillability::Tightest() const {
    int tightest = -1;
    for (int i = 0; i < static_cast<int>(Entries.size()); ++i)
        if (tightest < 0 || Entries[i].Words < Entries[tightest].Words) tightest = i;
    return tightest;
}

Fillability MeasureFillability(const PuzzleRecord& grid, const WordIndex& words, const std::atomic<bool>* stop) {
    const FillGrid shape(grid);
    Fillability result;
    // Per square: the letters the candidates of each of its open slots allow there.
    std::vector<std::uint32_t> allowed(shape.Squares().size(), ~std::uint32_t{0});
    for (int slot = 0; slot < static_cast<int>(shape.Slots().size()); ++slot) {
        if (!IsOpen(shape, slot)) continue;
        if (stop && stop->load()) {
            result.Stopped = true;
            return result;
        }
        const FillSlot& s = shape.Slots()[slot];
        const std::vector<bits::Block> candidates = Candidates(shape, words, slot, CrossingCheck::EveryCrossingFillable);
        OpenEntryFit fit{s.Where, {}, bits::Count(candidates.data(), 0, static_cast<int>(candidates.size()))};
        for (int position = 0; position < s.Length(); ++position) {
            const int square = s.Squares[position];
            fit.Squares.push_back({shape.Squares()[square].Col, shape.Squares()[square].Row});
            if (shape.Givens()[square] == OpenSquare) allowed[square] &= LettersAt(words, s.Length(), position, candidates);
        }
        result.Entries.push_back(std::move(fit));
    }
    for (std::size_t square = 0; square < allowed.size(); ++square)
        if (shape.Givens()[square] == OpenSquare && std::popcount(allowed[square]) == 1)
            result.Forced.push_back({{shape.Squares()[square].Col, shape.Squares()[square].Row},
                                     static_cast<char>('A' + std::countr_zero(allowed[square]))});
    return result;
}

}  // namespace plenk
