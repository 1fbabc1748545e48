#include "fill/WordList.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace plenk {

std::optional<std::string> NormalWord(std::string_view text) {
    std::string word;
    word.reserve(text.size());
    for (const char c : text) {
        if (c == '\'') continue;
        if (c >= 'a' && c <= 'z') word += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') word += c;
        else return std::nullopt;
    }
    const int length = static_cast<int>(word.size());
    if (length < MinWordLength || length > MaxWordLength) return std::nullopt;
    return word;
}

int WordList::TotalCount() const {
    int total = 0;
    for (int length = MinWordLength; length <= MaxWordLength; ++length) total += Count(length);
    return total;
}

int WordList::Find(std::string_view word) const {
    const int length = static_cast<int>(word.size());
    if (length < MinWordLength || length > MaxWordLength) return -1;
    const std::string& letters = Group(length).Letters;
    for (std::size_t at = 0; at < letters.size(); at += length)
        if (std::memcmp(letters.data() + at, word.data(), length) == 0) return static_cast<int>(at / length);
    return -1;
}

void WordList::Append(std::string_view word, int score) {
    Words& group = groups_[word.size()];
    group.Letters.append(word);
    group.Scores.push_back(static_cast<std::uint8_t>(score));
}

void WordList::SortByScore(int length) {
    Words& group = groups_[length];
    std::vector<int> order(group.Scores.size());
    std::iota(order.begin(), order.end(), 0);
    const auto word = [&](int i) { return std::string_view(group.Letters).substr(std::size_t(i) * length, length); };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (group.Scores[a] != group.Scores[b]) return group.Scores[a] > group.Scores[b];
        return word(a) < word(b);
    });
    Words sorted;
    sorted.Letters.reserve(group.Letters.size());
    sorted.Scores.reserve(group.Scores.size());
    for (const int i : order) {
        sorted.Letters.append(word(i));
        sorted.Scores.push_back(group.Scores[i]);
    }
    group = std::move(sorted);
}

}  // namespace plenk
