#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The MIDI clock generator of the plug-in build: turns the host's transport of one audio block
    into clock (24 per quarter note), song position, continue and stop messages placed on their
    samples of the block. The processor holds one and runs it through Send_Clock; in this program
    nothing calls that, so only its state exists. Its transport memory carries over from block to
    block. */
class XN_MidiClock
{
public:
    /** Builds the four messages and the starting state. */
    XN_MidiClock();

    /** Adds the messages of one block of `samples` samples to the buffer (positions in samples from
        the block's start); a null buffer, a tempo or sample rate that is not a positive finite
        number, a position that is not finite, or a clock period that rounds to no sample adds
        nothing and changes nothing. */
    void generateMidiclock (const juce::AudioPlayHead::CurrentPositionInfo& info, juce::MidiBuffer* buffer, int samples,
                            double sampleRate);

    /** The first sixteenth at or after the position: ceil (4 ppq) / 4. */
    static double getNearestSixteenthInPPQ (double ppq);
    /** True when now lies further from last than the jump tolerance (in samples' worth of PPQ). */
    bool positionJumped (double last, double now, double sampleRate, double ppqPerSample) const;
    /** Sets the song position message to the sixteenth at or after ppq and adds it at offset. */
    void sendSongPositionPointerMessage (double ppq, int offset, juce::MidiBuffer& buffer);
    /** x rounded half up: ceil (x) when its fraction is 0.5 or more, else floor (x). */
    static juce::int64 roundToInt64 (double x);

    bool clockEnabled = true;     ///< clock messages are added (set from the engine's ClockSendFlag)
    bool wasPlaying = false;      ///< the transport ran in the previous block
    double lastPosition = -999.0; ///< position in quarter notes of the last sample handled
    double jumpTolerance = 0.001; ///< seconds; a larger move counts as a jump
    double nextStart = 0.0;       ///< quarter note from which continue and loop handling apply
    bool sendTransport = true;    ///< song position after a jump, stop before a loop end
    juce::uint8 state = 0;        ///< 2: a continue is due; 1: the stop before the loop end is handled
    int latency = 0;              ///< samples by which the host position is shifted

    juce::MidiMessage clock, continueMessage, stop, songPosition;

private:
    JUCE_LEAK_DETECTOR (XN_MidiClock)
};
