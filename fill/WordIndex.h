#pragma once
// The word list indexed for the fill: for each length, position and letter, the set of
// words with that letter there, as bits over the words' indices in the list. A pattern's
// candidates are then the intersection of a few sets, and a square's possible letters a
// few tests of intersection.
#include <memory>
#include <vector>

#include "fill/WordBits.h"
#include "fill/WordList.h"

namespace plenk {

class WordIndex {
public:
    explicit WordIndex(WordList words);

    const WordList& Words() const { return words_; }
    // Blocks of a set of words of `length`.
    int Blocks(int length) const { return bits::BlocksFor(words_.Count(length)); }
    // The words of `length` with `letter` (0 for A) at `position` (from 0).
    const bits::Block* WithLetter(int length, int position, int letter) const {
        return sets_[length].get() + static_cast<std::size_t>(position * LetterCount + letter) * Blocks(length);
    }
    // Every word of `length`.
    const bits::Block* All(int length) const {
        return sets_[length].get() + static_cast<std::size_t>(length * LetterCount) * Blocks(length);
    }
    // The word's index in its length's group, or -1: one look-up in a hash table.
    int Find(std::string_view word) const;
    // The letter (0 for A) of word `index` of `length` at `position`.
    int LetterOf(int length, int index, int position) const { return words_.Word(length, index)[position] - 'A'; }

private:
    void IndexLength(int length);
    void HashLength(int length);

    WordList words_;
    // By length: length x 26 letter sets, then All. Left uninitialised when allocated, as
    // every block is written once: a list is large, and zeroing it first costs as much.
    std::vector<std::unique_ptr<bits::Block[]>> sets_;
    // By length: an open-addressing table of word indices (-1 for a free place), twice the
    // group's size or more. It holds indices, not pointers, so the index may be moved.
    std::vector<std::vector<int>> hashes_;
};

}  // namespace plenk
