#include "construct/FillabilityWatch.h"

#include <algorithm>

namespace plenk {

FillabilityWatch::FillabilityWatch(GridHost& host, Measure measure)
    : host_(host), measure_(std::move(measure)), thread_([this] { Work(); }) {}

FillabilityWatch::~FillabilityWatch() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        next_.reset();
        stale_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FillabilityWatch::Start(std::shared_ptr<const WordIndex> words) {
    words_ = std::move(words);
    RecordChanged();
}

void FillabilityWatch::Stop() {
    words_.reset();
    latest_.reset();
    ++asked_;  // whatever is on its way is for a watch that was on
    {
        const std::lock_guard lock(mutex_);
        next_.reset();
        stale_ = true;
    }
    host_.Run().Shading.reset();
    host_.InvalidateGrid();
}

void FillabilityWatch::RecordChanged() {
    if (!words_) return;
    latest_.reset();
    {
        const std::lock_guard lock(mutex_);
        next_ = Job{host_.Record(), words_, ++asked_};
        stale_ = true;  // under the lock, so that the thread cannot clear it for this job
    }
    wake_.notify_one();
}

std::optional<Entry> FillabilityWatch::Tightest() const {
    if (!latest_ || latest_->Tightest() < 0) return std::nullopt;
    return latest_->Entries[latest_->Tightest()].Where;
}

// The thread: the newest job, measured until a newer one comes, its result sent to the
// watch's own thread.
void FillabilityWatch::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_; });
            if (quit_) return;
            job = std::move(*next_);
            next_.reset();
            stale_ = false;
        }
        Fillability result = measure_(job.Record, *job.Words, &stale_);
        if (result.Stopped) continue;
        QMetaObject::invokeMethod(
            this, [this, generation = job.Generation, result = std::move(result)]() mutable {
                Arrived(generation, std::move(result));
            },
            Qt::QueuedConnection);
    }
}

void FillabilityWatch::Arrived(std::uint64_t generation, Fillability result) {
    if (!words_ || generation != asked_) return;  // for a record that has changed since
    latest_ = std::move(result);
    ++shown_;
    ShowShading(*latest_);
}

void FillabilityWatch::ShowShading(const Fillability& f) {
    host_.Run().Shading = ShadingOf(f);
    host_.InvalidateGrid();
}

GridShading ShadingOf(const Fillability& f) {
    GridShading shading;
    for (const OpenEntryFit& entry : f.Entries) {
        const Tightness tightness = TightnessOf(entry.Words);
        for (const Square s : entry.Squares) {
            Tightness& square = shading.Squares[s.x - 1][s.y - 1];
            square = std::max(square, tightness);
        }
    }
    for (const ForcedLetter& l : f.Forced) shading.Forced[l.At.x - 1][l.At.y - 1] = l.Letter;
    return shading;
}

}  // namespace plenk
