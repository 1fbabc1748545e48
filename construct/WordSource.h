#pragma once
// The word list of Find Word and Fill, as the settings choose it (WordChoiceFromSettings):
// the lists in their order, the built-in plenkapp.wds in the program's folder among them,
// the least score and the words never to use. Loaded on first use, never at start-up, and
// again when the choice changes or a list of it has been written; loaded on a thread of
// their own, the command waiting through a dialog with Cancel when it takes more than a
// moment. A list that cannot be read is reported each time it is asked for; the lines of a
// user's list that hold no word are reported once, when the list is loaded.
#include <memory>
#include <string>

#include "fill/WordChoice.h"
#include "fill/WordIndex.h"

class QWidget;

namespace plenk {

class WordSource {
public:
    explicit WordSource(std::string programFolder);

    // The words, or nothing once the problem has been reported or the load cancelled; the
    // dialog, when one shows, over `window`.
    std::shared_ptr<const WordIndex> Words(QWidget* window);
    bool Loaded() const { return words_ != nullptr; }
    // A list's file changed: the next Words reads the lists again.
    void Forget() { words_.reset(); }
    // The built-in list's file.
    std::string BuiltInPath() const;

private:
    std::string folder_;
    WordChoice choice_;  // what the words were loaded with
    std::shared_ptr<const WordIndex> words_;
};

// Settings keys of the word lists.
inline constexpr char OwnListKey[] = "WordList";     // the user's own list, where Find Word writes
inline constexpr char ListsKey[] = "WordLists";      // every list in order, on or off (ListChoicesText)
inline constexpr char MinScoreKey[] = "MinScore";    // the least score a word needs to be used
inline constexpr char NeverKey[] = "NeverUse";       // the words never to use (NeverWordsText)
// The file the own list is made in when "WordList" names none, beside the settings file.
inline constexpr char DefaultOwnList[] = "plenkwords.txt";

// The choice the settings file makes, every path made whole. Without "WordLists": the own
// list (when "WordList" names one), then the built-in list, as before there were more.
// An own list that "WordLists" leaves out comes first, on.
WordChoice WordChoiceFromSettings(const std::string& settingsPath);
// Writes the choice's keys (the own list, "WordList", stays as it is); false when the file
// cannot be written.
bool WriteWordChoice(const WordChoice& choice, const std::string& settingsPath);
// The own list's file, whole; "WordList" set to DefaultOwnList when it names none yet.
std::string OwnListPath(const std::string& settingsPath);

// The file a "WordList" value names: an absolute path as it is, "~/..." in the home
// folder, any other path from the folder of the settings file.
std::string UserListPath(const std::string& value, const std::string& settingsPath);
// What the user is told of the lines of `listName` that were skipped.
std::string SkippedLinesMessage(const std::string& listName, int skipped, int firstSkippedLine);

}  // namespace plenk
