#pragma once

#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "MidiInputPort.h"

namespace testsupport
{
    /** Hands the SysEx messages that reach it to the engine's DeviceInq on the input thread, as the
        engine's incoming routing does for identity replies. */
    class IdentityRouter : public juce::MidiInputCallback
    {
    public:
        explicit IdentityRouter (MidiCntrState& e) : engine (e) {}

        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override;
        void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}

        MidiCntrState& engine;
    };

    /** A fixture with an engine linked to the instrument simulator (HOME in a temporary folder): the
        engine's ports are the simulator's pair, and identity replies reach DeviceInq. */
    class EngineOnSimulatorTest : public TempHomeTest
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        /** Takes the engine's pending 32-bit words. */
        std::vector<StateMessage32> takeWords32();
        /** Sends the identity request and waits until the reply has been taken in. */
        bool pollAndWaitForTheAnswer();
        /** The simulator's identity reply for these model bytes. */
        static juce::MemoryBlock replyWith (int familyLow, int familyHigh, int memberLow, int memberHigh);

        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<MidiCntrState> engine;
        std::unique_ptr<IdentityRouter> router;
        std::unique_ptr<MidiInputPort> routerPort;
    };
}
