#pragma once

namespace plenk {

// Waits `milliseconds` on a monotonic clock without handling any message; returns true.
bool Delay(int milliseconds);

}  // namespace plenk
