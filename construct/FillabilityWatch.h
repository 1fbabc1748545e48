#pragma once
// Show Fillability: after each change to the grid, a copy of the record is measured on a
// thread of its own (fill/Fillability.h), so that typing never waits for it, and the
// grid's shading (RunState::Shading) is set from the result once it comes in. A result
// for a record that has changed since is dropped: a newer measurement is on its way.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "fill/Fillability.h"
#include "grid/GridHost.h"

namespace plenk {

class FillabilityWatch : public QObject {
    Q_OBJECT
public:
    using Measure = std::function<Fillability(const PuzzleRecord&, const WordIndex&, const std::atomic<bool>* stop)>;

    explicit FillabilityWatch(GridHost& host, Measure measure = MeasureFillability);
    ~FillabilityWatch() override;

    // On with these words: the record is measured now and after every change.
    void Start(std::shared_ptr<const WordIndex> words);
    // Off: the shading goes and the grid is drawn without it.
    void Stop();
    bool On() const { return words_ != nullptr; }
    // The record changed: measure it again.
    void RecordChanged();

    // The last measurement of the record as it stands; nothing while one is on its way.
    const Fillability* Latest() const { return latest_ ? &*latest_ : nullptr; }
    // The open entry with the fewest words, by the latest measurement.
    std::optional<Entry> Tightest() const;
    // How many results have been shown: for tests.
    std::uint64_t Shown() const { return shown_; }

private:
    struct Job {
        PuzzleRecord Record;
        std::shared_ptr<const WordIndex> Words;
        std::uint64_t Generation = 0;
    };

    void Work();
    void Arrived(std::uint64_t generation, Fillability result);
    void ShowShading(const Fillability& f);

    GridHost& host_;
    Measure measure_;
    std::shared_ptr<const WordIndex> words_;
    std::optional<Fillability> latest_;
    std::uint64_t asked_ = 0;  // the generation of the record as it stands
    std::uint64_t shown_ = 0;

    // Shared with the thread, under the mutex: the newest job, taken one at a time.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    bool quit_ = false;
    std::atomic<bool> stale_{false};  // the job being measured is no longer the newest
    std::thread thread_;
};

// The shading of the grid from a measurement: each square as tight as the tightest open
// entry through it, and the forced letters.
GridShading ShadingOf(const Fillability& f);

}  // namespace plenk
