#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "EditDataClass.h"
#include "SetupFieldTable.h"

/** The common part of the setup edit buffer: the setup's bytes up to its first zone (name, base
    section, FX section), in one of the two setup layouts.

    A component only so that the buffer can own it like its zones; it is never shown. Readers give
    0 for a field outside the bytes or a channel outside 0-15; writers then store nothing.
*/
class subObjMltCommon : public juce::Component
{
public:
    subObjMltCommon() = default;
    ~subObjMltCommon() override = default;

    /** The common bytes become a copy of the block, in the given layout. */
    void SetCommon (const juce::MemoryBlock& bytes, bool newLayout);
    /** out becomes a copy of the common bytes. */
    void Export (juce::MemoryBlock& out) const;
    /** Stores the name, then a base section of exactly 45 bytes (as the instrument sends it) over
        this layout's base: all 45 bytes from 23 in the new layout, only the old layout's 27 base
        bytes (23-49) in the old one, so its FX section stays whole. Another size changes only the
        name. */
    void SetBase (juce::MemoryBlock& name, const juce::MemoryBlock& base);
    /** Stores a name cut or zero-extended to 20 bytes, zero bytes turned into spaces (in the block
        too). */
    void SetName (juce::MemoryBlock& name);
    /** The name rule of SetName applied to the block alone: cut or zero-extended to 20 bytes, zero
        bytes turned into spaces. */
    static void PrepareName (juce::MemoryBlock& name);
    /** Stores an FX section of exactly this layout's size (394 new, 319 old); any other size
        changes nothing. */
    void SetFX (const juce::MemoryBlock& fx);

    /** The name: the first 20 bytes, each byte 1-255 as its Latin-1 character, zero bytes left out. */
    juce::String GETNAME() const;
    /** The first 20 bytes as text (as GETNAME). */
    juce::String GetBase_Name() const { return GETNAME(); }

    bool isNewLayout() const noexcept { return newLayout; }
    int getSize() const { return common.GetSize(); }
    /** The byte at a position of the common part, unsigned (0 outside). */
    int getByte (int position) const { return common.Get_IntU8 (position); }
    /** A copy of count bytes from start (the part outside the bytes left out). */
    juce::MemoryBlock getChunk (int start, int count) const { return common.GetChunk (start, count); }
    /** The category byte (53), unsigned, and its writer. */
    int getCategory() const { return common.Get_IntU8 (SetupLayout::categoryOffset); }
    void setCategory (int value) { common.Set_Int8 (SetupLayout::categoryOffset, value); }

    /** Position of the zone count byte: 67 in the new layout, 49 in the old. */
    static int Offset_ZoneNo (bool newLayout) { return SetupLayout::zoneCountOffset (newLayout); }
    /** This part's zone count byte, and its writer. */
    int read_ZONE_COUNT() const { return readField (SetupFields::BASE_ZONE_COUNT, 0); }
    void write_ZONE_COUNT (int value) { writeField (SetupFields::BASE_ZONE_COUNT, 0, value); }

    // Base and FX fields with their writer twins (generated from the setup field table).
#define ZQ8_X(name, ...)                                                                          \
    int read_BASE_##name() const { return readField (SetupFields::BASE_##name, 0); }              \
    void write_BASE_##name (int value) { writeField (SetupFields::BASE_##name, 0, value); }
    ZQ8_COMMON_BASE_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...)                                                                          \
    int read_FX_##name (int channel) const { return readField (SetupFields::FX_##name, channel); } \
    void write_FX_##name (int channel, int value) { writeField (SetupFields::FX_##name, channel, value); }
    ZQ8_COMMON_FX_CHANNEL_FIELDS (ZQ8_X)
#undef ZQ8_X
#define ZQ8_X(name, ...)                                                                          \
    int read_FX_##name() const { return readField (SetupFields::FX_##name, 0); }                  \
    void write_FX_##name (int value) { writeField (SetupFields::FX_##name, 0, value); }
    ZQ8_COMMON_FX_FIELDS (ZQ8_X)
#undef ZQ8_X

    /** FX allocation of a channel: the byte at FX + 2 + channel; when it is not 0, plus the byte at
        FX + 18 + channel. Its writer twin stores nothing. */
    int read_FX_Allocation (int channel) const;
    void write_FX_Allocation (int, int) {}

    /** Base values by code: 16 mutes, 22 AUX FX channel, 24 organ channel; any other 0. */
    int r_MULTI_PAR_VALUE_base (int code) const;
    /** FX values by code: 3000+ allocation, 3100+ AUX 1 send point, 3200+ AUX 2 send point,
        3300+ AUX 1 level, 3400+ AUX 2 level (each + channel 0-15), 3162-3175 the overrides. */
    int r_MULTI_PAR_VALUE_fx (int code) const;

    /** Writer twins: base codes 16, 22, 24; FX codes as above but no send point, and the value
        stored as a signed 8-bit number. */
    void w_MULTI_PAR_VALUE_base (int code, int value);
    void w_MULTI_PAR_VALUE_fx (int code, int value);
    /** Dispatches by data section like the buffer's writer, with the FX codes used unchanged. */
    void w_MULTI_PAR_VALUE (int dataSection, int code, int value);

    /** For an FX data section (13, 15, 17, 19, 21, 23, 25, 46), the number the setup pages' data
        id is added to for its FX code; -1 for any other section. */
    static int fxCodeBase (int dataSection);
    /** For an override data section (27, 29, 31, 33, 271, 272, 311, 312), the FX code of its
        field; 0 for any other section. */
    static int overrideCode (int dataSection);

private:
    int readField (const SetupField& field, int channel) const;
    void writeField (const SetupField& field, int channel, int value);

    bool newLayout = false;
    EditDataClass common;

    JUCE_LEAK_DETECTOR (subObjMltCommon)
};
