/*
 * Builds the object-open requests of a bank receive and tracks its range: arming stores the range
 * and opens the first id, and asking for an id past the last one ends the receive.
 */
#include "IO_Class.h"

#include "ObjectIoMessage.h"

juce::MemoryBlock IO_Class::IOI_REQUEST_ROM_BANK (int type, int first, int last, int offset, int hint)
{
    // Set before Open_Object(), which returns an empty block while this is false.
    Active = true;
    Type = type;
    FirstId = CurrentId = first;
    LastId = last;
    Offset = offset;
    Hint = hint;
    Mode = MODE_GET_BANK;
    return Open_Object (type, first);
}

juce::MemoryBlock IO_Class::Open_Object (int type, int id)
{
    if (! Active)
        return {};

    if (id > LastId)
    {
        STOP_RECEIVE();
        return {};
    }

    CurrentId = id;
    juce::MemoryBlock block;
    const juce::uint8 head[] = { MSG_OBJECT_IO, IOI_OPEN, 0 };
    block.append (head, sizeof (head));
    SevenBit::appendLowFirst (block, type, 2);
    SevenBit::appendLowFirst (block, id, 2);
    const juce::uint8 end = 0xF7;
    block.append (&end, 1);
    return block;
}

void IO_Class::STOP_RECEIVE()
{
    RepeatReqestCancel();
    Active = false;
}
