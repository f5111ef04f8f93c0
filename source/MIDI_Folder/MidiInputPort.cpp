/*
 * Gives a real MIDI device and a virtual one the same start and stop interface. A real device does
 * its own work, and calls are just passed on to it. For a virtual one, enqueue and
 * enqueuePartialSysex put messages in a queue, and a thread owned by the port takes them out in
 * order and calls the callback. queueLock guards both the queue and the running flag, which
 * decides whether messages are accepted and when the thread ends.
 */
#include "MidiInputPort.h"
#include "VirtualMidiInput.h"

MidiInputPort::MidiInputPort (std::unique_ptr<juce::MidiInput> device) : realDevice (std::move (device))
{
    jassert (realDevice != nullptr);
}

// The callback is held by address, so it must outlive the port.
MidiInputPort::MidiInputPort (std::shared_ptr<VirtualMidiInput> device, juce::MidiInputCallback& cb)
    : virtualDevice (std::move (device)), callback (&cb)
{
    jassert (virtualDevice != nullptr);
}

MidiInputPort::~MidiInputPort()
{
    stop();
    joinDeliveryThread();
}

void MidiInputPort::start()
{
    if (realDevice != nullptr)
    {
        realDevice->start();
        return;
    }

    {
        const std::lock_guard<std::mutex> guard (queueLock);
        if (running)
            return;
    }

    // A stop() made from inside the callback leaves the ended thread unjoined, and assigning to a
    // joinable std::thread would terminate the program.
    joinDeliveryThread();
    {
        const std::lock_guard<std::mutex> guard (queueLock);
        // Must be set before the thread starts, or deliverUntilStopped would return at once;
        // attaching comes last, when messages can be accepted.
        running = true;
        queue.clear();
    }
    deliveryThread = std::thread ([this] { deliverUntilStopped(); });
    virtualDevice->attach (*this);
}

void MidiInputPort::stop()
{
    if (realDevice != nullptr)
    {
        realDevice->stop();
        return;
    }

    virtualDevice->detach (*this);
    {
        const std::lock_guard<std::mutex> guard (queueLock);
        running = false;
        queue.clear();
    }
    // Wakes the waiting thread so that it sees running is false. The join below is made without
    // queueLock, which that thread needs in order to leave, and is skipped when the callback
    // itself calls stop(), as a thread cannot join itself.
    queueChanged.notify_all();

    if (deliveryThread.joinable() && deliveryThread.get_id() != std::this_thread::get_id())
        deliveryThread.join();
}

juce::String MidiInputPort::getName() const
{
    return realDevice != nullptr ? realDevice->getName() : virtualDevice->name;
}

juce::String MidiInputPort::getIdentifier() const
{
    return realDevice != nullptr ? realDevice->getIdentifier() : virtualDevice->identifier;
}

void MidiInputPort::enqueue (const juce::MidiMessage& message)
{
    Incoming incoming;
    incoming.message = message;
    // Replaces the sender's stamp with the current time in seconds: a counter of 2500 ms gives
    // 2.5.
    incoming.message.setTimeStamp (juce::Time::getMillisecondCounterHiRes() * 0.001);
    push (std::move (incoming));
}

void MidiInputPort::enqueuePartialSysex (const juce::uint8* data, int size)
{
    Incoming incoming;
    incoming.isPartial = true;
    incoming.message.setTimeStamp (juce::Time::getMillisecondCounterHiRes() * 0.001);
    // The bytes are copied, so the caller may reuse its buffer. Null or empty data still queues an
    // empty part.
    if (data != nullptr && size > 0)
        incoming.partialSysex.append (data, (size_t) size);
    push (std::move (incoming));
}

void MidiInputPort::push (Incoming incoming)
{
    {
        const std::lock_guard<std::mutex> guard (queueLock);
        if (! running)
            return;
        queue.push_back (std::move (incoming));
    }
    queueChanged.notify_all();
}

void MidiInputPort::deliverUntilStopped()
{
    for (;;)
    {
        Incoming next;
        {
            std::unique_lock<std::mutex> guard (queueLock);
            queueChanged.wait (guard, [this] { return ! running || ! queue.empty(); });
            // Stopping wins over messages still queued, which are dropped.
            if (! running)
                return;
            next = std::move (queue.front());
            queue.pop_front();
        }

        // Called without the lock, so the callback may enqueue or stop the port without a
        // deadlock. It gets a null source and must not use it.
        if (next.isPartial)
            callback->handlePartialSysexMessage (nullptr, static_cast<const juce::uint8*> (next.partialSysex.getData()),
                                                 (int) next.partialSysex.getSize(), next.message.getTimeStamp());
        else
            callback->handleIncomingMidiMessage (nullptr, next.message);
    }
}

void MidiInputPort::joinDeliveryThread()
{
    if (deliveryThread.joinable())
    {
        jassert (deliveryThread.get_id() != std::this_thread::get_id()); // deleted inside its own callback
        deliveryThread.join();
    }
}
