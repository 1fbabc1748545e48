#pragma once
// Suggestions for the clue of an entry: the constructor's own earlier clues for the same
// answer, from the puzzles in the folders they name (settings key "ClueFolders"), and
// WordNet's definitions of the answer and the words that share a sense with it. Nothing is
// read at start-up: WordNet is loaded and the puzzles are indexed on a thread of their own
// when the clue editor first asks, and the index is brought up to date again each time it
// opens and for a puzzle the program saves. A lookup then takes a search of each index and
// the few lines of WordNet it finds.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fill/WordNetSenses.h"
#include "formats/ClueArchive.h"

namespace plenk {

struct Suggestion {
    enum class Kind { OwnClue, Definition, Synonym };
    Kind Type = Kind::OwnClue;
    std::string Text;  // UTF-8, as a clue begins: with a capital
    std::string From;  // the puzzles that have it ("meadow, garden"), or the part of speech
    bool operator==(const Suggestion&) const = default;
};

struct Suggestions {
    std::vector<Suggestion> Own;           // the most used first, then the shortest
    std::vector<Suggestion> WordNet;       // definitions and words, the shortest first
    std::vector<std::string> Spellings;    // how WordNet writes the answer: "ice cream"
    // Without an entry of its own, the words the answer is a form of ("lilt" for LILTS),
    // whose senses the WordNet suggestions are.
    std::vector<std::string> BaseSpellings;
};

// How far the loading has come, for the editor to say.
struct SuggestionsState {
    bool NoFolders = true;       // "ClueFolders" names none
    bool Indexing = false;       // the puzzles are being read
    ArchiveCounts Archive;       // as far as they have been read
    bool WordNetLoading = false;
    bool WordNetMissing = false;  // its folder holds no index files
};

class ClueSuggestions : public QObject {
    Q_OBJECT
public:
    // WordNet's data files in `wordNetFolder`; the index within `limits`.
    explicit ClueSuggestions(std::string wordNetFolder, ClueArchive::Limits limits = {});
    // Stops the thread's work at the next file and waits for it.
    ~ClueSuggestions() override;

    // Loads WordNet if it is not loaded yet and brings the index up to date with `folders`.
    void Prepare(const std::vector<std::string>& folders);
    // The puzzle file at `path` has just been written: its clues are read again.
    void PuzzleSaved(const std::string& path);

    // For the answer (letters A to Z): what is loaded and indexed so far. None from the
    // puzzle at `puzzlePath`, the one being clued.
    Suggestions For(const std::string& answer, const std::string& puzzlePath) const;
    SuggestionsState State() const;

    // Waits until the thread has nothing left to do (for tests and benchmarks).
    void WaitUntilIdle();

signals:
    // WordNet has loaded, or the index has changed: what For gives may have changed.
    void Changed();

private:
    using Job = std::function<void()>;
    void Queue(Job job);
    void Work();
    void Tell();

    const std::string wordNetFolder_;
    ClueArchive archive_;
    std::shared_ptr<const WordNetSenses> wordNet_;  // set once, by the thread
    std::vector<std::string> folders_;              // of the last Prepare
    bool wordNetAsked_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool indexing_ = false;
    bool wordNetLoading_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// The folders "ClueFolders" names, separated by ";": each a full path, "~/...", or a path
// from the settings file's folder.
std::vector<std::string> ClueFoldersSetting();

}  // namespace plenk
