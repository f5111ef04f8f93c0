#include "RealMidiOutputs.h"

#include <memory>
#include <mutex>
#include <utility>

namespace
{
    /** The stand-in device, shared with the ports that have it open. Once taken away its recorder
        is let go and never called again; taking it away waits for a call under way. */
    struct StandIn
    {
        StandIn (const juce::String& n, RealMidiOutputs::Recorder r) : name (n), recorder (std::move (r)) {}

        void send (const juce::MidiMessage& message)
        {
            const std::lock_guard<std::recursive_mutex> guard (lock);
            if (recorder)
                recorder (message);
        }

        void remove()
        {
            const std::lock_guard<std::recursive_mutex> guard (lock);
            recorder = nullptr;
        }

        const juce::String name;
        std::recursive_mutex lock;
        RealMidiOutputs::Recorder recorder;
    };

    std::mutex standInLock;
    std::shared_ptr<StandIn> standIn;

    std::shared_ptr<StandIn> currentStandIn()
    {
        const std::lock_guard<std::mutex> guard (standInLock);
        return standIn;
    }
}

juce::String RealMidiOutputs::standInIdentifier()
{
    return "stand-in-output";
}

juce::Array<juce::MidiDeviceInfo> RealMidiOutputs::getAvailableDevices()
{
    if (const auto device = currentStandIn())
        return { juce::MidiDeviceInfo (device->name, standInIdentifier()) };

    return juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiOutputPort> RealMidiOutputs::open (const juce::String& identifier)
{
    if (const auto device = currentStandIn())
    {
        if (identifier != standInIdentifier())
            return nullptr;

        return std::make_unique<MidiOutputPort> (device->name, identifier,
                                                 [device] (const juce::MidiMessage& m) { device->send (m); });
    }

    if (auto device = juce::MidiOutput::openDevice (identifier))
    {
        // The plain pointer stays valid because the port takes ownership of the same object and
        // stops its background thread before letting it go.
        auto* raw = device.get();
        return std::make_unique<MidiOutputPort> (device->getName(), identifier,
                                                 [raw] (const juce::MidiMessage& m) { raw->sendMessageNow (m); },
                                                 std::move (device));
    }

    return nullptr;
}

void RealMidiOutputs::setStandIn (const juce::String& name, Recorder recorder)
{
    auto replacement = recorder ? std::make_shared<StandIn> (name, std::move (recorder)) : nullptr;
    std::shared_ptr<StandIn> old;
    {
        const std::lock_guard<std::mutex> guard (standInLock);
        old = std::exchange (standIn, std::move (replacement));
    }

    if (old != nullptr)
        old->remove();
}
