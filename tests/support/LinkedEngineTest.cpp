/*
 * Runs an engine whose MIDI output is a recording device, so that a test can compare the exact
 * bytes an action puts on the wire. SetUp makes the recorder first, because its port number goes
 * into the engine's settings before ActivatePorts is called.
 */
#include "LinkedEngineTest.h"
#include "VirtualMidi.h"

namespace testsupport
{
    void LinkedEngineTest::SetUp()
    {
        TempHomeTest::SetUp();
        VirtualMidi::clear();
        wire = std::make_unique<MidiRecorder> ("Wire");
        engine = std::make_unique<MidiCntrState>();
        engine->setSettingsSlot (SettingsSlot::MidiInPort, "0");
        engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (wire->portNumber()));
        engine->ActivatePorts();
        ASSERT_TRUE (engine->MidiOut->isActive());
    }

    void LinkedEngineTest::TearDown()
    {
        // The engine goes first, while the device behind its output port still exists.
        engine.reset();
        wire.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }

    std::vector<std::vector<int>> LinkedEngineTest::sentBy (const std::function<void()>& action)
    {
        return sentThrough (*wire, *engine, action);
    }

    std::vector<std::vector<int>> sentThrough (MidiRecorder& wire, MidiCntrState& engine, const std::function<void()>& action)
    {
        // The same message as Send_CC (16, 127, 127) below: 0xB0 + 16 - 1 = 0xBF. The action must
        // not send it itself, or the wait could end too early.
        const std::vector<int> marker { 0xBF, 127, 127 };
        wire.clear();
        action();
        engine.MidiOut->Send_CC (16, 127, 127);
        EXPECT_TRUE (waitFor ([&] { const auto m = wire.messageBytes(); return ! m.empty() && m.back() == marker; }));
        auto result = wire.messageBytes();
        if (! result.empty())
            result.pop_back();
        return result;
    }

    std::vector<std::vector<int>> runOn (int midiChannel, std::array<int, 5> address, int high, int low)
    {
        const auto status = 0xB0 + midiChannel - 1;
        return { { status, 110, address[0] }, { status, 111, address[1] }, { status, 112, address[2] },
                 { status, 113, address[3] }, { status, 114, address[4] }, { status, 118, high }, { status, 119, low } };
    }
}
