#pragma once
// A disk that is full: while a FullDisk lives, no file of this process grows past the
// given size. A write beyond it fails as on a full disk (the signal the kernel would send
// for it is ignored meanwhile).
#include <csignal>
#include <sys/resource.h>

namespace plenk::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytesLeft;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace plenk::test
