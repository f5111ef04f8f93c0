#pragma once

#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "MidiInputPort.h"

namespace testsupport
{
    /** A fixture with an engine linked to the instrument simulator (HOME in a temporary folder): the
        engine's ports are the simulator's pair. */
    class EngineOnSimulatorTest : public TempHomeTest
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        /** Takes the engine's pending 32-bit words. */
        std::vector<StateMessage32> takeWords32();
        /** Sends the identity request and waits until the reply has been taken in and the master
            programs request that follows it has reached the simulator. */
        bool pollAndWaitForTheAnswer();
        /** The simulator's identity reply for these model bytes. */
        static juce::MemoryBlock replyWith (int familyLow, int familyHigh, int memberLow, int memberHigh, int maker = 0x07);

        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<MidiCntrState> engine;
        /** The request for the master object's programs that follows every identity reply. */
        static const std::vector<int> masterProgramsRequest;
    };
}
