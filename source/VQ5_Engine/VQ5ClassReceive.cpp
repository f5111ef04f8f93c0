// Dumps from the instrument: acceptance, dispatch and import into the edit buffers.
#include "VQ5Class.h"

#include "nrvclass.h"

namespace
{
    // Positions in a message without its F0.
    constexpr int receivedTypeAt = 4, slotAt = 7, partAt = 8, indexAt = 9, flagAt = 10, receivedDataAt = 11;
    constexpr int headLength = 12; // the head and F7, no data
    constexpr int anyLength = -1;
    constexpr int setupNameLength = 20;
    constexpr int commonBlockLength = 133; // payload 25-157, the last bytes of a common-section dump

    /** A part the program imports: the block length it requires (or any), where the data starts, and
        the most data bytes it takes when any length is accepted (the largest section of its kind,
        with room to spare, so no instrument-sized block reaches a buffer). */
    struct DumpKind
    {
        int type, part, length, dataStart, maxData;
    };

    constexpr DumpKind dumpKinds[] = {
        { MSG_PROGRAM, 0, 184, receivedDataAt, 0 },          // the common section: 150 bytes ending with the common block
        { MSG_PROGRAM, 1, 376, receivedDataAt, 0 },          // a layer: 318 bytes
        { MSG_PROGRAM, 2, 118, receivedDataAt, 0 },          // the organ block: 92 bytes
        { MSG_PROGRAM, 4, anyLength, receivedDataAt, 8192 }, // the info block
        { MSG_PROGRAM, 6, anyLength, receivedDataAt, 2048 }, // the arpeggiator block
        { MSG_MASTER, 0, anyLength, receivedDataAt, 1024 },
        { MSG_MASTER, 1, anyLength, receivedDataAt, 1024 },
        { MSG_MASTER, 2, anyLength, receivedDataAt, 1024 },
        { MSG_MASTER, 3, anyLength, receivedDataAt, 1024 },
        { MSG_SETUP, 0, 84, receivedDataAt + setupNameLength, 0 }, // name and the 45-byte base
        { MSG_SETUP, 1, 463, receivedDataAt, 0 },                  // the 394-byte FX block
        { MSG_SETUP, 2, anyLength, receivedDataAt, 8192 },         // a zone
        { MSG_FXCHAIN, 0, anyLength, receivedDataAt + 20, 8192 },  // a whole chain, after its 20 name bytes
        { MSG_FXCHAIN, 16, anyLength, receivedDataAt, 2048 },      // one box (parts 16 to 32)
    };

    const DumpKind* kindOf (int type, int part)
    {
        for (const auto& kind : dumpKinds)
            if (kind.type == type && kind.part == part)
                return &kind;
        return nullptr;
    }

    int receivedByteOf (const juce::MemoryBlock& block, int i) { return (int) (juce::uint8) block[(size_t) i]; }

    /** The data of a dump of that kind, unpacked; false when the block's length does not suit it. */
    bool unpackFor (const DumpKind& kind, const juce::MemoryBlock& block, juce::MemoryBlock& data)
    {
        const auto size = (int) block.getSize();
        if (kind.length != anyLength ? size != kind.length : size <= kind.dataStart)
            return false;

        // The septets between the data start and the final F7.
        const auto count = (size_t) (size - 1 - kind.dataStart);
        if (kind.length == anyLength && nrvclass::packedSize ((size_t) kind.maxData) < count)
            return false;

        data.reset();
        nrvclass::unpackInto (static_cast<const juce::uint8*> (block.getData()) + kind.dataStart, count, data);
        return true;
    }
}

bool VQ5Class::Receive (const juce::MemoryBlock& block)
{
    const auto size = (int) block.getSize();
    if (size > receivedTypeAt && receivedByteOf (block, receivedTypeAt) == MSG_OBJECT_IO)
    {
        Fifo->RECEIVE_DATA (block);
        return false;
    }

    if (size < headLength || receivedByteOf (block, receivedTypeAt) == MSG_OBJECT_IO_OTHER)
        return false;

    // Only a whole message is imported: it ends with its F7 and holds no other status byte.
    if (receivedByteOf (block, size - 1) != 0xF7)
        return false;
    for (int i = receivedTypeAt; i < size - 1; ++i)
        if (receivedByteOf (block, i) > 0x7F)
            return false;

    const auto type = receivedByteOf (block, receivedTypeAt), slot = receivedByteOf (block, slotAt), part = receivedByteOf (block, partAt);
    const auto index = receivedByteOf (block, indexAt), flag = receivedByteOf (block, flagAt);

    if (flag != DUMP_DATA || size == headLength || slot == storedObjectSlot)
        return false;

    switch (type)
    {
        case MSG_PROGRAM: return ReceiveBUFR_Program (block, slot, type, part, index, flag);
        case MSG_MASTER: return ReceiveBUFR_Master (block, part);
        case MSG_SETUP: return ReceiveBUFR_Setup (block, slot, type, part, index, flag);
        case MSG_FXCHAIN: return ReceiveBUFR_FX_Chain (block, part, index);
        case MSG_ALG:
            if (size == 40)
            {
                juce::MemoryBlock data;
                nrvclass::unpackInto (static_cast<const juce::uint8*> (block.getData()) + receivedDataAt, (size_t) (size - 1 - receivedDataAt), data);
                Receive_Edit_Alg (slot, index, data);
            }
            return false;
        default: return false;
    }
}

bool VQ5Class::ReceiveBUFR_Program (const juce::MemoryBlock& block, int slot, int, int part, int index, int)
{
    const auto* kind = kindOf (MSG_PROGRAM, part);
    juce::MemoryBlock data;
    if (kind == nullptr || ! juce::isPositiveAndBelow (slot, ProgramEdit.size()) || ! unpackFor (*kind, block, data))
        return false;

    auto& program = *ProgramEdit[slot];
    switch (part)
    {
        case 0:
        {
            // The edit page asks for this after every refresh, so that the page shows what the
            // instrument holds after the edits it was sent.
            if (data.getSize() < (size_t) commonBlockLength)
                return false;
            const auto skip = data.getSize() - (size_t) commonBlockLength;
            program.importCOMMON (juce::MemoryBlock (static_cast<const char*> (data.getData()) + skip, (size_t) commonBlockLength), true);
            return true;
        }
        case 1:
            if (! juce::isPositiveAndBelow (index, ProgramLayout::maxLayers))
                return false;
            program.importLAYER (data, index, true);
            return true;
        case 2: program.importHW7LAYER (data, true); return true;
        case 4: program.importINFO (data, true); return true;
        case 6: program.importARP (data, true); return true;
        default: return false;
    }
}

bool VQ5Class::ReceiveBUFR_Master (const juce::MemoryBlock& block, int part)
{
    const auto* kind = kindOf (MSG_MASTER, part);
    juce::MemoryBlock data;
    if (kind == nullptr || ! unpackFor (*kind, block, data))
        return false;

    switch (part)
    {
        case 0: Master->import_MIDI (data, true); return true;
        case 1: Master->import_FX (data, true); return true;
        case 2: Master->import_EDIT (data, true); return true;
        case 3: Master->import_VOLP (data, true); return true;
        default: return false;
    }
}

bool VQ5Class::ReceiveBUFR_Setup (const juce::MemoryBlock& block, int, int, int part, int index, int)
{
    const auto* kind = kindOf (MSG_SETUP, part);
    juce::MemoryBlock data;
    if (kind == nullptr || ! unpackFor (*kind, block, data))
        return false;

    switch (part)
    {
        case 0:
        {
            juce::MemoryBlock name (static_cast<const char*> (block.getData()) + receivedDataAt, (size_t) setupNameLength);
            SetupEdit->importBASE (name, data, true);
            return true;
        }
        case 1: SetupEdit->importFX (data, true); return true;
        case 2:
            if (! juce::isPositiveAndBelow (index, SetupLayout::maxZones))
                return false;
            SetupEdit->importZONE (data, index, true);
            return true;
        default: return false;
    }
}

bool VQ5Class::ReceiveBUFR_FX_Chain (const juce::MemoryBlock& block, int part, int index)
{
    const auto isBox = part >= 16 && part <= 32;
    const auto* kind = kindOf (MSG_FXCHAIN, isBox ? 16 : part);
    juce::MemoryBlock data;
    if (kind == nullptr || ! unpackFor (*kind, block, data))
        return false;

    // The FX chain object announces nothing of what it takes.
    if (isBox)
        FXChain->importCHAINBOX (data, 0, index, part - 16);
    else
        FXChain->importCHAIN (data, 0, index);
    return false;
}

juce::MemoryBlock VQ5Class::Data_DeCode (juce::MemoryBlock& block, int start) const
{
    const auto size = (int) block.getSize();
    if (! juce::isPositiveAndBelow (start, size))
        return {};

    juce::MemoryBlock data;
    const auto groups = (size_t) (size - start) / 8;
    nrvclass::unpackInto (static_cast<const juce::uint8*> (block.getData()) + start, groups * 8, data);
    return data;
}
