#pragma once

#include "ZoneLayoutWalk.h"

/** Where each stored field of a setup lies, as one table for the readers, their writer twins and
    the setup builder.

    A zone field is counted from one of the positions the zone walk finds (its anchor); a field of
    the common part is a payload position. Positions and widths may differ by layout. Every field
    is big-endian; signed fields are sign-extended when read.
*/
enum class ZoneAnchor
{
    zone,    ///< the zone's first byte
    program, ///< the program position (program block + 1)
    control, ///< a control item
    sw,      ///< a switch item
    arp,     ///< the arpeggiator position (arpeggiator block + 1)
    riff     ///< the riff block
};

/** One field: anchor, offset and width in each layout, signedness. */
struct SetupField
{
    ZoneAnchor anchor;
    int oldOffset;
    int newOffset;
    int oldWidth;
    int newWidth;
    bool isSigned;
    int stride = 0; ///< for per-channel fields of the common part: bytes from one channel to the next

    constexpr int offset (bool newLayout) const noexcept { return newLayout ? newOffset : oldOffset; }
    constexpr int width (bool newLayout) const noexcept { return newLayout ? newWidth : oldWidth; }
};

// Zone fields: X (name, anchor, old offset, new offset, old width, new width, signed)
#define ZQ8_ZONE_COMMON_FIELDS(X)                        \
    X (Status, zone, 2, 2, 1, 1, true)                   \
    X (Channel, zone, 3, 3, 1, 1, false)                 \
    X (Destination, zone, 5, 5, 1, 1, true)              \
    X (Bend_Range_Up_ST, zone, 6, 6, 1, 1, true)         \
    X (MIDI_Bank, zone, 11, 11, 2, 2, true)              \
    X (MIDI_Program, zone, 13, 13, 1, 1, false)          \
    X (Entry_Prog_Chg, zone, 14, 14, 1, 1, true)         \
    X (Bank_Mode, zone, 15, 15, 1, 1, true)              \
    X (Key_Zone_Low, zone, 18, 18, 1, 1, false)          \
    X (Key_Zone_High, zone, 19, 19, 1, 1, false)         \
    X (Note_Map, zone, 20, 20, 1, 1, true)               \
    X (Transpose, zone, 21, 21, 2, 2, true)              \
    X (Arp_OffOn, zone, 23, 23, 1, 1, true)              \
    X (Vel_Scale, zone, 27, 27, 2, 2, true)              \
    X (Vel_Offset, zone, 29, 29, 2, 2, true)             \
    X (Velocity_Low, zone, 31, 31, 1, 1, false)          \
    X (Velocity_High, zone, 32, 32, 1, 1, false)         \
    X (Vel_Curve, zone, 33, 33, 1, 1, false)             \
    X (Mode, zone, 34, 34, 1, 1, false)                  \
    X (ModeFixed, zone, 35, 35, 1, 1, false)             \
    X (Program, program, 0, 0, 2, 2, true)               \
    X (Bend_Range_Dn_ST, program, 2, 2, 1, 1, true)

#define ZQ8_ZONE_CONTROL_FIELDS(X)                       \
    X (Mode, control, 3, 3, 1, 1, true)                  \
    X (Destination, control, 4, 4, 2, 2, true)           \
    X (Scale, control, 14, 14, 2, 2, true)               \
    X (Offset, control, 16, 16, 2, 2, true)              \
    X (Curve, control, 18, 18, 1, 1, true)               \
    X (EntryPos, control, 21, 21, 1, 1, true)            \
    X (ExitValue, control, 23, 23, 1, 1, true)

#define ZQ8_ZONE_SWITCH_FIELDS(X)                        \
    X (Type, sw, 3, 3, 1, 1, true)                       \
    X (Mode, sw, 4, 4, 1, 1, true)                       \
    X (Destination, sw, 5, 5, 2, 2, true)                \
    X (ONValue, sw, 25, 25, 1, 2, true)                  \
    X (OFFValue, sw, 26, 27, 1, 2, true)                 \
    X (EntryState, sw, 29, 33, 1, 1, true)               \
    X (ExitState, sw, 31, 35, 1, 1, true)                \
    X (Velocity, sw, 41, 45, 1, 1, true)                 \
    X (Trigger, sw, 50, 54, 1, 1, true)                  \
    X (Do, sw, 51, 55, 1, 1, true)

// Arpeggiator fields whose writer twin stores the value (Tempo's does not; see subObjZone).
#define ZQ8_ZONE_ARP_FIELDS(X)                           \
    X (KeyRangeL, arp, 4, 4, 1, 1, false)                \
    X (KeyRangeH, arp, 5, 5, 1, 1, false)                \
    X (State, arp, 6, 6, 1, 1, false)                    \
    X (Latch, arp, 7, 7, 1, 1, false)                    \
    X (PlayOrder, arp, 8, 8, 1, 1, false)                \
    X (VelocityPattern, arp, 11, 11, 1, 1, false)        \
    X (Beats, arp, 13, 13, 1, 1, false)                  \
    X (Duration, arp, 15, 15, 1, 1, false)               \
    X (Velocity, arp, 18, 18, 1, 1, false)               \
    X (VelocityFixed, arp, 19, 19, 1, 1, false)          \
    X (ShiftAmt, arp, 21, 21, 1, 1, true)                \
    X (ShiftLimit, arp, 22, 22, 1, 1, false)             \
    X (LimitOption, arp, 23, 23, 1, 1, false)            \
    X (ShiftMode, arp, 26, 26, 1, 1, false)              \
    X (DurationMode, arp, 37, 37, 1, 1, false)           \
    X (DurationPattern, arp, 39, 39, 1, 1, false)        \
    X (Mode, arp, 41, 41, 1, 1, true)                    \
    X (ShiftPattern, arp, 45, 45, 1, 1, false)

// Riff fields with a stored place; the riff's other fields always read 0.
#define ZQ8_ZONE_RIFF_FIELDS(X)                          \
    X (Active, riff, 2, 2, 1, 1, true)                   \
    X (Song, riff, 3, 3, 4, 4, true)                     \
    X (Loop, riff, 7, 7, 1, 1, true)                     \
    X (RecChannel, riff, 8, 8, 1, 1, true)               \
    X (Transpose, riff, 9, 9, 1, 1, true)                \
    X (RootNote, riff, 10, 10, 1, 1, true)               \
    X (TriggerLow, riff, 11, 11, 1, 1, true)             \
    X (TriggerHigh, riff, 12, 12, 1, 1, true)            \
    X (ReleaseLow, riff, 13, 13, 1, 1, true)             \
    X (ReleaseHigh, riff, 14, 14, 1, 1, true)            \
    X (CondRel, riff, 15, 15, 1, 1, true)                \
    X (Local, riff, 16, 16, 1, 1, true)                  \
    X (SyncZone, riff, 17, 17, 1, 1, true)               \
    X (RelSyncZone, riff, 17, 17, 1, 1, true)            \
    X (SyncType, riff, 18, 18, 1, 1, true)               \
    X (RelSyncType, riff, 18, 18, 1, 1, true)            \
    X (Tempo, riff, 19, 19, 2, 2, true)                  \
    X (SrcTrack, riff, 23, 23, 1, 1, true)               \
    X (Start_1, riff, 27, 27, 4, 4, true)                \
    X (Stop_1, riff, 31, 31, 4, 4, true)                 \
    X (Velocity, riff, 33, 33, 1, 1, true)               \
    X (Duration, riff, 34, 34, 2, 2, true)               \
    X (TickOffset, riff, 36, 36, 2, 2, true)

// Fields of the common part: X (name, old position, new position, width, signed, stride).
// The old layout's overrides sit at the same place within the FX section as the new layout's
// (18 bytes earlier), like every other FX field, clear of the AUX 2 send points.
#define ZQ8_COMMON_BASE_FIELDS(X)                        \
    X (Arp_Global, 33, 33, 1, false, 0)                  \
    X (Mutes, 39, 39, 1, false, 0)                       \
    X (AUX_FX_Channel, 46, 46, 1, false, 0)              \
    X (HW7_Channel, 48, 48, 1, false, 0)

#define ZQ8_COMMON_FX_CHANNEL_FIELDS(X)                  \
    X (AUX_1_Lev, 84, 102, 2, true, 2)                   \
    X (AUX_2_Lev, 116, 134, 2, true, 2)                  \
    X (AUX_1_Rt, 181, 199, 1, false, 2)                  \
    X (AUX_2_Rt, 213, 231, 1, false, 2)

#define ZQ8_COMMON_FX_FIELDS(X)                          \
    X (Override_1_Chain, 276, 294, 2, true, 0)           \
    X (Override_2_Chain, 278, 296, 2, true, 0)           \
    X (Override_1_Yes, 283, 301, 1, false, 0)            \
    X (Override_2_Yes, 285, 303, 1, false, 0)            \
    X (Override_1_Output, 289, 307, 1, false, 0)         \
    X (Override_2_Output, 291, 309, 1, false, 0)         \
    X (Override_1_Mod, 294, 312, 1, false, 0)            \
    X (Override_2_Mod, 295, 313, 1, false, 0)

/** The field table as named constants: SetupFields::ZoneCommon_Channel, SetupFields::Riff_Song,
    SetupFields::FX_AUX_1_Lev, ... */
struct SetupFields
{
#define ZQ8_ZONE_FIELD_CONSTANT(group, name, anchor, oldOffset, newOffset, oldWidth, newWidth, isSigned) \
    static constexpr SetupField group##_##name { ZoneAnchor::anchor, oldOffset, newOffset, oldWidth, newWidth, isSigned };
#define ZQ8_COMMON_FIELD_CONSTANT(group, name, oldPosition, newPosition, width, isSigned, stride) \
    static constexpr SetupField group##_##name { ZoneAnchor::zone, oldPosition, newPosition, width, width, isSigned, stride };

#define ZQ8_X(...) ZQ8_ZONE_FIELD_CONSTANT (ZoneCommon, __VA_ARGS__)
    ZQ8_ZONE_COMMON_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_ZONE_FIELD_CONSTANT (Control, __VA_ARGS__)
    ZQ8_ZONE_CONTROL_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_ZONE_FIELD_CONSTANT (Switch, __VA_ARGS__)
    ZQ8_ZONE_SWITCH_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_ZONE_FIELD_CONSTANT (Arp, __VA_ARGS__)
    ZQ8_ZONE_ARP_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_ZONE_FIELD_CONSTANT (Riff, __VA_ARGS__)
    ZQ8_ZONE_RIFF_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_COMMON_FIELD_CONSTANT (BASE, __VA_ARGS__)
    ZQ8_COMMON_BASE_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(...) ZQ8_COMMON_FIELD_CONSTANT (FX, __VA_ARGS__)
    ZQ8_COMMON_FX_CHANNEL_FIELDS (ZQ8_X)
    ZQ8_COMMON_FX_FIELDS (ZQ8_X)
#undef ZQ8_X

#undef ZQ8_ZONE_FIELD_CONSTANT
#undef ZQ8_COMMON_FIELD_CONSTANT

    /** A switch's eight trigger keys follow one another from here. */
    static constexpr SetupField Switch_Key { ZoneAnchor::sw, 42, 46, 1, 1, true };
    /** The arpeggiator tempo, beats per minute x 100 (its writer twin stores nothing). */
    static constexpr SetupField Arp_Tempo { ZoneAnchor::arp, 16, 16, 2, 2, false };
    /** The step count of pattern mode, the first byte of pattern P0. */
    static constexpr SetupField Arp_NumberSteps { ZoneAnchor::arp, 51, 51, 1, 1, false };
    /** The zone count byte of the common part. */
    static constexpr SetupField BASE_ZONE_COUNT { ZoneAnchor::zone, 49, 67, 1, 1, false };
    /** The setup's category byte, at the same place in both layouts. */
    static constexpr SetupField BASE_Category { ZoneAnchor::zone, 53, 53, 1, 1, false };

    /** The entry/exit list's entries: entry k at list + 5 + 4k holds the controller number in its
        second byte and the entry value in its third. */
    static constexpr int entryFirst = 5;
    static constexpr int entrySize = 4;
    static constexpr int entryController = 1;
    static constexpr int entryValue = 2;
};

/** Reads and writes a table field through any byte reader/writer with the walk's reader calls
    plus a set (position, width, value) writer. Positions outside the bytes read 0 and write nothing. */
struct SetupFieldAccess
{
    template <typename Bytes>
    static int read (const Bytes& bytes, int position, int width, bool isSigned) noexcept
    {
        switch (width)
        {
            case 1: return isSigned ? bytes.s8 (position) : bytes.u8 (position);
            case 2:
            {
                const auto value = bytes.u16 (position);
                return isSigned ? (int) (std::int16_t) (std::uint16_t) value : value;
            }
            default: return bytes.s32 (position);
        }
    }
};
