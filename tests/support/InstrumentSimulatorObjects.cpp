// The instrument simulator's dumps and object transfers (its objects live in SimulatorObjects).
#include "InstrumentSimulator.h"
#include "VirtualMidi.h"

namespace testsupport
{
    void InstrumentSimulator::withObjects (const std::function<void (SimulatorObjects&)>& call)
    {
        const std::lock_guard<std::mutex> guard (lock);
        call (objects);
    }

    void InstrumentSimulator::playController (int ch, int controller, int value)
    {
        const auto message = juce::MidiMessage::controllerEvent (ch + 1, controller, value);
        send (Bytes (message.getRawData(), message.getRawData() + message.getRawDataSize()));
    }

    void InstrumentSimulator::tearNextAnswer()
    {
        const std::lock_guard<std::mutex> guard (lock);
        tearNext = true;
    }

    void InstrumentSimulator::sendInPieces (const Bytes& message)
    {
        bool tear;
        {
            const std::lock_guard<std::mutex> guard (lock);
            tear = tearNext;
            tearNext = false;
        }

        const auto inject = [this] (const juce::uint8* data, size_t size)
        { VirtualMidi::inject (inputHandle, juce::MidiMessage (data, (int) size)); };

        if (tear)
        {
            // A channel message in the middle of the message, as a torn line would give.
            const std::lock_guard<std::mutex> whole (injecting);
            const auto half = message.size() / 2;
            inject (message.data(), half);
            const juce::uint8 note[] = { 0x90, 60, 1 };
            inject (note, sizeof (note));
            inject (message.data() + half, message.size() - half);
        }
        else
        {
            injectInPieces (message);
        }

        // Logged only once it is queued at the program's input, so that whatever a test injects
        // after seeing it in the log arrives after it.
        const std::lock_guard<std::mutex> guard (lock);
        sentLog.emplace_back (message.begin(), message.end());
    }
}
