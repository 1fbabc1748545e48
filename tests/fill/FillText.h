#pragma once
// Grids and word lists for the fill's tests: grids written as rows of text (see
// construct/GridText.h), read back the same way, and their entries as words.
#include <set>
#include <string>
#include <vector>

#include "common/GridText.h"
#include "fill/WordIndex.h"
#include "fill/WordListText.h"
#include "model/EntryRules.h"

namespace plenk::test {

// An index of the words, in the fill's order.
inline WordIndex IndexOf(std::initializer_list<std::pair<const char*, int>> words) {
    WordList list = ListOf(words);
    for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
    return WordIndex(std::move(list));
}

// The grid as rows: '#' black, '.' empty, the letter otherwise.
inline std::vector<std::string> RowsOf(const PuzzleRecord& p) {
    std::vector<std::string> rows;
    for (int y = 1; y <= p.Size; ++y) {
        std::string row;
        for (int x = 1; x <= p.Size; ++x) {
            const std::uint8_t code = p.Sol(x, y);
            row += code == BlackSquare ? '#' : code == 0 ? '.' : code == ' ' ? '?' : static_cast<char>(code);
        }
        rows.push_back(row);
    }
    return rows;
}

// Every entry's letters, in walk order.
inline std::vector<std::string> EntryWords(const PuzzleRecord& p) {
    std::vector<std::string> words;
    for (const Entry& e : Entries(p)) words.push_back(EntryWord(p, e));
    return words;
}

// The entries that are not words of the list, and the words that stand in two entries.
inline std::vector<std::string> NotInList(const PuzzleRecord& p, const WordIndex& index) {
    std::vector<std::string> missing;
    for (const std::string& word : EntryWords(p))
        if (index.Find(word) < 0) missing.push_back(word);
    return missing;
}
inline std::vector<std::string> Repeated(const PuzzleRecord& p) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    for (const std::string& word : EntryWords(p))
        if (!seen.insert(word).second) repeated.push_back(word);
    return repeated;
}

// The entries whose word stands inside another entry's, as Find Dupe names them.
inline std::vector<std::string> Nested(const PuzzleRecord& p) {
    std::vector<std::string> nested;
    const std::vector<std::string> words = EntryWords(p);
    for (const std::string& inner : words)
        for (const std::string& outer : words)
            if (inner.size() < outer.size() && outer.find(inner) != std::string::npos)
                nested.push_back(inner + " in " + outer);
    return nested;
}

// Every fill of the grid's empty squares from the list, no word twice nor inside another, by plain
// enumeration: the answer the engine must agree with on small grids.
inline std::vector<std::vector<std::string>> AllFills(const PuzzleRecord& grid, const WordList& list) {
    std::vector<std::vector<std::string>> fills;
    const std::vector<Entry> entries = Entries(grid);
    auto fits = [](const std::string& pattern, std::string_view word) {
        if (pattern.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (pattern[i] != 0 && pattern[i] != '?' && pattern[i] != word[i]) return false;
        return true;
    };
    auto place = [](PuzzleRecord& p, const Entry& e, std::string_view word) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            const int x = e.First.x + (e.Direction == Dir::Across ? static_cast<int>(i) : 0);
            const int y = e.First.y + (e.Direction == Dir::Down ? static_cast<int>(i) : 0);
            p.Sol(x, y) = static_cast<std::uint8_t>(word[i]);
        }
    };
    auto walk = [&](auto& self, const PuzzleRecord& p, std::size_t next) -> void {
        if (next == entries.size()) {
            if (Repeated(p).empty() && Nested(p).empty()) fills.push_back(RowsOf(p));
            return;
        }
        const Entry& e = entries[next];
        const std::string pattern = EntryWord(p, e);
        const int length = static_cast<int>(pattern.size());
        for (int i = 0; i < list.Count(length); ++i) {
            if (!fits(pattern, list.Word(length, i))) continue;
            PuzzleRecord q = p;
            place(q, e, list.Word(length, i));
            self(self, q, next + 1);
        }
    };
    walk(walk, grid, 0);
    return fills;
}

}  // namespace plenk::test
