#pragma once
// Betters a complete fill one region at a time: clears the squares around an entry,
// fills them again in the best way the region allows (every other letter staying), and
// keeps the new words when they score more than the old. The weakest entries go first.
// It stops when a whole round finds nothing better, or when the budget is spent.
#include <array>
#include <cstdint>
#include <vector>

#include "fill/FillBudget.h"
#include "fill/FillGrid.h"
#include "fill/WordIndex.h"

namespace plenk {

class FillImprover {
public:
    FillImprover(const FillGrid& grid, const WordIndex& index, FillBudget& budget);

    // `letters` is a complete fill, one letter per square; it is bettered in place.
    void Improve(std::vector<int>& letters);
    // The total score of a complete fill: each entry's word's, 0 for one the list lacks.
    int Score(const std::vector<int>& letters) const;

private:
    class SquareSet {
    public:
        void Add(int square) { words_[square / 64] |= std::uint64_t{1} << (square % 64); }
        bool Meets(const SquareSet& o) const {
            for (std::size_t i = 0; i < words_.size(); ++i)
                if (words_[i] & o.words_[i]) return true;
            return false;
        }

    private:
        std::array<std::uint64_t, (GridMax * GridMax + 63) / 64> words_{};
    };

    SquareSet Reach(const std::vector<int>& region) const;
    static SquareSet Changed(const std::vector<int>& before, const std::vector<int>& after);
    int SlotScore(int slot, const std::vector<int>& letters) const;
    std::vector<int> WeakestFirst(const std::vector<int>& letters) const;
    std::vector<int> RegionAround(int slot) const;
    bool Refill(const std::vector<int>& region, std::vector<int>& letters);

    const FillGrid& grid_;
    const WordIndex& index_;
    FillBudget& budget_;
};

}  // namespace plenk
