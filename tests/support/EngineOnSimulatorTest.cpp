#include "EngineOnSimulatorTest.h"
#include "MidiPorts.h"
#include "VirtualMidi.h"

namespace testsupport
{
    void IdentityRouter::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m)
    {
        if (m.isSysEx())
            engine.DeviceInq (juce::MemoryBlock (m.getRawData(), (size_t) m.getRawDataSize()));
    }

    void EngineOnSimulatorTest::SetUp()
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        simulator = std::make_unique<InstrumentSimulator>();
        engine = std::make_unique<MidiCntrState>();
        engine->setSettingsSlot (SettingsSlot::MidiInPort, juce::String (simulator->programInputPort()));
        engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (simulator->programOutputPort()));
        engine->ActivatePorts();
        router = std::make_unique<IdentityRouter> (*engine);
        routerPort = MidiPorts::openInput (simulator->programInputPort(), *router);
        ASSERT_NE (routerPort, nullptr);
        routerPort->start();
    }

    void EngineOnSimulatorTest::TearDown()
    {
        routerPort.reset();
        engine.reset();
        simulator.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    std::vector<StateMessage32> EngineOnSimulatorTest::takeWords32()
    {
        juce::Array<StateMessage32> words32;
        juce::Array<StateMessage64> words64;
        engine->takePendingEvents (words32, words64);
        return { words32.begin(), words32.end() };
    }

    bool EngineOnSimulatorTest::pollAndWaitForTheAnswer()
    {
        engine->getPOLL();
        return waitFor ([this] { return engine->AnsweredFlag.load(); }, 3000);
    }

    juce::MemoryBlock EngineOnSimulatorTest::replyWith (int familyLow, int familyHigh, int memberLow, int memberHigh)
    {
        const auto reply = InstrumentSimulator::identityReply (
            { (juce::uint8) familyLow, (juce::uint8) familyHigh, (juce::uint8) memberLow, (juce::uint8) memberHigh });
        juce::MemoryBlock block;
        for (auto b : reply)
            block.append (&b, 1);
        return block;
    }
}
