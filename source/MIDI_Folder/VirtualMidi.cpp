/*
 * Keeps a process-wide registry of virtual MIDI inputs and outputs, each known by a number to the
 * code that adds it and by an identifier string to the code that opens it. Adding, listing and
 * finding work under one registry lock. Injecting and removing take the lock just long enough to
 * get hold of the device, then call the device with the lock released. Devices are shared, so one
 * that has left the registry lives on while a port or a running call still holds it.
 */
#include "VirtualMidi.h"
#include "VirtualMidiInput.h"
#include "VirtualMidiOutput.h"

#include <mutex>
#include <vector>

namespace
{
    const juce::String identifierPrefix ("zq8-virtual-midi:");

    struct Registry
    {
        std::mutex lock;
        // Inputs and outputs draw on the same counter, so a handle names at most one device across
        // both lists. The first handle given is 1.
        int lastHandle = 0;
        std::vector<std::shared_ptr<VirtualMidiInput>> inputs;
        std::vector<std::shared_ptr<VirtualMidiOutput>> outputs;
    };

    Registry& registry()
    {
        // Built at the first call, which the language makes safe across threads, so it does not
        // depend on the order in which other static objects are set up.
        static Registry instance;
        return instance;
    }

    // Removes the device with this handle from the list and hands it to the caller, or returns
    // null if there is none. The caller must hold the registry lock.
    template <typename Device>
    std::shared_ptr<Device> takeOut (std::vector<std::shared_ptr<Device>>& devices, int handle)
    {
        for (auto it = devices.begin(); it != devices.end(); ++it)
        {
            if ((*it)->handle == handle)
            {
                // Copied before the erase, which might otherwise drop the last reference and
                // destroy the device.
                auto device = *it;
                devices.erase (it);
                return device;
            }
        }
        return {};
    }

    // Looks for an exact match of the identifier and returns null without one. The caller must
    // hold the registry lock while the list is read.
    template <typename Device>
    std::shared_ptr<Device> find (const std::vector<std::shared_ptr<Device>>& devices, const juce::String& identifier)
    {
        for (const auto& device : devices)
            if (device->identifier == identifier)
                return device;
        return {};
    }

    template <typename Device>
    juce::Array<juce::MidiDeviceInfo> infosOf (const std::vector<std::shared_ptr<Device>>& devices)
    {
        juce::Array<juce::MidiDeviceInfo> result;
        for (const auto& device : devices)
            result.add ({ device->name, device->identifier });
        return result;
    }

    // The lock ends with this function, while the returned pointer keeps the device alive for the
    // call that follows.
    std::shared_ptr<VirtualMidiInput> inputWithHandle (int handle)
    {
        auto& r = registry();
        const std::lock_guard<std::mutex> guard (r.lock);

        for (const auto& device : r.inputs)
            if (device->handle == handle)
                return device;
        return {};
    }
}

int VirtualMidi::addOutput (const juce::String& name, std::function<void (const juce::MidiMessage&)> sink)
{
    auto& r = registry();
    const std::lock_guard<std::mutex> guard (r.lock);
    const auto handle = ++r.lastHandle;
    r.outputs.push_back (std::make_shared<VirtualMidiOutput> (handle, name, std::move (sink)));
    return handle;
}

int VirtualMidi::addInput (const juce::String& name)
{
    auto& r = registry();
    const std::lock_guard<std::mutex> guard (r.lock);
    const auto handle = ++r.lastHandle;
    r.inputs.push_back (std::make_shared<VirtualMidiInput> (handle, name));
    return handle;
}

void VirtualMidi::inject (int inputHandle, const juce::MidiMessage& message)
{
    // An unknown or already removed handle is ignored. The registry is unlocked during the
    // device's own inject, so other threads can add, list or find devices meanwhile.
    if (auto device = inputWithHandle (inputHandle))
        device->inject (message);
}

void VirtualMidi::injectPartialSysex (int inputHandle, const juce::uint8* data, int size)
{
    if (auto device = inputWithHandle (inputHandle))
        device->injectPartialSysex (data, size);
}

void VirtualMidi::remove (int handle)
{
    std::shared_ptr<VirtualMidiInput> input;
    std::shared_ptr<VirtualMidiOutput> output;
    {
        auto& r = registry();
        const std::lock_guard<std::mutex> guard (r.lock);
        // A handle belongs to one list at most, so at least one of the two results is null, and an
        // unknown handle makes both null.
        input = takeOut (r.inputs, handle);
        output = takeOut (r.outputs, handle);
    }

    // Outside the registry lock: removing an output waits for a sink call under way, and that
    // sink may itself register or inject.
    if (input != nullptr)
        input->remove();
    if (output != nullptr)
        output->remove();
}

void VirtualMidi::clear()
{
    std::vector<std::shared_ptr<VirtualMidiInput>> inputs;
    std::vector<std::shared_ptr<VirtualMidiOutput>> outputs;
    {
        auto& r = registry();
        const std::lock_guard<std::mutex> guard (r.lock);
        // Swapping empties the registry in one step: no lookup finds these devices any more while
        // they are being removed one after another. The handle counter is left as it is, so later
        // devices do not take over old handles.
        inputs.swap (r.inputs);
        outputs.swap (r.outputs);
    }

    for (auto& input : inputs)
        input->remove();
    for (auto& output : outputs)
        output->remove();
}

juce::Array<juce::MidiDeviceInfo> VirtualMidi::getInputDevices()
{
    auto& r = registry();
    const std::lock_guard<std::mutex> guard (r.lock);
    // The result is a copy of names and identifiers, so it can be read without the lock but does
    // not follow later changes.
    return infosOf (r.inputs);
}

juce::Array<juce::MidiDeviceInfo> VirtualMidi::getOutputDevices()
{
    auto& r = registry();
    const std::lock_guard<std::mutex> guard (r.lock);
    return infosOf (r.outputs);
}

// Only builds the string and does not check that the handle exists: handle 3 gives the prefix
// followed by 3.
juce::String VirtualMidi::identifierFor (int handle)
{
    return identifierPrefix + juce::String (handle);
}

// Null means no virtual input has this identifier, upon which MidiPorts tries the real devices.
std::shared_ptr<VirtualMidiInput> VirtualMidi::findInput (const juce::String& identifier)
{
    auto& r = registry();
    const std::lock_guard<std::mutex> guard (r.lock);
    return find (r.inputs, identifier);
}

std::shared_ptr<VirtualMidiOutput> VirtualMidi::findOutput (const juce::String& identifier)
{
    auto& r = registry();
    // The device is shared with the caller, so removing it from the registry later does not leave
    // an open port with a dangling pointer.
    const std::lock_guard<std::mutex> guard (r.lock);
    return find (r.outputs, identifier);
}
