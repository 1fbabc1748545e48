#pragma once
// The words a fill may use, each with a score: kept in groups by length, each group in
// the order a fill tries them, best score first and alphabetical among equal scores.
// A word's place in its group is its index everywhere else (candidate sets, the index).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PuzzleRecord.h"

namespace plenk {

inline constexpr int MinWordLength = 2;  // an entry has at least two squares
inline constexpr int MaxWordLength = GridMax;
inline constexpr int MinWordScore = 0;    // the least wanted word
inline constexpr int MaxWordScore = 100;  // the most wanted word
inline constexpr int PlainWordScore = 50; // a word given without a score
inline constexpr int LetterCount = 26;

// A word as the list keeps it: apostrophes dropped, upper case, A-Z only, of a length
// an entry can have. Nothing otherwise.
std::optional<std::string> NormalWord(std::string_view text);

class WordList {
public:
    int Count(int length) const { return static_cast<int>(Group(length).Scores.size()); }
    int TotalCount() const;
    std::string_view Word(int length, int index) const {
        return std::string_view(Group(length).Letters).substr(static_cast<std::size_t>(index) * length, length);
    }
    int Score(int length, int index) const { return Group(length).Scores[index]; }
    // The word's index in its group, or -1. A linear scan of one group: for a few look-ups.
    int Find(std::string_view word) const;

    // Appends without checking order or repeats: for readers of files already in order.
    // `word` must be a NormalWord and `score` within MinWordScore..MaxWordScore.
    void Append(std::string_view word, int score);
    void Reserve(int length, int count) {
        groups_[length].Letters.reserve(static_cast<std::size_t>(count) * length);
        groups_[length].Scores.reserve(count);
    }
    // Gives an existing word a new score. Call SortByScore before using the list again.
    void Rescore(int length, int index, int score) { groups_[length].Scores[index] = static_cast<std::uint8_t>(score); }
    // Puts a group back in the fill's order: best score first, then alphabetical.
    void SortByScore(int length);
    // Leaves out the words of `length` for which leave(word, score) holds, the order of
    // the rest kept. Returns how many went.
    template <class Leave>
    int RemoveIf(int length, Leave leave) {
        Words& group = groups_[length];
        Words kept;
        for (std::size_t i = 0; i < group.Scores.size(); ++i) {
            const std::string_view word = std::string_view(group.Letters).substr(i * length, length);
            if (leave(word, static_cast<int>(group.Scores[i]))) continue;
            kept.Letters.append(word);
            kept.Scores.push_back(group.Scores[i]);
        }
        const int removed = static_cast<int>(group.Scores.size() - kept.Scores.size());
        if (removed > 0) group = std::move(kept);
        return removed;
    }

    bool operator==(const WordList&) const = default;

private:
    struct Words {
        std::string Letters;  // the group's words back to back, `length` letters each
        std::vector<std::uint8_t> Scores;
        bool operator==(const Words&) const = default;
    };
    const Words& Group(int length) const { return groups_[length]; }

    std::array<Words, MaxWordLength + 1> groups_;  // indexed by length; below 2 stay empty
};

}  // namespace plenk
