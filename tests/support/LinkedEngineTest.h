#pragma once

#include "MidiCntrState.h"
#include "MidiRecorder.h"

#include <array>

namespace testsupport
{
    /** The messages an action sends through the engine's output to the recorder, exactly: a marker
        sent after it (controller 127 on MIDI channel 16) shows that everything before it has
        arrived, and is left out. */
    std::vector<std::vector<int>> sentThrough (MidiRecorder& wire, MidiCntrState& engine, const std::function<void()>& action);

    /** The seven messages of a parameter run on a MIDI channel (1-16): address, value high, low. */
    std::vector<std::vector<int>> runOn (int midiChannel, std::array<int, 5> address, int high, int low);

    /** A fixture with an engine whose output port is a recording device (HOME in a temporary folder,
        no input port open), for checking what the engine puts on the wire. */
    class LinkedEngineTest : public TempHomeTest
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        /** The messages the action sent, exactly: a marker sent after it (controller 127 on MIDI
            channel 16) shows that everything before it has arrived, and is left out. */
        std::vector<std::vector<int>> sentBy (const std::function<void()>& action);

        std::unique_ptr<MidiRecorder> wire;
        std::unique_ptr<MidiCntrState> engine;
    };
}
