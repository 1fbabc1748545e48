#include "platform/Delay.h"

#include <chrono>

namespace plenk {

bool Delay(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    while (std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() <= milliseconds) {
    }
    return true;
}

}  // namespace plenk
