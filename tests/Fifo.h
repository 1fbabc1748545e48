#pragma once
// FIFOs where a regular file is expected: reading one waits for a writer that never
// comes. ReturnsWithoutWaiting runs the work on a thread of its own and says whether it
// came back by itself; work still waiting after a few seconds is set free by opening the
// FIFO's other end, so that a failing test ends all the same.
#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plenk::test {

inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

template <class Work>
bool ReturnsWithoutWaiting(const std::string& fifo, Work work) {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return true;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);  // the waiting reader sees the end of the file
    }
    return false;
}

}  // namespace plenk::test
