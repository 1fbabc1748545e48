#pragma once
// The word list a fill uses, loaded whole: the compiled list, with a user's own list
// merged into it when one is named.
#include <optional>
#include <string>

#include "fill/UserWordList.h"
#include "fill/WordIndex.h"

namespace plenk {

struct LoadedWords {
    std::optional<WordIndex> Words;       // nothing when the compiled list cannot be read
    std::optional<UserListReport> User;   // the user's list, when one was named and read
    std::string Problem;                  // what went wrong, for the user; empty when nothing did
};

// `userList` empty: no user's list. A user's list that cannot be read is a problem, and
// the words are then left unloaded, so that a fill never runs without the user's words.
LoadedWords LoadWords(const std::string& compiledList, const std::string& userList);

}  // namespace plenk
