/*
 * Collects pairs of times in seconds and, when the object goes, writes their medians in
 * milliseconds and the ratio of the medians into the benchmark state, which must therefore outlive
 * it.
 */
#include "SideBySide.h"

#include <algorithm>
#include <ctime>

namespace
{
    double median (std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        std::sort (values.begin(), values.end());
        const auto middle = values.size() / 2;
        // An even count has no middle value: 1, 2, 4 and 9 give (2 + 4) / 2 = 3.
        return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    }
} // namespace

SideBySide::SideBySide (benchmark::State& s) : state (s) {}

double SideBySide::threadSeconds()
{
    timespec t{};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

SideBySide::~SideBySide()
{
    const auto baseline = median (baselineTimes);
    const auto measure = median (measureTimes);
    state.counters["baseline_ms"] = baseline * 1000.0;
    state.counters["measure_ms"] = measure * 1000.0;
    // Without a positive baseline, as when no pair was recorded, the ratio is 0 instead of a
    // division by zero.
    state.counters["ratio"] = baseline > 0.0 ? measure / baseline : 0.0;
}

void SideBySide::record (double baselineSeconds, double measureSeconds)
{
    baselineTimes.push_back (baselineSeconds);
    measureTimes.push_back (measureSeconds);
    state.SetIterationTime (measureSeconds);
}
