#pragma once
// The constructor's own clues: every clue of every puzzle file (.plz, .puz, .ipuz) in the
// folders they name, found by its answer, with the name of each puzzle it came from. The
// index is made once and then kept up to date: a file new or changed since it was read is
// read again, one that has gone is dropped, and one file can be read again on its own when
// it has just been saved. Folders are searched to a bounded depth and number of files;
// a file too large, unreadable or not a puzzle is skipped and counted. Safe to use from
// several threads: one may update the index while another looks clues up.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plenk {

// A clue of a puzzle and its entry's answer (letters A to Z), the clue as plain UTF-8.
struct PuzzleClue {
    std::string Answer;
    std::string Clue;
    bool operator==(const PuzzleClue&) const = default;
};

// Every clued entry of a puzzle file's bytes, read by the format its name gives; nothing
// when they are no puzzle of that format. Entries whose answer is not complete are left out.
std::optional<std::vector<PuzzleClue>> CluesOfPuzzle(const std::string& path, std::span<const std::uint8_t> bytes);

// One clue text for an answer, with the puzzles (their file names without extension) that
// have it.
struct ArchivedClue {
    std::string Clue;
    std::vector<std::string> Puzzles;
    bool operator==(const ArchivedClue&) const = default;
};

struct ArchiveCounts {
    int Puzzles = 0;       // files read
    int Skipped = 0;       // too large, unreadable or no puzzle
    bool Cut = false;      // the folders hold more than the index takes
    bool operator==(const ArchiveCounts&) const = default;
};

class ClueArchive {
public:
    struct Limits {
        std::size_t Files = 20000;                 // puzzle files indexed, at most
        std::uintmax_t FileBytes = 4 << 20;        // a larger file is no crossword
        int Depth = 8;                             // folders below a named one
        std::size_t FolderEntries = 200000;        // entries looked at over all folders
    };

    ClueArchive() = default;
    explicit ClueArchive(Limits limits) : limits_(limits) {}

    // Brings the index up to date with the files in `folders` (and the folders below
    // them): new and changed files read, files gone or outside the folders dropped. Stops
    // early, keeping what it has read, when `stop` is set.
    ArchiveCounts Update(const std::vector<std::string>& folders, const std::atomic<bool>* stop = nullptr);
    // Reads the file at `path` again, or drops it when it has gone; a file outside the
    // folders of the last Update is not indexed.
    void Refresh(const std::string& path);

    // The clues of `answer` (letters A to Z), each text once with every puzzle that has it:
    // those in the most puzzles first, then the shortest. None from the file `except`.
    std::vector<ArchivedClue> CluesFor(std::string_view answer, const std::string& except = {}) const;
    ArchiveCounts Counts() const;

private:
    struct Stamp {
        std::int64_t Modified = 0;
        std::uintmax_t Bytes = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct IndexedFile {
        Stamp Seen;
        std::string Name;
        std::optional<std::vector<PuzzleClue>> Clues;  // nothing: skipped
    };
    struct Found {
        std::string Path;
        Stamp Seen;
    };

    std::vector<Found> FilesIn(const std::vector<std::string>& folders, bool& cut) const;
    IndexedFile Read(const std::string& path, Stamp seen) const;
    bool Inside(const std::string& path) const;
    void Put(const std::string& path, IndexedFile file);  // the mutex held
    void Drop(const std::string& path);                   // the mutex held
    ArchiveCounts CountsLocked() const;

    Limits limits_;
    mutable std::mutex mutex_;
    std::vector<std::string> folders_;  // of the last Update, made absolute
    std::map<std::string, IndexedFile> files_;
    std::unordered_map<std::string, std::vector<std::string>> byAnswer_;  // the files with a clue for it
    bool cut_ = false;
};

}  // namespace plenk
