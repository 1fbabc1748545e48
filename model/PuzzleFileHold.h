#pragma once
// The puzzle file while the program has its puzzle open. The hold keeps the file open with
// an advisory lock on it, which tells every other instance of the program that this one
// writes it; the system drops the lock with the process however that ends, so a crash
// leaves nothing stale behind. It also keeps what the file was when this instance last
// read or wrote it (which file, its size, its time and its record's bytes), so that a
// change made by another program is found before a write goes over it.
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#include "model/PuzzleFile.h"

namespace plenk {

struct PuzzleFileOpen;

class PuzzleFileHold {
public:
    enum class WriteEnd {
        Written,
        OpenElsewhere,     // another instance holds the lock: it writes the file
        ChangedElsewhere,  // not the file as this instance read or wrote it
        Failed,            // the reason is in Problem
    };
    struct Write {
        WriteEnd End = WriteEnd::Written;
        std::string Problem;
    };
    enum class Check { ChangedElsewhere, Overwrite };

    PuzzleFileHold() = default;  // holds no file
    ~PuzzleFileHold();
    PuzzleFileHold(PuzzleFileHold&& other) noexcept;
    PuzzleFileHold& operator=(PuzzleFileHold&& other) noexcept;

    // Opens the puzzle file at `path` and reads its record and trailer, taking the lock when no other
    // instance has it. `current`, the hold of the puzzle open until now, hands its lock on
    // when it is on the same file.
    static PuzzleFileOpen Open(const std::string& path, const PuzzleFileHold& current);

    bool HoldsFile() const { return fd_ >= 0; }
    // The file is held without the lock: another instance writes it.
    bool WrittenElsewhere() const { return HoldsFile() && !locked_; }

    // Writes the record and its extras into the file at `path` in place (WritePuzzleBytes),
    // synced to the disk. The lock is
    // taken first if this instance has not got it; with Check::ChangedElsewhere nothing is
    // written when the file is not the one this instance last read or wrote. From then on
    // the hold is on the file written, the one at `path`. Without a file, the hold takes
    // the one at `path` as it is.
    Write WritePuzzle(const std::string& path, const PuzzleRecord& record, const PuzzleExtras& extras, Check check);

    // Whether another instance holds the lock on the file at `path`.
    static bool OpenElsewhere(const std::string& path, const PuzzleFileHold& current);

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        RecordBytes bytes{};
    };
    enum class Lock { Taken, HeldElsewhere };

    static Lock TakeLock(int fd);
    static std::optional<Stamp> StampOf(int fd);
    bool SameFile(const struct stat& st) const;
    bool Unchanged(int fd) const;
    void Close();

    int fd_ = -1;
    bool locked_ = false;
    Stamp stamp_;
};

// A puzzle file opened, or why not.
struct PuzzleFileOpen {
    std::optional<PuzzleContent> Content;  // nothing when it could not be read
    PuzzleFileHold Hold;
    bool OpenElsewhere = false;          // another instance writes the file: held without the lock
};

}  // namespace plenk
