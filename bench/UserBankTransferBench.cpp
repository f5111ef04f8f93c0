// A whole user bank of programs (ids 1025-2048) read from the instrument simulator with the object
// transfer, beside the time the same bytes need on a MIDI cable at 31,250 baud (10 bits a byte).
#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "ObjectTransfer.h"
#include "VirtualMidi.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    constexpr int firstUserId = 1025, lastUserId = 2048;
    constexpr double cableBytesPerSecond = 31250.0 / 10.0;

    size_t bytesOf (const std::vector<std::vector<int>>& messages)
    {
        size_t total = 0;
        for (const auto& m : messages)
            total += m.size();
        return total;
    }

    void UserBankReceive (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI gui;
        const auto previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        auto home = juce::File::createTempFile ("zq8benchhome");
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        {
            VirtualMidi::clear();
            testsupport::InstrumentSimulator simulator;
            simulator.withObjects ([] (testsupport::SimulatorObjects& o) { o.fillUserBank (OBJ_PROGRAM, lastUserId - firstUserId + 1); });

            auto engine = std::make_unique<MidiCntrState>();
            engine->setSettingsSlot (SettingsSlot::MidiInPort, juce::String (simulator.programInputPort()));
            engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (simulator.programOutputPort()));
            engine->ActivatePorts();
            auto transfer = std::make_unique<ObjectTransfer> (engine->getTransferLink());

            size_t wireBytes = 0;
            int stored = 0;
            for (auto _ : state)
            {
                const auto before = bytesOf (simulator.heard()) + bytesOf (simulator.sent());
                transfer->startReceive (OBJ_PROGRAM, firstUserId, lastUserId);
                while (transfer->isRunning())
                    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
                wireBytes = bytesOf (simulator.heard()) + bytesOf (simulator.sent()) - before;
                stored = (int) std::count_if (transfer->results().begin(), transfer->results().end(),
                                              [] (const auto& r) { return r.outcome == ObjectTransfer::Outcome::stored; });
            }

            state.counters["objects_stored"] = stored;
            state.counters["wire_bytes"] = (double) wireBytes;
            state.counters["cable_seconds"] = (double) wireBytes / cableBytesPerSecond;
            transfer.reset();
            engine.reset();
            VirtualMidi::clear();
        }

        setenv ("HOME", previousHome.toRawUTF8(), 1);
        home.deleteRecursively();
    }
}

BENCHMARK (UserBankReceive)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
