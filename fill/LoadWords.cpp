#include "fill/LoadWords.h"

#include <algorithm>
#include <unordered_set>

#include "fill/WordListFile.h"

namespace plenk {

namespace {

std::string CannotRead(const std::string& path, const std::string& why) {
    return "Cannot read the word list " + path + ": " + why + ".";
}

// Merges one list over what the lower lists gave; false, with why, when it cannot be read.
bool MergeList(const ListChoice& choice, const std::string& builtInList, WordList& list, LoadedWords& loaded,
               std::string& why, StopFlag stop) {
    if (choice.BuiltIn()) {
        if (list.TotalCount() == 0) return ReadWordListFile(builtInList, list, &why);  // the common case: read as it is
        WordList builtIn;
        if (!ReadWordListFile(builtInList, builtIn, &why)) return false;
        MergeWords(builtIn, list, stop);
        return true;
    }
    const auto report = MergeUserListFile(choice.Path, list, &why, stop);
    if (!report) return false;
    loaded.Lists.insert(loaded.Lists.begin(), ListReport{choice.Path, *report});
    return true;
}

int LeaveOut(const WordChoice& choice, WordList& list) {
    const std::unordered_set<std::string> never(choice.Never.begin(), choice.Never.end());
    int leftOut = 0;
    for (int length = MinWordLength; length <= MaxWordLength; ++length)
        leftOut += list.RemoveIf(length, [&](std::string_view word, int score) {
            return score < choice.MinScore || never.contains(std::string(word));
        });
    return leftOut;
}

}  // namespace

LoadedWords LoadWords(const WordChoice& choice, const std::string& builtInList, StopFlag stop) {
    LoadedWords loaded;
    if (std::none_of(choice.Lists.begin(), choice.Lists.end(), [](const ListChoice& l) { return l.On; })) {
        loaded.Problem = "No word list is on.";
        return loaded;
    }
    WordList list;
    // From the lowest priority up, so that each list's scores stand over those below it.
    for (auto it = choice.Lists.rbegin(); it != choice.Lists.rend(); ++it) {
        if (!it->On) continue;
        std::string why;
        const bool merged = MergeList(*it, builtInList, list, loaded, why, stop);
        if (stop && *stop) {  // a list that could not be read is no matter then
            loaded = LoadedWords();
            loaded.Stopped = true;
            return loaded;
        }
        if (!merged) {
            loaded.Problem = CannotRead(it->BuiltIn() ? builtInList : it->Path, why);
            loaded.Lists.clear();
            return loaded;
        }
    }
    loaded.LeftOut = LeaveOut(choice, list);
    loaded.Words.emplace(std::move(list));
    return loaded;
}

}  // namespace plenk
