#pragma once
// Sets of words of one length as bits, one per word index, 64 to a block. Each function
// works on the blocks [lo, hi) only: callers keep the blocks outside that range zero.
#include <bit>
#include <cstdint>

namespace plenk::bits {

using Block = std::uint64_t;
inline constexpr int BlockBits = 64;

constexpr int BlocksFor(int words) { return (words + BlockBits - 1) / BlockBits; }

inline bool Intersects(const Block* a, const Block* b, int lo, int hi) {
    for (int i = lo; i < hi; ++i)
        if (a[i] & b[i]) return true;
    return false;
}

inline int Count(const Block* set, int lo, int hi) {
    int count = 0;
    for (int i = lo; i < hi; ++i) count += std::popcount(set[i]);
    return count;
}

inline bool Has(const Block* set, int word) { return set[word / BlockBits] >> (word % BlockBits) & 1; }
inline void Set(Block* set, int word) { set[word / BlockBits] |= Block{1} << (word % BlockBits); }
inline void Reset(Block* set, int word) { set[word / BlockBits] &= ~(Block{1} << (word % BlockBits)); }

// Summaries: bit i of a set's summary is set exactly when block i of the set holds a word,
// so that a set of a few words scattered over a long list is walked in a few steps.
constexpr int SummaryWordsFor(int blocks) { return (blocks + BlockBits - 1) / BlockBits; }

// Calls visit(i) for each block i the summary marks, in order.
template <class Visit>
void ForEachBlock(const Block* summary, int summaryWords, Visit visit) {
    for (int w = 0; w < summaryWords; ++w)
        for (Block marks = summary[w]; marks; marks &= marks - 1) visit(w * BlockBits + std::countr_zero(marks));
}

// The first marked block at or after `from`, or -1.
inline int NextBlock(const Block* summary, int summaryWords, int from) {
    int w = from / BlockBits;
    if (w >= summaryWords) return -1;
    Block marks = summary[w] & (~Block{0} << (from % BlockBits));
    while (marks == 0) {
        if (++w >= summaryWords) return -1;
        marks = summary[w];
    }
    return w * BlockBits + std::countr_zero(marks);
}

// The first word in the set at or after `from`, or -1.
inline int Next(const Block* set, int from, int hi) {
    int i = from / BlockBits;
    if (i >= hi) return -1;
    Block block = set[i] & (~Block{0} << (from % BlockBits));
    while (block == 0) {
        if (++i >= hi) return -1;
        block = set[i];
    }
    return i * BlockBits + std::countr_zero(block);
}

}  // namespace plenk::bits
