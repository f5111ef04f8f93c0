/*
 * Drives object receives and sends as a state machine that advances one step per message taken
 * from the receive slot. A receive goes from open() through takeInfo() and takeChunk() to
 * objectEnded(), which opens the next id; a send goes from sendNextObject() through sendMessage()
 * to takeSendAnswer(). Received objects and removals collect in held and reach the banks together
 * in commitHeldChanges(), while outcomes records how each object ended. Listeners may delete the
 * transfer during a call, so code that continues after notify() must first check its result.
 */
#include "ObjectTransfer.h"

#include "FIFO_Class.h"
#include "VQ5Class.h"

namespace
{
    // Returns 0 for a message too short to have a type byte. That is no object message type, so
    // takeMessage() sends it down the dump branch, where the length test drops it.
    int typeByteOf (const juce::MemoryBlock& message) { return message.getSize() > 4 ? (int) (juce::uint8) message[4] : 0; }
}

ObjectTransfer::ObjectTransfer (Link& l)
    : link (l)
{
    slot().addChangeListener (this);
}

ObjectTransfer::~ObjectTransfer()
{
    *alive = false;
    // Cleared before cancel(), so that finish() still releases the slot and the routing but
    // reaches no listener from an object being destroyed.
    listeners.clear();
    cancel();
    slot().removeChangeListener (this);
}

bool ObjectTransfer::isRunning() const
{
    return sending || link.transferSlot().TransferOn;
}

bool ObjectTransfer::ownsSlot() const
{
    // A slot without a taker counts as owned, which lets this transfer pick up a receive that was
    // armed elsewhere.
    const auto* taker = link.transferSlot().Taker;
    return taker == nullptr || taker == this;
}

bool ObjectTransfer::notify (const std::function<void (Listener&)>& call)
{
    // Stops calling (and touching the list) as soon as a listener has deleted this transfer.
    struct Deleted
    {
        // A weak reference of its own, so the check still works after the transfer and its alive
        // member are gone. The flag is also set to false at the start of the destructor, which
        // covers the time before the pointer expires.
        std::weak_ptr<bool> token;
        bool shouldBailOut() const noexcept
        {
            const auto held = token.lock();
            return held == nullptr || ! *held;
        }
    };

    const Deleted deleted { alive };
    listeners.callChecked (deleted, call);
    // When this is false the object no longer exists, and the caller must return without touching
    // a member.
    return ! deleted.shouldBailOut();
}

void ObjectTransfer::begin()
{
    outcomes.clear();
    held.clear();
    sending = false;
    chunkFailures = 0;
    slot().Taker = this;
    // ownsRouting is set only when this transfer switched the routing on, so finish() leaves alone
    // a routing that was already in place.
    if (! link.routesToTransfer())
    {
        link.routeToTransfer (true);
        ownsRouting = true;
    }
}

void ObjectTransfer::finish (bool completed)
{
    sending = false;
    held.clear();
    if (slot().Taker == this)
        slot().Taker = nullptr;
    if (ownsRouting)
        link.routeToTransfer (false);
    ownsRouting = false;
    // This stays last: the slot and routing are already released, and a listener may delete this
    // transfer or start another one, so no member may be used afterwards.
    notify ([completed] (Listener& l) { l.transferEnded (completed); });
}

void ObjectTransfer::cancel()
{
    auto& fifo = slot();
    if (! ownsSlot())
        return; // another transfer's receive

    // Taken before the receive is stopped, because isRunning() reads TransferOn.
    const auto wasRunning = isRunning();
    if (fifo.TransferOn)
    {
        fifo.STOP_RECEIVE();
        fifo.RepeatReqestCancel();
    }
    fifo.clearReceived();
    // The second test also ends a transfer that still holds the slot although its receive is
    // already off. An idle transfer meets neither test, so cancelling it tells the listeners
    // nothing.
    if (wasRunning || slot().Taker == this)
        finish (false);
}

void ObjectTransfer::changeListenerCallback (juce::ChangeBroadcaster*) { takeWaitingMessages(); }

void ObjectTransfer::takeWaitingMessages()
{
    // A step may lead a listener to delete this transfer: stop taking messages then.
    const std::weak_ptr<bool> stillHere = alive;
    juce::MemoryBlock message;
    // JUCE can merge several change messages into one callback, so the loop empties the slot.
    // Ownership is tested on every pass because a step may end this transfer and a listener may
    // give the slot to another.
    while (ownsSlot() && slot().takeReceived (message))
    {
        if (message.isEmpty())
            continue;
        takeMessage (message);
        if (stillHere.expired())
            return;
    }
}

void ObjectTransfer::takeMessage (const juce::MemoryBlock& message)
{
    auto& fifo = slot();
    const auto type = typeByteOf (message);

    // Dumps that reach the slot during a transfer go to the older receive, which imports nothing.
    if (type != MSG_OBJECT_IO && type != MSG_OBJECT_IO_OTHER)
    {
        if (message.getSize() > 4)
            fifo.Receive_Dump (message);
        return;
    }

    const auto m = ObjectIoMessage::read (message);
    // Tested before TransferOn, which startSend() does not set: in the other order the answers to
    // a send would be dropped as late ones.
    if (sending)
    {
        takeSendAnswer (m);
        return;
    }

    // Answers that arrive after the receive ended (cancelled, or the range done) are not acted on.
    if (! fifo.TransferOn)
        return;

    // A receive armed elsewhere (the engine's read-back) belongs to the first transfer that takes it.
    if (fifo.Taker == nullptr)
        fifo.Taker = this;

    switch (m.command)
    {
        case IOI_DATA:
            // The repeat is cancelled before the chunk is handled, because takeChunk() may ask for
            // more data and call RepeatReqest() again; cancelling afterwards would undo that.
            fifo.RepeatReqestCancel();
            takeChunk (m);
            break;
        case IOI_DACK:
            fifo.RepeatReqestCancel();
            fifo.Resp_Dack (message);
            break;
        case IOI_NACK:
            // a refusal naming another object answers an earlier request
            if (m.type >= 0 && m.id >= 0 && ! isCurrent (m))
                break;
            fifo.RepeatReqestCancel();
            refuseCurrent (m.reason);
            break;
        case IOI_INFO:
            fifo.RepeatReqestCancel();
            takeInfo (m);
            break;
        default: break;
    }
}

bool ObjectTransfer::isCurrent (const ObjectIoMessage& m) const
{
    const auto& fifo = link.transferSlot();
    return m.type == fifo.CurrentType && m.id == fifo.CurrentId;
}

//==================================================================================================
// Receiving

void ObjectTransfer::startReceive (int type, int first, int last, int mode)
{
    begin();
    auto& fifo = slot();
    fifo.clearReceived();
    fifo.TransferOn = true;
    fifo.CurrentType = type;
    fifo.CurrentId = first;
    fifo.FirstId = first;
    fifo.LastId = last;
    fifo.ChunkOffset = 0;
    fifo.ObjectSize = 0;
    fifo.ObjectBuffer.reset();
    fifo.TransferMode = mode;
    // TransferOn and LastId must be set by now, since open() tests both. An empty range such as 5
    // to 4 ends at once as completed, with no results.
    open (first);
}

void ObjectTransfer::open (int id)
{
    auto& fifo = slot();
    fifo.RepeatHold = false;
    if (! fifo.TransferOn)
        return;

    if (id > fifo.LastId)
    {
        // The range is done: the banks take what it read.
        fifo.STOP_RECEIVE();
        fifo.RepeatReqestCancel();
        // Must come before finish(), which clears held. It also makes the outcomes final before
        // the listeners hear that the transfer ended.
        commitHeldChanges();
        finish (true);
        return;
    }

    fifo.CurrentId = id;
    // Size 0 with an empty buffer means that the info answer is still awaited; takeInfo() accepts
    // an answer only in this state, and takeChunk() drops data while the size is 0.
    fifo.ObjectSize = 0;
    fifo.ObjectBuffer.reset();
    chunkFailures = 0;
    objectName.clear();
    const auto type = fifo.CurrentType;
    if (! notify ([type, id] (Listener& l) { l.objectStarted (type, id, {}); }))
        return;
    // Tested again because a listener may have cancelled the receive in objectStarted().
    if (fifo.TransferOn)
        link.sendToInstrument (fifo.OPEN_OBJECT (type, id));
}

void ObjectTransfer::requestChunk (int offset, int size)
{
    auto& fifo = slot();
    // Recorded before the request goes out, since takeChunk() accepts only a chunk at exactly this
    // offset.
    fifo.ChunkOffset = offset;
    link.sendToInstrument (fifo.READ_OBJECT (fifo.CurrentType, fifo.CurrentId, offset, size));
}

void ObjectTransfer::takeInfo (const ObjectIoMessage& info)
{
    auto& fifo = slot();

    // Only the first answer to the object just opened counts.
    if (! info.valid || ! isCurrent (info) || fifo.ObjectSize != 0 || ! fifo.ObjectBuffer.isEmpty())
        return;

    fifo.LastSize = info.size;
    objectName = info.name;
    // Copied through replaceAll: assigning an empty block (algorithms keep no name) would hand
    // memcpy a null pointer.
    if (fifo.CurrentType == OBJ_ALG)
        nameBlock.reset();
    else
        nameBlock.replaceAll (info.nameBytes.getData(), info.nameBytes.getSize());
    const auto type = fifo.CurrentType, id = fifo.CurrentId;
    if (! notify ([type, id, &info] (Listener& l) { l.objectStarted (type, id, info.name); }))
        return;

    if (fifo.TransferMode != MODE_GET_BANK && fifo.TransferMode != MODE_GET_ONE)
        return;

    if (info.size == 0)
    {
        // nothing to read: the walk goes on instead of waiting for data that never comes
        objectEnded (Outcome::empty, "Empty object");
        return;
    }

    fifo.ObjectSize = info.size;
    requestChunk (0, juce::jmin (info.size, ObjectIoMessage::largestChunk));
}

void ObjectTransfer::takeChunk (const ObjectIoMessage& chunk)
{
    auto& fifo = slot();

    // A data message that no info answer announced, or an answer to an earlier request, is dropped.
    if (fifo.ObjectSize == 0 || ! isCurrent (chunk) || chunk.offset != fifo.ChunkOffset)
        return;

    fifo.LastSize = chunk.size;
    // The sum guards the end of the object: with an object of 5000 bytes, a chunk of 905 at offset
    // 4096 would reach 5001 and counts as damaged.
    if (! chunk.valid || chunk.offset + chunk.size > fifo.ObjectSize)
    {
        // A damaged or oversized chunk is never stored: ask again, then give the object up.
        if (++chunkFailures <= chunkRetries)
        {
            // chunkFailures is 1, 2 or 3 here; the fourth bad answer in a row gives the object up.
            // A good chunk sets the count back to 0, so each offset gets its own retries.
            requestChunk (fifo.ChunkOffset, juce::jmin (ObjectIoMessage::largestChunk, fifo.ObjectSize - fifo.ChunkOffset));
            fifo.RepeatReqest();
            return;
        }
        objectEnded (Outcome::damaged, "Bad chunk at " + juce::String (fifo.ChunkOffset));
        return;
    }

    chunkFailures = 0;
    // Appending puts the chunk in its place because the first request starts at 0 and each later
    // one starts at the buffer's current size.
    fifo.ObjectBuffer.append (chunk.data.getData(), chunk.data.getSize());

    const auto have = (int) fifo.ObjectBuffer.getSize();
    if (have < fifo.ObjectSize)
    {
        // An object of 5000 bytes is read as 2048 at 0, 2048 at 2048 and the remaining 904 at
        // 4096.
        requestChunk (have, juce::jmin (ObjectIoMessage::largestChunk, fifo.ObjectSize - have));
        fifo.RepeatReqest();
        return;
    }

    // Kept before objectEnded(), which empties ObjectBuffer and adds the outcome that the held
    // change points to.
    keepObject (fifo.CurrentType, fifo.CurrentId, fifo.ObjectBuffer, nameBlock);
    objectEnded (Outcome::held, objectName.trimEnd());
}

juce::String ObjectTransfer::refuseCurrent (int reason)
{
    auto& fifo = slot();
    const auto text = ObjectIoMessage::reasonText (reason);
    // With no receive under way there is no current object to end, so only the text is returned.
    if (! fifo.TransferOn)
        return text;

    objectName.clear();
    if (ObjectIoMessage::meansNoSuchObject (reason))
    {
        keepRemoval (fifo.CurrentType, fifo.CurrentId);
        objectEnded (Outcome::held, text);
    }
    else
    {
        objectEnded (Outcome::refused, text.isEmpty() ? juce::String ("Refused") : text);
    }
    return text;
}

void ObjectTransfer::keepObject (int type, int id, const juce::MemoryBlock& data, const juce::MemoryBlock& name)
{
    // The index is that of the outcome not yet added, so objectEnded() must follow directly. With
    // two outcomes recorded the index is 2, the place the next push_back fills.
    held.push_back ({ type, id, false, data, type == OBJ_ALG ? juce::MemoryBlock() : name, (int) outcomes.size() });
}

void ObjectTransfer::keepRemoval (int type, int id)
{
    held.push_back ({ type, id, true, {}, {}, (int) outcomes.size() });
}

void ObjectTransfer::objectEnded (Outcome outcome, const juce::String& text)
{
    auto& fifo = slot();
    // Listeners get this local copy, not the entry in outcomes, so the reference stays good even
    // if a listener starts a new transfer, which clears outcomes, or deletes this one.
    const Result result{ fifo.CurrentType, fifo.CurrentId, outcome, text };
    outcomes.push_back (result);
    fifo.ObjectSize = 0;
    fifo.ObjectBuffer.reset();
    if (! notify ([&result] (Listener& l) { l.objectDone (result); }))
        return;

    // A single receive ends after its one object whatever LastId says, and commits by itself
    // because it does not reach the end of range in open().
    if (fifo.TransferMode == MODE_GET_ONE)
    {
        fifo.STOP_RECEIVE();
        commitHeldChanges();
        finish (true);
        return;
    }

    open (fifo.CurrentId + 1);
    fifo.RepeatReqest();
}

void ObjectTransfer::commitHeldChanges()
{
    if (held.empty())
        return;

    // All changes are made in one access, in the order they were received, and no listener is
    // called inside it.
    link.withBanks ([this] (VQ5Class& model)
    {
        for (auto& change : held)
        {
            auto* bank = model.getBank (change.type);
            // The held outcome is overwritten in place. objectDone() is not called again, so the
            // final outcomes are read from results() once the transfer has ended.
            auto& result = outcomes[(size_t) change.result];
            if (change.remove)
            {
                if (bank != nullptr)
                    bank->RemoveItem (change.id);
                result.outcome = Outcome::removed;
            }
            else if (bank != nullptr && bank->SetItemWithName (change.id, change.data, change.name))
            {
                result.outcome = Outcome::stored;
            }
            else
            {
                result.outcome = Outcome::notStored;
                result.text = "Not stored: the bank does not take this object";
            }
        }
    });
    held.clear();
}

bool ObjectTransfer::spoolObject (int type, int id, juce::MemoryBlock& out, juce::Array<int>& ends)
{
    juce::MemoryBlock data;
    juce::String name;
    link.withBanks ([&] (VQ5Class& model)
    {
        if (const auto* bank = model.getBank (type))
        {
            data = bank->GetItemNoName (id);
            name = bank->GetObjName (id);
        }
    });

    // An item without data is treated like a missing one, so out and ends stay untouched.
    if (data.isEmpty())
        return false;

    // The data and name were copied out above, so the messages are built without holding up the
    // banks.
    slot().SPOOL_OBJECT (data, name, type, id, out, ends);
    return true;
}

//==================================================================================================
// Sending

void ObjectTransfer::startSend (int type, int first, int last)
{
    begin();
    // Set after begin(), which clears it.
    sending = true;
    sendType = type;
    sendIds.clear();
    link.withBanks ([&] (VQ5Class& model)
    {
        // Id 0 is left out and the range is cut to the bank: asking for 0 to 200 of a bank with a
        // count of 128 tries 1 to 127. Without a bank the list stays empty and the send completes
        // at once.
        if (const auto* bank = model.getBank (type))
            for (int id = juce::jmax (1, first); id <= juce::jmin (last, bank->getCount() - 1); ++id)
                if (bank->ItemExists (id))
                    sendIds.add (id);
    });
    sendIndex = 0;
    sendNextObject();
}

void ObjectTransfer::sendNextObject()
{
    if (sendIndex >= sendIds.size())
    {
        finish (true);
        return;
    }

    const auto id = sendIds[sendIndex];
    juce::String name;
    // The bank pointer is used unchecked because sendIds has entries only when startSend() found a
    // bank for this type.
    link.withBanks ([&] (VQ5Class& model) { name = model.getBank (sendType)->GetObjName (id); });
    spoolObject (sendType, id, spool, spoolEnds);
    if (! notify ([this, id, &name] (Listener& l) { l.objectStarted (sendType, id, name); }))
        return;
    sendMessage (0);
}

void ObjectTransfer::sendMessage (int index)
{
    spoolMessage = index;
    // Each entry of spoolEnds is where one message ends and the next begins: with ends 20, 60 and
    // 75, message 1 runs from 20 to 60.
    const auto from = index == 0 ? 0 : spoolEnds[index - 1];
    link.sendToInstrument (slot().GetArray (spool, from, spoolEnds[index]));
}

void ObjectTransfer::takeSendAnswer (const ObjectIoMessage& answer)
{
    const auto id = sendIds[sendIndex];
    const auto aboutThisObject = answer.type == sendType && answer.id == id;
    // A refusal too short to name an object is taken as meant for the one being sent, since only
    // one message is out at a time.
    const auto bareRefusal = answer.command == IOI_NACK && answer.type < 0;
    if (! ((answer.command == IOI_DACK && answer.valid && aboutThisObject) ||
           (answer.command == IOI_NACK && (aboutThisObject || bareRefusal))))
        return; // not about the object being sent

    // Of three messages, the answers to 0 and 1 send the next one; the answer to 2 falls through
    // and marks the object as sent. A refusal ends the object at whichever message it arrives.
    if (answer.command == IOI_DACK && spoolMessage + 1 < spoolEnds.size())
    {
        sendMessage (spoolMessage + 1);
        return;
    }

    Result result{ sendType, id, Outcome::sent, {} };
    if (answer.command == IOI_NACK)
    {
        const auto reason = ObjectIoMessage::reasonText (answer.reason);
        result = { sendType, id, Outcome::refused, reason.isEmpty() ? juce::String ("Refused") : reason };
    }
    outcomes.push_back (result);
    if (! notify ([&result] (Listener& l) { l.objectDone (result); }))
        return;

    ++sendIndex;
    sendNextObject();
}
