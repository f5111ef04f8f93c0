// The program a user runs, measured in fresh processes of the probe (bench/memory): its start and
// its peak memory, beside a bare window's. Needs a display (run under xvfb-run without one).
// - ProgramStart: from process start to the program selector painted, less the splash's one second,
//   beside a bare JUCE window's first paint: at most 2;
// - ProgramMemory: the peak resident size with the main view and its first page beside the
//   allowance, the bare window's peak plus twice the bytes of the banks loaded: at most 1.5.
// Both start from user bank files, as every start after the first does.
#include "SideBySide.h"

#include <juce_core/juce_core.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace
{
    struct ProbeFigures
    {
        double startMs = 0, peak = 0, bankBytes = 0;
    };

    ProbeFigures runProbe (const char* what)
    {
        timespec t{};
        clock_gettime (CLOCK_REALTIME, &t);
        const auto now = (juce::int64)t.tv_sec * 1000000000 + t.tv_nsec;
        juce::ChildProcess child;
        if (!child.start (juce::StringArray{ZQ8_PROBE_PATH, what, juce::String (now)}, juce::ChildProcess::wantStdOut))
            return {};
        const auto words = juce::StringArray::fromTokens (child.readAllProcessOutput().trim(), false);
        return {words[0].getDoubleValue(), (double)words[1].getLargeIntValue(), (double)words[2].getLargeIntValue()};
    }

    /** A fresh HOME holding the user bank files a first start wrote at quit; restored at the end. */
    class ProbeHome
    {
    public:
        ProbeHome() : previous (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
        {
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
            runProbe ("program");
        }
        ~ProbeHome()
        {
            setenv ("HOME", previous.toRawUTF8(), 1);
            folder.deleteRecursively();
        }

    private:
        juce::String previous;
        juce::File folder = juce::File::createTempFile ("zq8probehome");
    };

    void ProgramStart (benchmark::State& state)
    {
        ProbeHome home;
        SideBySide timing (state);
        for (auto _ : state)
        {
            const auto bare = runProbe ("bare");
            const auto program = runProbe ("program");
            timing.record (bare.startMs / 1000.0, program.startMs / 1000.0);
        }
    }

    void ProgramMemory (benchmark::State& state)
    {
        ProbeHome home;
        std::vector<double> ratios;
        ProbeFigures bare, program;
        for (auto _ : state)
        {
            bare = runProbe ("bare");
            program = runProbe ("program");
            const auto allowance = bare.peak + 2.0 * program.bankBytes;
            state.SetIterationTime (program.startMs / 1000.0);
            ratios.push_back (allowance > 0 ? program.peak / allowance : 0.0);
        }
        constexpr double mib = 1024.0 * 1024.0;
        std::sort (ratios.begin(), ratios.end());
        state.counters["bare_mib"] = bare.peak / mib;
        state.counters["peak_mib"] = program.peak / mib;
        state.counters["allowance_mib"] = (bare.peak + 2.0 * program.bankBytes) / mib;
        state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    }
} // namespace

BENCHMARK (ProgramStart)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5)->Repetitions (3);
BENCHMARK (ProgramMemory)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (3)->Repetitions (3);
