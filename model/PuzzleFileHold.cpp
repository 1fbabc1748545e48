#include "model/PuzzleFileHold.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plenk {

namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

PuzzleFileHold::Write Ended(PuzzleFileHold::WriteEnd end, std::string problem = {}) { return {end, std::move(problem)}; }

}  // namespace

PuzzleFileHold::~PuzzleFileHold() { Close(); }

PuzzleFileHold::PuzzleFileHold(PuzzleFileHold&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), locked_(std::exchange(other.locked_, false)), stamp_(other.stamp_) {}

PuzzleFileHold& PuzzleFileHold::operator=(PuzzleFileHold&& other) noexcept {
    if (this == &other) return *this;
    Close();
    fd_ = std::exchange(other.fd_, -1);
    locked_ = std::exchange(other.locked_, false);
    stamp_ = other.stamp_;
    return *this;
}

void PuzzleFileHold::Close() {
    if (fd_ >= 0) ::close(fd_);  // and with the last descriptor of its open file goes the lock
    fd_ = -1;
    locked_ = false;
}

// The lock belongs to the open file, not to the process: two holds in one process (two
// documents, as in the tests) keep each other out as two instances do. A file system
// without such locks cannot tell, and counts as taken: the check before each write still
// guards the file.
PuzzleFileHold::Lock PuzzleFileHold::TakeLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Taken;
}

std::optional<PuzzleFileHold::Stamp> PuzzleFileHold::StampOf(int fd) {
    struct stat st {};
    Stamp stamp;
    if (::fstat(fd, &st) != 0 || !ReadRecordBytes(fd, stamp.bytes)) return std::nullopt;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    return stamp;
}

bool PuzzleFileHold::SameFile(const struct stat& st) const {
    return fd_ >= 0 && st.st_dev == stamp_.device && st.st_ino == stamp_.inode;
}

bool PuzzleFileHold::Unchanged(int fd) const {
    const auto now = StampOf(fd);
    return now && now->device == stamp_.device && now->inode == stamp_.inode && now->size == stamp_.size &&
           SameTime(now->modified, stamp_.modified) && now->bytes == stamp_.bytes;
}

PuzzleFileOpen PuzzleFileHold::Open(const std::string& path, const PuzzleFileHold& current) {
    PuzzleFileOpen opened;
    const OpenedFile file = OpenRegularFile(path, O_RDONLY, MaxPuzzleFileBytes);
    if (file.Fd < 0) return opened;
    PuzzleFileHold hold;
    hold.fd_ = file.Fd;
    const auto stamp = StampOf(file.Fd);
    PuzzleRecord record;
    std::vector<std::uint8_t> trailer;
    if (!stamp || !RecordFromBytes(stamp->bytes, record) || !ReadBytesAfterRecord(file.Fd, trailer)) return opened;
    hold.stamp_ = *stamp;
    struct stat st {};
    ::fstat(file.Fd, &st);
    // Opened again by this instance: the new hold shares the lock the old one has.
    const int shared = current.locked_ && current.SameFile(st) ? ::fcntl(current.fd_, F_DUPFD_CLOEXEC, 0) : -1;
    if (shared >= 0) {
        ::close(hold.fd_);
        hold.fd_ = shared;
        hold.locked_ = true;
    } else {
        hold.locked_ = TakeLock(hold.fd_) == Lock::Taken;
    }
    opened.OpenElsewhere = !hold.locked_;
    opened.Content = ContentOf(record, trailer);
    opened.Hold = std::move(hold);
    return opened;
}

PuzzleFileHold::Write PuzzleFileHold::WritePuzzle(const std::string& path, const PuzzleRecord& record,
                                                  const PuzzleExtras& extras, Check check) {
    // However large the file has grown meanwhile: its trailer is cut to the one written.
    const OpenedFile file = OpenRegularFile(path, O_RDWR, UINT64_MAX);
    if (file.Fd < 0) return Ended(WriteEnd::Failed, file.Problem);
    struct stat st {};
    ::fstat(file.Fd, &st);
    // The file at `path` is not the one held (or none is): the hold goes over to it.
    const bool other = !SameFile(st);
    const auto refuse = [&](WriteEnd end, std::string problem = {}) {
        ::close(file.Fd);
        return Ended(end, std::move(problem));
    };
    if (other ? TakeLock(file.Fd) == Lock::HeldElsewhere : !locked_ && TakeLock(fd_) == Lock::HeldElsewhere)
        return refuse(WriteEnd::OpenElsewhere);
    if (!other) locked_ = true;
    if (check == Check::ChangedElsewhere && HoldsFile() && !Unchanged(file.Fd)) return refuse(WriteEnd::ChangedElsewhere);
    if (!WritePuzzleBytes(file.Fd, record, extras)) return refuse(WriteEnd::Failed, SystemWords(errno));
    const auto written = StampOf(file.Fd);
    if (!written) return refuse(WriteEnd::Failed, SystemWords(errno));
    if (other) {
        Close();
        fd_ = file.Fd;
        locked_ = true;
    } else if (::close(file.Fd) != 0) {
        return Ended(WriteEnd::Failed, SystemWords(errno));
    }
    stamp_ = *written;
    return Ended(WriteEnd::Written);
}

bool PuzzleFileHold::OpenElsewhere(const std::string& path, const PuzzleFileHold& current) {
    const OpenedFile file = OpenRegularFile(path, O_RDONLY, UINT64_MAX);
    if (file.Fd < 0) return false;
    struct stat st {};
    ::fstat(file.Fd, &st);
    const bool elsewhere = !(current.locked_ && current.SameFile(st)) && TakeLock(file.Fd) == Lock::HeldElsewhere;
    ::close(file.Fd);  // and the lock, if it was taken to see
    return elsewhere;
}

}  // namespace plenk
