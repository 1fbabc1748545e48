#pragma once
// A console reporter that also keeps each benchmark's time per iteration (the median's,
// with repetitions), so that a benchmark can be set beside the baseline run with it.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace plenk {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Processor time leaves out whatever else the machine is doing; wall time counts what
    // waits for files too.
    enum class Clock { Processor, Wall };

    explicit RatioReporter(Clock clock) : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = Seconds(run);
    }
    // A benchmark's time per iteration in seconds; none when it did not run.
    std::optional<double> Time(const std::string& name) const {
        const auto t = times_.find(name);
        if (t == times_.end()) return std::nullopt;
        return t->second;
    }
    // How many times the baseline's time `ours` took; none when either did not run.
    std::optional<double> Ratio(const std::string& ours, const std::string& baseline) const {
        const auto a = Time(ours), b = Time(baseline);
        if (!a || !b || *b <= 0) return std::nullopt;
        return *a / *b;
    }

private:
    double Seconds(const Run& run) const {
        const double time = clock_ == Clock::Wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    Clock clock_;
    std::map<std::string, double> times_;
};

}  // namespace plenk
