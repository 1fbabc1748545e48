#include "fill/WordIndex.h"

#include <algorithm>
#include <cstdint>

namespace plenk {

namespace {

// FNV-1a: short keys of capital letters spread well enough for a table half empty.
std::size_t HashOf(std::string_view word) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : word) hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash ^ hash >> 29);
}

}  // namespace

WordIndex::WordIndex(WordList words) : words_(std::move(words)), sets_(MaxWordLength + 1), hashes_(MaxWordLength + 1) {
    for (int length = MinWordLength; length <= MaxWordLength; ++length) {
        IndexLength(length);
        HashLength(length);
    }
}

int WordIndex::Find(std::string_view word) const {
    const int length = static_cast<int>(word.size());
    if (length < MinWordLength || length > MaxWordLength) return -1;
    const std::vector<int>& table = hashes_[length];
    if (table.empty()) return -1;
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = HashOf(word) & mask;; at = (at + 1) & mask) {
        const int index = table[at];
        if (index < 0) return -1;
        if (words_.Word(length, index) == word) return index;
    }
}

void WordIndex::HashLength(int length) {
    const int count = words_.Count(length);
    if (count == 0) return;
    std::size_t size = 2;
    while (size < static_cast<std::size_t>(count) * 2) size *= 2;
    std::vector<int>& table = hashes_[length];
    table.assign(size, -1);
    for (int i = 0; i < count; ++i) {
        std::size_t at = HashOf(words_.Word(length, i)) & (size - 1);
        while (table[at] >= 0) at = (at + 1) & (size - 1);
        table[at] = i;
    }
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
