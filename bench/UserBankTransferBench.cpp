// A whole user bank of programs (ids 1025-2048) read from the instrument simulator with the object
// transfer, beside the time the same bytes need on the wire: a MIDI cable at 31,250 baud (10 bits a
// byte, 3,125 bytes a second) and USB-MIDI (about 48,000 bytes a second). The program's CPU time is
// that of every thread of the process (message thread, MIDI input thread, any other) except the
// simulator's own thread, which plays the instrument.
#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "ObjectTransfer.h"
#include "VirtualMidi.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace
{
    // Both ends belong to the range, so it spans 2048 - 1025 + 1 = 1024 ids.
    constexpr int firstUserId = 1025, lastUserId = 2048;
    constexpr double cableBytesPerSecond = 31250.0 / 10.0;
    constexpr double usbBytesPerSecond = 48000.0;

    // Linux keeps one directory per live thread here, named by its id, so two calls can be
    // compared to find the threads started in between.
    std::set<std::string> threadIds()
    {
        std::set<std::string> ids;
        for (const auto& entry : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
            ids.insert (entry.getFileName().toStdString());
        return ids;
    }

    // Sums the time of all threads of the process, including those that have already ended.
    double processCpuSeconds()
    {
        timespec t {};
        clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
        return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
    }

    /** CPU time of some threads of this process, from the scheduler's per-thread run time. */
    double threadsCpuSeconds (const std::set<std::string>& ids)
    {
        double total = 0.0;
        for (const auto& id : ids)
        {
            // The first field is the time spent on the CPU in nanoseconds. A thread that has ended
            // has no such file, so its text is empty and it adds 0.
            const auto fields = juce::StringArray::fromTokens (
                juce::File ("/proc/self/task/" + juce::String (id) + "/schedstat").loadFileAsString(), false);
            total += fields[0].getLargeIntValue() * 1e-9;
        }
        return total;
    }

    // Each int in a message counts as one byte on the wire.
    size_t bytesOf (const std::vector<std::vector<int>>& messages)
    {
        size_t total = 0;
        for (const auto& m : messages)
            total += m.size();
        return total;
    }

    // Receives the whole range once per iteration while this thread runs the message loop, then
    // sets the CPU time used beside the time the counted bytes would take on each wire.
    void UserBankReceive (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        const auto previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        auto home = juce::File::createTempFile ("zq8benchhome");
        home.createDirectory();
        // Set before the engine is made, so that it works with an empty home and leaves the user's
        // own files alone.
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        {
            VirtualMidi::clear();
            // Taken just before the simulator is made and compared just after, so that only
            // threads started in between count as the simulator's. Making the engine earlier would
            // risk leaving its threads out of the program's time.
            const auto threadsBefore = threadIds();
            testsupport::InstrumentSimulator simulator;
            std::set<std::string> simulatorThreads;
            for (const auto& id : threadIds())
                if (threadsBefore.count (id) == 0)
                    simulatorThreads.insert (id);
            simulator.withObjects ([] (testsupport::SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, lastUserId - firstUserId + 1); });

            auto engine = std::make_unique<MidiCntrState>();
            engine->setSettingsSlot (SettingsSlot::MidiInPort, juce::String (simulator.programInputPort()));
            engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (simulator.programOutputPort()));
            engine->ActivatePorts();
            auto transfer = std::make_unique<ObjectTransfer> (engine->getTransferLink());

            size_t wireBytes = 0;
            int stored = 0;
            double programCpu = 0.0;
            for (auto _ : state)
            {
                // Counts both directions. The difference from this starting value leaves out
                // messages already logged before the transfer.
                const auto before = bytesOf (simulator.heard()) + bytesOf (simulator.sent());
                // The simulator's time is taken off at both ends, so what it used while filling
                // its bank does not count either.
                const auto cpuBefore = processCpuSeconds() - threadsCpuSeconds (simulatorThreads);
                transfer->startReceive (OBJ_PROGRAM, firstUserId, lastUserId);
                // Dispatches messages in slices of 1 ms, so the end of the transfer is noticed
                // soon after it comes.
                while (transfer->isRunning())
                    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
                // Assigned rather than added up, so the counters show the last iteration; the
                // registration asks for just one.
                programCpu = processCpuSeconds() - threadsCpuSeconds (simulatorThreads) - cpuBefore;
                wireBytes = bytesOf (simulator.heard()) + bytesOf (simulator.sent()) - before;
                stored = (int) std::count_if (transfer->results().begin(), transfer->results().end(),
                                              [] (const auto& r) { return r.outcome == ObjectTransfer::Outcome::stored; });
            }

            state.counters["objects_stored"] = stored;
            state.counters["wire_bytes"] = (double) wireBytes;
            // For example, 48,000 bytes need 48,000 / 3,125 = 15.36 s on the cable and 1 s over
            // USB.
            const auto dinSeconds = (double) wireBytes / cableBytesPerSecond;
            const auto usbSeconds = (double) wireBytes / usbBytesPerSecond;
            state.counters["program_cpu_ms"] = programCpu * 1000.0;
            state.counters["din_wire_ms"] = dinSeconds * 1000.0;
            state.counters["usb_wire_ms"] = usbSeconds * 1000.0;
            // With no bytes counted the wire time is 0, so both ratios are set to 0 instead of
            // dividing by it.
            state.counters["ratio_to_din"] = wireBytes > 0 ? programCpu / dinSeconds : 0.0;
            state.counters["ratio_to_usb"] = wireBytes > 0 ? programCpu / usbSeconds : 0.0;
            // The transfer goes first because it was built on the engine's link. The engine goes
            // while HOME still names the temporary folder, so whatever it writes on going lands
            // there.
            transfer.reset();
            engine.reset();
            VirtualMidi::clear();
        }

        setenv ("HOME", previousHome.toRawUTF8(), 1);
        home.deleteRecursively();
    }
}

// Judged by elapsed time, because the transfer also waits on work done in other threads.
BENCHMARK (UserBankReceive)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1)->Repetitions (3);
