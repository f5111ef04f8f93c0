/*
 * Calls the sink under the device's mutex, which keeps sends from several threads apart and makes
 * remove() wait until a running call returns.
 */
#include "VirtualMidiOutput.h"
#include "VirtualMidi.h"

VirtualMidiOutput::VirtualMidiOutput (int h, const juce::String& n, Sink s)
    : handle (h), name (n), identifier (VirtualMidi::identifierFor (h)), sink (std::move (s))
{
}

void VirtualMidiOutput::send (const juce::MidiMessage& message)
{
    const std::lock_guard<std::recursive_mutex> guard (lock);

    if (sink)
        sink (message);
}

void VirtualMidiOutput::remove()
{
    const std::lock_guard<std::recursive_mutex> guard (lock);
    sink = nullptr;
}
