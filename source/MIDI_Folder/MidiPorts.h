#pragma once

#include "MidiInputPort.h"
#include "MidiOutputPort.h"

/** The program's one way to the MIDI ports: device lists and opening by 1-based port number.

    Each list holds the framework's real devices first (outputs as RealMidiOutputs lists them, where
    a test may put a stand-in), then the virtual devices registered through VirtualMidi. Port numbers are 1-based indexes into these lists; numbers below 1 or past the end
    of a list open nothing.
*/
class MidiPorts
{
public:
    /** Input and output devices, real ones first. */
    static juce::Array<juce::MidiDeviceInfo> getInputDevices();
    static juce::Array<juce::MidiDeviceInfo> getOutputDevices();

    /** The names of the same lists. */
    static juce::StringArray getInputNames();
    static juce::StringArray getOutputNames();

    /** The 1-based port number of a device identifier, or 0 when it is not listed. */
    static int getInputPortNumber (const juce::String& identifier);
    static int getOutputPortNumber (const juce::String& identifier);

    /** Opens input port n for the callback (not yet started); nothing when it cannot be opened. */
    static std::unique_ptr<MidiInputPort> openInput (int portNumber, juce::MidiInputCallback& callback);

    /** Opens output port n, background thread not yet started; nothing when it cannot be opened. */
    static std::unique_ptr<MidiOutputPort> openOutput (int portNumber);

    /** The same by device identifier. */
    static std::unique_ptr<MidiInputPort> openInputDevice (const juce::String& identifier, juce::MidiInputCallback& callback);
    static std::unique_ptr<MidiOutputPort> openOutputDevice (const juce::String& identifier);
};
