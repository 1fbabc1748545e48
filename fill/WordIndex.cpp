#include "fill/WordIndex.h"

#include <algorithm>

namespace plenk {

WordIndex::WordIndex(WordList words) : words_(std::move(words)), sets_(MaxWordLength + 1) {
    for (int length = MinWordLength; length <= MaxWordLength; ++length) IndexLength(length);
}

int WordIndex::Find(std::string_view word) const {
    const int length = static_cast<int>(word.size());
    if (length < MinWordLength || length > MaxWordLength) return -1;
    for (const char c : word)
        if (c < 'A' || c > 'Z') return -1;
    for (int i = 0; i < Blocks(length); ++i) {
        bits::Block found = All(length)[i];
        for (int position = 0; position < length && found; ++position)
            found &= WithLetter(length, position, word[position] - 'A')[i];
        if (found) return i * bits::BlockBits + std::countr_zero(found);
    }
    return -1;
}

// A few blocks at a time: their words set bits in a small table first, which is then
// written out, so each set is written in order, a cache line at a time.
void WordIndex::IndexLength(int length) {
    constexpr int BlocksAtOnce = 8;
    const int count = words_.Count(length);
    const int blocks = Blocks(length);
    const int sets = length * LetterCount;
    sets_[length].reset(new bits::Block[static_cast<std::size_t>(sets + 1) * blocks]);
    bits::Block* all = sets_[length].get();
    std::vector<bits::Block> table(static_cast<std::size_t>(sets) * BlocksAtOnce);
    for (int first = 0; first < blocks; first += BlocksAtOnce) {
        const int width = std::min(BlocksAtOnce, blocks - first);
        std::fill(table.begin(), table.end(), 0);
        const int end = std::min(count, (first + width) * bits::BlockBits);
        for (int i = first * bits::BlockBits; i < end; ++i) {
            const std::string_view word = words_.Word(length, i);
            const int b = i / bits::BlockBits - first;
            const bits::Block bit = bits::Block{1} << (i % bits::BlockBits);
            for (int position = 0; position < length; ++position)
                table[(position * LetterCount + (word[position] - 'A')) * BlocksAtOnce + b] |= bit;
        }
        for (int set = 0; set < sets; ++set)
            std::copy_n(table.begin() + set * BlocksAtOnce, width, all + static_cast<std::size_t>(set) * blocks + first);
    }
    bits::Block* every = all + static_cast<std::size_t>(sets) * blocks;
    std::fill_n(every, blocks, 0);
    for (int i = 0; i < count; ++i) bits::Set(every, i);
}

}  // namespace plenk
