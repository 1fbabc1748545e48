#pragma once
// How long a fill may go on: until its time limit, or until another thread sets the
// cancel flag. Also the one place that tells the caller how far the fill has got.
#include <atomic>
#include <chrono>
#include <functional>

namespace plenk {

struct FillProgress {
    double Fraction = 0;   // of the time limit gone, 0..1
    bool Found = false;    // a complete fill is in hand
    int BestScore = 0;     // its total score
};
using ProgressReport = std::function<void(const FillProgress&)>;

class FillBudget {
public:
    using Clock = std::chrono::steady_clock;

    FillBudget(Clock::duration limit, const std::atomic<bool>* cancel, ProgressReport report);

    // True once the time is up or the fill is cancelled. Cheap enough for every step of
    // a search: the clock is read only every few calls.
    bool Spent();
    bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }
    void Found(int score);
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    void Report(Clock::time_point now);

    Clock::time_point start_;
    Clock::duration limit_;
    const std::atomic<bool>* cancel_;
    ProgressReport report_;
    Clock::time_point lastReport_;
    FillProgress progress_;
    unsigned calls_ = 0;
    bool spent_ = false;
};

}  // namespace plenk
