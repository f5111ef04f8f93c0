/*
 * Unpacks info blocks and a virtual-parameter (VP) block into parallel lists, turns their numbers
 * into display text, and packs the program's two blocks again. The four info decoders share
 * decodeInfo and differ only in the lists they fill. A VP entry stores a subsystem and a control
 * id instead of a name, so Description_Info finds its text only after both Decode_VP and the
 * decoder of the matching info list have run. The Count members say how many leading slots are in
 * use; numbers beyond them may be left from an earlier block, so the duplicate checks, Collect_IP
 * and Collect_VP stop there.
 */
#include "VinfoP_Class.h"

namespace
{
    constexpr int minimumInfoBlock = 20;
    constexpr int minimumVpBlock = 6;
    constexpr int infoItemHead = 8;
    constexpr int vpEntrySize = 4;

    const juce::uint8* bytesOf (const juce::MemoryBlock& block)
    {
        return static_cast<const juce::uint8*> (block.getData());
    }

    int u16At (const juce::MemoryBlock& block, int position)
    {
        const auto* b = bytesOf (block);
        return VinfoP_Class::getInt16 (b[position], b[position + 1]);
    }

    void setSlot (juce::Array<int>& list, int index, int value)
    {
        // An index past the end is appended at the end, wherever that is, so a list must be filled
        // in rising order without gaps. It then grows beyond slotCount when a block holds more
        // items.
        if (index < list.size())
            list.set (index, value);
        else
            list.add (value);
    }

    void setSlot (juce::StringArray& list, int index, const juce::String& value)
    {
        if (index < list.size())
            list.set (index, value);
        else
            list.add (value);
    }

    /** Index of the first of the first count entries equal to n, or -1. */
    int indexWithin (const juce::Array<int>& list, int count, int n)
    {
        for (int k = 0; k < count; ++k)
            if (list[k] == n)
                return k;
        return -1;
    }

    struct ControllerName
    {
        int number;
        const char* name;
    };

    // Tested in this order; the pedal switches pair 64/66 and 65/67.
    const ControllerName controllerNames[] = {
        { 1, "ModWheel" },        { 29, "VARIATION Button" }, { 71, "KNOB P1" },        { 72, "KNOB P2" },
        { 73, "KNOB P3" },        { 79, "KNOB P4" },          { 12, "KNOB FILTER 1" },  { 13, "KNOB FILTER 2" },
        { 22, "KNOB ATTACK" },    { 23, "KNOB RELEASE" },     { 25, "KNOB FX 1" },      { 26, "KNOB FX 2" },
        { 27, "KNOB DELAY" },     { 28, "KNOB REVERB" },      { 64, "PED SW1a (SUS)" }, { 65, "PED SW2a" },
        { 66, "PED SW1b" },       { 67, "PED SW2b" },         { 11, "PEDCC (VOL)" },    { 128, "Description" },
    };
}

VinfoP_Class::VinfoP_Class()
{
    Initialize();
}

VinfoP_Class::~VinfoP_Class() = default;

void VinfoP_Class::Initialize()
{
    for (auto* list : { &Control_AUX1, &MidiCC_AUX1, &Control_AUX2, &MidiCC_AUX2, &Control_INS, &MidiCC_INS, &Control_IP,
                        &MidiCC_IP, &ControlID_VP, &MidiCC_VP, &SubSystem_VP, &Value_VP })
    {
        list->clearQuick();
        list->insertMultiple (0, 0, slotCount);
    }

    for (auto* texts : { &Text_AUX1, &Text_AUX2, &Text_INS, &Text_IP })
    {
        texts->clearQuick();
        for (int i = 0; i < slotCount; ++i)
            texts->add ({});
    }

    HW7_Map.setSize (100);
    Count_AUX1 = Count_AUX2 = Count_INS = Count_IP = Count_VP = 0;
    Version_AUX1 = Version_AUX2 = Version_INS = Version_IP = Version_VP = 0;
}

void VinfoP_Class::decodeInfo (const juce::MemoryBlock& block, InfoList list)
{
    list.count = 0;
    const auto size = (int) block.getSize();
    // A block too short to count changes only the count; the version and the slots keep their
    // earlier contents. One item with 7 text bytes makes 4 + 8 + 7 = 19 bytes and is still too
    // short.
    if (size < minimumInfoBlock)
        return;

    list.version = u16At (block, 0);
    const auto declared = u16At (block, 2);

    // Only items that lie wholly inside the block are decoded.
    int position = 4;
    int item = 0;
    while (item < declared && position + infoItemHead <= size)
    {
        // The length is the full 16-bit field. A first item, at 4, with 5 text bytes puts the next
        // one at 4 + 8 + 5 = 17.
        const auto textLength = u16At (block, position + 6);
        if (position + infoItemHead + textLength > size)
            break;

        // Any number from 128 up, such as 0xffff, is kept as -1, and Collect_IP writes -1 back as
        // 0xffff.
        const auto midi = u16At (block, position + 4);
        setSlot (list.control, item, u16At (block, position + 2));
        setSlot (list.midi, item, midi < 128 ? midi : -1);
        setSlot (list.text, item, getString (block, position + infoItemHead, textLength));
        position += infoItemHead + textLength;
        ++item;
    }

    list.count = item;
    for (int slot = item; slot < slotCount; ++slot)
        setSlot (list.text, slot, {});
}

void VinfoP_Class::Decode_IP (juce::MemoryBlock& block)
{
    decodeInfo (block, { Control_IP, MidiCC_IP, Text_IP, Count_IP, Version_IP });
}

void VinfoP_Class::Decode_FX_INS (juce::MemoryBlock& block)
{
    decodeInfo (block, { Control_INS, MidiCC_INS, Text_INS, Count_INS, Version_INS });
}

void VinfoP_Class::Decode_FX_AUX1 (juce::MemoryBlock& block)
{
    decodeInfo (block, { Control_AUX1, MidiCC_AUX1, Text_AUX1, Count_AUX1, Version_AUX1 });
}

void VinfoP_Class::Decode_FX_AUX2 (juce::MemoryBlock& block)
{
    decodeInfo (block, { Control_AUX2, MidiCC_AUX2, Text_AUX2, Count_AUX2, Version_AUX2 });
}

void VinfoP_Class::Decode_VP (juce::MemoryBlock& block)
{
    Count_VP = 0;
    const auto size = (int) block.getSize();
    if (size < minimumVpBlock)
        return;

    Version_VP = u16At (block, 0);
    const auto declared = u16At (block, 2);
    const auto* b = bytesOf (block);

    int entry = 0;
    // An entry is taken only when all four of its bytes fit: a block of 14 bytes gives two, ending
    // at 12, as a third would need 16.
    for (; entry < declared && 4 + vpEntrySize * (entry + 1) <= size; ++entry)
    {
        // The bytes are read as signed, so 255 becomes -1, which Description_Value shows as "---"
        // and Description_Control_ZQ8 as "NONE".
        const auto* e = b + 4 + vpEntrySize * entry;
        setSlot (SubSystem_VP, entry, (juce::int8) e[0]);
        setSlot (ControlID_VP, entry, (juce::int8) e[1]);
        setSlot (Value_VP, entry, (juce::int8) e[2]);
        setSlot (MidiCC_VP, entry, (juce::int8) e[3]);
    }

    Count_VP = entry;
}

juce::String VinfoP_Class::Description_Info (int i) const
{
    const juce::Array<int>* controls = nullptr;
    const juce::StringArray* texts = nullptr;
    int count = 0;

    // Only these four subsystems have an info list. Subsystem 0, the layer inserts 5-12 and an
    // index past the list, for which a JUCE array gives 0, end in empty text.
    switch (SubSystem_VP[i])
    {
        case 1: controls = &Control_IP; texts = &Text_IP; count = Count_IP; break;
        case 4: controls = &Control_INS; texts = &Text_INS; count = Count_INS; break;
        case 2: controls = &Control_AUX1; texts = &Text_AUX1; count = Count_AUX1; break;
        case 3: controls = &Control_AUX2; texts = &Text_AUX2; count = Count_AUX2; break;
        default: return {};
    }

    const auto index = indexWithin (*controls, count, ControlID_VP[i]);
    return index < 0 ? juce::String() : (*texts)[index];
}

int VinfoP_Class::Parameter_Value (int i) const
{
    return Value_VP[i];
}

juce::String VinfoP_Class::Description_Value (int i) const
{
    const auto value = Value_VP[i];
    return value < 0 ? juce::String ("---") : juce::String (value);
}

juce::String VinfoP_Class::Get_SubSystem (int i) const
{
    return Description_SubSystem (SubSystem_VP[i]);
}

juce::String VinfoP_Class::Description_SubSystem (int subsystem)
{
    static const char* const names[] = { "Global", "Synth", "Aux 1", "Aux 2", "Prg Insert" };

    if (subsystem >= 0 && subsystem <= 4)
        return names[subsystem];

    if (subsystem >= 5 && subsystem <= 12)
        return "Layer Insert " + juce::String (subsystem - 4);

    return {};
}

juce::String VinfoP_Class::Description_CntAssign (int i) const
{
    const auto controller = MidiCC_VP[i];
    // For controller 127 the entry's control id is named in its place: with id 71 the text is
    // "KNOB P1".
    return controller == 127 ? Description_CntInput (i) : Description_Control_ZQ8 (controller);
}

juce::String VinfoP_Class::Description_CntInput (int i) const
{
    return Description_Control_ZQ8 (ControlID_VP[i]);
}

juce::String VinfoP_Class::Description_Control_ZQ8 (int controller)
{
    // The table is tried first, so its names win over the numbered forms: 7 gives "Controller #7",
    // 128 gives "Description" and 130 gives "CC# 130".
    for (const auto& entry : controllerNames)
        if (entry.number == controller)
            return entry.name;

    if (controller < 0)
        return "NONE";

    if (controller <= 127)
        return "Controller #" + juce::String (controller);

    return "CC# " + juce::String (controller);
}

int VinfoP_Class::getInt16 (unsigned char high, unsigned char low)
{
    return high * 256 + low;
}

juce::String VinfoP_Class::getString (const juce::MemoryBlock& block, int pos, int L)
{
    const auto size = (int) block.getSize();
    if (L < 0 || pos < 0 || pos >= size)
        return {};

    const auto* b = bytesOf (block);
    // The sum is taken in 64 bits so that a large L cannot overflow; a text running past the block
    // is cut at the block's end.
    const auto end = (int) juce::jmin ((juce::int64) size, (juce::int64) pos + L);
    auto start = pos;
    // Skips one leading byte of 0-14 or, as the comparison is signed, 128-255. This matters for
    // 1-14, which the filter below would keep. With L = 0 the start can pass the end, hence the
    // lower bound of 0 in the reserve call.
    if ((juce::int8) b[pos] < 15)
        ++start;

    // One string made from the kept bytes (all ASCII): appending them one at a time reallocates.
    std::string kept;
    kept.reserve ((size_t) juce::jmax (0, end - start));
    for (int k = start; k < end; ++k)
        if (b[k] >= 1 && b[k] <= 127)
            kept += (char) b[k];

    return juce::String (kept.data(), kept.size());
}

void VinfoP_Class::Set_HW7_Map()
{
    struct Place
    {
        int byte;
        int value;
    };

    static const Place defaults[] = { { 72, 1 },  { 73, 3 },  { 74, 25 }, { 75, 4 },  { 76, 5 },  { 77, 6 },
                                      { 78, 7 },  { 79, 8 },  { 80, 9 },  { 43, 17 }, { 44, 16 }, { 45, 14 },
                                      { 46, 15 }, { 9, 18 },  { 12, 19 }, { 68, 23 }, { 69, 24 }, { 70, 22 } };

    // Control id -> map byte that records the slot holding it.
    static const Place slots[] = { { 6, 72 },  { 13, 73 }, { 22, 74 }, { 23, 75 }, { 24, 76 }, { 25, 77 },
                                   { 26, 78 }, { 27, 79 }, { 28, 80 }, { 73, 43 }, { 72, 44 }, { 70, 45 },
                                   { 71, 46 }, { 88, 9 },  { 94, 68 }, { 95, 69 }, { 93, 70 }, { 90, 12 } };

    HW7_Map.setSize (100);
    // Defaults go in first because the scan below replaces only the bytes whose control id it
    // meets; the others must already hold a value.
    for (const auto& place : defaults)
        HW7_Map[(size_t) place.byte] = (char) place.value;

    // Slots are visited upwards, so of several with the same control id the highest is recorded:
    // id 6 in slot j puts j in byte 72. Zeroed slots match nothing, as the table has no id 0.
    for (int j = juce::jmax (0, Count_VP); j < slotCount; ++j)
        for (const auto& place : slots)
            if (ControlID_VP[j] == place.byte)
                HW7_Map[(size_t) place.value] = (char) j;
}

juce::String VinfoP_Class::Get_vpValue (int i) const
{
    const auto value = Value_VP[i];
    return value > 127 ? juce::String ("----") : juce::String (value);
}

bool VinfoP_Class::ItemExists_IP (int i) const
{
    return i < Count_IP;
}

juce::MemoryBlock VinfoP_Class::Collect_IP() const
{
    juce::MemoryOutputStream out;
    out.writeShortBigEndian ((short) Version_IP);
    out.writeShortBigEndian ((short) Count_IP);

    for (int i = 0; i < Count_IP; ++i)
    {
        auto text = Text_IP[i];
        // The cut comes before the length is written, and each character goes out as one byte, so
        // the length field matches the bytes that follow.
        if (text.length() > 128)
            text = text.substring (0, 127);

        const auto midi = MidiCC_IP[i];
        out.writeShortBigEndian (0);
        out.writeShortBigEndian ((short) (Control_IP[i] & 0xff));
        out.writeShortBigEndian ((short) (midi < 0 || midi >= 128 ? 0xffff : midi));
        out.writeShortBigEndian ((short) text.length());
        for (auto c : text)
            out.writeByte ((char) (c & 0xff));
    }

    return out.getMemoryBlock();
}

juce::MemoryBlock VinfoP_Class::Collect_VP() const
{
    juce::MemoryOutputStream out;
    // The version goes out as at least 3, so a block read as version 1 is written as version 3.
    out.writeShortBigEndian ((short) juce::jmax (3, Version_VP));
    out.writeShortBigEndian ((short) Count_VP);

    for (int i = 0; i < Count_VP; ++i)
    {
        const auto value = Value_VP[i];
        out.writeByte ((char) SubSystem_VP[i]);
        out.writeByte ((char) ControlID_VP[i]);
        // Values outside 0-127 go out as 255, which Decode_VP reads back as -1.
        out.writeByte ((char) (value < 0 || value > 127 ? 255 : value));
        out.writeByte ((char) MidiCC_VP[i]);
    }

    return out.getMemoryBlock();
}

bool VinfoP_Class::NotAlreadyExist_CntrID_VP (int n) const
{
    // The search stops at the count because later slots may hold 0 or an old id, which would make
    // a free number look taken.
    return indexWithin (ControlID_VP, Count_VP, n) < 0;
}

bool VinfoP_Class::NotAlreadyExist_MidiC_VP (int n) const
{
    return indexWithin (MidiCC_VP, Count_VP, n) < 0;
}

bool VinfoP_Class::NotAlreadyExist_Cntr_IP (int n) const
{
    return indexWithin (Control_IP, Count_IP, n) < 0;
}
