#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "EditDataClass.h"
#include "SetupFieldTable.h"

/** Reads an EditDataClass the way the zone walk and the field table expect (0 outside). */
struct EditDataReader
{
    const EditDataClass& data;

    int size() const { return data.GetSize(); }
    int u8 (int p) const { return data.Get_IntU8 (p); }
    int s8 (int p) const { return data.Get_Int8 (p); }
    int u16 (int p) const { return data.Get_IntU16 (p); }
    int s32 (int p) const { return data.Get_Int32 (p); }
};

/** One zone of the setup edit buffer: its bytes, the positions its own walk found, and every
    field of it by name and by the (data section, code) pair the setup pages use.

    A component only so that it can sit in the buffer's zone list; it is never shown. Every reader
    gives 0 for a field outside the zone's bytes, an item number at or beyond its count, or a code
    it does not know; every writer then stores nothing.
*/
class subObjZone : public juce::Component
{
public:
    subObjZone() = default;
    ~subObjZone() override = default;

    /** Takes a copy of one zone's bytes in the given layout and walks it. */
    void SetZone (const juce::MemoryBlock& zoneBytes, bool newLayout);
    /** out becomes a copy of the zone's bytes. */
    void Export (juce::MemoryBlock& out) const;
    /** Becomes a copy of another zone: its bytes, layout and positions as they stand. */
    void copyFrom (const subObjZone& other);

    /** Walks the zone bytes from position 0 and replaces the zone's own positions. */
    void Calculate_ZoneOffsets();
    /** The position of the control item after the one at c. */
    int Calc_Zone_Controls_Item (int c) const;
    /** The position of the switch item after the one at s. */
    int Calc_Zone_Switches_Item (int s) const;

    /** The positions of the last walk (zone positions, start 0). */
    const ZonePositions& getPositions() const noexcept { return positions; }
    bool isNewLayout() const noexcept { return newLayout; }
    int getSize() const { return zone.GetSize(); }

    // Stored fields, each with its writer twin (generated from the setup field table).
#define ZQ8_ZONE_ACCESSORS(prefix, group, anchorArgs, anchorCall, name, ...)                        \
    int read_##prefix##name (anchorArgs) const { return readField (SetupFields::group##_##name, anchorCall); } \
    void write_##prefix##name (anchorArgs ZQ8_COMMA_IF_ARGS_##group int value)                       \
    {                                                                                                \
        writeField (SetupFields::group##_##name, anchorCall, value);                                 \
    }
#define ZQ8_COMMA_IF_ARGS_ZoneCommon
#define ZQ8_COMMA_IF_ARGS_Control ,
#define ZQ8_COMMA_IF_ARGS_Switch ,
#define ZQ8_COMMA_IF_ARGS_Arp
#define ZQ8_COMMA_IF_ARGS_Riff
#define ZQ8_X(name, ...) ZQ8_ZONE_ACCESSORS (ZONE_Common_, ZoneCommon, , anchor (SetupFields::ZoneCommon_##name), name)
    ZQ8_ZONE_COMMON_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...) ZQ8_ZONE_ACCESSORS (ZONE_Control_, Control, int k, controlItem (k), name)
    ZQ8_ZONE_CONTROL_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...) ZQ8_ZONE_ACCESSORS (ZONE_Switch_, Switch, int k, switchItem (k), name)
    ZQ8_ZONE_SWITCH_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...) ZQ8_ZONE_ACCESSORS (ZONE_Arp_, Arp, , positions.arpPosition, name)
    ZQ8_ZONE_ARP_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...) ZQ8_ZONE_ACCESSORS (RIFF_, Riff, , positions.riffPosition, name)
    ZQ8_ZONE_RIFF_FIELDS (ZQ8_X)
#undef ZQ8_X
#undef ZQ8_ZONE_ACCESSORS
#undef ZQ8_COMMA_IF_ARGS_ZoneCommon
#undef ZQ8_COMMA_IF_ARGS_Control
#undef ZQ8_COMMA_IF_ARGS_Switch
#undef ZQ8_COMMA_IF_ARGS_Arp
#undef ZQ8_COMMA_IF_ARGS_Riff

    /** The entry value of controller 7 in the entry/exit list (0 when the list has none). */
    int read_ZONE_Common_Volume() const { return readEntryValue (7); }
    void write_ZONE_Common_Volume (int value) { writeEntryValue (7, value); }
    /** The entry value of controller 10 in the entry/exit list (0 when the list has none). */
    int read_ZONE_Common_Pan() const { return readEntryValue (10); }
    void write_ZONE_Common_Pan (int value) { writeEntryValue (10, value); }

    /** Trigger key j (0-7) of switch k. */
    int read_ZONE_Switch_Key (int k, int j) const;
    void write_ZONE_Switch_Key (int k, int j, int value);

    /** The arpeggiator tempo, beats per minute x 100; its writer twin stores nothing. */
    int read_ZONE_Arp_Tempo() const { return readField (SetupFields::Arp_Tempo, positions.arpPosition); }
    void write_ZONE_Arp_Tempo (int) {}
    /** The tempo's hundredths; its writer twin stores nothing. */
    int read_ZONE_Arp_TmpFrac() const { return read_ZONE_Arp_Tempo() % 100; }
    void write_ZONE_Arp_TmpFrac (int) {}
    /** The step count in pattern mode (arpeggiator mode 1), else 0; written only in pattern mode. */
    int read_ZONE_Arp_NumberSteps() const;
    void write_ZONE_Arp_NumberSteps (int value);

    /** Step k of the pattern-mode step sequencer (0 for a step outside 0 .. steps - 1). */
    int read_ZONE_Arp_SQ_NOTE (int k) const { return readStep (k, 52, 0, false); }
    int read_ZONE_Arp_SQ_VEL (int k) const { return readStep (k, 58, 1, true); }
    int read_ZONE_Arp_SQ_DUR (int k) const { return readStep (k, 64, 2, false); }
    int read_ZONE_Arp_SQ_BEAT (int k) const { return readStep (k, 74, 3, false); }
    void write_ZONE_Arp_SQ_NOTE (int k, int value) { writeStep (k, 52, 0, value); }
    void write_ZONE_Arp_SQ_VEL (int k, int value) { writeStep (k, 58, 1, value); }
    void write_ZONE_Arp_SQ_DUR (int k, int value) { writeStep (k, 64, 2, value); }
    void write_ZONE_Arp_SQ_BEAT (int k, int value) { writeStep (k, 74, 3, value); }

    /** Setup tempo from this zone's arpeggiator tempo T: T / 100, but 19 below 20. */
    int read_TEMPO_BPM() const;
    /** 1 when T / 100 is below 20 (external clock), else 0. */
    int read_TEMPO_ClockSource() const;
    /** T modulo 100. */
    int read_TEMPO_Fract() const;
    /** The tempo writers compute the new tempo and hand it to write_ZONE_Arp_Tempo. */
    void write_TEMPO_BPM (int bpm);
    void write_TEMPO_ClockSource (int flag);
    void write_TEMPO_Fract (int fraction);

    /** The riff tempo in beats per minute: 120 when the stored tempo is below 20. */
    int read_RIFF_TempoBPM() const;
    void write_RIFF_TempoBPM (int) {}

    // Riff values without a stored place: they read 0 and their writers store nothing.
#define ZQ8_RIFF_UNSTORED(X) \
    X (RiffStartMS) X (RiffStartLS) X (RiffStartFraction) X (RiffStopMS) X (RiffStopLS) X (RiffStopFraction) \
    X (Start_2) X (Stop_2) X (TempoFractional)
#define ZQ8_X(name)                          \
    int read_RIFF_##name() const { return 0; } \
    void write_RIFF_##name (int) {}
    ZQ8_RIFF_UNSTORED (ZQ8_X)
#undef ZQ8_X

    /** The value a setup page's (data section, code) names in this zone: 43 zone common,
        7/37/70/441 controls (control x 10 + field), 39/41/111 switches (switch x 100 + field),
        35 riff, 470 arpeggiator; 0 for any other section. */
    int r_MULTI_PAR_VALUE (int dataSection, int code) const;
    int r_MULTI_PAR_VALUE_Zone_Common (int code) const;
    int r_MULTI_PAR_VALUE_Zone_Control (int code) const;
    int r_MULTI_PAR_VALUE_Zone_Switch (int code) const;
    int r_MULTI_PAR_VALUE_riff (int code) const;
    int r_MULTI_PAR_VALUE_arp (int code) const;
    /** 100 tempo BPM, 101 clock source, 102 fraction. */
    int r_MULTI_PAR_VALUE_Zone_Tempo (int code) const;

    /** The writer twin of r_MULTI_PAR_VALUE (no arpeggiator section; the zone common writer
        knows no code 5, 93 or 95). */
    void w_MULTI_PAR_VALUE (int dataSection, int code, int value);
    void w_MULTI_PAR_VALUE_Zone_Common (int code, int value);
    void w_MULTI_PAR_VALUE_Zone_Control (int code, int value);
    void w_MULTI_PAR_VALUE_Zone_Switch (int code, int value);
    void w_MULTI_PAR_VALUE_riff (int code, int value);
    void w_MULTI_PAR_VALUE_Zone_Tempo (int code, int value);

    /** The arpeggiator block for the arpeggiator editor: zone bytes from the arpeggiator position
        - 4 to the riff position + 4, inclusive. */
    juce::MemoryBlock Get_ARP() const;

private:
    int anchor (const SetupField& field) const noexcept;
    int controlItem (int k) const;
    int switchItem (int k) const;
    int readField (const SetupField& field, int anchorPosition) const;
    void writeField (const SetupField& field, int anchorPosition, int value);
    int findEntry (int controller) const;
    int readEntryValue (int controller) const;
    void writeEntryValue (int controller, int value);
    int stepPosition (int k, int base, int stepsBefore) const;
    int readStep (int k, int base, int stepsBefore, bool isSigned) const;
    void writeStep (int k, int base, int stepsBefore, int value);

    bool newLayout = false;
    EditDataClass zone;
    ZonePositions positions;

    JUCE_LEAK_DETECTOR (subObjZone)
};
