#pragma once
// Whether another instance of the program is running now. Every running instance holds a
// shared lock on one file for as long as it runs; the system drops the lock when the
// process ends, however it ends. A starting instance that can take the lock exclusively
// is the only one.
#include <string>

namespace plenk {

class InstanceLock {
public:
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // No other instance held the lock when this one started.
    bool Alone() const { return alone_; }

private:
    int fd_ = -1;
    bool alone_ = true;  // without a lock file no other instance can be seen
};

}  // namespace plenk
