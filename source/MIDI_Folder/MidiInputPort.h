#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class VirtualMidiInput;

/** An open MIDI input port, real or virtual, opened through MidiPorts.

    Like the framework's input, the port delivers nothing until start() and nothing after stop();
    messages reach the callback on a thread that is not the message thread. A real device delivers
    on the framework's own input thread; a virtual one on a thread of this port, in the order the
    messages were injected, with the source argument nullptr. A virtual port may be stopped from
    inside its own callback; it must not be deleted there.
*/
class MidiInputPort
{
public:
    /** Wraps a real input that the framework opened with the callback. */
    explicit MidiInputPort (std::unique_ptr<juce::MidiInput> device);

    /** A port on a virtual input device that calls the callback, which must outlive the port. */
    MidiInputPort (std::shared_ptr<VirtualMidiInput> device, juce::MidiInputCallback& callback);

    /** Stops the port. */
    ~MidiInputPort();

    /** Starts delivering incoming messages. */
    void start();

    /** Stops delivering; once this returns (from another thread than the port's) no callback
        runs. Messages not yet delivered are dropped. */
    void stop();

    /** The device's name and identifier as listed. */
    juce::String getName() const;
    juce::String getIdentifier() const;

    /** Queue one complete message or one partial-SysEx piece for delivery (virtual devices). */
    void enqueue (const juce::MidiMessage& message);
    void enqueuePartialSysex (const juce::uint8* data, int size);

private:
    struct Incoming
    {
        juce::MidiMessage message;
        juce::MemoryBlock partialSysex;
        bool isPartial = false;
    };

    void push (Incoming incoming);
    void deliverUntilStopped();
    void joinDeliveryThread();

    std::unique_ptr<juce::MidiInput> realDevice;
    std::shared_ptr<VirtualMidiInput> virtualDevice;
    juce::MidiInputCallback* callback = nullptr;

    std::mutex queueLock;
    std::condition_variable queueChanged;
    std::deque<Incoming> queue;
    bool running = false;

    std::thread deliveryThread;

    JUCE_DECLARE_NON_COPYABLE (MidiInputPort)
};
