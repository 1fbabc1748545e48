/*
 * Indexes the clues of puzzle files by answer, in two maps that change together under one mutex:
 * files_ holds what was read from each path, byAnswer_ the paths that have a clue for an answer.
 * Update walks the folders, drops what has gone and reads what is new or bears another stamp,
 * while Refresh does this for a single file. CluesFor goes from the answer to the paths and from
 * there to the clues. Walking folders and reading files happen without the mutex, so a lookup need
 * not wait for the disk work of an update.
 */
#include "formats/ClueArchive.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "formats/CrosswordFiles.h"
#include "formats/Ipuz.h"
#include "model/Answers.h"
#include "model/EntryRules.h"
#include "model/Markup.h"
#include "model/PlzTrailer.h"
#include "model/PuzFile.h"
#include "model/WholeFile.h"

namespace plenk {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// An answer counts only when every square of the entry gives it a letter.
void AddClue(std::vector<PuzzleClue>& clues, const std::string& answer, int squares, const std::string& clue) {
    std::string letters = AnswerLetters(answer);
    std::string text = Trimmed(clue);
    // Several letters in one square can make an answer longer than its entry, so only a shorter
    // one is refused: 4 letters for 5 squares.
    if (static_cast<int>(letters.size()) < squares || text.empty()) return;
    clues.push_back({std::move(letters), std::move(text)});
}

std::optional<std::vector<PuzzleClue>> CluesOfRecord(std::span<const std::uint8_t> bytes) {
    PuzzleRecord record;
    Deserialize(bytes, record);
    // The size comes straight from the file's bytes, so it is tested before the trailer and the
    // entries are worked out from the record.
    if (record.Size < 1 || record.Size > GridMax) return std::nullopt;
    // A file no longer than the record has an empty trailer; taking a subspan from beyond the end
    // would be undefined.
    const auto trailer = bytes.size() > RecordSize ? bytes.subspan(RecordSize) : std::span<const std::uint8_t>();
    const PuzzleExtras extras = ReadTrailer(record, trailer).Extras;
    std::vector<PuzzleClue> clues;
    for (const Entry& e : Entries(record))
        AddClue(clues, EntryAnswer(record, extras, e), e.Length, WholeClue(record, extras, e.Slot));
    return clues;
}

std::optional<std::vector<PuzzleClue>> CluesOfCrossword(const CrosswordRead& read) {
    if (!read.Ok()) return std::nullopt;
    const Crossword& c = read.Puzzle;
    std::vector<PuzzleClue> clues;
    for (const Entry& e : Entries(c)) {
        const auto clue = std::find_if(c.Clues.begin(), c.Clues.end(), [&](const CrosswordClue& k) {
            return k.Number == e.Number && k.Direction == e.Direction;
        });
        // An entry without a clue of its number and direction adds nothing.
        if (clue == c.Clues.end()) continue;
        std::string answer;
        for (const Square s : EntrySquares(e)) answer += c.At(s.x, s.y).Answer;
        // Clues are kept as plain text, so that the same words from a .puz and an .ipuz file
        // compare equal.
        AddClue(clues, answer, e.Length, c.Form == TextForm::Markup ? PlainFromMarkup(clue->Text) : clue->Text);
    }
    return clues;
}

// Absolute, with links and "..", as far as they exist, resolved: one name for one file.
std::string Normal(const std::string& path) {
    // Paths are keys of files_ and are compared with folders_ by their text, so both must be spelt
    // in this one way. When the disk cannot be asked, the path is tidied by its text alone or kept
    // as given.
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return path;
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

std::string NameOf(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace

std::optional<std::vector<PuzzleClue>> CluesOfPuzzle(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto format = FormatOfPath(path);
    if (!format) return std::nullopt;
    switch (*format) {
    case PuzzleFormat::Plz: return CluesOfRecord(bytes);
    case PuzzleFormat::Puz: return CluesOfCrossword(ReadPuzFile(bytes));
    case PuzzleFormat::Ipuz: return CluesOfCrossword(ReadIpuz(bytes));
    }
    return std::nullopt;
}

std::vector<ClueArchive::Found> ClueArchive::FilesIn(const std::vector<std::string>& folders, bool& cut) const {
    std::vector<Found> found;
    std::set<std::string> seen;  // folders may lie inside one another
    std::size_t looked = 0;
    cut = false;
    for (const std::string& folder : folders) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            // Both limits run over all the folders together. The test comes before an entry is
            // looked at, so once the files are at their limit, one more entry of any kind sets
            // cut.
            if (++looked > limits_.FolderEntries || found.size() >= limits_.Files) {
                cut = true;
                return found;
            }
            std::error_code kind;
            if (it->is_directory(kind)) {
                // Entries directly in the named folder have depth 0. With a Depth of 8 a folder at
                // depth 7 is still entered and one at depth 8 is not, so files are found up to 8
                // folders down.
                if (it.depth() >= limits_.Depth) it.disable_recursion_pending();
                continue;
            }
            const std::string path = it->path().string();
            // The insertion comes last, so that only puzzle files go into the set; it fails for a
            // path already met through an overlapping folder.
            if (!FormatOfPath(path) || !it->is_regular_file(kind) || !seen.insert(path).second) continue;
            std::error_code stat;
            const auto modified = it->last_write_time(stat);
            const auto bytes = it->file_size(stat);
            found.push_back({path, stat ? Stamp{} : Stamp{modified.time_since_epoch().count(), bytes}});
        }
    }
    return found;
}

ClueArchive::IndexedFile ClueArchive::Read(const std::string& path, Stamp seen) const {
    // Without clues the file counts as skipped, and each early return below leaves it so. It is
    // still indexed with its stamp, which spares reading it again until the stamp changes.
    IndexedFile file{seen, NameOf(path), std::nullopt};
    if (seen.Bytes > limits_.FileBytes) return file;
    const auto bytes = ReadWholeFile(path, limits_.FileBytes).Bytes;
    // The file may have grown since its stamp was taken, so the length is tested again on what was
    // read.
    if (!bytes || bytes->size() > limits_.FileBytes) return file;
    file.Clues = CluesOfPuzzle(path, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    return file;
}

ArchiveCounts ClueArchive::Update(const std::vector<std::string>& folders, const std::atomic<bool>* stop) {
    std::vector<std::string> normal;
    for (const std::string& folder : folders)
        if (!folder.empty()) normal.push_back(Normal(folder));
    bool cut = false;
    const std::vector<Found> found = FilesIn(normal, cut);
    std::vector<Found> toRead;
    {
        const std::lock_guard lock(mutex_);
        folders_ = normal;
        cut_ = cut;
        std::set<std::string> present;
        for (const Found& f : found) present.insert(f.Path);
        // Gathered first, because Drop erases from files_ and would invalidate the iterator of a
        // loop over it.
        std::vector<std::string> gone;
        for (const auto& [path, file] : files_)
            if (!present.count(path)) gone.push_back(path);
        for (const std::string& path : gone) Drop(path);
        for (const Found& f : found) {
            const auto known = files_.find(f.Path);
            // The same time and size count as unchanged, and the file is not opened.
            if (known == files_.end() || !(known->second.Seen == f.Seen)) toRead.push_back(f);
        }
    }
    for (const Found& f : toRead) {
        // Files not reached keep their old entry and stamp, or have none, so the next Update picks
        // them up again.
        if (stop && stop->load()) break;
        IndexedFile file = Read(f.Path, f.Seen);
        // Held for one file at a time, which lets lookups in between two files.
        const std::lock_guard lock(mutex_);
        Put(f.Path, std::move(file));
    }
    // Counts locks the mutex itself, so it must not be held here.
    return Counts();
}

// Reads folders_, so the caller holds the mutex. The test for the slash keeps "/a/bc.puz" from
// passing as a file in "/a/b".
bool ClueArchive::Inside(const std::string& path) const {
    return std::any_of(folders_.begin(), folders_.end(), [&](const std::string& folder) {
        return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
    });
}

void ClueArchive::Refresh(const std::string& path) {
    const std::string normal = Normal(path);
    {
        const std::lock_guard lock(mutex_);
        if (!Inside(normal) || !FormatOfPath(normal)) return;
    }
    std::error_code error;
    const auto status = fs::status(normal, error);
    // A path that is now a folder, or cannot be examined, is dropped like one that has gone.
    if (error || !fs::is_regular_file(status)) {
        const std::lock_guard lock(mutex_);
        Drop(normal);
        return;
    }
    const auto modified = fs::last_write_time(normal, error);
    const auto bytes = fs::file_size(normal, error);
    IndexedFile file = Read(normal, error ? Stamp{} : Stamp{modified.time_since_epoch().count(), bytes});
    const std::lock_guard lock(mutex_);
    Put(normal, std::move(file));
}

void ClueArchive::Put(const std::string& path, IndexedFile file) {
    // The old entry must go first: Drop needs its clues to find the lists in byAnswer_ that name
    // the path, and emplace below would leave an existing entry as it is.
    Drop(path);
    if (file.Clues) {
        // A set, so that a puzzle with the same answer in two entries is listed once under it.
        std::set<std::string> answers;
        for (const PuzzleClue& c : *file.Clues) answers.insert(c.Answer);
        for (const std::string& answer : answers) byAnswer_[answer].push_back(path);
    }
    // Moved only now, as the loop above still reads the clues.
    files_.emplace(path, std::move(file));
}

void ClueArchive::Drop(const std::string& path) {
    const auto file = files_.find(path);
    if (file == files_.end()) return;
    if (file->second.Clues)
        for (const PuzzleClue& c : *file->second.Clues) {
            const auto paths = byAnswer_.find(c.Answer);
            // With an answer the puzzle has twice, the first round may already have removed the
            // whole list.
            if (paths == byAnswer_.end()) continue;
            std::erase(paths->second, path);
            if (paths->second.empty()) byAnswer_.erase(paths);
        }
    files_.erase(file);
}

std::vector<ArchivedClue> ClueArchive::CluesFor(std::string_view answer, const std::string& except) const {
    // Worked out before locking, since it may go to the disk.
    const std::string skipped = except.empty() ? std::string() : Normal(except);
    std::vector<ArchivedClue> clues;
    const std::lock_guard lock(mutex_);
    const auto paths = byAnswer_.find(std::string(answer));
    if (paths == byAnswer_.end()) return clues;
    for (const std::string& path : paths->second) {
        if (path == skipped) continue;
        // Put and Drop keep the two maps in step: a path listed in byAnswer_ is in files_ and has
        // clues, so neither needs a test here.
        const IndexedFile& file = files_.at(path);
        for (const PuzzleClue& c : *file.Clues) {
            if (c.Answer != answer) continue;
            auto same = std::find_if(clues.begin(), clues.end(), [&](const ArchivedClue& a) { return a.Clue == c.Clue; });
            if (same == clues.end()) same = clues.insert(clues.end(), {c.Clue, {}});
            // Names are compared, not paths, so files of the same name in different folders count
            // as one puzzle.
            if (std::find(same->Puzzles.begin(), same->Puzzles.end(), file.Name) == same->Puzzles.end())
                same->Puzzles.push_back(file.Name);
        }
    }
    // A clue in 3 puzzles comes before one in 1; with equal counts the text of fewer bytes leads,
    // and equal lengths stay in the order found.
    std::stable_sort(clues.begin(), clues.end(), [](const ArchivedClue& a, const ArchivedClue& b) {
        if (a.Puzzles.size() != b.Puzzles.size()) return a.Puzzles.size() > b.Puzzles.size();
        return a.Clue.size() < b.Clue.size();
    });
    return clues;
}

ArchiveCounts ClueArchive::Counts() const {
    const std::lock_guard lock(mutex_);
    return CountsLocked();
}

ArchiveCounts ClueArchive::CountsLocked() const {
    ArchiveCounts counts;
    // The conditional picks one of the two counters itself, not a copy, for the increment.
    for (const auto& [path, file] : files_) ++(file.Clues ? counts.Puzzles : counts.Skipped);
    counts.Cut = cut_;
    return counts;
}

}  // namespace plenk
