// Dump requests and the object messages the program sends.
#include "FIFO_Class.h"

#include "ObjTypeId.h"
#include "nrvclass.h"

namespace
{
    constexpr juce::uint8 endOfExclusive = 0xF7;

    /** A payload that begins with the four header placeholders. */
    juce::MemoryBlock placeholders () { return juce::MemoryBlock (4, true); }

    // The cast keeps only the low 8 bits of b, so a number has to be range-checked before it gets
    // here.
    void appendByte (juce::MemoryBlock& block, int b)
    {
        const auto byte = (juce::uint8) b;
        block.append (&byte, 1);
    }

    /** The head of an object message: placeholders, 5A, the command, 0, type(2), id(2). */
    juce::MemoryBlock objectMessage (int command, int type, int id)
    {
        // The head is 11 bytes long (4 + 3 + 2 + 2), so the first field a builder adds lies at
        // index 11. Type and id must already have passed fits14Bits, as each gets just two 7-bit
        // bytes.
        auto block = placeholders();
        appendByte (block, MSG_OBJECT_IO);
        appendByte (block, command);
        appendByte (block, 0);
        SevenBit::appendLowFirst (block, type, 2);
        SevenBit::appendLowFirst (block, id, 2);
        return block;
    }

    bool fitsSevenBits (int n) noexcept { return n >= 0 && n <= 0x7F; }
    bool fits14Bits (int n) noexcept { return n >= 0 && n <= largestMessageId; }
    // Three 7-bit bytes hold at most 2097151, which bounds both the offsets and the object sizes
    // in object messages.
    bool fits21Bits (int n) noexcept { return n >= 0 && n <= 0x1FFFFF; }

    /** The slot of a request: 32 for a stored object, else the caller's. */
    int slotFor (int id, int slot) noexcept { return id >= 1 ? storedObjectSlot : slot; }
}

// The array is filled to its full length here because ReceiveROM and Reset_Data_ON check against
// its size: on an empty array neither would set or clear a flag.
FIFO_Class::FIFO_Class() { ReceivedFlags.insertMultiple (0, false, receivedFlagCount); }

// Taker is a plain pointer, so the transfer it points to is not deleted with this object.
FIFO_Class::~FIFO_Class() = default;

//==================================================================================================
// Dump requests

juce::MemoryBlock FIFO_Class::DUMP_REQUEST (int id, int type, int slot, int part, int index) const
{
    // Every number must fit its 7-bit bytes: a larger one would put a status byte into the message.
    if (! fits14Bits (id) || ! fitsSevenBits (type) || ! fitsSevenBits (slot) || ! fitsSevenBits (part) || ! fitsSevenBits (index))
        return {};

    // Fields go in wire order, and Receive_Dump reads the answers at the same positions. For layer
    // 1 of stored program 300 the bytes after the placeholders are the type, 02 2C (2 * 128 + 44),
    // slot 20, part 01, index 01, 00 and F7.
    auto block = placeholders();
    appendByte (block, type);
    // The id goes high byte first here, while the object messages write their numbers low byte
    // first; the two orders must not be mixed.
    SevenBit::appendHighFirst (block, id);
    for (const auto b : { slot, part, index, (int) DUMP_REQUEST_FLAG, (int) endOfExclusive })
        appendByte (block, b);
    return block;
}

juce::MemoryBlock FIFO_Class::ASK_PROGRAM_COMM (int id, int channel) const
{
    // With id 0 the channel is the slot, so it must be 0-127. With an id of 1 or more the channel
    // is ignored and cannot cause a refusal.
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 0, 0);
}
juce::MemoryBlock FIFO_Class::ASK_PROGRAM_LAYER (int id, int channel, int layer) const
{
    // The layer travels as the index and is kept for stored programs too; only the slot depends on
    // the id.
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 1, layer);
}
juce::MemoryBlock FIFO_Class::ASK_PROGRAM_HW7 (int id, int channel) const
{
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 2, 0);
}
juce::MemoryBlock FIFO_Class::ASK_SUMMARY_PROGRAM (int id, int channel) const
{
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 3, 0);
}
juce::MemoryBlock FIFO_Class::ASK_PROGRAM_INFO (int id, int channel) const
{
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 4, 0);
}
juce::MemoryBlock FIFO_Class::ASK_PROGRAM_ARP (int id, int channel) const
{
    // The part number alone tells the program requests apart: 0 to 4 above, and 6 here.
    return DUMP_REQUEST (id, MSG_PROGRAM, slotFor (id, channel), 6, 0);
}

// The master requests have no id or slot to choose, so both are 0 and the part selects the
// section.
juce::MemoryBlock FIFO_Class::ASK_MASTER_MIDI() const { return DUMP_REQUEST (0, MSG_MASTER, 0, 0, 0); }
juce::MemoryBlock FIFO_Class::ASK_MASTER_FX() const { return DUMP_REQUEST (0, MSG_MASTER, 0, 1, 0); }
juce::MemoryBlock FIFO_Class::ASK_MASTER_EDIT() const { return DUMP_REQUEST (0, MSG_MASTER, 0, 2, 0); }
juce::MemoryBlock FIFO_Class::ASK_MASTER_VOLP() const { return DUMP_REQUEST (0, MSG_MASTER, 0, 3, 0); }

juce::MemoryBlock FIFO_Class::ASK_ALG (int id, int slot, int index) const
{
    // Stored and edited algorithms differ in part and index as well as slot, so slotFor is not
    // enough here. ASK_ALG (5, 3, 2) asks for slot 32, part 0, index 0; ASK_ALG (0, 3, 2) asks for
    // slot 3, part 1, index 2.
    return id >= 1 ? DUMP_REQUEST (id, MSG_ALG, storedObjectSlot, 0, 0) : DUMP_REQUEST (id, MSG_ALG, slot, 1, index);
}

juce::MemoryBlock FIFO_Class::ASK_SETUP_BASE (int id) const { return DUMP_REQUEST (id, MSG_SETUP, slotFor (id, 0), 0, 0); }
juce::MemoryBlock FIFO_Class::ASK_SETUP_FX (int id) const { return DUMP_REQUEST (id, MSG_SETUP, slotFor (id, 0), 1, 0); }
juce::MemoryBlock FIFO_Class::ASK_SETUP_ZONE (int id, int zone) const { return DUMP_REQUEST (id, MSG_SETUP, slotFor (id, 0), 2, zone); }
juce::MemoryBlock FIFO_Class::ASK_SUMMARY_SETUP (int id) const { return DUMP_REQUEST (id, MSG_SETUP, slotFor (id, 0), 3, 0); }
// The slot is 32 whatever the id, so id 0 also addresses a stored object; the last two arguments
// are ignored.
juce::MemoryBlock FIFO_Class::ASK_FX_PRESET (int id, int, int) const { return DUMP_REQUEST (id, MSG_FXPRESET, storedObjectSlot, 2, 0); }

juce::MemoryBlock FIFO_Class::ASK_FX_CHAIN (int id, int slot, int index) const
{
    // The index counts only for an edit buffer; for a stored chain it is forced to 0, whatever the
    // caller passes.
    return DUMP_REQUEST (id, MSG_FXCHAIN, slotFor (id, slot), 0, id >= 1 ? 0 : index);
}

juce::MemoryBlock FIFO_Class::ASK_FX_CHAINBOX (int id, int slot, int box, int index) const
{
    // Boxes are numbered from part 16 up, so box 3 is part 19. Box 112 would be part 128, which
    // DUMP_REQUEST refuses.
    return DUMP_REQUEST (id, MSG_FXCHAIN, slotFor (id, slot), 16 + box, id >= 1 ? 0 : index);
}

juce::MemoryBlock FIFO_Class::ASK_SONG (int id) const { return DUMP_REQUEST (id, MSG_SONG, storedObjectSlot, 0, 0); }
juce::MemoryBlock FIFO_Class::ASK_PATTERN_SHIFT (int id) const { return DUMP_REQUEST (id, MSG_SHIFTPATTERN, storedObjectSlot, 0, 0); }
juce::MemoryBlock FIFO_Class::ASK_PATTERN_VEL (int id) const { return DUMP_REQUEST (id, MSG_VELPATTERN, storedObjectSlot, 0, 0); }
juce::MemoryBlock FIFO_Class::ASK_PATTERN_INT (int id) const { return DUMP_REQUEST (id, MSG_INTONATION, storedObjectSlot, 0, 0); }

namespace
{
    /** Progress codes of the builders that build nothing. */
    enum RomRequestCode
    {
        // The names below count on from 500, so romSong is 509; a name inserted in between would
        // shift every code after it.
        romAlg = 500,
        romFXChain,
        romKeyMap,
        romPatInt,
        romPatShift,
        romPatVel,
        romProgram,
        romSample,
        romSetup,
        romSong
    };
}

juce::MemoryBlock FIFO_Class::romRequest (int id, int code)
{
    // The hook is not const, which is why this method and the ASK_ROM builders that call it are
    // not const either.
    if (id >= 1)
        M_BAR_PN_ShowRecR (code, -1, 0, 0, 0);
    return {};
}

juce::MemoryBlock FIFO_Class::ASK_ROM_ALG (int id) { return romRequest (id, romAlg); }
juce::MemoryBlock FIFO_Class::ASK_ROM_FXCHAIN (int id) { return romRequest (id, romFXChain); }
juce::MemoryBlock FIFO_Class::ASK_ROM_KEYMAP (int id) { return romRequest (id, romKeyMap); }
juce::MemoryBlock FIFO_Class::ASK_ROM_PATINT (int id) { return romRequest (id, romPatInt); }
juce::MemoryBlock FIFO_Class::ASK_ROM_PATSHIFT (int id) { return romRequest (id, romPatShift); }
juce::MemoryBlock FIFO_Class::ASK_ROM_PATVEL (int id) { return romRequest (id, romPatVel); }
juce::MemoryBlock FIFO_Class::ASK_ROM_PROGRAM (int id) { return romRequest (id, romProgram); }
juce::MemoryBlock FIFO_Class::ASK_ROM_SAMPLE (int id) { return romRequest (id, romSample); }
juce::MemoryBlock FIFO_Class::ASK_ROM_SETUP (int id) { return romRequest (id, romSetup); }
juce::MemoryBlock FIFO_Class::ASK_ROM_SONG (int id) { return romRequest (id, romSong); }

juce::MemoryBlock FIFO_Class::WRITE_MASTER() const
{
    // The fields are those of a dump request without the placeholders: the first four bytes
    // already hold type, id and slot, so a header has to go in front of them and not over them.
    const juce::uint8 block[] = { MSG_MASTER, 0, 0, 0, 0, 0, DUMP_STORE, endOfExclusive };
    return juce::MemoryBlock (block, sizeof (block));
}

//==================================================================================================
// Object messages

juce::MemoryBlock FIFO_Class::OPEN_OBJECT (int type, int id) const
{
    // The type may have 14 bits here, unlike in a dump request, because object messages give it
    // two bytes.
    if (! fits14Bits (type) || ! fits14Bits (id))
        return {};
    auto block = objectMessage (IOI_OPEN, type, id);
    appendByte (block, endOfExclusive);
    return block;
}

juce::MemoryBlock FIFO_Class::READ_OBJECT (int type, int id, int offset, int size) const
{
    if (! fits14Bits (type) || ! fits14Bits (id) || ! fits21Bits (offset) || ! fits21Bits (size))
        return {};
    auto block = objectMessage (IOI_READ, type, id);
    // Offset and size take three bytes each, low byte first: 1024 is 8 * 128 and becomes 00 08 00.
    SevenBit::appendLowFirst (block, offset, 3);
    SevenBit::appendLowFirst (block, size, 3);
    appendByte (block, endOfExclusive);
    return block;
}

juce::MemoryBlock FIFO_Class::FixName (const juce::String& name)
{
    // The field starts zeroed and the loop fills at most 16 of its 18 bytes, so it ends in at
    // least two zeros; an empty name leaves it all zero.
    juce::MemoryBlock field (18, true);
    auto* bytes = static_cast<juce::uint8*> (field.getData());
    auto text = name.getCharPointer();

    for (int i = 0; i < 16 && ! text.isEmpty(); ++i)
    {
        // The pointer steps by whole characters and not by encoded bytes, so an accented letter
        // becomes one blank and the letters after it keep their places.
        const auto c = text.getAndAdvance();
        // A byte of 80 or more would be taken as a status byte inside the message, hence the
        // blank.
        bytes[i] = (juce::uint8) (c >= 0x20 && c <= 0x7E ? c : ' ');
    }
    return field;
}

juce::MemoryBlock FIFO_Class::PREPARE_OBJECT (int type, int id, int size, const juce::String& name) const
{
    if (! fits14Bits (type) || ! fits14Bits (id) || ! fits21Bits (size))
        return {};
    auto block = objectMessage (IOI_PREPARE, type, id);
    // This is the size of the whole object; the data messages that follow carry their own chunk
    // lengths.
    SevenBit::appendLowFirst (block, size, 3);
    // An algorithm's own name is ignored in favour of the fixed one.
    const auto field = FixName (type == OBJ_ALG ? juce::String ("Alg") : name);
    block.append (field.getData(), field.getSize());
    appendByte (block, endOfExclusive);
    return block;
}

int FIFO_Class::MakeCheckSum (const juce::MemoryBlock& packed)
{
    return ObjectIoMessage::checksumOf (static_cast<const juce::uint8*> (packed.getData()), packed.getSize());
}

juce::MemoryBlock FIFO_Class::Format_Object (const juce::MemoryBlock& chunk, int offset, int type, int id) const
{
    const auto size = (int) chunk.getSize();
    if (! fits14Bits (type) || ! fits14Bits (id) || ! fits21Bits (offset) || ! fits21Bits (size))
        return {};

    auto block = objectMessage (IOI_DATA, type, id);
    SevenBit::appendLowFirst (block, offset, 3);
    // The length counts the chunk before packing, whereas the checksum is taken over the packed
    // bytes.
    SevenBit::appendLowFirst (block, size, 3);

    // The packed bytes are kept in a block of their own so that the checksum covers them alone,
    // without the head.
    juce::MemoryBlock packed;
    nrvclass::packInto (static_cast<const juce::uint8*> (chunk.getData()), chunk.getSize(), packed);
    block.append (packed.getData(), packed.getSize());
    // The sum is below 16384 and so fits two 7-bit bytes; a sum of 300 is written 2C 02.
    SevenBit::appendLowFirst (block, MakeCheckSum (packed), 2);
    appendByte (block, endOfExclusive);
    return block;
}

juce::MemoryBlock FIFO_Class::SAVE_OBJECT (int type, int id) const
{
    if (! fits14Bits (type) || ! fits14Bits (id))
        return {};
    auto block = objectMessage (IOI_SAVE, type, id);
    appendByte (block, endOfExclusive);
    return block;
}

juce::MemoryBlock FIFO_Class::SAVE_OBJECT_as (int type, int id, const juce::String& name) const
{
    if (! fits14Bits (type) || ! fits14Bits (id))
        return {};
    auto block = objectMessage (IOI_SAVE_AS, type, id);
    const auto field = FixName (name);
    block.append (field.getData(), field.getSize());
    appendByte (block, endOfExclusive);
    return block;
}

juce::MemoryBlock FIFO_Class::DELETE_OBJECT (int type, int id)
{
    // This is the one object message builder that changes state, so it is not const.
    TransferMode = MODE_GET_DELETED;
    if (! fits14Bits (type) || ! fits14Bits (id))
        return {};
    auto block = objectMessage (IOI_DELETE, type, id);
    // The shared head brings the placeholders with it; taking them out leaves 5A as the first of 8
    // bytes.
    block.removeSection (0, 4);
    appendByte (block, endOfExclusive);
    return block;
}

void FIFO_Class::SPOOL_OBJECT (const juce::MemoryBlock& data, const juce::String& name, int type, int id, juce::MemoryBlock& out,
                               juce::Array<int>& ends) const
{
    // The results are emptied before data is read, so out must not be the same block as data.
    out.reset();
    ends.clear();

    const auto add = [&out, &ends] (const juce::MemoryBlock& message)
    {
        // Message i runs from the end before it (0 for the first) up to its own end. A builder
        // that refuses its numbers adds no bytes but still an entry, equal to the end before it.
        out.append (message.getData(), message.getSize());
        ends.add ((int) out.getSize());
    };

    const auto n = (int) data.getSize();
    add (PREPARE_OBJECT (type, id, n, name));

    // Whole chunks first, then the rest; an object shorter than one chunk (even an empty one) is
    // one data message.
    int offset = 0;
    // The test comes last so that an empty object still gets its one data message, of length 0. An
    // object of 2500 bytes gives chunks of 1024, 1024 and 452 at offsets 0, 1024 and 2048, so five
    // messages with prepare and save.
    do
    {
        const auto count = juce::jmin (sendChunkSize, n - offset);
        add (Format_Object (GetArray (data, offset, offset + count), offset, type, id));
        offset += count;
    } while (offset < n);

    // Save follows the last chunk, so ends holds the number of chunks plus two.
    add (SAVE_OBJECT (type, id));
}

juce::MemoryBlock FIFO_Class::GetArray (const juce::MemoryBlock& block, int from, int to) const { return Spool.GetArray (block, from, to); }
