/*
 * Holds one program as a byte payload and reads and edits its parts in place: name, common, organ
 * and layers at fixed ProgramLayout positions, the info and VP blocks behind the layers through
 * layout(). Because those two blocks vary in length, layout() works out their places again
 * whenever the payload's content stamp has changed. SetProgram loads the payload first and then
 * fills the LayerList copies from it; importLAYER updates both, while SetLayer writes to the
 * payload alone. The imports end in announce, which records a change code and sends a change
 * message. Arpeggio data lives in ArpData, outside the payload.
 */
#include "ObjProgramEditClass.h"

#include "DataMBHolderClass.h"

namespace
{
    /** Drops the bytes of a block just imported at start that lie past the length its own count
        accounts for (kept): left in the program, nothing would read them, the next block would be
        looked for among them, and every such import would make the program longer. */
    void dropUncountedTail (EditDataClass& payload, int start, int imported, int kept)
    {
        // With 40 bytes imported and 36 accounted for, the 4 bytes from start + 36 go. A count
        // that asks for as much as was imported, or more, removes nothing.
        if (kept < imported)
            payload.removeSection (start + kept, imported - kept);
    }

    // A table row's position is its slot number, so inserting or reordering rows changes what
    // Mods_Index returns for a slot.
    struct ModSource
    {
        // The layer parameter number: AvailMods passes it to getLayer_ParameterU8, and
        // findModSource searches by it.
        int number;
        const char* shortName;
        const char* longName;
    };

    // Modulation sources in slot order (Mods_Index).
    const ModSource modSources[] = {
        { 17, "Enable", "Enable" },
        { 9, "Alt Control", "Alt Control" },
        { 86, "ASR1 Trig", "ASR 1 Trigger" },
        { 91, "ASR2 Trig", "ASR 2 Trigger" },
        { 98, "LFO1 Rate", "LFO 1 Rate Control" },
        { 103, "LFO2 Rate", "LFO 2 Rate Control" },
        { 83, "Cross Fade", "Cross Fade" },
        { 14, "Delay Cntr", "Delay Control" },
        { 136, "Env Cntr Atk", "Envelope Cntr Attack" },
        { 137, "Env Cntr Dcy", "Envelope Cntr Decay" },
        { 138, "Env Cntr Rel", "Envelope Cntr Release" },
        { 139, "Env Cntr Imp", "Envelope Cntr Impact" },
        { 112, "Func 1 A", "Function 1 in A" },
        { 116, "Func 1 B", "Function 1 in B" },
        { 113, "Func 2 A", "Function 2 in A" },
        { 117, "Func 2 B", "Function 2 in B" },
        { 114, "Func 3 A", "Function 3 in A" },
        { 118, "Func 3 B", "Function 3 in B" },
        { 115, "Func 4 A", "Function 4 in A" },
        { 119, "Func 4 B", "Function 4 in B" },
        { 282, "Layer FX send", "Layer FX send" },
        { 212, "DSP Src1 Lvl", "DSP Source 1 Level" },
        { 222, "DSP Src1 Ptc", "DSP Source 1 Pitch" },
        { 404, "DSP Src1 Bk 1", "DSP Source 1 Block 1" },
        { 504, "DSP Src1 Bk 2", "DSP Source 1 Block 2" },
        { 604, "DSP Src1 Bk 3", "DSP Source 1 Block 3" },
        { 704, "DSP Src1 Bk 4", "DSP Source 1 Block 4" },
        { 217, "DSP Src2 Lvl", "DSP Source 2 Level" },
        { 227, "DSP Src2 Ptc", "DSP Source 2 Pitch" },
        { 409, "DSP Src2 Bk 1", "DSP Source 2 Block 1" },
        { 509, "DSP Src2 Bk 2", "DSP Source 2 Block 2" },
        { 609, "DSP Src2 Bk 3", "DSP Source 2 Block 3" },
        { 709, "DSP Src2 Bk 4", "DSP Source 2 Block 4" },
        { 214, "DSP Dpth Lvl", "DSP Depth Cntr Level" },
        { 224, "DSP Dpth Ptc", "DSP Depth Cntr Pitch" },
        { 406, "DSP Dpth 1", "DSP Depth Cntr Block 1" },
        { 506, "DSP Dpth 2", "DSP Depth Cntr Block 2" },
        { 606, "DSP Dpth 3", "DSP Depth Cntr Block 3" },
        { 706, "DSP Dpth 4", "DSP Depth Cntr Block 4" },
    };

    // The result points into the constant table, so it stays valid for the whole run and must not
    // be freed. An unknown number gives nullptr, which callers have to test.
    const ModSource* findModSource (int number)
    {
        for (const auto& source : modSources)
            if (source.number == number)
                return &source;
        return nullptr;
    }

    /** The short names as strings made once: a listing adds copies that share their text
        instead of making a string per layer and source. */
    const juce::StringArray& modShortNames()
    {
        // Built on the first call, in table order, so names[s] and modSources[s] describe the same
        // source; AvailMods depends on that match.
        static const juce::StringArray names = []
        {
            juce::StringArray made;
            for (const auto& source : modSources)
                made.add (source.shortName);
            return made;
        }();
        return names;
    }

    // Longest info text in characters. Each character becomes one byte, and get_ip_StrLen reads
    // the length back from a single byte, so the limit must not go above 255.
    constexpr int maxInfoText = 128;
}

ObjProgramEditClass::ObjProgramEditClass()
    : Vinfo (std::make_unique<VinfoP_Class>()), CommSub (std::make_unique<SubObjProgramCommClass>())
{
    // All the layer copies exist from the start, so an index below maxLayers can be used even
    // before a program is loaded.
    for (int i = 0; i < ProgramLayout::maxLayers; ++i)
        LayerList.add (new SubObjLayerClass());
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

//==============================================================================
void ObjProgramEditClass::SetProgram (const juce::MemoryBlock& block)
{
    // Must come first: the layer count and the layer bytes below are both read from the payload.
    Payload.SetData (block);

    const auto layers = layersInPayload();
    for (int i = 0; i < layers; ++i)
    {
        juce::MemoryBlock layer;
        GetLayer (i, layer);
        LayerList[i]->SetLayer (layer);
    }
}

juce::String ObjProgramEditClass::GETNAME() const
{
    return ProgramLayout::asciiText (Payload.GetChunk (0, ProgramLayout::nameLength));
}

void ObjProgramEditClass::getObjName (juce::MemoryBlock& block) const
{
    block = copyOut (0, ProgramLayout::nameLength);
}

juce::String ObjProgramEditClass::CategoryPrg_M (int category)
{
    // The upper bound is inclusive: 0 to 10 are looked up, while 11 or a negative number gives an
    // empty string.
    return juce::isPositiveAndNotGreaterThan (category, 10) ? DataMBHolderClass::CategoryPrg_M (category) : juce::String();
}

//==============================================================================
void ObjProgramEditClass::GetCommon (juce::MemoryBlock& block) const
{
    block = copyOut (ProgramLayout::commonStart, ProgramLayout::commonLength);
}

juce::Array<juce::uint8> ObjProgramEditClass::GetCommonU16() const
{
    const auto common = copyOut (ProgramLayout::commonStart, ProgramLayout::commonLength);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (common.getData()), (int) common.getSize());
}

//==============================================================================
void ObjProgramEditClass::importLAYER (const juce::MemoryBlock& block, int layer, bool notify)
{
    // A bad index leaves before anything is changed or announced.
    if (! juce::isPositiveAndBelow (layer, ProgramLayout::maxLayers))
        return;

    LayerList[layer]->SetLayer (block);

    // Keep the payload in step with its copy, so exports and the blocks behind the layers see the
    // new layer; a layer the program does not have stays a copy only.
    if (layer < layersInPayload())
        SetLayer (layer, block);

    // A layer is announced under its own index, whereas the other imports use CHG_PRG_ codes.
    announce (layer, notify);
}

void ObjProgramEditClass::importCOMMON (const juce::MemoryBlock& block, bool notify)
{
    // Overwrites in place, so the program keeps its size. A block shorter than commonLength leaves
    // the remaining common bytes as they were.
    writeIn (ProgramLayout::commonStart, block, ProgramLayout::commonLength);
    announce (CHG_PRG_COMMON, notify);
}

void ObjProgramEditClass::importINFO (const juce::MemoryBlock& block, bool notify)
{
    const auto start = layout().infoOffset();
    // Noted before the import, since replacing the block can change the payload size. It is the
    // same test replaceBlock makes, so the tail is trimmed just when the block really went in.
    const bool placed = start <= Payload.GetSize();
    replaceBlock (start, layout().infoLength(), block);
    // This layout() call sees the new bytes, so infoLength() is now the length the imported count
    // accounts for; the call before gave the length of the block being replaced. If 60 bytes came
    // in and the count covers 52, the last 8 are removed.
    if (placed)
        dropUncountedTail (Payload, start, (int) block.getSize(), layout().infoLength());
    announce (CHG_PRG_INFO, notify);
}

void ObjProgramEditClass::importVPT (const juce::MemoryBlock& block, bool notify)
{
    // Same order as importINFO: old length for the replacement, new length for the trimming.
    const auto start = layout().vpOffset();
    const bool placed = start <= Payload.GetSize();
    replaceBlock (start, layout().vpLength(), block);
    if (placed)
        dropUncountedTail (Payload, start, (int) block.getSize(), layout().vpLength());
    announce (CHG_PRG_VPT, notify);
}

void ObjProgramEditClass::importHW7LAYER (const juce::MemoryBlock& block, bool notify)
{
    writeIn (ProgramLayout::organStart, block, ProgramLayout::organLength);
    announce (CHG_PRG_HW7LAYER, notify);
}

void ObjProgramEditClass::importARP (const juce::MemoryBlock& block, bool notify)
{
    // The payload is not touched, so the places of the other blocks do not move.
    ArpData.replaceAll (block.getData(), block.getSize());
    announce (CHG_PRG_ARP, notify);
}

void ObjProgramEditClass::announce (int code, bool notify)
{
    // A silent import leaves the last change code and the counters as they were.
    if (! notify)
        return;

    // Set before the message goes out, so that a listener can read it. JUCE delivers change
    // messages asynchronously and may merge several into one callback; then just the last code is
    // left here, while the counters still show each numbered change.
    ObjChangeCode = code;
    if (juce::isPositiveAndBelow (code, numProgramChangeCodes))
        ++announcements[(size_t)code];
    sendChangeMessage();
}

void ObjProgramEditClass::replaceBlock (int start, int length, const juce::MemoryBlock& block)
{
    // A payload that does not reach the block's place (no program loaded) is left alone.
    if (start > Payload.GetSize())
        return;

    // The whole block goes in whatever its size, and the bytes behind it move: 32 bytes in place
    // of 20 push them back by 12.
    Payload.replaceSection (block, start, length);
}

//==============================================================================
void ObjProgramEditClass::GetLayer (int layer, juce::MemoryBlock& block) const
{
    block = copyOut (OF_Layer (layer), ProgramLayout::layerSize);
}

void ObjProgramEditClass::SetLayer (int layer, const juce::MemoryBlock& block)
{
    writeIn (OF_Layer (layer), block, ProgramLayout::layerSize);
}

void ObjProgramEditClass::GetHW7Layer (juce::MemoryBlock& block) const
{
    block = copyOut (ProgramLayout::organStart, ProgramLayout::organLength);
}

int ObjProgramEditClass::layersInPayload() const
{
    // Counts whole layers by integer division, so room for two and a half layers gives 2. A
    // payload that ends before firstLayer gives 0.
    const auto fitting = juce::jmax (0, (Payload.GetSize() - ProgramLayout::firstLayer) / ProgramLayout::layerSize);
    // The program's own count is capped by what fits: a count of 4 with room for 2 gives 2, which
    // keeps layer reads and writes inside the payload.
    return juce::jlimit (0, juce::jmin (fitting, (int) ProgramLayout::maxLayers), NumOfLayers());
}

juce::MemoryBlock ObjProgramEditClass::copyOut (int position, int count) const
{
    // The result has exactly count bytes; a negative count gives an empty block.
    juce::MemoryBlock result ((size_t) juce::jmax (0, count), true);
    for (int i = 0; i < count; ++i)
        result[(size_t) i] = (char) Payload.Get_IntU8 (position + i);
    return result;
}

void ObjProgramEditClass::writeIn (int position, const juce::MemoryBlock& block, int count)
{
    // The shorter of the two lengths wins, so an oversized block cannot run into the region
    // behind.
    const auto n = juce::jmin (count, (int) block.getSize());
    for (int i = 0; i < n; ++i)
        Payload.Set_IntU8 (position + i, (juce::uint8) block[(size_t) i]);
}

//==============================================================================
int ObjProgramEditClass::blockField (int blockStart, int blockLength, bool counts, int p, int width)
{
    // The whole field must lie inside the block. In a block of 20 bytes, a field 2 wide is
    // accepted at p = 18 and refused with -1 at p = 19.
    if (! counts || p < 0 || p + width > blockLength)
        return -1;

    return blockStart + p;
}

const ProgramLayout& ObjProgramEditClass::layout() const
{
    // The returned reference is to the kept object, which the next call overwrites if the payload
    // has changed. After an edit, call layout() again instead of using offsets from an earlier
    // reference.
    if (keptLayoutStamp != Payload.contentStamp())
    {
        keptLayout = ProgramLayout (Payload);
        keptLayoutStamp = Payload.contentStamp();
    }
    return keptLayout;
}

int ObjProgramEditClass::infoField (int p, int width) const
{
    const auto& blocks = layout();
    return blockField (blocks.infoOffset(), blocks.infoLength(), blocks.infoCounts(), p, width);
}

int ObjProgramEditClass::vpField (int p, int width) const
{
    const auto& blocks = layout();
    return blockField (blocks.vpOffset(), blocks.vpLength(), blocks.vpCounts(), p, width);
}

int ObjProgramEditClass::get_Item_Count_IP() const
{
    const auto& blocks = layout();
    return blocks.infoCounts() ? blocks.infoItemCount() : 0;
}

int ObjProgramEditClass::get_ItemOffset_IP (int item) const
{
    const auto& blocks = layout();
    // The items start 4 bytes into the block, and the offsets returned here are relative to that
    // point.
    const auto firstItem = blocks.infoOffset() + 4;
    const auto start = blocks.infoItemStart (item);

    if (start >= 0)
        return start - firstItem;

    // An item past the last one gives the end of the block, so the size of the last item can still
    // be found by subtraction. For a block of 50 bytes that is 46.
    return item <= 0 ? 0 : blocks.infoOffset() + blocks.infoLength() - firstItem;
}

// An item's head holds the control number at byte 2, the value at byte 5 and the text length at
// bytes 6 and 7; the text follows after infoItemHead bytes.
int ObjProgramEditClass::get_ip_StrLen (int item) const
{
    const auto& blocks = layout();
    const auto start = blocks.infoCounts() ? blocks.infoItemStart (item) : -1;
    return start < 0 ? 0 : Payload.Get_IntU8 (start + 7);
}

juce::String ObjProgramEditClass::IP_Description (int item) const
{
    const auto& blocks = layout();
    return blocks.infoCounts() ? blocks.infoItemText (Payload, item) : juce::String();
}

int ObjProgramEditClass::get_Item_Count_VP() const
{
    const auto& blocks = layout();
    return blocks.vpCounts() ? blocks.vpEntryCount() : 0;
}

int ObjProgramEditClass::vpEntryByte (int entry, int byte) const
{
    const auto& blocks = layout();
    // A missing entry reads as 0, which a caller cannot tell from a stored 0.
    if (! blocks.vpCounts() || ! juce::isPositiveAndBelow (entry, blocks.vpEntryCount()))
        return 0;

    // Entries have a fixed size and follow a 4-byte head. The byte index is not checked here, so
    // callers must keep it below vpEntrySize.
    return Payload.Get_IntU8 (blocks.vpOffset() + 4 + ProgramLayout::vpEntrySize * entry + byte);
}

void ObjProgramEditClass::setVpEntryByte (int entry, int byte, int v)
{
    const auto& blocks = layout();
    // Writing to a missing entry does nothing; entries are not created here.
    if (blocks.vpCounts() && juce::isPositiveAndBelow (entry, blocks.vpEntryCount()))
        Payload.Set_Int8 (blocks.vpOffset() + 4 + ProgramLayout::vpEntrySize * entry + byte, v);
}

void ObjProgramEditClass::DECODE_IPVP()
{
    const auto& blocks = layout();
    // Without a countable info block the VP block is not decoded either.
    if (! blocks.infoCounts())
        return;

    auto info = Payload.GetChunk (blocks.infoOffset(), blocks.infoLength());
    Vinfo->Decode_IP (info);

    if (blocks.vpCounts())
    {
        auto vp = Payload.GetChunk (blocks.vpOffset(), blocks.vpLength());
        Vinfo->Decode_VP (vp);
    }
}

void ObjProgramEditClass::DECODE_ins_FPVP (juce::MemoryBlock& block)
{
    // Takes 10 bytes or more; a shorter block is ignored and Vinfo keeps its earlier contents. The
    // two Aux methods follow the same rule.
    if (block.getSize() > 9)
        Vinfo->Decode_FX_INS (block);
}

void ObjProgramEditClass::DECODE_Aux1_FPVP (juce::MemoryBlock& block)
{
    if (block.getSize() > 9)
        Vinfo->Decode_FX_AUX1 (block);
}

void ObjProgramEditClass::DECODE_Aux2_FPVP (juce::MemoryBlock& block)
{
    if (block.getSize() > 9)
        Vinfo->Decode_FX_AUX2 (block);
}

//==============================================================================
int ObjProgramEditClass::get_ip_Cnt_No (int item) const
{
    const auto& blocks = layout();
    const auto start = blocks.infoCounts() ? blocks.infoItemStart (item) : -1;
    return start < 0 ? 0 : Payload.Get_Int16 (start + 2);
}

int ObjProgramEditClass::get_VP_ip_Cnt_Val (int item) const
{
    const auto& blocks = layout();
    const auto start = blocks.infoCounts() ? blocks.infoItemStart (item) : -1;
    if (start < 0)
        return 0;

    const auto low = Payload.Get_IntU8 (start + 5);
    // A set top bit turns the value into 255 whatever the other bits hold: 0x85 gives 255, while
    // 100 stays 100.
    return (low & 0x80) != 0 ? 255 : low;
}

void ObjProgramEditClass::set_ip_StrLen (int item, int t)
{
    const auto& blocks = layout();
    // Changes the stored length alone and moves no text bytes; set_IP_Description changes length
    // and text together.
    if (blocks.infoCounts() && blocks.infoItemStart (item) >= 0)
        Payload.Set_Int16 (blocks.infoItemStart (item) + 6, t);
}

void ObjProgramEditClass::set_IP_Description (int item, const juce::String& text)
{
    const auto& blocks = layout();
    const auto start = blocks.infoCounts() ? blocks.infoItemStart (item) : -1;
    if (start < 0)
        return;

    const auto cut = text.substring (0, maxInfoText);
    juce::MemoryBlock bytes ((size_t) cut.length());
    // One byte per character, so the byte count equals the character count; fromASC turns
    // characters outside its range into spaces instead of dropping them.
    for (int i = 0; i < cut.length(); ++i)
        bytes[(size_t) i] = (char) fromASC (juce::String::charToString (cut[i]));

    // Has to be read before the next line overwrites it, as it says how many old text bytes to
    // take out. Going from 5 characters to 8 stores 8, replaces 5 bytes with 8 and moves what
    // follows by 3. The item's start stays valid because both edits lie behind it.
    const auto oldLength = Payload.Get_IntU8 (start + 7);
    Payload.Set_Int16 (start + 6, (int) bytes.getSize());
    Payload.replaceSection (bytes, start + ProgramLayout::infoItemHead, oldLength);
}

int ObjProgramEditClass::fromASC (const juce::String& character)
{
    // Codes 20 to 159 pass unchanged. Anything else, including a string that is not exactly one
    // character long, becomes 32, a space.
    if (character.length() == 1)
        if (const auto code = (int) character[0]; code >= 20 && code <= 159)
            return code;

    return 32;
}

juce::String ObjProgramEditClass::Description_Info (int entry) const
{
    if (get_Item_Count_VP() == 0)
        return {};

    const auto wanted = get_vp_control_id (entry);
    const auto& blocks = layout();
    if (!blocks.infoCounts())
        return {};

    // The entry is tied to its text by control number, not by position: the first info item with
    // the same number supplies it.
    return blocks.infoItemText (Payload, blocks.firstItemOfControl (wanted));
}

juce::String ObjProgramEditClass::VP_Description_Value (int entry) const
{
    const auto value = get_vp_value (entry);
    // 0 to 127 are shown as numbers, 128 and above as "NONE".
    return value < 128 ? juce::String (value) : juce::String ("NONE");
}

juce::String ObjProgramEditClass::VP_Description_SubSystem (int entry) const
{
    return VinfoP_Class::Description_SubSystem (get_vp_subsystem (entry));
}

juce::String ObjProgramEditClass::VP_Description_Control (int controller)
{
    switch (controller)
    {
        case 1: return "Modwheel";
        case 2: return "Breath";
        case 12: return "Slider A";
        case 13: return "Slider B";
        case 29: return "Switch";
        case 64: return "Switch Pedal";
        case 128: return "Description";
        default: break;
    }

    // Continues the letters after Slider B: 22 gives C, 25 gives F and 28 gives I. 29 was already
    // taken by the switch.
    if (controller >= 22 && controller <= 28)
        return "Slider " + juce::String::charToString ((juce::juce_wchar) ('C' + controller - 22));

    return "CC# " + juce::String (controller);
}

void ObjProgramEditClass::Get_VP_SubSys_and_CC (juce::Array<int>& subsystems, juce::Array<int>& controllers,
                                                juce::Array<int>& values) const
{
    subsystems.clear();
    controllers.clear();

    const auto entries = get_Item_Count_VP();
    for (int k = 0; k < entries; ++k)
    {
        const auto controller = get_vp_midi_cc (k);
        // Skipped entries leave no gap, so a position in the lists is not an entry number.
        // Controller 1 falls out here too, although VP_Description_Control has a name for it.
        if (controller < 2 || controller > 127 || controller == 10 || controller == 32)
            continue;

        const auto value = get_vp_value (k);
        controllers.add (controller);
        // A value with the top bit set, shown as "NONE" elsewhere, is listed as 0: 200 becomes 0,
        // 90 stays 90.
        values.add ((value & 0x80) != 0 ? 0 : value);
        subsystems.add (get_vp_subsystem (k));
    }
}

void ObjProgramEditClass::Get_IP_Descr_and_ID (juce::StringArray& texts, juce::Array<int>& ids) const
{
    texts.clear();
    ids.clear();

    const auto items = get_Item_Count_IP();
    for (int i = 0; i < items; ++i)
    {
        // One text and one number are added per item, so position i in both lists belongs to item
        // i.
        texts.add (IP_Description (i));
        ids.add (get_ip_Cnt_No (i));
    }
}

void ObjProgramEditClass::GetINFO (juce::MemoryBlock& block, bool) const
{
    const auto& blocks = layout();
    block = Payload.GetChunk (blocks.infoOffset(), blocks.infoLength());
}

void ObjProgramEditClass::GetVPT (juce::MemoryBlock& block, bool) const
{
    const auto& blocks = layout();
    block = Payload.GetChunk (blocks.vpOffset(), blocks.vpLength());
}

void ObjProgramEditClass::AvailMods (juce::StringArray& texts, juce::Array<int>& amounts) const
{
    texts.clear();
    amounts.clear();

    const auto& names = modShortNames();
    // Clamped because the count comes from the program, while LayerList has just maxLayers copies.
    const auto layers = juce::jlimit (0, (int) ProgramLayout::maxLayers, NumOfLayers());
    for (int layer = 0; layer < layers; ++layer)
    {
        for (int s = 0; s < names.size(); ++s)
        {
            const auto amount = LayerList[layer]->getLayer_ParameterU8 (modSources[s].number);
            // 0 and anything from 127 up are left out. A source in range on two layers is listed
            // twice, once with each layer's amount.
            if (amount >= 1 && amount <= 126)
            {
                texts.add (names[s]);
                amounts.add (amount);
            }
        }
    }
}

int ObjProgramEditClass::Mods_Index (int slot)
{
    // Slot 0 gives 17 and slot 2 gives 86; a slot outside the table gives 0.
    return juce::isPositiveAndBelow (slot, (int) juce::numElementsInArray (modSources)) ? modSources[slot].number : 0;
}

juce::String ObjProgramEditClass::GetModDescriprion (int source)
{
    const auto* found = findModSource (source);
    // 86 gives "ASR1 Trig" here and "ASR 1 Trigger" in the long form; a number not in the table
    // gives an empty string in both.
    return found != nullptr ? found->shortName : "";
}

juce::String ObjProgramEditClass::GetModDescriprionLong (int source)
{
    const auto* found = findModSource (source);
    return found != nullptr ? found->longName : "";
}
