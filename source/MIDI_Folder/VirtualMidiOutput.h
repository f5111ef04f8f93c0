#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <mutex>

/** One output device registered in-process through VirtualMidi.

    Every message a port sends to it is handed to the sink, one at a time and in the order sent.
    Once the device is removed the sink is let go and never called again, also by ports that still
    have the device open; remove() waits for a sink call that is under way.
*/
class VirtualMidiOutput
{
public:
    using Sink = std::function<void (const juce::MidiMessage&)>;

    VirtualMidiOutput (int handle, const juce::String& name, Sink sink);

    /** Hands the message to the sink unless the device has been removed. */
    void send (const juce::MidiMessage& message);

    /** Lets the sink go; later sends are dropped. */
    void remove();

    const int handle;
    const juce::String name;
    const juce::String identifier;

private:
    // Recursive, so that a sink may remove its own device.
    std::recursive_mutex lock;
    Sink sink;

    JUCE_DECLARE_NON_COPYABLE (VirtualMidiOutput)
};
