#include "fill/WordChoice.h"

#include <algorithm>

#include "fill/WordList.h"

namespace plenk {

namespace {

constexpr char ListSeparator = '|';

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text + separators[0]) {
        if (separators.find(c) == std::string::npos) {
            part += c;
            continue;
        }
        if (!part.empty()) parts.push_back(part);
        part.clear();
    }
    return parts;
}

}  // namespace

WordChoice BuiltInOnly() { return WordChoice{{{BuiltInListName, true}}, 0, {}}; }

std::vector<std::string> ParseNeverWords(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& part : Split(text, " ,;\t\r\n"))
        if (const auto word = NormalWord(part); word && std::find(words.begin(), words.end(), *word) == words.end())
            words.push_back(*word);
    return words;
}

std::string NeverWordsText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::vector<ListChoice> ParseListChoices(const std::string& text) {
    std::vector<ListChoice> lists;
    for (const std::string& item : Split(text, std::string(1, ListSeparator))) {
        const bool signed_ = item[0] == '+' || item[0] == '-';
        ListChoice list{signed_ ? item.substr(1) : item, !signed_ || item[0] == '+'};
        if (!list.Path.empty()) lists.push_back(std::move(list));
    }
    return lists;
}

std::string ListChoicesText(const std::vector<ListChoice>& lists) {
    std::string text;
    for (const ListChoice& list : lists) {
        if (!text.empty()) text += ListSeparator;
        text += (list.On ? '+' : '-') + list.Path;
    }
    return text;
}

}  // namespace plenk
