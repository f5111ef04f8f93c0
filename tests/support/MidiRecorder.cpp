#include "MidiRecorder.h"
#include "MidiPorts.h"
#include "RealMidiOutputs.h"
#include "VirtualMidi.h"

namespace testsupport
{
    std::vector<int> bytesOf (const juce::MidiMessage& message)
    {
        const auto* data = message.getRawData();
        return std::vector<int> (data, data + message.getRawDataSize());
    }

    MidiRecorder::MidiRecorder (const juce::String& name, Kind kind)
        : handle (kind == Kind::virtualDevice ? VirtualMidi::addOutput (name, [this] (const juce::MidiMessage& m) { record (m); }) : -1)
    {
        if (kind == Kind::realDevice)
            RealMidiOutputs::setStandIn (name, [this] (const juce::MidiMessage& m) { record (m); });
    }

    MidiRecorder::~MidiRecorder()
    {
        // Replaces the callback, which holds this recorder's address.
        if (handle < 0)
            RealMidiOutputs::setStandIn ({}, {});
        else
            VirtualMidi::remove (handle);
    }

    int MidiRecorder::portNumber() const
    {
        return MidiPorts::getOutputPortNumber (handle < 0 ? RealMidiOutputs::standInIdentifier() : VirtualMidi::identifierFor (handle));
    }

    std::vector<juce::MidiMessage> MidiRecorder::messages() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return received;
    }

    std::vector<std::vector<int>> MidiRecorder::messageBytes() const
    {
        std::vector<std::vector<int>> result;
        // messages() hands out a copy, so the lock is not held during the conversion.
        for (const auto& m : messages())
            result.push_back (bytesOf (m));
        return result;
    }

    juce::MemoryBlock MidiRecorder::allBytes() const
    {
        juce::MemoryBlock block;
        for (const auto& m : messages())
            block.append (m.getRawData(), (size_t) m.getRawDataSize());
        return block;
    }

    std::vector<std::thread::id> MidiRecorder::senderThreads() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return threads;
    }

    bool MidiRecorder::waitForCount (size_t count, int timeoutMs) const
    {
        // The lock is taken anew for each check, so record() can get in between two checks.
        return waitFor ([this, count] { return messages().size() >= count; }, timeoutMs);
    }

    void MidiRecorder::clear()
    {
        const std::lock_guard<std::mutex> guard (lock);
        received.clear();
        // Both lists are cleared under one lock, so that threads[i] stays the sender of
        // received[i].
        threads.clear();
    }

    void MidiRecorder::record (const juce::MidiMessage& message)
    {
        const std::lock_guard<std::mutex> guard (lock);
        received.push_back (message);
        threads.push_back (std::this_thread::get_id());
    }
}
