#pragma once
// Which words a fill and Find Word use: the lists in order of priority, each on or off
// (the built-in list among them), a least score and the words never to use. A word takes
// the score of the first list, on, that names it; a word below the least score, or on
// the never list, is not used at all.
#include <string>
#include <vector>

namespace plenk {

// The built-in list's name among the user's lists, as the settings write it.
inline constexpr char BuiltInListName[] = "*";

struct ListChoice {
    std::string Path;  // BuiltInListName for the built-in list
    bool On = true;
    bool BuiltIn() const { return Path == BuiltInListName; }
    bool operator==(const ListChoice&) const = default;
};

struct WordChoice {
    std::vector<ListChoice> Lists;    // first: the highest priority
    int MinScore = 0;                 // 0 uses every word
    std::vector<std::string> Never;   // words as the list keeps them (NormalWord)
    bool operator==(const WordChoice&) const = default;
};

// The built-in list alone, as a fill without settings uses.
WordChoice BuiltInOnly();

// The never list as written in a line: words apart by spaces or commas, in any case.
// What is not a word is left out.
std::vector<std::string> ParseNeverWords(const std::string& text);
std::string NeverWordsText(const std::vector<std::string>& words);

// The lists as the settings key "WordLists" writes them: each "+PATH" (on) or "-PATH"
// (off), apart by "|", "*" for the built-in list. An item without its sign is taken as on.
std::vector<ListChoice> ParseListChoices(const std::string& text);
std::string ListChoicesText(const std::vector<ListChoice>& lists);

}  // namespace plenk
