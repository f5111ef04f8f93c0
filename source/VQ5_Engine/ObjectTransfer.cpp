#include "ObjectTransfer.h"

#include "MidiCntrState.h"

namespace
{
    int typeByteOf (const juce::MemoryBlock& message) { return message.getSize() > 4 ? (int) (juce::uint8) message[4] : 0; }
}

ObjectTransfer::ObjectTransfer (MidiCntrState& e)
    : engine (e)
{
    engine.VQ5.Fifo->addChangeListener (this);
}

ObjectTransfer::~ObjectTransfer()
{
    engine.VQ5.Fifo->removeChangeListener (this);
    if (ownsTransferFlag)
        engine.TransferFlag = false;
}

bool ObjectTransfer::isRunning() const { return sending || engine.VQ5.Fifo->TransferOn; }

void ObjectTransfer::begin()
{
    outcomes.clear();
    sending = false;
    if (! engine.TransferFlag)
    {
        engine.TransferFlag = true;
        ownsTransferFlag = true;
    }
}

void ObjectTransfer::finish()
{
    sending = false;
    if (ownsTransferFlag)
        engine.TransferFlag = false;
    ownsTransferFlag = false;
    listeners.call ([] (Listener& l) { l.transferEnded(); });
}

void ObjectTransfer::cancel()
{
    auto& fifo = *engine.VQ5.Fifo;
    const auto wasRunning = isRunning();
    if (fifo.TransferOn)
        fifo.STOP_RECEIVE();
    fifo.clearReceived();
    if (wasRunning)
        finish();
}

void ObjectTransfer::changeListenerCallback (juce::ChangeBroadcaster*) { takeWaitingMessages(); }

void ObjectTransfer::takeWaitingMessages()
{
    juce::MemoryBlock message;
    while (engine.VQ5.Fifo->takeReceived (message))
        takeMessage (message);
}

void ObjectTransfer::takeMessage (const juce::MemoryBlock& message)
{
    auto& fifo = *engine.VQ5.Fifo;
    const auto type = typeByteOf (message);

    // Dumps that reach the slot during a transfer go to the older receive, which imports nothing.
    if (type != MSG_OBJECT_IO && type != MSG_OBJECT_IO_OTHER)
    {
        if (message.getSize() > 4)
            fifo.Receive_Dump (message);
        return;
    }

    const auto m = ObjectIoMessage::read (message);
    if (sending)
    {
        takeSendAnswer (m);
        return;
    }

    if (! fifo.TransferOn)
        return;

    switch (m.command)
    {
        case IOI_DATA:
            fifo.RepeatReqestCancel();
            takeChunk (m);
            break;
        case IOI_DACK:
            fifo.RepeatReqestCancel();
            fifo.Resp_Dack (message);
            break;
        case IOI_NACK:
            fifo.RepeatReqestCancel();
            takeRefusal (m);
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
    const auto& fifo = *engine.VQ5.Fifo;
    return m.type == fifo.CurrentType && m.id == fifo.CurrentId;
}

//==================================================================================================
// Receiving

void ObjectTransfer::startReceive (int type, int first, int last)
{
    begin();
    auto& fifo = *engine.VQ5.Fifo;
    fifo.clearReceived();
    fifo.TransferOn = true;
    fifo.CurrentType = type;
    fifo.CurrentId = first;
    fifo.FirstId = first;
    fifo.LastId = last;
    fifo.ChunkOffset = 0;
    fifo.ObjectSize = 0;
    fifo.TransferMode = MODE_GET_BANK;
    open (first);
}

void ObjectTransfer::open (int id)
{
    auto& fifo = *engine.VQ5.Fifo;
    fifo.RepeatHold = false;
    if (! fifo.TransferOn)
        return;

    if (id > fifo.LastId)
    {
        fifo.STOP_RECEIVE();
        fifo.RepeatReqestCancel();
        finish();
        return;
    }

    fifo.CurrentId = id;
    fifo.ObjectSize = 0;
    objectName.clear();
    listeners.call ([&fifo] (Listener& l) { l.objectStarted (fifo.CurrentType, fifo.CurrentId, {}); });
    engine.SEND_quin_SYSEX (fifo.OPEN_OBJECT (fifo.CurrentType, id));
}

void ObjectTransfer::requestChunk (int offset, int size)
{
    auto& fifo = *engine.VQ5.Fifo;
    fifo.ChunkOffset = offset;
    engine.SEND_quin_SYSEX (fifo.READ_OBJECT (fifo.CurrentType, fifo.CurrentId, offset, size));
}

void ObjectTransfer::takeInfo (const ObjectIoMessage& info)
{
    auto& fifo = *engine.VQ5.Fifo;
    if (! info.valid || ! isCurrent (info))
        return; // a stray answer, not about the object being read

    fifo.LastSize = info.size;
    objectName = info.name;
    nameBlock = fifo.CurrentType == OBJ_ALG ? juce::MemoryBlock() : info.nameBytes;
    fifo.ObjectBuffer.reset();
    listeners.call ([&fifo, &info] (Listener& l) { l.objectStarted (fifo.CurrentType, fifo.CurrentId, info.name); });

    if (fifo.TransferMode != MODE_GET_BANK && fifo.TransferMode != MODE_GET_ONE)
        return;

    fifo.ObjectSize = info.size;
    if (info.size == 0)
    {
        objectEnded (Outcome::damaged, "Empty object");
        return;
    }
    requestChunk (0, juce::jmin (info.size, ObjectIoMessage::largestChunk));
}

void ObjectTransfer::takeChunk (const ObjectIoMessage& chunk)
{
    auto& fifo = *engine.VQ5.Fifo;
    if (! isCurrent (chunk) || fifo.ObjectSize == 0)
        return; // stray, or no info answer announced an object

    // Only the chunk that was asked for, whole and with its checksum, is taken.
    const auto held = (int) fifo.ObjectBuffer.getSize();
    if (! chunk.valid || chunk.offset != held || chunk.offset + chunk.size > fifo.ObjectSize)
    {
        objectEnded (Outcome::damaged, "Bad chunk at " + juce::String (juce::jmax (0, chunk.offset)));
        return;
    }

    fifo.LastSize = chunk.size;
    fifo.ChunkOffset = chunk.offset;
    fifo.ObjectBuffer.append (chunk.data.getData(), chunk.data.getSize());

    const auto missing = fifo.ObjectSize - (int) fifo.ObjectBuffer.getSize();
    if (missing > 0)
    {
        requestChunk ((int) fifo.ObjectBuffer.getSize(), juce::jmin (ObjectIoMessage::largestChunk, missing));
        fifo.RepeatReqest();
        return;
    }

    if (storeObject (fifo.ObjectBuffer))
        objectEnded (Outcome::stored, objectName.trimEnd());
    else
        objectEnded (Outcome::notStored, "Not stored: the bank does not take this object");
}

bool ObjectTransfer::storeObject (const juce::MemoryBlock& data)
{
    auto& fifo = *engine.VQ5.Fifo;
    const juce::ScopedLock lock (engine.EngineLock);
    auto* bank = engine.VQ5.getBank (fifo.CurrentType);
    return bank != nullptr && bank->SetItemWithName (fifo.CurrentId, data, nameBlock);
}

void ObjectTransfer::takeRefusal (const ObjectIoMessage& refusal)
{
    auto& fifo = *engine.VQ5.Fifo;
    if (refusal.type >= 0 && refusal.id >= 0 && ! isCurrent (refusal))
        return; // about another object

    const auto reason = ObjectIoMessage::reasonText (refusal.reason);
    if (ObjectIoMessage::meansNoSuchObject (refusal.reason))
    {
        const juce::ScopedLock lock (engine.EngineLock);
        if (auto* bank = engine.VQ5.getBank (fifo.CurrentType))
            bank->RemoveItem (fifo.CurrentId);
        objectEnded (Outcome::removed, reason);
    }
    else
    {
        objectEnded (Outcome::refused, reason.isEmpty() ? juce::String ("Refused") : reason);
    }
}

void ObjectTransfer::objectEnded (Outcome outcome, const juce::String& text)
{
    auto& fifo = *engine.VQ5.Fifo;
    const Result result{ fifo.CurrentType, fifo.CurrentId, outcome, text };
    outcomes.push_back (result);
    fifo.ObjectSize = 0;
    fifo.ObjectBuffer.reset();
    listeners.call ([&result] (Listener& l) { l.objectDone (result); });

    if (fifo.TransferMode == MODE_GET_ONE)
    {
        fifo.STOP_RECEIVE();
        finish();
        return;
    }

    open (fifo.CurrentId + 1);
    fifo.RepeatReqest();
}

//==================================================================================================
// Sending

void ObjectTransfer::startSend (int type, int first, int last)
{
    begin();
    sending = true;
    sendType = type;
    sendIds.clear();
    {
        const juce::ScopedLock lock (engine.EngineLock);
        if (const auto* bank = engine.VQ5.getBank (type))
            for (int id = juce::jmax (1, first); id <= juce::jmin (last, bank->getCount() - 1); ++id)
                if (bank->ItemExists (id))
                    sendIds.add (id);
    }
    sendIndex = 0;
    sendNextObject();
}

void ObjectTransfer::sendNextObject()
{
    if (sendIndex >= sendIds.size())
    {
        finish();
        return;
    }

    const auto id = sendIds[sendIndex];
    juce::MemoryBlock data;
    juce::String name;
    {
        const juce::ScopedLock lock (engine.EngineLock);
        const auto* bank = engine.VQ5.getBank (sendType);
        data = bank->GetItemNoName (id);
        name = bank->GetObjName (id);
    }

    engine.VQ5.Fifo->SPOOL_OBJECT (data, name, sendType, id, spool, spoolEnds);
    listeners.call ([this, id, &name] (Listener& l) { l.objectStarted (sendType, id, name); });
    sendMessage (0);
}

void ObjectTransfer::sendMessage (int index)
{
    spoolMessage = index;
    const auto from = index == 0 ? 0 : spoolEnds[index - 1];
    engine.SEND_quin_SYSEX (engine.VQ5.Fifo->GetArray (spool, from, spoolEnds[index]));
}

void ObjectTransfer::takeSendAnswer (const ObjectIoMessage& answer)
{
    const auto id = sendIds[sendIndex];
    const auto aboutThisObject = answer.type == sendType && answer.id == id;
    const auto bareRefusal = answer.command == IOI_NACK && answer.type < 0;
    if (! ((answer.command == IOI_DACK && answer.valid && aboutThisObject) ||
           (answer.command == IOI_NACK && (aboutThisObject || bareRefusal))))
        return; // not about the object being sent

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
    listeners.call ([&result] (Listener& l) { l.objectDone (result); });

    ++sendIndex;
    sendNextObject();
}
