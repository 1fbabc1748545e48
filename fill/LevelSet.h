#pragma once
// A set of decision levels, 1 up to MaxLevels: the decisions that led to a removal. A
// search has at most one level per entry, and a 23 x 23 grid at most 368 entries.
#include <array>
#include <bit>
#include <cstdint>

#include "model/PuzzleRecord.h"

namespace plenk {

inline constexpr int MaxEntries = 2 * GridMax * ((GridMax + 1) / 3);  // rows of "..#" both ways

class LevelSet {
public:
    static constexpr int MaxLevels = MaxEntries;

    void Add(int level) { words_[level / 64] |= std::uint64_t{1} << (level % 64); }
    void Remove(int level) { words_[level / 64] &= ~(std::uint64_t{1} << (level % 64)); }
    bool Contains(int level) const { return words_[level / 64] >> (level % 64) & 1; }
    LevelSet& operator|=(const LevelSet& o) {
        for (std::size_t i = 0; i < words_.size(); ++i) words_[i] |= o.words_[i];
        return *this;
    }
    // The deepest level in the set; 0 when it is empty.
    int Deepest() const {
        for (int i = static_cast<int>(words_.size()) - 1; i >= 0; --i)
            if (words_[i]) return i * 64 + 63 - std::countl_zero(words_[i]);
        return 0;
    }
    bool Empty() const { return Deepest() == 0; }
    bool operator==(const LevelSet&) const = default;

private:
    std::array<std::uint64_t, (MaxLevels + 64) / 64> words_{};
};

}  // namespace plenk
