#include "fill/FindWords.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <optional>

#include "fill/EntryCandidates.h"
#include "fill/FillGrid.h"

namespace plenk {

namespace {

// The letters of every complete entry but `slot`.
std::vector<std::string> OtherCompleteEntries(const FillGrid& grid, int slot) {
    std::vector<std::string> complete;
    for (int other = 0; other < static_cast<int>(grid.Slots().size()); ++other) {
        std::string letters = grid.Pattern(other, grid.Givens());
        if (other != slot && letters.find_first_of(".?") == std::string::npos) complete.push_back(std::move(letters));
    }
    return complete;
}

// The first of the entries whose word holds `word` or stands inside it; empty for none.
std::string NestingEntry(const std::vector<std::string>& entries, const std::string& word) {
    for (const std::string& letters : entries) {
        if (letters.size() == word.size()) continue;
        const bool nests = letters.size() < word.size() ? word.find(letters) != std::string::npos
                                                        : letters.find(word) != std::string::npos;
        if (nests) return letters;
    }
    return {};
}

// A pattern read into one set of letters per place, a star as an empty set.
using PatternSets = std::vector<std::uint32_t>;
constexpr std::uint32_t AnyRun = 0;
constexpr std::uint32_t AnyLetter = (std::uint32_t{1} << LetterCount) - 1;

std::optional<PatternSets> ReadPattern(const std::string& pattern) {
    PatternSets sets;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[i])));
        if (c >= 'A' && c <= 'Z') sets.push_back(std::uint32_t{1} << (c - 'A'));
        else if (c == '?' || c == '.') sets.push_back(AnyLetter);
        else if (c == '*') {
            if (sets.empty() || sets.back() != AnyRun) sets.push_back(AnyRun);
        } else if (c == '[') {
            const std::size_t close = pattern.find(']', i);
            if (close == std::string::npos) return std::nullopt;
            std::uint32_t set = 0;
            for (std::size_t j = i + 1; j < close; ++j) {
                const char member = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[j])));
                if (member < 'A' || member > 'Z') return std::nullopt;
                set |= std::uint32_t{1} << (member - 'A');
            }
            if (set == 0) return std::nullopt;
            sets.push_back(set);
            i = close;
        } else return std::nullopt;
    }
    return sets;
}

// Whether the word from `at` matches the sets from `place`; a star tries each run.
bool Matches(const PatternSets& sets, std::size_t place, std::string_view word, std::size_t at) {
    for (; place < sets.size(); ++place, ++at) {
        if (sets[place] == AnyRun) {
            for (std::size_t rest = at; rest <= word.size(); ++rest)
                if (Matches(sets, place + 1, word, rest)) return true;
            return false;
        }
        if (at >= word.size() || !(sets[place] >> (word[at] - 'A') & 1)) return false;
    }
    return at == word.size();
}

}  // namespace

void SortMatches(std::vector<WordMatch>& matches, WordOrder order) {
    std::stable_sort(matches.begin(), matches.end(), [order](const WordMatch& a, const WordMatch& b) {
        if (order == WordOrder::ByScore && a.Score != b.Score) return a.Score > b.Score;
        if (order == WordOrder::ByScore && a.Word.size() != b.Word.size()) return a.Word.size() < b.Word.size();
        return a.Word < b.Word;
    });
}

std::vector<WordMatch> FindPattern(const WordIndex& words, const std::string& pattern, WordOrder order) {
    const auto sets = ReadPattern(pattern);
    if (!sets) return {};
    const auto fixed = static_cast<int>(std::count_if(sets->begin(), sets->end(), [](auto s) { return s != AnyRun; }));
    const bool runs = static_cast<int>(sets->size()) != fixed;
    std::vector<WordMatch> matches;
    for (int length = std::max(fixed, MinWordLength); length <= (runs ? MaxWordLength : fixed); ++length)
        for (int i = 0; i < words.Words().Count(length); ++i) {
            const std::string_view word = words.Words().Word(length, i);
            if (Matches(*sets, 0, word, 0)) matches.push_back({std::string(word), words.Words().Score(length, i), {}});
        }
    SortMatches(matches, order);
    return matches;
}

std::vector<WordMatch> FindWords(const PuzzleRecord& grid, const WordIndex& words, int col, int row, Dir dir,
                                 CrossingCheck check) {
    return FindWords(grid, {}, words, col, row, dir, check);
}

std::vector<WordMatch> FindWords(const PuzzleRecord& grid, const RebusAnswers& rebuses, const WordIndex& words,
                                 int col, int row, Dir dir, CrossingCheck check) {
    const FillGrid shape(grid, rebuses);
    const int slot = shape.SlotAt(col, row, dir);
    if (slot < 0) return {};
    const std::vector<bits::Block> fitting = Candidates(shape, words, slot, check);
    const int length = shape.Slots()[slot].Length();
    const std::vector<std::string> complete = OtherCompleteEntries(shape, slot);
    std::vector<WordMatch> matches;
    for (int word = bits::Next(fitting.data(), 0, words.Blocks(length)); word >= 0;
         word = bits::Next(fitting.data(), word + 1, words.Blocks(length))) {
        std::string found(words.Words().Word(length, word));
        std::string nests = NestingEntry(complete, found);
        matches.push_back({std::move(found), words.Words().Score(length, word), std::move(nests)});
    }
    return matches;
}

}  // namespace plenk
