#pragma once

#include "TestSupport.h"
#include <juce_audio_devices/juce_audio_devices.h>

#include <mutex>
#include <thread>

namespace testsupport
{
    /** An output device that records every message the program sends to it: a virtual device, or
        the stand-in for the framework's real devices, which records exactly what a real output
        would be handed. */
    class MidiRecorder
    {
    public:
        enum class Kind { virtualDevice, realDevice };

        explicit MidiRecorder (const juce::String& name = "Recorder", Kind kind = Kind::virtualDevice);
        ~MidiRecorder();

        /** The 1-based output port number under which the program opens it. */
        int portNumber() const;

        /** Copies of the messages received so far, in order. */
        std::vector<juce::MidiMessage> messages() const;
        /** The raw bytes of each message received so far. */
        std::vector<std::vector<int>> messageBytes() const;
        /** Every byte received so far, in order, as one block. */
        juce::MemoryBlock allBytes() const;
        /** The threads that handed messages in. */
        std::vector<std::thread::id> senderThreads() const;

        /** Waits until at least count messages have arrived; true when they did. */
        bool waitForCount (size_t count, int timeoutMs = 5000) const;

        void clear();

        /** The virtual device's handle; -1 for the real-device stand-in. */
        const int handle;

    private:
        void record (const juce::MidiMessage& message);

        mutable std::mutex lock;
        std::vector<juce::MidiMessage> received;
        std::vector<std::thread::id> threads;
    };

    /** The bytes of one message, for exact comparisons. */
    std::vector<int> bytesOf (const juce::MidiMessage& message);
}
