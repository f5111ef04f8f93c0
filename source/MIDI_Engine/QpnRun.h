#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The seven controller messages of one parameter edit, on one MIDI channel: controllers 110-114
    carry domain, zone or layer, section, index and parameter number; 118 and 119 carry the value
    + 8192 as its high and low 7 bits.

    A run is built as 21 bytes, (channel, controller, data byte) seven times, and then turned into
    messages. The value is held to -8192..8191 here, where every run is built, so that no data byte
    of a run can reach 128.
*/
struct QpnRun
{
    /** The controllers of a run, in order. */
    static constexpr int controllers[7] = { 110, 111, 112, 113, 114, 118, 119 };
    static constexpr int minValue = -8192;
    static constexpr int maxValue = 8191;

    /** The 21 bytes of the run of an address and value on a channel (0-15). */
    static juce::Array<juce::uint8> build (int channel, int domain, int zone, int section, int index, int param, int value);

    /** Adds (channel, controller, data byte) triples to the buffer at position 0, in order, as
        controller messages on MIDI channel channel + 1; controller numbers and data bytes keep their
        low 7 bits, and a triple whose channel is not 0-15 is left out. */
    static void addToBuffer (const juce::Array<juce::uint8>& triples, juce::MidiBuffer& buffer);
};
