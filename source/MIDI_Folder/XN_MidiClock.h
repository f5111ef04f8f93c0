#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The MIDI clock generator of the plug-in build: turns a host's transport into clock and transport
    messages. The processor holds one; in this program nothing runs it, so only its state exists. */
class XN_MidiClock
{
public:
    /** Builds the four messages and the starting state. */
    XN_MidiClock();

    bool clockEnabled = true;       ///< clock messages are added (set from the engine's ClockSendFlag)
    bool wasPlaying = false;        ///< the transport ran in the previous block
    double lastPosition = -999.0;   ///< position in quarter notes of the last sample handled
    double jumpTolerance = 0.001;   ///< seconds; a larger move counts as a jump
    double nextStart = 0.0;         ///< quarter note from which continue and loop handling apply
    bool sendTransport = true;      ///< song position after a jump, stop before a loop end
    juce::uint8 state = 0;          ///< 2: a continue is due; 1: the stop before the loop end is handled
    int latency = 0;                ///< samples by which the host position is shifted

    juce::MidiMessage clock, continueMessage, stop, songPosition;

private:
    JUCE_LEAK_DETECTOR (XN_MidiClock)
};
