#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

/** An open MIDI output port, real or virtual, opened through MidiPorts.

    Messages go out at once (sendMessageNow) or from a timed buffer: sendBlockOfMessages queues them
    at their time stamps and the port's background thread sends each when its time has come, in time
    order (messages due at the same time in the order they were queued). While the background thread
    is stopped buffered messages wait; stopping it drops those not yet sent. All functions may be
    called from any thread; the device gets one message at a time.
*/
class MidiOutputPort
{
public:
    /** Sends one message to the device. */
    using Destination = std::function<void (const juce::MidiMessage&)>;

    /** A port that hands its messages to destination; device is the framework's output behind it,
        if any, kept open as long as the port. */
    MidiOutputPort (const juce::String& name, const juce::String& identifier, Destination destination,
                    std::unique_ptr<juce::MidiOutput> device = {});

    /** Stops the background thread. */
    ~MidiOutputPort();

    /** Sends the message at once, on the calling thread. */
    void sendMessageNow (const juce::MidiMessage& message);

    /** Sends every message of the buffer at once, in buffer order. */
    void sendBlockOfMessagesNow (const juce::MidiBuffer& buffer);

    /** Queues the buffer's messages for the background thread: a message at sample position p goes out
        at millisecondCounterToStartAt + p * 1000 / samplesPerSecondForBuffer (juce::Time's millisecond
        counter); a rate of 0 or below puts every message at the start time. */
    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double millisecondCounterToStartAt,
                              double samplesPerSecondForBuffer);

    /** Sends every buffered message not yet sent at once, in their order (also those not yet due),
        then the message, on the calling thread: nothing queued before it is dropped or comes after it. */
    void sendNowAfterPending (const juce::MidiMessage& message);

    /** Drops every buffered message not yet sent. */
    void clearAllPendingMessages();

    /** Starts the background thread (no effect while it runs). */
    void startBackgroundThread();

    /** Stops the background thread and drops the buffered messages not yet sent. */
    void stopBackgroundThread();

    /** True while the background thread runs. */
    bool isBackgroundThreadRunning() const;

    /** The device's name and identifier as listed. */
    juce::String getName() const { return name; }
    juce::String getIdentifier() const { return identifier; }

private:
    void sendPendingUntilStopped();

    const juce::String name, identifier;
    const Destination destination;
    std::unique_ptr<juce::MidiOutput> device;

    std::mutex sendLock;

    mutable std::mutex pendingLock;
    std::condition_variable pendingChanged;
    std::multimap<double, juce::MidiMessage> pending;
    bool threadShouldRun = false;
    std::thread backgroundThread;
    // Serialises starting and stopping the background thread.
    std::mutex threadControlLock;

    JUCE_DECLARE_NON_COPYABLE (MidiOutputPort)
};
