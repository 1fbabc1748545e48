#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <unistd.h>

namespace plenk {

namespace {

// A lock on the whole file, owned by the open file rather than by the process, so that
// two instances inside one process (as in the tests) see each other too.
bool Lock(int fd, short type, int command) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, command, &lock) == 0;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& path) {
    // Close-on-exec: a program started from here (the dictionary) must not keep the lock.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    alone_ = Lock(fd_, F_WRLCK, F_OFD_SETLK);
    // Turning the exclusive lock into a shared one is atomic; without it, wait for a
    // starting instance that holds it exclusively for a moment.
    Lock(fd_, F_RDLCK, alone_ ? F_OFD_SETLK : F_OFD_SETLKW);
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plenk
