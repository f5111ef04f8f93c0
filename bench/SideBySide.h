#pragma once

#include <benchmark/benchmark.h>

#include <vector>

/** Times a measure and its baseline alternately, one after the other in every iteration of a
    benchmark, so that both see the same machine load. Times are the CPU time of the calling thread
    (its own work and the page faults it takes), which a busy shared machine distorts far less
    than the time on the clock. The benchmark's time is the measure's; the counters give both
    medians and their ratio (measure / baseline), which is what to compare against a goal.
    Register the benchmark with UseManualTime(). */
class SideBySide
{
public:
    explicit SideBySide (benchmark::State& state);
    /** Sets the counters baseline_ms, measure_ms and ratio from the medians of the iterations. */
    ~SideBySide();

    /** Times baseline() and measure(), one after the other, taking turns at going first (the
        second may find the machine's memory in another state); anything outside the two calls
        (setting up, tearing down) is not timed. */
    template <typename Baseline, typename Measure> void run (Baseline&& baseline, Measure&& measure)
    {
        const auto timed = [] (auto&& work)
        {
            const auto start = threadSeconds();
            work();
            return threadSeconds() - start;
        };

        if (baselineTimes.size() % 2 == 0)
        {
            const auto b = timed (baseline);
            record (b, timed (measure));
        }
        else
        {
            const auto m = timed (measure);
            record (timed (baseline), m);
        }
    }

    /** Records one pair of times measured elsewhere (another process's, the clock's). */
    void record (double baselineSeconds, double measureSeconds);

private:
    /** CPU time of the calling thread. */
    static double threadSeconds();

    benchmark::State& state;
    std::vector<double> baselineTimes, measureTimes;
};
