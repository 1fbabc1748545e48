#pragma once
// The word list a fill uses, loaded whole: the lists of a WordChoice merged in their
// order, then the words below its least score and those never to use left out.
#include <optional>
#include <string>
#include <vector>

#include "fill/UserWordList.h"
#include "fill/WordChoice.h"
#include "fill/WordIndex.h"

namespace plenk {

struct ListReport {
    std::string Path;
    UserListReport Lines;  // what its lines gave
};

struct LoadedWords {
    std::optional<WordIndex> Words;  // nothing when a list that is on cannot be read, or when stopped
    std::vector<ListReport> Lists;   // each user's list that is on and was read, in the choice's order
    int LeftOut = 0;                 // words below the least score or never to use
    std::string Problem;             // what went wrong, for the user; empty when nothing did
    bool Stopped = false;            // stopped before the words were whole: nothing to say
};

// `builtInList` is the compiled list's file, for the choice's built-in list. A list that
// is on and cannot be read is a problem, and the words are then left unloaded, so that
// a fill never runs without a list the user asked for. Once `*stop` is set (from another
// thread), the load stops within moments, with no words and nothing to report.
LoadedWords LoadWords(const WordChoice& choice, const std::string& builtInList, StopFlag stop = nullptr);

}  // namespace plenk
