/*
 * Sends MIDI messages to one destination function, either at once on the calling thread or later
 * from a queue keyed by due time in milliseconds. Timed messages enter the queue through
 * sendBlockOfMessages, and the background loop takes them out one by one when they fall due. Two
 * locks divide the work: sendLock is held around each call of the destination, while pendingLock
 * guards the queue and the run flag. Where both are needed, sendLock is taken first; the opposite
 * order could deadlock with the background loop.
 */
#include "MidiOutputPort.h"

#include <chrono>

MidiOutputPort::MidiOutputPort (const juce::String& n, const juce::String& id, Destination d,
                                std::unique_ptr<juce::MidiOutput> owned)
    : name (n), identifier (id), destination (std::move (d)), device (std::move (owned))
{
}

MidiOutputPort::~MidiOutputPort()
{
    stopBackgroundThread();
}

void MidiOutputPort::sendMessageNow (const juce::MidiMessage& message)
{
    // The lock is not recursive, so a destination must not send through this same port from inside
    // its own call.
    const std::lock_guard<std::mutex> guard (sendLock);
    destination (message);
}

void MidiOutputPort::sendBlockOfMessagesNow (const juce::MidiBuffer& buffer)
{
    // The send lock is taken anew for each message, so messages from other threads may slip in
    // between those of the buffer.
    for (const auto metadata : buffer)
        sendMessageNow (metadata.getMessage());
}

void MidiOutputPort::sendBlockOfMessages (const juce::MidiBuffer& buffer, double millisecondCounterToStartAt,
                                          double samplesPerSecondForBuffer)
{
    // At 48000 samples per second one sample lasts 1000 / 48000 ms, so with a start time of 1000 a
    // message at sample 480 is due at 1010.
    const auto millisecondsPerSample = samplesPerSecondForBuffer > 0.0 ? 1000.0 / samplesPerSecondForBuffer : 0.0;
    {
        const std::lock_guard<std::mutex> guard (pendingLock);
        for (const auto metadata : buffer)
        {
            const auto due = millisecondCounterToStartAt + metadata.samplePosition * millisecondsPerSample;
            pending.emplace (due, metadata.getMessage());
        }
    }
    // The background loop may be asleep until a later message, so it is woken to look at the front
    // of the queue again.
    pendingChanged.notify_all();
}

void MidiOutputPort::sendNowAfterPending (const juce::MidiMessage& message)
{
    const std::lock_guard<std::mutex> sending (sendLock);

    // Taking the whole queue by swap lets other threads go on queuing while the destination is
    // called. What they add from here on is sent after the given message.
    std::multimap<double, juce::MidiMessage> queued;
    {
        const std::lock_guard<std::mutex> guard (pendingLock);
        queued.swap (pending);
    }

    for (const auto& [due, m] : queued)
        destination (m);
    destination (message);
}

void MidiOutputPort::clearAllPendingMessages()
{
    const std::lock_guard<std::mutex> guard (pendingLock);
    pending.clear();
}

void MidiOutputPort::startBackgroundThread()
{
    const std::lock_guard<std::mutex> control (threadControlLock);
    if (backgroundThread.joinable())
        return;

    {
        // The flag must be set before the thread exists, since the loop ends as soon as it reads
        // false.
        const std::lock_guard<std::mutex> guard (pendingLock);
        threadShouldRun = true;
    }
    backgroundThread = std::thread ([this] { sendPendingUntilStopped(); });
}

void MidiOutputPort::stopBackgroundThread()
{
    const std::lock_guard<std::mutex> control (threadControlLock);
    {
        // Changing the flag under the queue's lock keeps the loop from missing the wake-up between
        // its test of the flag and its wait.
        const std::lock_guard<std::mutex> guard (pendingLock);
        threadShouldRun = false;
    }
    pendingChanged.notify_all();

    if (backgroundThread.joinable())
        backgroundThread.join();

    // Done after the join, so the loop is no longer reading the queue.
    clearAllPendingMessages();
}

bool MidiOutputPort::isBackgroundThreadRunning() const
{
    const std::lock_guard<std::mutex> guard (pendingLock);
    // This is the request to run, not the thread's state: it turns false as soon as a stop begins,
    // while the last send may still be under way.
    return threadShouldRun;
}

void MidiOutputPort::sendPendingUntilStopped()
{
    std::unique_lock<std::mutex> guard (pendingLock);

    while (threadShouldRun)
    {
        if (pending.empty())
        {
            pendingChanged.wait (guard);
            continue;
        }

        const auto next = pending.begin();
        const auto wait = next->first - juce::Time::getMillisecondCounterHiRes();
        if (wait > 0.0)
        {
            // The sleep can end early, through an earlier message, a stop or a spurious wake-up,
            // so the loop starts over and works out the wait afresh.
            pendingChanged.wait_for (guard, std::chrono::duration<double, std::milli> (wait));
            continue;
        }

        // The send lock is taken before the queue's, and the message only then taken from the
        // queue, so that sendNowAfterPending never sends queued messages ahead of one taken here.
        guard.unlock();
        const std::lock_guard<std::mutex> sending (sendLock);
        guard.lock();
        // With the queue unlocked for a moment, the front message may have been cleared, sent by
        // sendNowAfterPending or replaced, so everything is tested again.
        if (! threadShouldRun || pending.empty() || pending.begin()->first > juce::Time::getMillisecondCounterHiRes())
            continue;

        // Copied because the erase destroys the queue's own message. The queue is then unlocked
        // for the send, so a slow device does not hold up threads that queue more.
        const auto message = pending.begin()->second;
        pending.erase (pending.begin());

        guard.unlock();
        destination (message);
        guard.lock();
    }
}
