/*
 * Keeps the bytes of one zone and reads or writes its fields, either directly or by the data
 * section and code of a setup page. SetZone stores the bytes and the layout, then walks them once
 * to find where the blocks of varying length begin; the accessors start from these stored
 * positions. A code goes from the section dispatcher to a table and through a member pointer to an
 * accessor, while control and switch items are found by stepping from the first one at each
 * access. Writing a field through writeField does not repeat the walk, so the positions stay those
 * of the last Calculate_ZoneOffsets or copyFrom.
 */
#include "subObjZone.h"

namespace
{
    /** A code of a setup page and the field reader and writer it names. */
    template <typename Reader, typename Writer>
    struct CodeEntry
    {
        int code;
        Reader read;
        Writer write; ///< nullptr when the writer side does not handle the code
    };

    // Linear search that gives the first row with the code, or nullptr. Callers must test the
    // result, as the codes have gaps.
    template <typename Table>
    const auto* findCode (const Table& table, int code)
    {
        for (const auto& entry : table)
            if (entry.code == code)
                return &entry;
        // The cast gives this return the same pointer type as the one in the loop; a plain nullptr
        // would leave the auto return type nothing to deduce.
        return static_cast<decltype (&table[0])> (nullptr);
    }

    using ZoneRead = int (subObjZone::*)() const;
    using ZoneWrite = void (subObjZone::*) (int);
    using ItemRead = int (subObjZone::*) (int) const;
    using ItemWrite = void (subObjZone::*) (int, int);

    // Codes 5, 93 and 95 can be read but have no writer, so w_MULTI_PAR_VALUE_Zone_Common tests
    // the pointer before it calls it.
    const CodeEntry<ZoneRead, ZoneWrite> commonCodes[] = {
        { 2, &subObjZone::read_ZONE_Common_Status, &subObjZone::write_ZONE_Common_Status },
        { 3, &subObjZone::read_ZONE_Common_Channel, &subObjZone::write_ZONE_Common_Channel },
        { 4, &subObjZone::read_ZONE_Common_Destination, &subObjZone::write_ZONE_Common_Destination },
        { 5, &subObjZone::read_ZONE_Common_Bend_Range_Up_ST, nullptr },
        { 11, &subObjZone::read_ZONE_Common_MIDI_Bank, &subObjZone::write_ZONE_Common_MIDI_Bank },
        { 12, &subObjZone::read_ZONE_Common_MIDI_Program, &subObjZone::write_ZONE_Common_MIDI_Program },
        { 13, &subObjZone::read_ZONE_Common_Entry_Prog_Chg, &subObjZone::write_ZONE_Common_Entry_Prog_Chg },
        { 14, &subObjZone::read_ZONE_Common_Bank_Mode, &subObjZone::write_ZONE_Common_Bank_Mode },
        { 17, &subObjZone::read_ZONE_Common_Key_Zone_Low, &subObjZone::write_ZONE_Common_Key_Zone_Low },
        { 18, &subObjZone::read_ZONE_Common_Key_Zone_High, &subObjZone::write_ZONE_Common_Key_Zone_High },
        { 19, &subObjZone::read_ZONE_Common_Note_Map, &subObjZone::write_ZONE_Common_Note_Map },
        { 21, &subObjZone::read_ZONE_Common_Transpose, &subObjZone::write_ZONE_Common_Transpose },
        { 22, &subObjZone::read_ZONE_Common_Arp_OffOn, &subObjZone::write_ZONE_Common_Arp_OffOn },
        { 26, &subObjZone::read_ZONE_Common_Volume, &subObjZone::write_ZONE_Common_Volume },
        { 28, &subObjZone::read_ZONE_Common_Pan, &subObjZone::write_ZONE_Common_Pan },
        { 31, &subObjZone::read_ZONE_Common_Vel_Scale, &subObjZone::write_ZONE_Common_Vel_Scale },
        { 33, &subObjZone::read_ZONE_Common_Vel_Offset, &subObjZone::write_ZONE_Common_Vel_Offset },
        { 34, &subObjZone::read_ZONE_Common_Velocity_Low, &subObjZone::write_ZONE_Common_Velocity_Low },
        { 35, &subObjZone::read_ZONE_Common_Velocity_High, &subObjZone::write_ZONE_Common_Velocity_High },
        { 36, &subObjZone::read_ZONE_Common_Vel_Curve, &subObjZone::write_ZONE_Common_Vel_Curve },
        { 37, &subObjZone::read_ZONE_Common_Mode, &subObjZone::write_ZONE_Common_Mode },
        { 38, &subObjZone::read_ZONE_Common_ModeFixed, &subObjZone::write_ZONE_Common_ModeFixed },
        { 93, &subObjZone::read_ZONE_Common_Program, nullptr },
        { 95, &subObjZone::read_ZONE_Common_Bend_Range_Dn_ST, nullptr },
    };

    // Control codes: control x 10 + field.
    const CodeEntry<ItemRead, ItemWrite> controlFields[] = {
        { 0, &subObjZone::read_ZONE_Control_Destination, &subObjZone::write_ZONE_Control_Destination },
        { 2, &subObjZone::read_ZONE_Control_Scale, &subObjZone::write_ZONE_Control_Scale },
        { 3, &subObjZone::read_ZONE_Control_Offset, &subObjZone::write_ZONE_Control_Offset },
        { 4, &subObjZone::read_ZONE_Control_EntryPos, &subObjZone::write_ZONE_Control_EntryPos },
        { 5, &subObjZone::read_ZONE_Control_ExitValue, &subObjZone::write_ZONE_Control_ExitValue },
        { 6, &subObjZone::read_ZONE_Control_Curve, &subObjZone::write_ZONE_Control_Curve },
        { 7, &subObjZone::read_ZONE_Control_Mode, &subObjZone::write_ZONE_Control_Mode },
    };

    // Switch codes: switch x 100 + field (10-17 are the trigger keys).
    const CodeEntry<ItemRead, ItemWrite> switchFields[] = {
        { 0, &subObjZone::read_ZONE_Switch_Destination, &subObjZone::write_ZONE_Switch_Destination },
        { 2, &subObjZone::read_ZONE_Switch_ONValue, &subObjZone::write_ZONE_Switch_ONValue },
        { 3, &subObjZone::read_ZONE_Switch_OFFValue, &subObjZone::write_ZONE_Switch_OFFValue },
        { 4, &subObjZone::read_ZONE_Switch_EntryState, &subObjZone::write_ZONE_Switch_EntryState },
        { 5, &subObjZone::read_ZONE_Switch_ExitState, &subObjZone::write_ZONE_Switch_ExitState },
        { 6, &subObjZone::read_ZONE_Switch_Type, &subObjZone::write_ZONE_Switch_Type },
        { 7, &subObjZone::read_ZONE_Switch_Mode, &subObjZone::write_ZONE_Switch_Mode },
        { 9, &subObjZone::read_ZONE_Switch_Do, &subObjZone::write_ZONE_Switch_Do },
        { 18, &subObjZone::read_ZONE_Switch_Velocity, &subObjZone::write_ZONE_Switch_Velocity },
        { 19, &subObjZone::read_ZONE_Switch_Trigger, &subObjZone::write_ZONE_Switch_Trigger },
    };

    // Each row has a writer, and w_MULTI_PAR_VALUE_riff calls it without a test; a row with
    // nullptr would need one there. Codes 276 and 292 rest on the same tempo, as
    // read_RIFF_TempoBPM works its value out from read_RIFF_Tempo.
    const CodeEntry<ZoneRead, ZoneWrite> riffCodes[] = {
        { 250, &subObjZone::read_RIFF_RiffStartMS, &subObjZone::write_RIFF_RiffStartMS },
        { 251, &subObjZone::read_RIFF_RiffStartLS, &subObjZone::write_RIFF_RiffStartLS },
        { 252, &subObjZone::read_RIFF_RiffStartFraction, &subObjZone::write_RIFF_RiffStartFraction },
        { 253, &subObjZone::read_RIFF_RiffStopMS, &subObjZone::write_RIFF_RiffStopMS },
        { 254, &subObjZone::read_RIFF_RiffStopLS, &subObjZone::write_RIFF_RiffStopLS },
        { 255, &subObjZone::read_RIFF_RiffStopFraction, &subObjZone::write_RIFF_RiffStopFraction },
        { 257, &subObjZone::read_RIFF_Active, &subObjZone::write_RIFF_Active },
        { 260, &subObjZone::read_RIFF_Song, &subObjZone::write_RIFF_Song },
        { 262, &subObjZone::read_RIFF_Loop, &subObjZone::write_RIFF_Loop },
        { 263, &subObjZone::read_RIFF_RecChannel, &subObjZone::write_RIFF_RecChannel },
        { 264, &subObjZone::read_RIFF_Transpose, &subObjZone::write_RIFF_Transpose },
        { 265, &subObjZone::read_RIFF_RootNote, &subObjZone::write_RIFF_RootNote },
        { 266, &subObjZone::read_RIFF_TriggerLow, &subObjZone::write_RIFF_TriggerLow },
        { 267, &subObjZone::read_RIFF_TriggerHigh, &subObjZone::write_RIFF_TriggerHigh },
        { 268, &subObjZone::read_RIFF_ReleaseLow, &subObjZone::write_RIFF_ReleaseLow },
        { 269, &subObjZone::read_RIFF_ReleaseHigh, &subObjZone::write_RIFF_ReleaseHigh },
        { 270, &subObjZone::read_RIFF_CondRel, &subObjZone::write_RIFF_CondRel },
        { 271, &subObjZone::read_RIFF_Local, &subObjZone::write_RIFF_Local },
        { 272, &subObjZone::read_RIFF_SyncZone, &subObjZone::write_RIFF_SyncZone },
        { 273, &subObjZone::read_RIFF_SyncType, &subObjZone::write_RIFF_SyncType },
        { 274, &subObjZone::read_RIFF_RelSyncZone, &subObjZone::write_RIFF_RelSyncZone },
        { 275, &subObjZone::read_RIFF_RelSyncType, &subObjZone::write_RIFF_RelSyncType },
        { 276, &subObjZone::read_RIFF_Tempo, &subObjZone::write_RIFF_Tempo },
        { 277, &subObjZone::read_RIFF_TempoFractional, &subObjZone::write_RIFF_TempoFractional },
        { 278, &subObjZone::read_RIFF_SrcTrack, &subObjZone::write_RIFF_SrcTrack },
        { 281, &subObjZone::read_RIFF_Start_1, &subObjZone::write_RIFF_Start_1 },
        { 282, &subObjZone::read_RIFF_Start_2, &subObjZone::write_RIFF_Start_2 },
        { 285, &subObjZone::read_RIFF_Stop_1, &subObjZone::write_RIFF_Stop_1 },
        { 286, &subObjZone::read_RIFF_Stop_2, &subObjZone::write_RIFF_Stop_2 },
        { 288, &subObjZone::read_RIFF_Velocity, &subObjZone::write_RIFF_Velocity },
        { 290, &subObjZone::read_RIFF_Duration, &subObjZone::write_RIFF_Duration },
        { 291, &subObjZone::read_RIFF_TickOffset, &subObjZone::write_RIFF_TickOffset },
        { 292, &subObjZone::read_RIFF_TempoBPM, &subObjZone::write_RIFF_TempoBPM },
    };

    // The arpeggiator codes are read only; no writer handles the arpeggiator section.
    const CodeEntry<ZoneRead, ZoneWrite> arpCodes[] = {
        { 1, &subObjZone::read_ZONE_Arp_Beats, nullptr },
        { 2, &subObjZone::read_ZONE_Arp_Duration, nullptr },
        { 3, &subObjZone::read_ZONE_Arp_DurationMode, nullptr },
        { 4, &subObjZone::read_ZONE_Arp_DurationPattern, nullptr },
        { 5, &subObjZone::read_ZONE_Arp_KeyRangeH, nullptr },
        { 6, &subObjZone::read_ZONE_Arp_KeyRangeL, nullptr },
        { 7, &subObjZone::read_ZONE_Arp_Latch, nullptr },
        { 8, &subObjZone::read_ZONE_Arp_LimitOption, nullptr },
        { 9, &subObjZone::read_ZONE_Arp_Mode, nullptr },
        { 11, &subObjZone::read_ZONE_Arp_PlayOrder, nullptr },
        { 12, &subObjZone::read_ZONE_Arp_ShiftAmt, nullptr },
        { 13, &subObjZone::read_ZONE_Arp_ShiftLimit, nullptr },
        { 14, &subObjZone::read_ZONE_Arp_ShiftMode, nullptr },
        { 15, &subObjZone::read_ZONE_Arp_ShiftPattern, nullptr },
        { 16, &subObjZone::read_ZONE_Arp_State, nullptr },
        { 17, &subObjZone::read_ZONE_Arp_Tempo, nullptr },
        { 18, &subObjZone::read_ZONE_Arp_TmpFrac, nullptr },
        { 19, &subObjZone::read_ZONE_Arp_Velocity, nullptr },
        { 20, &subObjZone::read_ZONE_Arp_VelocityFixed, nullptr },
        { 21, &subObjZone::read_ZONE_Arp_VelocityPattern, nullptr },
    };

    // Three views of one number, the arpeggiator tempo. r_MULTI_PAR_VALUE and w_MULTI_PAR_VALUE do
    // not search this table; its codes are reached through the two Zone_Tempo methods.
    const CodeEntry<ZoneRead, ZoneWrite> tempoCodes[] = {
        { 100, &subObjZone::read_TEMPO_BPM, &subObjZone::write_TEMPO_BPM },
        { 101, &subObjZone::read_TEMPO_ClockSource, &subObjZone::write_TEMPO_ClockSource },
        { 102, &subObjZone::read_TEMPO_Fract, &subObjZone::write_TEMPO_Fract },
    };

    // Several data sections share one code scheme, so the section only chooses the decoder and the
    // code alone picks the item and field.
    bool isControlSection (int section) { return section == 7 || section == 37 || section == 70 || section == 441; }
    bool isSwitchSection (int section) { return section == 39 || section == 41 || section == 111; }

    // The sections with a single number. The arpeggiator section is known to r_MULTI_PAR_VALUE but
    // not to w_MULTI_PAR_VALUE, in line with its table, which has no writers.
    constexpr int commonSection = 43;
    constexpr int riffSection = 35;
    constexpr int subObjZoneArpSection = 470;
}

//==============================================================================
void subObjZone::SetZone (const juce::MemoryBlock& zoneBytes, bool newLayoutFlag)
{
    zone.SetData (zoneBytes);
    newLayout = newLayoutFlag;
    // Must come last, since the walk reads both the bytes and the layout flag set above.
    Calculate_ZoneOffsets();
}

void subObjZone::Export (juce::MemoryBlock& out) const { out = zone.GetData(); }

void subObjZone::copyFrom (const subObjZone& other)
{
    newLayout = other.newLayout;
    zone = EditDataClass (other.zone); // built, not assigned: an empty block assigned copies from null
    // The positions can be copied without a new walk, because they depend only on the bytes and
    // the layout, which are now the same in both zones.
    positions = other.positions;
}

// Has to run again after a change to bytes that decide the length of a block, or the later
// accessors keep using the old positions. The walk starts at 0 because the zone has a block of its
// own.
void subObjZone::Calculate_ZoneOffsets()
{
    const EditDataReader reader { zone };
    positions = ZoneLayoutWalk<EditDataReader> (reader, newLayout).walkZone (0);
}

// Takes the position of one control item and gives that of the item after it; controlItem uses it
// as its step.
int subObjZone::Calc_Zone_Controls_Item (int c) const
{
    const EditDataReader reader { zone };
    return ZoneLayoutWalk<EditDataReader> (reader, newLayout).Calc_Zone_Controls_Item (c);
}

// The same step for switch items, used by switchItem.
int subObjZone::Calc_Zone_Switches_Item (int s) const
{
    const EditDataReader reader { zone };
    return ZoneLayoutWalk<EditDataReader> (reader, newLayout).Calc_Zone_Switches_Item (s);
}

//==============================================================================
int subObjZone::anchor (const SetupField& field) const noexcept
{
    // Fields tied to the program block move with it, so they start from the position found by the
    // walk; other fields handled here count from the zone's first byte.
    return field.anchor == ZoneAnchor::program ? positions.programPosition : 0;
}

namespace
{
    /** Steps from the first item to item k, within the zone's bytes; -1 when there is none. */
    template <typename Step>
    int findItem (int first, int count, int k, int size, Step step)
    {
        // The count comes from the zone's own bytes, so an item beyond it is refused even if bytes
        // follow there.
        if (k < 0 || k >= count)
            return -1;

        auto position = first;
        for (int i = 0; i < k; ++i)
        {
            // Tested before each step, because the step has to read the item at this position to
            // learn where the next one starts.
            if (position >= size)
                return -1;
            position = step (position);
        }
        // The last step can land on or past the end, so the result is tested once more. Only the
        // start of the item is checked here, not its whole length.
        return position < size ? position : -1;
    }
}

// The first control starts 8 bytes after the controls header. Each call steps from there, so
// reaching control 5 takes five steps; keep the result when several fields of one item are needed.
int subObjZone::controlItem (int k) const
{
    return findItem (positions.controlsHeader + 8, positions.controlCount, k, zone.GetSize(),
                     [this] (int c) { return Calc_Zone_Controls_Item (c); });
}

// Works as controlItem does, except that the walk already gives the position of the first switch,
// with no header to add.
int subObjZone::switchItem (int k) const
{
    return findItem (positions.switchItemStart, positions.switchCount, k, zone.GetSize(),
                     [this] (int s) { return Calc_Zone_Switches_Item (s); });
}

int subObjZone::readField (const SetupField& field, int anchorPosition) const
{
    // controlItem and switchItem give -1 for an item that does not exist. Without this test -1
    // would be added to the offset, and a field at offset 5 would be read from byte 4 of the zone.
    if (anchorPosition < 0)
        return 0;

    const EditDataReader reader { zone };
    return SetupFieldAccess::read (reader, anchorPosition + field.offset (newLayout), field.width (newLayout),
                                   field.isSigned);
}

void subObjZone::writeField (const SetupField& field, int anchorPosition, int value)
{
    // Drops a write to an item that does not exist, where readField gives 0.
    if (anchorPosition < 0)
        return;

    const auto position = anchorPosition + field.offset (newLayout);
    // The width can differ between the layouts, so it is asked for with the current flag. For two
    // bytes the mask keeps the low 16 bits, which turns -1 into 65535 before it is stored.
    switch (field.width (newLayout))
    {
        case 1: zone.Set_Int8 (position, value); break;
        case 2: zone.Set_Int16 (position, value & 0xffff); break;
        default: zone.Set_Int32 (position, (juce::uint32) value); break;
    }
}

//==============================================================================
int subObjZone::findEntry (int controller) const
{
    const auto list = positions.entryExitPosition();
    // The list holds its entry count as 16 bits at offset 3, and the entries follow from
    // entryFirst at a fixed size, so entry k is found by multiplication and not by stepping.
    const auto count = zone.Get_IntU16 (list + 3);

    for (int k = 0; k < count; ++k)
    {
        const auto entry = list + SetupFields::entryFirst + SetupFields::entrySize * k;
        // The count may be larger than the bytes can hold; the search ends at the first entry
        // whose value byte lies outside.
        if (! zone.contains (entry + SetupFields::entryValue, 1))
            break;
        // With two entries for one controller the first is used, for reading as well as writing.
        if (zone.Get_IntU8 (entry + SetupFields::entryController) == controller)
            return entry;
    }
    return -1;
}

// A controller without an entry reads as 0, the same as an entry that holds 0; use findEntry where
// the difference matters.
int subObjZone::readEntryValue (int controller) const
{
    const auto entry = findEntry (controller);
    return entry < 0 ? 0 : zone.Get_Int8 (entry + SetupFields::entryValue);
}

// Changes an entry that is already there. For a controller without one nothing is stored, and the
// list does not grow.
void subObjZone::writeEntryValue (int controller, int value)
{
    const auto entry = findEntry (controller);
    if (entry >= 0)
        zone.Set_Int8 (entry + SetupFields::entryValue, value);
}

int subObjZone::read_ZONE_Switch_Key (int k, int j) const
{
    const auto item = switchItem (k);
    // The anchor is moved by j bytes so that one field description serves all eight keys. The item
    // must be tested before j is added: with item -1 and j 3 the sum is 2, which would pass the
    // test in readField.
    return j >= 0 && j < 8 && item >= 0 ? readField (SetupFields::Switch_Key, item + j) : 0;
}

void subObjZone::write_ZONE_Switch_Key (int k, int j, int value)
{
    const auto item = switchItem (k);
    // Needs the same test of the item before adding j as the reader.
    if (j >= 0 && j < 8 && item >= 0)
        writeField (SetupFields::Switch_Key, item + j, value);
}

//==============================================================================
int subObjZone::read_ZONE_Arp_NumberSteps() const
{
    // The step count is read in arpeggiator mode 1 alone. The 0 given in other modes makes
    // stepPosition refuse every k, so this one test also guards the step lists.
    return read_ZONE_Arp_Mode() == 1 ? readField (SetupFields::Arp_NumberSteps, positions.arpPosition) : 0;
}

void subObjZone::write_ZONE_Arp_NumberSteps (int value)
{
    // Mode 1 has to be set before the count, or the count is dropped.
    if (read_ZONE_Arp_Mode() == 1)
        writeField (SetupFields::Arp_NumberSteps, positions.arpPosition, value);
}

// Gives the position of step k in one of several lists that lie one after another, each as long as
// the step count, or -1 when there is no such step. With 8 steps and two lists before it, step 3
// lies at base + 2 * 8 + 3 = base + 19. The spacing follows the stored count: with 12 steps the
// same step is looked for at base + 27.
int subObjZone::stepPosition (int k, int base, int stepsBefore) const
{
    const auto steps = read_ZONE_Arp_NumberSteps();
    if (k < 0 || k >= steps)
        return -1;
    return positions.arpPosition + base + stepsBefore * steps + k;
}

int subObjZone::readStep (int k, int base, int stepsBefore, bool isSigned) const
{
    const auto position = stepPosition (k, base, stepsBefore);
    if (position < 0)
        return 0;
    // The same byte can mean two numbers: 240 is given as 240 unsigned and as -16 signed.
    return isSigned ? zone.Get_Int8 (position) : zone.Get_IntU8 (position);
}

void subObjZone::writeStep (int k, int base, int stepsBefore, int value)
{
    const auto position = stepPosition (k, base, stepsBefore);
    // A step at or beyond the step count is dropped, so the count has to be written before the
    // steps.
    if (position >= 0)
        zone.Set_Int8 (position, value);
}

//==============================================================================
int subObjZone::read_TEMPO_BPM() const
{
    const auto bpm = read_ZONE_Arp_Tempo() / 100;
    return bpm < 20 ? 19 : bpm;
}

// There is no separate byte for the source here; it follows from the tempo. 1999 / 100 is 19 and
// gives 1, while 2000 gives 0.
int subObjZone::read_TEMPO_ClockSource() const { return read_ZONE_Arp_Tempo() / 100 < 20 ? 1 : 0; }

int subObjZone::read_TEMPO_Fract() const { return read_ZONE_Arp_Tempo() % 100; }

// Keeps the fraction: with 12050 stored, a BPM of 90 writes 9050.
void subObjZone::write_TEMPO_BPM (int bpm) { write_ZONE_Arp_Tempo (bpm * 100 + read_TEMPO_Fract()); }

// Flag 0 writes 120.00 BPM and any other flag writes 0, which read_TEMPO_ClockSource then gives as
// 1. Either way the former tempo and its fraction are lost.
void subObjZone::write_TEMPO_ClockSource (int flag) { write_ZONE_Arp_Tempo (flag == 0 ? 12000 : 0); }

// The fraction should be 0-99, as a larger one carries into the BPM: 120 with 150 writes 12150.
// With a tempo of 0 the BPM reads as 19, so a fraction of 25 writes 1925 and the clock source
// stays 1.
void subObjZone::write_TEMPO_Fract (int fraction) { write_ZONE_Arp_Tempo (read_TEMPO_BPM() * 100 + fraction); }

int subObjZone::read_RIFF_TempoBPM() const
{
    const auto tempo = read_RIFF_Tempo();
    return tempo < 20 ? 120 : tempo / 100;
}

//==============================================================================
int subObjZone::r_MULTI_PAR_VALUE (int dataSection, int code) const
{
    if (dataSection == commonSection)
        return r_MULTI_PAR_VALUE_Zone_Common (code);
    if (isControlSection (dataSection))
        return r_MULTI_PAR_VALUE_Zone_Control (code);
    if (isSwitchSection (dataSection))
        return r_MULTI_PAR_VALUE_Zone_Switch (code);
    if (dataSection == riffSection)
        return r_MULTI_PAR_VALUE_riff (code);
    if (dataSection == subObjZoneArpSection)
        return r_MULTI_PAR_VALUE_arp (code);
    return 0;
}

int subObjZone::r_MULTI_PAR_VALUE_Zone_Common (int code) const
{
    const auto* entry = findCode (commonCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

int subObjZone::r_MULTI_PAR_VALUE_Zone_Control (int code) const
{
    // Division and remainder round towards zero, so -10 would split into control -1 and field 0,
    // and field 0 is in the table.
    if (code < 0)
        return 0;
    // Code 37 is field 7 (the mode) of control 3. Fields 1, 8 and 9 have no row and read as 0.
    const auto* entry = findCode (controlFields, code % 10);
    return entry != nullptr ? (this->*entry->read) (code / 10) : 0;
}

int subObjZone::r_MULTI_PAR_VALUE_Zone_Switch (int code) const
{
    if (code < 0)
        return 0;

    const auto field = code % 100;
    // The keys need two indices, switch and key, which the table's readers cannot take, so they
    // are handled first: code 214 is key 4 of switch 2.
    if (field >= 10 && field <= 17)
        return read_ZONE_Switch_Key (code / 100, field - 10);

    const auto* entry = findCode (switchFields, field);
    return entry != nullptr ? (this->*entry->read) (code / 100) : 0;
}

int subObjZone::r_MULTI_PAR_VALUE_riff (int code) const
{
    const auto* entry = findCode (riffCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

int subObjZone::r_MULTI_PAR_VALUE_arp (int code) const
{
    const auto* entry = findCode (arpCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

// Called directly and not through r_MULTI_PAR_VALUE, as the tempo codes belong to none of the
// sections listed there.
int subObjZone::r_MULTI_PAR_VALUE_Zone_Tempo (int code) const
{
    const auto* entry = findCode (tempoCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

// Mirrors r_MULTI_PAR_VALUE without the arpeggiator section; a write to that or to an unknown
// section changes nothing.
void subObjZone::w_MULTI_PAR_VALUE (int dataSection, int code, int value)
{
    if (dataSection == commonSection)
        w_MULTI_PAR_VALUE_Zone_Common (code, value);
    else if (isControlSection (dataSection))
        w_MULTI_PAR_VALUE_Zone_Control (code, value);
    else if (isSwitchSection (dataSection))
        w_MULTI_PAR_VALUE_Zone_Switch (code, value);
    else if (dataSection == riffSection)
        w_MULTI_PAR_VALUE_riff (code, value);
}

void subObjZone::w_MULTI_PAR_VALUE_Zone_Common (int code, int value)
{
    const auto* entry = findCode (commonCodes, code);
    if (entry != nullptr && entry->write != nullptr)
        (this->*entry->write) (value);
}

void subObjZone::w_MULTI_PAR_VALUE_Zone_Control (int code, int value)
{
    if (code < 0)
        return;
    // The pointer needs no test of its own, as every row of controlFields has a writer.
    if (const auto* entry = findCode (controlFields, code % 10))
        (this->*entry->write) (code / 10, value);
}

void subObjZone::w_MULTI_PAR_VALUE_Zone_Switch (int code, int value)
{
    if (code < 0)
        return;

    const auto field = code % 100;
    // The split must match the one in r_MULTI_PAR_VALUE_Zone_Switch, so that a code writes the
    // same key it reads.
    if (field >= 10 && field <= 17)
        write_ZONE_Switch_Key (code / 100, field - 10, value);
    else if (const auto* entry = findCode (switchFields, field))
        (this->*entry->write) (code / 100, value);
}

void subObjZone::w_MULTI_PAR_VALUE_riff (int code, int value)
{
    if (const auto* entry = findCode (riffCodes, code))
        (this->*entry->write) (value);
}

void subObjZone::w_MULTI_PAR_VALUE_Zone_Tempo (int code, int value)
{
    // Each of the three writers combines the new part with the stored tempo or replaces it, so the
    // order counts: setting the clock source after the BPM discards that BPM.
    if (const auto* entry = findCode (tempoCodes, code))
        (this->*entry->write) (value);
}

juce::MemoryBlock subObjZone::Get_ARP() const
{
    // The chunk starts 4 bytes before the arpeggiator position and ends 5 bytes into what starts
    // at the riff position. With the two at 200 and 240 it takes 49 bytes from 196, the last one
    // at 244.
    return zone.GetChunk (positions.arpPosition - 4, positions.riffPosition - positions.arpPosition + 9);
}
