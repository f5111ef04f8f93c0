// Dumps the program sends: dump heads, packing and the name field of store messages.
#include "VQ5Class.h"

#include "nrvclass.h"

namespace
{
    constexpr juce::uint8 dumpEndOfExclusive = 0xF7;
    // Packing puts a lead septet in front of up to seven data septets, so 318 layer bytes give 45
    // full groups and a tail of three: 45 * 8 + 4 = 364. The 92 organ bytes give 13 * 8 + 2 = 106.
    constexpr int layerSeptets = 364, organSeptets = 106;

    bool dumpFitsSevenBits (int n) noexcept { return n >= 0 && n <= 0x7F; }

    // The zeros are septets already, so the block must not go through DATA_PACK again. The F7 lets
    // it finish a message as it stands.
    juce::MemoryBlock zeroSeptets (int count)
    {
        juce::MemoryBlock out ((size_t) count, true);
        out.append (&dumpEndOfExclusive, 1);
        return out;
    }
}

juce::MemoryBlock VQ5Class::Dump_Request (int id, int type, int slot, int part, int index) const
{
    // The request of FIFO_Class without its four placeholders.
    auto request = Fifo->DUMP_REQUEST (id, type, slot, part, index);
    // An empty request has no placeholders to cut off, so it is handed on as an empty block.
    if (request.isEmpty())
        return {};
    request.removeSection (0, 4);
    return request;
}

void VQ5Class::DATA_PACK (const juce::MemoryBlock& in, juce::MemoryBlock& out, bool appendEnd) const
{
    // The output is emptied before the input is read, so in and out must be different blocks.
    out.reset();
    nrvclass::packInto (static_cast<const juce::uint8*> (in.getData()), in.getSize(), out);
    if (appendEnd)
        out.append (&dumpEndOfExclusive, 1);
}

void VQ5Class::Dump_Print (int id, int type, int slot, int part, int index, const juce::MemoryBlock& data, int flag,
                           juce::MemoryBlock& out) const
{
    // Clearing first means a refused number leaves an empty block, which callers can test for. It
    // also means data must not be the same block as out.
    out.reset();

    // Numbers that do not fit their 7-bit bytes would put status bytes into the message.
    if (! juce::isPositiveAndNotGreaterThan (id, largestMessageId))
        return;
    for (const auto n : { type, slot, part, index, flag })
        if (! dumpFitsSevenBits (n))
            return;

    // Four zero bytes hold the front places, which puts the type at offset 4 and the packed data
    // at offset 11, the same positions Receive reads from.
    out.setSize (4, true);
    // The id is split into two septets, high part first: 300 becomes 2 and 44, and 16383 becomes
    // 127 and 127.
    const juce::uint8 head[] = { (juce::uint8) type, (juce::uint8) (id / 128), (juce::uint8) (id % 128), (juce::uint8) slot,
                                 (juce::uint8) part, (juce::uint8) index,      (juce::uint8) flag };
    out.append (head, sizeof (head));

    // With empty data this adds only the F7, giving a 12-byte message. A full layer gives 11 + 364
    // + 1 = 376 bytes.
    juce::MemoryBlock packed;
    DATA_PACK (data, packed, true);
    out.append (packed.getData(), packed.getSize());
}

void VQ5Class::Print_ZeroLayer (juce::MemoryBlock& out) const { out = zeroSeptets (layerSeptets); }
void VQ5Class::Print_ZeroHW7 (juce::MemoryBlock& out) const { out = zeroSeptets (organSeptets); }

int VQ5Class::fromASC (const juce::String& character)
{
    // Only the first character counts. Anything outside the printable range, such as an accented
    // letter, becomes a blank, so the result fits in seven bits.
    const auto c = character[0];
    return c >= 0x20 && c <= 0x7E ? (int) c : ' ';
}

void VQ5Class::fixASCname (const juce::String& name, juce::MemoryBlock& out) const
{
    out.setSize (18, true);
    // setSize clears only newly added bytes, so a reused block would otherwise keep old values in
    // the two bytes after the name.
    out.fillWith (0);
    // Padding makes all 16 positions readable for short names. It does not shorten long ones; the
    // loop drops whatever follows the 16th character.
    const auto padded = name.paddedRight (' ', 16);
    for (int i = 0; i < 16; ++i)
        out[(size_t) i] = (char) fromASC (juce::String::charToString (padded[i]));
}

//==================================================================================================
// Exporters of stored programs

namespace
{
    /** True when the program bank holds a program under the id (ids start at 1). */
    bool holds (const ObjProgramBankClass& bank, int id) { return id >= 1 && bank.exists (id); }
}

void VQ5Class::PROGRAM_exportCOMMON (int id, int, juce::MemoryBlock& out, bool withName) const
{
    out.reset();
    if (! holds (*ProgramBank, id))
        return;

    ProgramBank->GetCommon (id, 0, out);
    if (withName)
    {
        // The name is fetched into its own block and then appended, so the common block stays at
        // the front of out.
        juce::MemoryBlock name;
        ProgramBank->getObjName (id, 0, name);
        out.append (name.getData(), name.getSize());
    }
}

void VQ5Class::PROGRAM_exportINFO (int id, int, juce::MemoryBlock& out, bool withHeader) const
{
    out.reset();
    if (holds (*ProgramBank, id))
        ProgramBank->GetINFO (id, 0, out, withHeader);
}

void VQ5Class::PROGRAM_exportVPT (int id, int, juce::MemoryBlock& out, bool withHeader) const
{
    out.reset();
    if (holds (*ProgramBank, id))
        ProgramBank->GetVPT (id, 0, out, withHeader);
}

void VQ5Class::PROGRAM_exportLAYER (int id, int, int layer, juce::MemoryBlock& out) const
{
    out.reset();
    if (holds (*ProgramBank, id))
        ProgramBank->GetLayer (id, 0, layer, out);
}

void VQ5Class::PROGRAM_exportHW7LAYER (int id, int, juce::MemoryBlock& out) const
{
    out.reset();
    if (holds (*ProgramBank, id))
        ProgramBank->GetHW7Layer (id, 0, out);
}

void VQ5Class::Spool_PROGRAM (int id, int channel)
{
    Spool.RESET();

    // This one test selects the id in the head, the slot and the wording of the captions. An id
    // below 1 goes out as 0, and the slot then carries the channel.
    const bool stored = id >= 1;
    const auto dumpId = stored ? id : 0;
    const auto slot = stored ? (int) storedObjectSlot : channel;
    const auto name = ProgramBank->GETNAME (id, 0);
    const auto idText = stored ? juce::String (id) : juce::String();
    const auto named = stored ? idText + " " + name : name;
    const auto zeroCaption = stored ? juce::String() : juce::String (" *** ");

    const auto add = [&] (int part, int index, int flag, const juce::MemoryBlock& data, const juce::String& caption, int kind)
    {
        juce::MemoryBlock dump;
        Dump_Print (dumpId, MSG_PROGRAM, slot, part, index, data, flag, dump);
        Spool.ADD (dump, caption, kind);
    };
    // A zero block is already packed: the head, then its septets and F7.
    const auto addPacked = [&] (int part, int index, const juce::MemoryBlock& septets, const juce::String& caption)
    {
        // The head is built with no data, its F7 is cut off, and the ready septets follow with
        // their own F7. For a layer that is 11 + 365 = 376 bytes, the length of a real layer dump.
        juce::MemoryBlock dump;
        Dump_Print (dumpId, MSG_PROGRAM, slot, part, index, {}, DUMP_DATA_SENT, dump);
        // A refused head is empty, and taking one from its size of zero would wrap round to a huge
        // number.
        if (dump.isEmpty())
            return;
        dump.setSize (dump.getSize() - 1);
        dump.append (septets.getData(), septets.getSize());
        Spool.ADD (dump, caption, -1);
    };

    // Both blocks are reused for each part; this works because the exporters and the zero printers
    // replace the old content.
    juce::MemoryBlock data, zeros;
    const auto layerCount = juce::jlimit (0, ProgramLayout::maxLayers, ProgramBank->NumOfLayers (id, 0));

    if (ProgramBank->HW7on (id, 0))
    {
        PROGRAM_exportLAYER (id, channel, 0, data);
        add (1, 0, DUMP_DATA_SENT, data, named + " Layer " + juce::String (1), 1);
        Print_ZeroLayer (zeros);
        addPacked (1, 0, zeros, zeroCaption);
        PROGRAM_exportHW7LAYER (id, channel, data);
        add (2, 0, DUMP_DATA_SENT, data, stored ? idText + " " + " HW7 Seg" : name + " HW7 Segment", 2);
    }
    else
    {
        Print_ZeroHW7 (zeros);
        addPacked (2, 0, zeros, zeroCaption);
        for (int layer = 0; layer < layerCount; ++layer)
        {
            PROGRAM_exportLAYER (id, channel, layer, data);
            add (1, layer, DUMP_DATA_SENT, data, named + " Layer " + juce::String (layer + 1), 1);
        }
        // One zero layer follows the last real one: with three layers at indexes 0 to 2 it goes to
        // index 3. A program with the maximum number of layers has no free index and gets none.
        if (layerCount < ProgramLayout::maxLayers)
        {
            Print_ZeroLayer (zeros);
            addPacked (1, layerCount, zeros, zeroCaption);
        }
    }

    PROGRAM_exportINFO (id, channel, data, true);
    add (4, 0, DUMP_DATA_SENT, data, idText + " Info Page ", 4);
    PROGRAM_exportVPT (id, channel, data, true);
    add (5, 0, DUMP_DATA_SENT, data, idText + " Virtual Param Table ", 5);
    PROGRAM_exportCOMMON (id, channel, data, true);
    // The common block closes the sequence and is the only message here flagged DUMP_DATA; the
    // parts before it carry DUMP_DATA_SENT. Keep it last when adding parts.
    add (0, 0, DUMP_DATA, data, stored ? named + " Common " : juce::String ("Common"), 0);
}

//==================================================================================================
// Exporters of stored setups

namespace
{
    bool holds (const ObjSetupBankClass& bank, int id) { return id >= 1 && bank.getBank().ItemExists (id); }
}

void VQ5Class::SETUP_exportZONE (int id, int zone, juce::MemoryBlock& out) const
{
    out.reset();
    if (holds (*SetupBank, id))
        SetupBank->GetZone (id, zone, out);
}

void VQ5Class::SETUP_exportSFX (int id, juce::MemoryBlock& out) const
{
    out.reset();
    if (holds (*SetupBank, id))
        SetupBank->GetSFX (id, out);
}

void VQ5Class::SETUP_exportBASE (int id, juce::MemoryBlock& out) const
{
    out.reset();
    if (holds (*SetupBank, id))
        SetupBank->GetBase (id, out);
}

void VQ5Class::Spool_SETUP (int id)
{
    Spool.RESET();

    const bool stored = id >= 1;
    const auto dumpId = stored ? id : 0;
    const auto slot = stored ? (int) storedObjectSlot : 0;
    const auto name = SetupBank->GETNAME (id);
    const auto named = stored ? juce::String (id) + " " + name : name;

    const auto add = [&] (int part, int index, int flag, const juce::MemoryBlock& data, const juce::String& caption, int kind)
    {
        juce::MemoryBlock dump;
        Dump_Print (dumpId, MSG_SETUP, slot, part, index, data, flag, dump);
        Spool.ADD (dump, caption, kind);
    };

    juce::MemoryBlock data;
    // The clamp keeps zone indexes within the layout. A count of zero or less sends no zones, but
    // the FX block and the base still follow.
    const auto zones = juce::jlimit (0, SetupLayout::maxZones, SetupBank->FUN_Zone_Count (id));
    for (int zone = 0; zone < zones; ++zone)
    {
        SETUP_exportZONE (id, zone, data);
        // The index in the message counts from 0 and the caption from 1, so index 0 is shown as
        // Zone 1.
        add (2, zone, DUMP_DATA_SENT, data, named + " Zone " + juce::String (zone + 1), 2);
    }
    SETUP_exportSFX (id, data);
    add (1, 0, DUMP_DATA_SENT, data, named + " FX Data", 1);
    SETUP_exportBASE (id, data);
    // As with programs, part 0 comes last and alone carries DUMP_DATA.
    add (0, 0, DUMP_DATA, data, named + " Base", 0);
}
