#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <tuple>
#include <vector>

class MidiCntrState;

/** Decoder of one zone of a version-3 setup, held big-endian in a byte block: base, controls,
    switches, drum pads, FX, arpeggiator, pattern tables, riff, program, entry and exit list and a
    closing 16-bit value, in one forward pass. It stores every field it reads; nothing in this
    program reads them back (kept from an older build).

    Every section reader is handed the position of the byte before its section and returns the
    position of the section's last byte. Counts come from the record; a record cut short (a field
    or a count of items reaching past the block) stops the pass at the block's last byte, after
    the fields and items that fit, reading nothing past it.

    Stored fields are named "section.field" ("base.status", "arp.tempo", "riff.velocity"); fields
    without a meaning are named by their offset in the section ("base.@7", "control.@27"). Fields
    of repeated items (controls, switches, pads, pattern data, entries) are lists by item number.
*/
class Multi_V3_Class
{
public:
    /** Keeps the engine reference (unused); every field starts unread. */
    explicit Multi_V3_Class (MidiCntrState& engine);

    /** Decodes the zone whose first byte is at start; returns the position of its last byte (the
        block's last byte when the record is cut short). */
    int Decode_Zone_V3 (int start, const juce::MemoryBlock& block);

    /** Section readers: each reads its section after position and returns its last byte's
        position (the block's last byte when the block ends first). */
    int set_CC_Controllers (const juce::MemoryBlock& block, int position);
    int set_Switches (const juce::MemoryBlock& block, int position);
    int set_Drum_Pads (const juce::MemoryBlock& block, int position);
    int set_FX (const juce::MemoryBlock& block, int position);
    int set_Arp (const juce::MemoryBlock& block, int position);
    int set_Patterns (const juce::MemoryBlock& block, int position);
    int set_Riff (const juce::MemoryBlock& block, int position);
    int set_EntryExit (const juce::MemoryBlock& block, int position);

    /** The big-endian value at position: 16 bits signed or unsigned, 32 bits signed; 0 when the
        bytes are not all inside the block. */
    static int get_ValInt16 (int position, const juce::MemoryBlock& block);
    static int get_ValUInt16 (int position, const juce::MemoryBlock& block);
    static int get_ValInt32 (int position, const juce::MemoryBlock& block);

    /** A field read once; 0 until it is read. */
    juce::int64 getValue (const juce::String& field) const;
    /** A field of repeated items, by item number; empty until one is read. */
    std::vector<juce::int64> getList (const juce::String& field) const;

    /** The engine the decoder was built with. */
    MidiCntrState& Engine;

    /** One field of a section's layout: how it is read and stored, and its name (null: named by
        its offset; a name with a dot is the whole key, for lists that several pad types share). */
    struct Field
    {
        enum class Kind
        {
            byte,       ///< 8 bits, unsigned
            signedByte, ///< 8 bits, stored sign-extended
            int16,      ///< 16 bits, signed
            uint16,     ///< 16 bits, unsigned
            int32,      ///< 32 bits, signed
            low8Of16,   ///< 16 bits, stored as their low 8 bits
            low16Of32   ///< 32 bits, stored as their low 16 bits, signed
        };
        Kind kind;
        const char* name;
    };

private:
    struct Cursor;

    /** A list of items after a head of a 32-bit value and the count: each item a lead whose last
        field is a mode byte, and the rest of the item when the mode says it is full. */
    struct ItemList
    {
        const char* headSection;
        const char* itemSection;
        const std::vector<Field>& lead;
        const std::vector<Field>& rest;
        bool (*isFull) (int mode);
    };

    int readItemList (const juce::MemoryBlock& block, int position, const ItemList& list);
    /** The count, or as many items as the bytes left can hold when fewer; then the record is cut
        and the pass stops after them. */
    juce::int64 cappedCount (Cursor& cursor, juce::int64 count, int smallestItem);

    /** Reads the fields in order, storing them as single values (item below 0) or as entry item of
        their lists; false when the block ended first. */
    bool readFields (Cursor& cursor, const std::vector<Field>& fields, const char* section, int item);
    /** Stores one list entry: replaces entry item, or adds one at the end when item is past it. */
    static void storeItem (std::vector<juce::int64>& list, int item, juce::int64 value);
    /** Reads pattern table 0-3: its head and, when its flag is set, its data bytes. */
    void readPattern (Cursor& cursor, int table);

    std::map<juce::String, juce::int64> values;
    std::map<juce::String, std::vector<juce::int64>> lists;

    /** Where a field's value and list live, found by its key's parts (name, section, and the offset
        of an unnamed field): the key text is made and looked up once per field, not per item. */
    struct Slot
    {
        juce::int64* value = nullptr;
        std::vector<juce::int64>* list = nullptr;
    };
    std::map<std::tuple<const char*, const char*, int>, Slot> slots;

    JUCE_LEAK_DETECTOR (Multi_V3_Class)
};
