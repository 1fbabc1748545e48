#pragma once
// The words that may go into one entry of a grid, as bits over the list's words of its
// length: those that agree with its letters and that no other complete entry holds, and by
// choice only those after which each crossing entry still has a word. Find Word lists
// them; the fillability counts them.
#include <cstdint>
#include <vector>

#include "fill/FillGrid.h"
#include "fill/WordIndex.h"

namespace plenk {

enum class CrossingCheck {
    None,                   // every word that fits the entry
    EveryCrossingFillable,  // only words after which each crossing entry still has a word
};

std::vector<bits::Block> Candidates(const FillGrid& grid, const WordIndex& words, int slot, CrossingCheck check);
// The letters (bit 0 for A) that some word of `candidates`, of `length`, has at `position`.
std::uint32_t LettersAt(const WordIndex& words, int length, int position, const std::vector<bits::Block>& candidates);

}  // namespace plenk
