#pragma once

#include "MidiOutputPort.h"

#include <functional>

/** The framework's MIDI output devices, as the port layer lists and opens them.

    A real device takes each message it is given as one whole MIDI message: a SysEx message is
    encoded from its F0 to its F7 in one call, and a piece without F7 may be dropped. Everything the
    program sends to a real output passes through the one sender that open() gives the port, so a
    stand-in put in place of the framework's devices (a test seam) sees exactly the calls a real
    device would get.
*/
class RealMidiOutputs
{
public:
    /** Takes one message that would be handed to a real device. */
    using Recorder = std::function<void (const juce::MidiMessage&)>;

    /** The framework's output devices, or only the stand-in while one is set. */
    static juce::Array<juce::MidiDeviceInfo> getAvailableDevices();

    /** Opens a listed device as a port (background thread not started) that hands each message
        to the device in one call; nothing when it is not listed or cannot be opened. */
    static std::unique_ptr<MidiOutputPort> open (const juce::String& identifier);

    /** Lists one stand-in device of that name in place of the framework's devices; every message
        a port opened on it would hand to the device goes to the recorder instead. An empty recorder
        takes the stand-in away (ports already open on it then drop what they send). */
    static void setStandIn (const juce::String& name, Recorder recorder);

    /** The identifier under which the stand-in is listed. */
    static juce::String standInIdentifier();
};
