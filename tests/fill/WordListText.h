#pragma once
// Word lists for tests, written as {word, score} pairs and read back as text.
#include <initializer_list>
#include <string>
#include <utility>

#include "fill/WordList.h"

namespace plenk::test {

// The words in the order given; call SortByScore where the order matters.
inline WordList ListOf(std::initializer_list<std::pair<const char*, int>> words) {
    WordList list;
    for (const auto& [word, score] : words) list.Append(word, score);
    return list;
}

// The words of one length in the list's order: "CAT 90, ANT 40".
inline std::string ScoredWords(const WordList& list, int length) {
    std::string text;
    for (int i = 0; i < list.Count(length); ++i)
        text += (i ? ", " : "") + std::string(list.Word(length, i)) + " " + std::to_string(list.Score(length, i));
    return text;
}

}  // namespace plenk::test
