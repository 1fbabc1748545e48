/*
 * Tells a running search when to stop, by time or by a cancel flag, and passes its progress to an
 * optional callback. Reports are sent from inside Spent and Found, so they run on the caller's
 * thread.
 */
#include "fill/FillBudget.h"

#include <algorithm>

namespace plenk {

namespace {

constexpr unsigned CallsPerClockRead = 16;
constexpr auto ReportInterval = std::chrono::milliseconds(100);

}  // namespace

FillBudget::FillBudget(Clock::duration limit, const std::atomic<bool>* cancel, ProgressReport report)
    : start_(Clock::now()), limit_(limit), cancel_(cancel), report_(std::move(report)), lastReport_(start_) {}

bool FillBudget::Spent() {
    // Once true, the answer stays true. Cancelling is noticed at the next call.
    if (spent_ || Cancelled()) return spent_ = true;
    // Calls 1 to 15 skip the clock and the 16th reads it, so the time limit can be noticed up to
    // 15 calls late.
    if (++calls_ % CallsPerClockRead != 0) return false;
    const Clock::time_point now = Clock::now();
    if (now - start_ >= limit_) return spent_ = true;
    if (report_ && now - lastReport_ >= ReportInterval) Report(now);
    return false;
}

// Told at once: the caller may want to stop as soon as there is a fill in hand.
void FillBudget::Found(int score) {
    const bool first = !progress_.Found;
    progress_.Found = true;
    progress_.BestScore = score;
    // Later scores wait for the next timed report.
    if (first && report_) Report(Clock::now());
}

void FillBudget::Report(Clock::time_point now) {
    lastReport_ = now;
    // Capped because a first fill may be reported after the limit has passed.
    progress_.Fraction = std::min(1.0, std::chrono::duration<double>(now - start_) / limit_);
    report_(progress_);
}

}  // namespace plenk
