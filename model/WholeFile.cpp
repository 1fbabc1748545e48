#include "model/WholeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/PathParts.h"

namespace plenk {

namespace {

// The folder without its last slash, as a path of its own: "." for none, "/" for the root.
std::string FolderOf(const std::string& path) {
    const std::string folder = SplitPath(path, Slash).Folder;
    if (folder.empty()) return ".";
    return folder == "/" ? folder : folder.substr(0, folder.size() - 1);
}

std::string NameOf(const std::string& path) { return SplitPath(path, Slash).Name(); }

FileOutcome Failed(std::string problem) { return {std::move(problem)}; }
FileOutcome FailedWithErrno() { return Failed(SystemWords(errno)); }

std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

std::string TooLarge(std::uint64_t size, std::uint64_t limit) {
    return "it is " + std::to_string(size) + " bytes, larger than such a file can be (at most " +
           std::to_string(limit) + ")";
}

// What keeps a file from being read, if anything.
std::string ProblemWith(const struct stat& st, std::uint64_t limit) {
    if (!S_ISREG(st.st_mode)) return NotAFile(st.st_mode);
    if (static_cast<std::uint64_t>(st.st_size) > limit) return TooLarge(static_cast<std::uint64_t>(st.st_size), limit);
    return {};
}

OpenedFile Refused(std::string problem) { return {-1, 0, std::move(problem)}; }

// The file a write replaces: `path` itself, or the file its symbolic link points to, so
// that the link stays a link.
std::string ReplacedFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new hidden file beside `target`, created with the permissions a new file gets.
int CreateTemporary(const std::string& target, std::string& name) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = FolderOf(target) + "/." + NameOf(target) + "." + std::to_string(::getpid()) + "-" +
               std::to_string(++serial) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The bytes into the open temporary file, with the old file's permissions, on the disk.
FileOutcome FillTemporary(int fd, std::string_view bytes, const struct stat* old) {
    if (!WriteAll(fd, bytes)) return FailedWithErrno();
    if (old) {
        if (::fchmod(fd, old->st_mode & 07777) != 0) return FailedWithErrno();
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);  // only root can; others keep theirs
    }
    if (::fsync(fd) != 0) return FailedWithErrno();
    return {};
}

}  // namespace

// The rename itself reaches the disk only with its folder.
FileOutcome SyncFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    if (!synced) return Failed(SystemWords(error));
    return {};
}

std::string SystemWords(int error) { return std::strerror(error); }

FileOutcome WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = ReplacedFile(path);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return Failed(NotAFile(old.st_mode));
    if (replacing && ::access(target.c_str(), W_OK) != 0) return FailedWithErrno();
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return FailedWithErrno();
    FileOutcome written = FillTemporary(fd, bytes, replacing ? &old : nullptr);
    if (::close(fd) != 0 && written) written = FailedWithErrno();
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) written = FailedWithErrno();
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    return SyncFolderOf(target);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

OpenedFile OpenRegularFile(const std::string& path, int flags, std::uint64_t limit) {
    // Looked at before opening, since opening some devices already acts; checked again on
    // what was opened, which cannot block, in case the name changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Refused(SystemWords(errno));
    if (std::string problem = ProblemWith(st, limit); !problem.empty()) return Refused(std::move(problem));
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Refused(SystemWords(errno));
    if (std::string problem = ::fstat(fd, &st) != 0 ? SystemWords(errno) : ProblemWith(st, limit); !problem.empty()) {
        ::close(fd);
        return Refused(std::move(problem));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, static_cast<std::uint64_t>(st.st_size), {}};
}

FileContent ReadWholeFile(const std::string& path, std::uint64_t limit) {
    FileContent content;
    const OpenedFile file = OpenRegularFile(path, O_RDONLY, limit);
    if (file.Fd < 0) {
        content.Problem = file.Problem;
        return content;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.Size));
    char buffer[8192];
    // A file that grows while it is read stops at the limit all the same.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(file.Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            content.Problem = SystemWords(errno);
            break;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(file.Fd);
    if (content.Problem.empty() && bytes.size() > limit) content.Problem = TooLarge(bytes.size(), limit);
    if (content.Problem.empty()) content.Bytes = std::move(bytes);
    return content;
}

}  // namespace plenk
