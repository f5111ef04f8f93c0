#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <mutex>
#include <vector>

class MidiInputPort;

/** One input device registered in-process through VirtualMidi.

    A started MidiInputPort on the device attaches itself; injected messages are queued to every
    attached port, which delivers them on its own thread. Removing the device detaches all ports,
    so nothing injected later reaches them.
*/
class VirtualMidiInput
{
public:
    VirtualMidiInput (int handle, const juce::String& name);

    /** Queues a complete message to every attached port. */
    void inject (const juce::MidiMessage& message);
    /** Queues a piece of an unfinished SysEx message to every attached port. */
    void injectPartialSysex (const juce::uint8* data, int size);

    /** Called by a port when it starts; ignored once the device is removed. */
    void attach (MidiInputPort& port);
    /** Called by a port when it stops; after this returns nothing more is queued to it. */
    void detach (MidiInputPort& port);

    /** Detaches every port for good. */
    void remove();

    const int handle;
    const juce::String name;
    const juce::String identifier;

private:
    std::mutex lock;
    std::vector<MidiInputPort*> ports;
    bool removed = false;

    JUCE_DECLARE_NON_COPYABLE (VirtualMidiInput)
};
