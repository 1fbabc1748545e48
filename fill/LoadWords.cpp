#include "fill/LoadWords.h"

#include "fill/WordListFile.h"

namespace plenk {

LoadedWords LoadWords(const std::string& compiledList, const std::string& userList) {
    LoadedWords loaded;
    WordList list;
    if (!ReadWordListFile(compiledList, list)) {
        loaded.Problem = "Cannot read the word list " + compiledList + ".";
        return loaded;
    }
    if (!userList.empty()) {
        loaded.User = MergeUserListFile(userList, list);
        if (!loaded.User) {
            loaded.Problem = "Cannot read the word list " + userList + ".";
            return loaded;
        }
    }
    loaded.Words.emplace(std::move(list));
    return loaded;
}

}  // namespace plenk
