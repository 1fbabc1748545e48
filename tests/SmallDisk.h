#pragma once
// A disk that really fills up: a small tmpfs mounted at a folder of the test's, in a mount
// namespace of the test program's own, which nothing outside it sees. Unlike FullDisk,
// which stops every file from growing past a size, it lets a file be written again in the
// room it has, as a full disk does.
//
// EnterOwnMountNamespace runs first thing in main, while the program has its one thread:
// as root it takes a mount namespace of its own; as another user, a user namespace in
// which it is root, where the system lets users have one. Where neither can be had, the
// tests that need a small disk are skipped.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace plenk::test {

// Why the program has no mount namespace of its own; empty when it has one.
inline std::string& MountNamespaceProblem() {
    static std::string problem = "EnterOwnMountNamespace was not called";
    return problem;
}

inline void EnterOwnMountNamespace() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const int flags = uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(flags) != 0) {
        MountNamespaceProblem() = std::string("no mount namespace of its own: ") + std::strerror(errno);
        return;
    }
    if (uid != 0) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Mounts made here go nowhere else.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        MountNamespaceProblem() = std::string("mounts cannot be kept private: ") + std::strerror(errno);
        return;
    }
    MountNamespaceProblem().clear();
}

class SmallDisk {
public:
    // Mounts a disk of `bytes` (whole pages) at the existing folder `folder`.
    SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
        problem_ = MountNamespaceProblem();
        if (!problem_.empty()) return;
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            problem_ = std::string("cannot mount a small disk: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (problem_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Problem() const { return problem_; }
    // What room is left goes to a file of its own; true once no byte more fits.
    bool FillUp() const {
        const int fd = ::open((folder_ + "/.filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        char block[4096] = {};
        for (std::size_t size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, size) == static_cast<ssize_t>(size)) {}
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    std::string folder_;
    std::string problem_;
};

}  // namespace plenk::test
