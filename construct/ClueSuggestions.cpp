#include "construct/ClueSuggestions.h"

#include <algorithm>
#include <cctype>

#include "construct/WordSource.h"
#include "model/Answers.h"
#include "platform/Settings.h"

namespace plenk {

namespace {

std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void AddOnce(std::vector<Suggestion>& list, Suggestion s) {
    const auto same = [&](const Suggestion& o) {
        return o.Text.size() == s.Text.size() &&
               std::equal(o.Text.begin(), o.Text.end(), s.Text.begin(), [](unsigned char a, unsigned char b) {
                   return std::tolower(a) == std::tolower(b);
               });
    };
    if (!s.Text.empty() && std::none_of(list.begin(), list.end(), same)) list.push_back(std::move(s));
}

// Each sense's definition and its other words. The words spelt as `spelt` is are how
// WordNet writes it, not suggestions: they go into `spellings`.
void AddWordNet(std::vector<Suggestion>& list, std::vector<std::string>& spellings, const std::vector<WordSense>& senses,
                const std::string& spelt) {
    for (const WordSense& sense : senses) {
        const std::string from = std::string("WordNet, ") + WordClassName(sense.Class);
        AddOnce(list, {Suggestion::Kind::Definition, Capitalised(sense.Definition), from});
        for (const std::string& word : sense.Words) {
            if (AnswerLetters(word) != spelt) AddOnce(list, {Suggestion::Kind::Synonym, Capitalised(word), from});
            else if (std::find(spellings.begin(), spellings.end(), word) == spellings.end()) spellings.push_back(word);
        }
    }
}

// The answer's own senses; without any, those of the words it is a form of.
void AddWordNet(Suggestions& out, const WordNetSenses& wordNet, const std::string& answer) {
    AddWordNet(out.WordNet, out.Spellings, wordNet.Senses(answer), answer);
    if (out.WordNet.empty())
        for (const std::string& base : wordNet.BaseForms(answer))
            AddWordNet(out.WordNet, out.BaseSpellings, wordNet.Senses(base), base);
    std::stable_sort(out.WordNet.begin(), out.WordNet.end(),
                     [](const Suggestion& a, const Suggestion& b) { return a.Text.size() < b.Text.size(); });
}

}  // namespace

ClueSuggestions::ClueSuggestions(std::string wordNetFolder, ClueArchive::Limits limits)
    : wordNetFolder_(std::move(wordNetFolder)), archive_(limits), thread_([this] { Work(); }) {}

ClueSuggestions::~ClueSuggestions() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ClueSuggestions::Queue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void ClueSuggestions::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        job();
    }
}

// On the GUI thread, once the job is done; never after this object has gone.
void ClueSuggestions::Tell() {
    QMetaObject::invokeMethod(this, [this] { emit Changed(); }, Qt::QueuedConnection);
}

void ClueSuggestions::Prepare(const std::vector<std::string>& folders) {
    if (!wordNetAsked_) {
        wordNetAsked_ = true;
        {
            const std::lock_guard lock(mutex_);
            wordNetLoading_ = true;
        }
        Queue([this] {
            auto loaded = std::make_shared<const WordNetSenses>(WordNetSenses::Load(wordNetFolder_));
            {
                const std::lock_guard lock(mutex_);
                wordNet_ = std::move(loaded);
                wordNetLoading_ = false;
            }
            Tell();
        });
    }
    {
        const std::lock_guard lock(mutex_);
        folders_ = folders;
        indexing_ = true;
    }
    Queue([this, folders] {
        archive_.Update(folders, &stop_);
        {
            const std::lock_guard lock(mutex_);
            indexing_ = false;
        }
        Tell();
    });
}

void ClueSuggestions::PuzzleSaved(const std::string& path) {
    Queue([this, path] {
        archive_.Refresh(path);
        Tell();
    });
}

Suggestions ClueSuggestions::For(const std::string& answer, const std::string& puzzlePath) const {
    Suggestions out;
    if (answer.empty()) return out;
    for (const ArchivedClue& clue : archive_.CluesFor(answer, puzzlePath))
        out.Own.push_back({Suggestion::Kind::OwnClue, clue.Clue, Joined(clue.Puzzles)});
    std::shared_ptr<const WordNetSenses> wordNet;
    {
        const std::lock_guard lock(mutex_);
        wordNet = wordNet_;
    }
    if (wordNet) AddWordNet(out, *wordNet, answer);
    return out;
}

SuggestionsState ClueSuggestions::State() const {
    SuggestionsState state;
    state.Archive = archive_.Counts();
    const std::lock_guard lock(mutex_);
    state.NoFolders = folders_.empty();
    state.Indexing = indexing_;
    state.WordNetLoading = wordNetLoading_;
    state.WordNetMissing = wordNet_ && wordNet_->Empty();
    return state;
}

void ClueSuggestions::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && jobs_.empty(); });
}

std::vector<std::string> ClueFoldersSetting() {
    std::vector<std::string> folders;
    const std::string value = ReadSetting("ClueFolders", "");
    std::size_t at = 0;
    while (at <= value.size()) {
        const std::size_t end = std::min(value.find(';', at), value.size());
        std::string folder = value.substr(at, end - at);
        folder.erase(0, folder.find_first_not_of(' '));
        folder.erase(folder.find_last_not_of(' ') + 1);
        if (!folder.empty()) folders.push_back(UserListPath(folder, SettingsPath));
        at = end + 1;
    }
    return folders;
}

}  // namespace plenk
