/*
 * Fans each injected message out to the queues of the attached ports, with one mutex guarding the
 * port list and the removed flag. Because queuing happens under that mutex, detach() and remove()
 * wait for an injection that is under way.
 */
#include "VirtualMidiInput.h"
#include "MidiInputPort.h"
#include "VirtualMidi.h"

#include <algorithm>

VirtualMidiInput::VirtualMidiInput (int h, const juce::String& n) : handle (h), name (n), identifier (VirtualMidi::identifierFor (h))
{
}

void VirtualMidiInput::inject (const juce::MidiMessage& message)
{
    const std::lock_guard<std::mutex> guard (lock);

    for (auto* port : ports)
        port->enqueue (message);
}

void VirtualMidiInput::injectPartialSysex (const juce::uint8* data, int size)
{
    const std::lock_guard<std::mutex> guard (lock);

    for (auto* port : ports)
        port->enqueuePartialSysex (data, size);
}

void VirtualMidiInput::attach (MidiInputPort& port)
{
    const std::lock_guard<std::mutex> guard (lock);

    // A port that attaches twice is listed once, so it gets each message once.
    if (! removed && std::find (ports.begin(), ports.end(), &port) == ports.end())
        ports.push_back (&port);
}

void VirtualMidiInput::detach (MidiInputPort& port)
{
    const std::lock_guard<std::mutex> guard (lock);
    ports.erase (std::remove (ports.begin(), ports.end(), &port), ports.end());
}

void VirtualMidiInput::remove()
{
    const std::lock_guard<std::mutex> guard (lock);
    removed = true;
    ports.clear();
}
