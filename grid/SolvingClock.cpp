#include "grid/SolvingClock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace plenk {

namespace {

std::int64_t MonotonicMilliseconds() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

}  // namespace

SolvingClock::SolvingClock(std::function<void()> ticked, Milliseconds now)
    : ticked_(std::move(ticked)), now_(now ? std::move(now) : Milliseconds(MonotonicMilliseconds)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void SolvingClock::Reset(std::uint32_t seconds) {
    Run(false);
    counted_ = std::int64_t{seconds} * 1000;
}

void SolvingClock::Run(bool running) {
    if (running == running_) return;
    if (running) {
        since_ = now_();
        running_ = true;
        WaitForNextSecond();
    } else {
        counted_ = Counted();
        running_ = false;
        timer_.stop();
    }
}

std::int64_t SolvingClock::Counted() const { return counted_ + (running_ ? now_() - since_ : 0); }

std::uint32_t SolvingClock::Seconds() const { return static_cast<std::uint32_t>(Counted() / 1000); }

void SolvingClock::Tick() {
    if (!running_) return;
    ticked_();
    WaitForNextSecond();
}

// Woken when the count reaches its next whole second, so that the time shown turns over
// with it.
void SolvingClock::WaitForNextSecond() {
    const int rest = static_cast<int>(1000 - Counted() % 1000);
    timer_.start(std::clamp(rest, 1, 1000));
}

std::string ClockText(std::uint32_t seconds) {
    char text[32];
    const unsigned h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h) std::snprintf(text, sizeof text, "%u:%02u:%02u", h, m, s);
    else std::snprintf(text, sizeof text, "%u:%02u", m, s);
    return text;
}

}  // namespace plenk
