#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>

#include <functional>
#include <memory>

class VirtualMidiInput;
class VirtualMidiOutput;

/** The seam through which MIDI devices that exist only inside this process are registered.

    Virtual devices are listed after the framework's real devices (MidiPorts) and are opened like
    them, so the program talks to a test peer exactly as it talks to an instrument. Every function
    is thread-safe; removing a device that a port has open is safe: the port stays usable, sends to
    a removed output are dropped and a removed input delivers nothing more.
*/
class VirtualMidi
{
public:
    /** Registers an output device. Every message the program sends to it reaches the sink in order,
        whole (a SysEx message sent in pieces arrives as one message per piece). Returns its handle. */
    static int addOutput (const juce::String& name, std::function<void (const juce::MidiMessage&)> sink);

    /** Registers an input device and returns its handle. */
    static int addInput (const juce::String& name);

    /** Delivers a message to every port that has the input open and started, on that port's own
        thread, as the framework's input callback would. Unknown handles are ignored. */
    static void inject (int inputHandle, const juce::MidiMessage& message);

    /** The same through the partial-SysEx callback. */
    static void injectPartialSysex (int inputHandle, const juce::uint8* data, int size);

    /** Unregisters the device with that handle (input or output). */
    static void remove (int handle);

    /** Unregisters every virtual device. */
    static void clear();

    /** The virtual input and output devices, in the order they were registered. */
    static juce::Array<juce::MidiDeviceInfo> getInputDevices();
    static juce::Array<juce::MidiDeviceInfo> getOutputDevices();

    /** The device identifier that a handle is listed under. */
    static juce::String identifierFor (int handle);

    /** The registered device behind an identifier, or nothing. */
    static std::shared_ptr<VirtualMidiInput> findInput (const juce::String& identifier);
    static std::shared_ptr<VirtualMidiOutput> findOutput (const juce::String& identifier);
};
