#pragma once
// The solver's time on a puzzle: counted on a monotonic clock while it runs, in whole
// seconds, and told each time the second shown changes. Its owner says when it runs.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

namespace plenk {

class SolvingClock : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; tests give one of their own.
    using Milliseconds = std::function<std::int64_t()>;

    // `ticked` hears of every new second while the clock runs.
    explicit SolvingClock(std::function<void()> ticked, Milliseconds now = {});

    // Stopped, at `seconds`: a puzzle opened with the time its file kept.
    void Reset(std::uint32_t seconds);
    // Goes on from where it stopped, or stops there.
    void Run(bool running);
    bool Running() const { return running_; }
    std::uint32_t Seconds() const;

private:
    std::int64_t Counted() const;  // milliseconds
    void Tick();
    void WaitForNextSecond();

    std::function<void()> ticked_;
    Milliseconds now_;
    QTimer timer_;
    std::int64_t counted_ = 0;  // milliseconds before the present run
    std::int64_t since_ = 0;    // when the present run began
    bool running_ = false;
};

// "4:05", "12:34", "1:02:03".
std::string ClockText(std::uint32_t seconds);

}  // namespace plenk
