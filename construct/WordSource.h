#pragma once
// The word list of Find Word and Fill: plenkapp.wds in the program's folder, with the
// user's own list, named by the settings key "WordList", merged in. Loaded on first use,
// never at start-up, and again only when "WordList" names another file. A list that
// cannot be read is reported each time it is asked for; the lines of the user's list that
// hold no word are reported once, when the list is loaded.
#include <memory>
#include <string>

#include "fill/WordIndex.h"

namespace plenk {

class WordSource {
public:
    explicit WordSource(std::string programFolder);

    // The words, or nothing once the problem has been reported.
    std::shared_ptr<const WordIndex> Words();
    bool Loaded() const { return words_ != nullptr; }

private:
    std::string folder_;
    std::string userList_;  // the "WordList" value the words were loaded with
    std::shared_ptr<const WordIndex> words_;
};

// The file a "WordList" value names: an absolute path as it is, "~/..." in the home
// folder, any other path from the folder of the settings file.
std::string UserListPath(const std::string& value, const std::string& settingsPath);
// What the user is told of the lines of `listName` that were skipped.
std::string SkippedLinesMessage(const std::string& listName, int skipped, int firstSkippedLine);

}  // namespace plenk
