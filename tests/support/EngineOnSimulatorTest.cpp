/*
 * Wires an engine to a simulated instrument through virtual MIDI ports for each test, and gives
 * tests helpers to poll it and collect its output. The simulator has to exist first, because the
 * engine's port settings are the numbers it reports.
 */
#include "EngineOnSimulatorTest.h"
#include "MidiPorts.h"
#include "VirtualMidi.h"

namespace testsupport
{
    const std::vector<int> EngineOnSimulatorTest::masterProgramsRequest { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x04, 0x00,
                                                                          0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 };

    void EngineOnSimulatorTest::SetUp()
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        simulator = std::make_unique<InstrumentSimulator>();
        engine = std::make_unique<MidiCntrState>();
        // Both slots are filled before ActivatePorts(), so that the engine opens the simulator's
        // pair.
        engine->setSettingsSlot (SettingsSlot::MidiInPort, juce::String (simulator->programInputPort()));
        engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (simulator->programOutputPort()));
        engine->ActivatePorts();
    }

    void EngineOnSimulatorTest::TearDown()
    {
        // The engine goes first, while the simulator's ports still exist; the simulator removes
        // them when destroyed.
        engine.reset();
        simulator.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    std::vector<StateMessage32> EngineOnSimulatorTest::takeWords32()
    {
        juce::Array<StateMessage32> words32;
        juce::Array<StateMessage64> words64;
        // The call hands over both kinds of words; the 64-bit ones are dropped here.
        engine->takePendingEvents (words32, words64);
        return { words32.begin(), words32.end() };
    }

    bool EngineOnSimulatorTest::pollAndWaitForTheAnswer()
    {
        const auto masterRequests = [this]
        {
            const auto heard = simulator->heard();
            return std::count (heard.begin(), heard.end(), masterProgramsRequest);
        };
        // The simulator's log keeps earlier requests, so only a rise above this count proves that
        // a new one arrived.
        const auto before = masterRequests();
        engine->getPOLL();
        return waitFor ([&] { return engine->AnsweredFlag.load() && masterRequests() > before; }, 3000);
    }

    juce::MemoryBlock EngineOnSimulatorTest::replyWith (int familyLow, int familyHigh, int memberLow, int memberHigh, int maker)
    {
        // Uses the same builder as the simulator's live answers; the maker comes last here but
        // precedes the model bytes in the reply.
        const auto reply = InstrumentSimulator::identityReply ({ (juce::uint8) familyLow, (juce::uint8) familyHigh,
                                                                 (juce::uint8) memberLow, (juce::uint8) memberHigh,
                                                                 (juce::uint8) maker });
        juce::MemoryBlock block;
        for (auto b : reply)
            block.append (&b, 1);
        return block;
    }
}
