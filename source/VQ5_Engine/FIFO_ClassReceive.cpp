// The receive slot and the receive state of FIFO_Class.
#include "FIFO_Class.h"

namespace
{
    // An index past the end reads as 0, so the dump methods can take a short message apart without
    // checking its length first. The cast to unsigned keeps a byte such as C8 at 200 instead of a
    // negative number.
    int byteOf (const juce::MemoryBlock& block, int i)
    {
        return juce::isPositiveAndBelow (i, (int) block.getSize()) ? (int) (juce::uint8) block[(size_t) i] : 0;
    }

    // Sizes (without F0) of the dump answers the older receive expects.
    constexpr int programCommonSize = 184, programLayerSize = 376, programOrganSize = 118;
    constexpr int setupBaseSize = 84, setupFXSize = 463, algSize = 40, fxChainSize = 300, fxBoxSize = 120;
}

//==================================================================================================
// Receive slot

void FIFO_Class::RECEIVE_DATA (const juce::MemoryBlock& message)
{
    {
        // The braces end the lock before the change message is sent, so no outside code is called
        // while it is held.
        const juce::ScopedLock sl (slotLock);
        // The check comes before the push, so the queue never exceeds maxQueued: with 256 waiting,
        // the next message pushes out the oldest.
        if ((int) queued.size() >= maxQueued)
        {
            queued.pop_front();
            ++dropped;
        }
        queued.push_back (message);
        // This copy stays after the queued one has been taken or cleared.
        RecvSlot = message;
        SlotEvent = slotMessageWaits;
    }
    // Change messages reach the listener later on the message thread, and several may merge into
    // one call, so a listener should call takeReceived until it returns false.
    sendChangeMessage();
}

bool FIFO_Class::takeReceived (juce::MemoryBlock& message)
{
    const juce::ScopedLock sl (slotLock);
    // The caller's block is left as it was when nothing waits.
    if (queued.empty())
        return false;

    message = std::move (queued.front());
    queued.pop_front();
    return true;
}

void FIFO_Class::clearReceived()
{
    const juce::ScopedLock sl (slotLock);
    // Only the queue is emptied; RecvSlot, SlotEvent and the dropped count stay.
    queued.clear();
}

juce::MemoryBlock FIFO_Class::getRecvSlot() const
{
    const juce::ScopedLock sl (slotLock);
    // The copy is made before the lock is released, so RECEIVE_DATA cannot change the bytes
    // midway.
    return RecvSlot;
}

void FIFO_Class::STOP_RECEIVE()
{
    RepeatReqestCancel();
    TransferOn = false;
    ClockWin_TimerRR_mode (0);
    ObjectSize = 0;
    // The event is set before the change message so that the listener finds it. A message arriving
    // in between can still replace it with 2012, and queued messages are not dropped here.
    SlotEvent = slotReceiveStopped;
    sendChangeMessage();
}

void FIFO_Class::RepeatReqest()
{
    RepeatPending = true;
    // The hold works once: it uses itself up and leaves nothing pending, so the next request is
    // marked as waiting again.
    if (RepeatHold)
    {
        RepeatHold = false;
        RepeatPending = false;
        return;
    }
    ClockWin_TimerRR_mode (1);
}

void FIFO_Class::RepeatReqestCancel()
{
    if (! RepeatPending)
        return;
    RepeatPending = false;
    ClockWin_TimerRR_mode (0);
}

void FIFO_Class::Resp_Dack (const juce::MemoryBlock& message)
{
    const auto dack = ObjectIoMessage::read (message);
    // An unreadable acknowledgement leaves the last size untouched.
    if (dack.valid)
        LastSize = dack.size;

    if (DackSendsSpool)
        Spool.Send();
}

void FIFO_Class::Reset_Data_ON (int count)
{
    // The smaller bound keeps a count above 2560 inside the array; a negative count clears
    // nothing.
    for (int i = 0; i < juce::jmin (count, ReceivedFlags.size()); ++i)
        ReceivedFlags.set (i, false);
}

//==================================================================================================
// The older receive driven by dump messages

void FIFO_Class::Receive_Dump (const juce::MemoryBlock& message)
{
    const auto size = (int) message.getSize();
    // The first four bytes are the header, so the type is at 4, and the id follows high byte
    // first: 02 2C is 300.
    const auto type = byteOf (message, 4), id = byteOf (message, 5) * 128 + byteOf (message, 6);
    const auto slot = byteOf (message, 7), part = byteOf (message, 8), index = byteOf (message, 9);
    const auto flag = byteOf (message, 10);

    if (flag != DUMP_DATA)
    {
        VQ5ERRORMESS (message);
        return;
    }

    // Twelve bytes are just the header, the seven fields and F7, which leaves no room for data.
    if (size == 12)
        return;

    if (PendingAck < 2000)
        PendingAck = 0;

    // Stored objects are sorted out before the switch, which therefore sees edit buffers only.
    if (slot == storedObjectSlot)
    {
        if (StoredObjectSwitch)
            ReceiveROM (message, id, type, part, index, flag);
        else
            ReceiveROMCur (message, id, type, part, index, flag);
        return;
    }

    switch (type)
    {
        case MSG_PROGRAM: ReceiveBUFR_Program (message, slot, type, part, index, flag); break;
        case MSG_MASTER: ReceiveBUFR_Master (message, part); break;
        case MSG_SETUP: ReceiveBUFR_Setup (message, slot, type, part, index, flag); break;
        case MSG_ALG:
            if (size == algSize)
                ReAsk = false;
            else
                SendAgain (id, type, slot, part, index, flag, size);
            break;
        default:
            // FX chains and their boxes go to hooks that keep nothing.
            break;
    }
}

void FIFO_Class::VQ5ERRORMESS (const juce::MemoryBlock& message)
{
    if (byteOf (message, 11) != 0)
    {
        if (Spool.Running)
            Spool.VQ5ERRORMESS (message);
        return;
    }

    if (PendingAck > 0)
        ACK_ACTION (byteOf (message, 4), byteOf (message, 5) * 128 + byteOf (message, 6), byteOf (message, 7), byteOf (message, 8),
                    byteOf (message, 9), byteOf (message, 10));
    else if (Spool.Running)
        Spool.Send();
}

void FIFO_Class::ACK_ACTION (int, int, int, int, int, int) { PendingAck = 0; }

void FIFO_Class::ReceiveBUFR_Program (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag)
{
    const auto size = (int) block.getSize();
    const int expected[] = { programCommonSize, programLayerSize, programOrganSize };

    // The part indexes the table of sizes, so this range check must come before the comparison.
    if (part >= 0 && part <= 2)
    {
        if (size != expected[part])
        {
            SendAgain (0, type, slot, part, index, flag, size);
            return;
        }
        // An answer of the right size clears the flag, so the next wrong size asks again.
        ReAsk = false;
        if (part == 0)
            Request_Mixer (slot + 1);
    }
    else if (part == 4)
    {
        ReAsk = false;
    }
}

void FIFO_Class::ReceiveBUFR_Setup (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag)
{
    const auto size = (int) block.getSize();
    // Only parts 0 and 1 have a size to match; other parts pass at any length.
    if ((part == 0 && size != setupBaseSize) || (part == 1 && size != setupFXSize))
    {
        SendAgain (0, type, slot, part, index, flag, size);
        return;
    }

    if (part == 1 && StartMode == 10)
        LastRequest = ASK_SETUP_ZONE (0, 0);
}

void FIFO_Class::ReceiveBUFR_Master (const juce::MemoryBlock& block, int) { LastMasterDump = block; }

void FIFO_Class::ReceiveROM (const juce::MemoryBlock& block, int id, int type, int part, int, int)
{
    const auto size = (int) block.getSize();
    // A complete object with an id above 2559 sets no flag, and it cannot reach the re-ask below
    // either, since that wants a chain with part 12.
    const bool complete = (type == MSG_ALG && size == algSize) || (type == MSG_FXCHAIN && part == 0 && size == fxChainSize);

    // Ids run to 16383 on the wire; the flags cover 0-2559.
    if (complete && juce::isPositiveAndBelow (id, ReceivedFlags.size()))
        ReceivedFlags.set (id, true);
    else if (type == MSG_FXCHAIN && part == 12 && size != fxBoxSize)
        SendAgain (id, type, storedObjectSlot, part, 0, DUMP_DATA, size);
}

void FIFO_Class::SendAgain (int, int, int, int, int, int, int)
{
    // The flag flips on each call, so of several wrong sizes in a row the first, third and fifth
    // hand over the request, while the second and fourth only clear the flag.
    const auto wasClear = ! ReAsk;
    ReAsk = ! ReAsk;
    if (wasClear)
        Send_Sysex (LastRequest);
}

void FIFO_Class::Request_Mixer (int channel)
{
    if (! MixerRequests)
        return;

    // The request is built before the limit is tested, so channel 15 still gets its own before the
    // requests end.
    LastRequest = ASK_PROGRAM_COMM (0, channel);
    if (channel > 14)
        MixerRequests = false;
}

void FIFO_Class::CloseMe (int, int, int)
{
    StartMode = 0;
    Status.clear();
    // From here on Receive_Dump passes stored objects to ReceiveROM, which records their flags,
    // instead of the empty ReceiveROMCur.
    StoredObjectSwitch = true;
}
