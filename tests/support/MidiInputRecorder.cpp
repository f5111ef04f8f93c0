/*
 * Keeps each delivery of a MIDI input as bytes, together with the thread that made it. The
 * callbacks append under the lock and readers get a copy made under the same lock, so a test can
 * look while the device still delivers.
 */
#include "MidiInputRecorder.h"

namespace testsupport
{
    void MidiInputRecorder::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
    {
        const auto* data = message.getRawData();
        const std::lock_guard<std::mutex> guard (lock);
        received.push_back ({ std::vector<int> (data, data + message.getRawDataSize()), false, std::this_thread::get_id() });
    }

    void MidiInputRecorder::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8* data, int size, double)
    {
        const std::lock_guard<std::mutex> guard (lock);
        received.push_back ({ std::vector<int> (data, data + size), true, std::this_thread::get_id() });
    }

    std::vector<MidiInputRecorder::Delivery> MidiInputRecorder::deliveries() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return received;
    }

    bool MidiInputRecorder::waitForCount (size_t count, int timeoutMs) const
    {
        // deliveries() takes the lock itself on each check, so it must not be held here.
        return waitFor ([this, count] { return deliveries().size() >= count; }, timeoutMs);
    }
}
