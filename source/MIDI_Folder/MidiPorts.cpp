/*
 * Joins real and virtual MIDI devices into one list per direction and opens ports from it. A port
 * number is turned into a device identifier, and the opening itself works by identifier: the
 * virtual registry is asked first, then the real devices. Nothing is cached, so each call builds
 * its list afresh and a number holds only as long as the devices stay the same.
 */
#include "MidiPorts.h"
#include "RealMidiOutputs.h"
#include "VirtualMidi.h"
#include "VirtualMidiOutput.h"

namespace
{
    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;
        for (const auto& device : devices)
            names.add (device.name);
        return names;
    }

    // The first match wins. A device at index 0 gives port 1, which leaves 0 free to mean not
    // found.
    int portNumberOf (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
    {
        for (int i = 0; i < devices.size(); ++i)
            if (devices.getReference (i).identifier == identifier)
                return i + 1;
        return 0;
    }

    // With three devices, port 3 gives the identifier at index 2, while 0 and 4 give an empty
    // string, which openInput and openOutput take as nothing to open.
    juce::String identifierAt (const juce::Array<juce::MidiDeviceInfo>& devices, int portNumber)
    {
        return portNumber >= 1 && portNumber <= devices.size() ? devices.getReference (portNumber - 1).identifier
                                                               : juce::String();
    }
}

juce::Array<juce::MidiDeviceInfo> MidiPorts::getInputDevices()
{
    auto devices = juce::MidiInput::getAvailableDevices();
    // The order fixes the port numbers: with two real inputs the first virtual one is port 3.
    // Adding a virtual device therefore leaves the numbers of the real ones alone.
    devices.addArray (VirtualMidi::getInputDevices());
    return devices;
}

juce::Array<juce::MidiDeviceInfo> MidiPorts::getOutputDevices()
{
    auto devices = RealMidiOutputs::getAvailableDevices();
    devices.addArray (VirtualMidi::getOutputDevices());
    return devices;
}

juce::StringArray MidiPorts::getInputNames()
{
    return namesOf (getInputDevices());
}

juce::StringArray MidiPorts::getOutputNames()
{
    return namesOf (getOutputDevices());
}

int MidiPorts::getInputPortNumber (const juce::String& identifier)
{
    return portNumberOf (getInputDevices(), identifier);
}

int MidiPorts::getOutputPortNumber (const juce::String& identifier)
{
    return portNumberOf (getOutputDevices(), identifier);
}

std::unique_ptr<MidiInputPort> MidiPorts::openInput (int portNumber, juce::MidiInputCallback& callback)
{
    const auto identifier = identifierAt (getInputDevices(), portNumber);
    // The device may vanish between listing and opening; the open by identifier then fails and the
    // result is null as well.
    return identifier.isEmpty() ? nullptr : openInputDevice (identifier, callback);
}

std::unique_ptr<MidiOutputPort> MidiPorts::openOutput (int portNumber)
{
    const auto identifier = identifierAt (getOutputDevices(), portNumber);
    return identifier.isEmpty() ? nullptr : openOutputDevice (identifier);
}

std::unique_ptr<MidiInputPort> MidiPorts::openInputDevice (const juce::String& identifier, juce::MidiInputCallback& callback)
{
    // The port shares ownership of the virtual device, so the device object lives on while the
    // port is open, even after it leaves the registry.
    if (auto device = VirtualMidi::findInput (identifier))
        return std::make_unique<MidiInputPort> (std::move (device), callback);

    // The framework ties the callback to the device here, which is why the port for a real input
    // is built from the device alone.
    if (auto device = juce::MidiInput::openDevice (identifier, &callback))
        return std::make_unique<MidiInputPort> (std::move (device));

    return nullptr;
}

std::unique_ptr<MidiOutputPort> MidiPorts::openOutputDevice (const juce::String& identifier)
{
    if (auto device = VirtualMidi::findOutput (identifier))
        return std::make_unique<MidiOutputPort> (device->name, identifier,
                                                 [device] (const juce::MidiMessage& m) { device->send (m); });

    return RealMidiOutputs::open (identifier);
}
