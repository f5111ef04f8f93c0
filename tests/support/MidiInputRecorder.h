#pragma once

#include "TestSupport.h"
#include <juce_audio_devices/juce_audio_devices.h>

#include <mutex>
#include <thread>

namespace testsupport
{
    /** A MIDI input callback that records what an input port delivers and on which thread. */
    class MidiInputRecorder : public juce::MidiInputCallback
    {
    public:
        /** One delivery: a complete message, or the bytes of a partial-SysEx call. */
        struct Delivery
        {
            std::vector<int> bytes;
            bool partial = false;
            std::thread::id thread;
        };

        void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
        void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data, int size, double time) override;

        std::vector<Delivery> deliveries() const;
        bool waitForCount (size_t count, int timeoutMs = 5000) const;

    private:
        mutable std::mutex lock;
        std::vector<Delivery> received;
    };
}
