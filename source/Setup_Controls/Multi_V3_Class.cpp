/*
 * Decodes a zone record from a block of big-endian bytes into values and lists looked up by text
 * keys. Field tables describe the sections; readFields walks a table with a Cursor and stores what
 * it reads. Decode_Zone_V3 runs the section readers in byte order, each taking the position of the
 * last byte read before it and returning the last byte it read itself. Once a record runs past the
 * block, that position becomes the block's last byte, so later sections read nothing. getValue and
 * getList answer from the results, which stay until a later pass overwrites them.
 */
#include "Multi_V3_Class.h"

#include <iterator>
#include <optional>

namespace
{
    using Int = juce::int64;
    using Field = Multi_V3_Class::Field;
    using Kind = Multi_V3_Class::Field::Kind;
    using Fields = std::vector<Field>;

    /** Bytes of each kind, in the order of Kind. */
    constexpr int widths[]{1, 1, 2, 2, 4, 2, 4};
    // Works only while low16Of32 is the last kind; a kind added after it needs an entry in widths
    // and its name here.
    static_assert (std::size (widths) == (size_t)Kind::low16Of32 + 1);

    int widthOf (Kind kind)
    {
        return widths[(size_t)kind];
    }

    // Turns the raw bits into the number that is stored: a signed byte 0xFF becomes -1, low8Of16
    // turns 0x0140 into 0x40 = 64, and low16Of32 turns 0x0000FFFF into -1. Bytes and uint16 fields
    // keep their raw value, which is never negative.
    Int storedValue (Kind kind, juce::uint32 raw)
    {
        switch (kind)
        {
        case Kind::signedByte:
            return (juce::int8)raw;
        case Kind::int16:
            return (juce::int16)raw;
        case Kind::int32:
            return (juce::int32)raw;
        case Kind::low8Of16:
            return raw & 0xff;
        case Kind::low16Of32:
            return (juce::int16) (raw & 0xffff);
        case Kind::byte:
        case Kind::uint16:
            break;
        }
        return raw;
    }

    /** Bytes a layout takes. */
    int lengthOf (const Fields& fields)
    {
        int length = 0;
        for (const auto& field : fields)
            length += widthOf (field.kind);
        return length;
    }

    /** A run of unnamed fields of one kind. */
    Fields unnamed (Kind kind, int count)
    {
        // A null name makes readFields key the field by its offset, so its place in the table is
        // part of its key.
        return Fields ((size_t)count, Field{kind, nullptr});
    }

    Fields join (std::initializer_list<Fields> parts)
    {
        Fields all;
        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());
        return all;
    }

    constexpr auto u8 = Kind::byte;
    constexpr auto s16 = Kind::int16;
    constexpr auto s32 = Kind::int32;

    // Takes 36 bytes. The base counts offsets from 0, so the four unnamed bytes after bendUp are
    // base.@7 to base.@10 and bank starts at offset 11. Adding or widening a field shifts the keys
    // of the unnamed fields behind it.
    const Fields baseFields = join (
        {{{u8, "lead1"}, {u8, "lead2"}, {u8, "status"}, {u8, "channel"}, {u8, nullptr}, {u8, "destination"}, {u8, "bendUp"}},
         unnamed (u8, 4),
         {{s16, "bank"}, {u8, "program"}, {u8, "entryProgramChange"}, {u8, "bankMode"}},
         unnamed (u8, 2),
         {{u8, "keyLow"}, {u8, "keyHigh"}, {u8, "noteMap"}, {s16, "transpose"}, {u8, "arpOn"}},
         unnamed (u8, 3),
         {{s16, "velocityScale"},
          {s16, "velocityOffset"},
          {u8, "velocityLow"},
          {u8, "velocityHigh"},
          {u8, "velocityCurve"},
          {u8, "mode"},
          {u8, "modeFixed"}}});

    /** Head of the control and switch lists: a 32-bit value and the item count. */
    const Fields listHead{{s32, "head"}, {s32, "count"}};

    // Here and in switchLead, mode must stay the last field and one byte wide, because
    // readItemList takes the byte just read as the mode.
    const Fields controlLead{{s16, "lead"}, {u8, "mode"}};
    // Adds 50 bytes to the 3 of the lead, so a full control takes 53.
    const Fields controlRest = join ({{{s16, "destination"},
                                       {s32, nullptr},
                                       {s32, nullptr},
                                       {s16, "scale"},
                                       {s16, "offset"},
                                       {u8, "curve"},
                                       {u8, nullptr},
                                       {u8, nullptr},
                                       {u8, "entryPosition"},
                                       {u8, nullptr},
                                       {u8, "exitValue"}},
                                      unnamed (u8, 3 + 8),
                                      {{s16, nullptr}},
                                      unnamed (u8, 5),
                                      unnamed (s16, 6)});

    const Fields switchLead{{s16, "lead"}, {u8, "type"}, {u8, "mode"}};
    // Adds 149 bytes to the 4 of the lead, so a full switch takes 153.
    const Fields switchRest = join ({{{s16, "destination"},
                                      {s32, nullptr},
                                      {s32, nullptr},
                                      {s16, nullptr},
                                      {s32, nullptr},
                                      {s32, nullptr},
                                      {u8, "on"},
                                      {u8, "off"},
                                      {u8, nullptr},
                                      {u8, nullptr},
                                      {u8, "entryState"},
                                      {u8, nullptr},
                                      {u8, "exitState"}},
                                     unnamed (u8, 3),
                                     {{s16, nullptr},
                                      {s32, nullptr},
                                      {u8, "velocity"},
                                      {u8, "key1"},
                                      {u8, "key2"},
                                      {u8, "key3"},
                                      {u8, "key4"},
                                      {u8, "key5"},
                                      {u8, "key6"},
                                      {u8, "key7"},
                                      {u8, "key8"},
                                      {u8, "trigger"},
                                      {u8, "do"},
                                      {u8, nullptr},
                                      {s16, nullptr}},
                                     unnamed (u8, 5),
                                     unnamed (s16, 6 + 1),
                                     unnamed (s32, 15),
                                     unnamed (s16, 5 + 5)});

    // type comes last because set_Drum_Pads picks the second table by the last value read.
    const Fields padLead{{u8, nullptr}, {u8, nullptr}, {s32, "type"}};
    /** What follows a pad's type, by type 0-4 (any other type: nothing). */
    const Fields padTypes[] = {
        {{s32, nullptr}},
        {{s32, "pad.value"}, {u8, "pad.byte"}, {u8, nullptr}},
        join ({{{s16, nullptr}, {s32, "pad.value"}, {u8, "pad.byte"}}, unnamed (u8, 8)}),
        join ({{{s32, nullptr}, {u8, "pad.pairA"}, {u8, "pad.pairB"}},
               unnamed (s32, 3),
               unnamed (u8, 1),
               unnamed (s32, 3),
               unnamed (u8, 2)}),
        {{u8, "pad.pairA"}, {u8, "pad.pairB"}, {u8, nullptr}},
    };
    // Runs parallel to padTypes. Separate sections keep the unnamed fields of different types
    // apart, such as the four-byte pad1.@7 and the two-byte pad2.@7, while dotted names such as
    // pad.value ignore the section and share one list across types.
    const char* const padTypeSections[] = {"pad0", "pad1", "pad2", "pad3", "pad4"};

    const Fields fxFields = unnamed (u8, 4);

    // The first field takes two bytes and keeps the lower one, so the unnamed byte after it has
    // offset 3, counted from 1.
    const Fields arpFields = join ({{{Kind::low8Of16, nullptr},
                                     {u8, nullptr},
                                     {u8, nullptr},
                                     {u8, "keyLow"},
                                     {u8, "keyHigh"},
                                     {u8, "state"},
                                     {u8, "latch"},
                                     {u8, "playOrder"},
                                     {u8, nullptr},
                                     {s16, "velocityPattern"},
                                     {s16, "beats"},
                                     {s16, "duration"},
                                     {Kind::uint16, "tempo"},
                                     {u8, "velocity"},
                                     {u8, "velocityFixed"},
                                     {u8, nullptr},
                                     {u8, "shiftAmount"},
                                     {u8, "shiftLimit"},
                                     {u8, "limitOption"},
                                     {u8, nullptr},
                                     {s16, "shiftMode"},
                                     {s16, nullptr},
                                     {s16, nullptr},
                                     {u8, nullptr},
                                     {s16, nullptr},
                                     {s16, nullptr},
                                     {s16, "durationMode"},
                                     {s16, "durationPattern"},
                                     {s16, "mode"},
                                     {s16, nullptr},
                                     {s16, "shiftPattern"}}});

    // flag must stay second to last, since readPattern looks one byte before the last one read.
    const Fields patternHead{{u8, nullptr}, {u8, nullptr}, {u8, "flag"}, {u8, nullptr}};
    /** The 16-bit field after a pattern's head: the count of its data bytes, or a value. */
    const Fields patternCount{{s16, "count"}};
    const Fields patternValue{{s16, "value"}};
    /** A data byte of a pattern: signed in the second table, unsigned in the others. */
    const Fields patternData{{u8, "data"}};
    const Fields patternSignedData{{Kind::signedByte, "data"}};
    const char* const patternSections[] = {"pattern1", "pattern2", "pattern3", "pattern4"};

    const Fields riffFields = join ({{{u8, nullptr},
                                      {u8, "active"},
                                      {u8, nullptr},
                                      {s32, nullptr},
                                      {u8, "recordChannel"},
                                      {u8, "transpose"},
                                      {u8, "rootNote"},
                                      {u8, "triggerLow"},
                                      {u8, "triggerHigh"},
                                      {u8, "releaseLow"},
                                      {u8, "releaseHigh"},
                                      {u8, "conditionalRelease"},
                                      {u8, "local"},
                                      {u8, "syncZone"},
                                      {u8, "syncType"},
                                      {u8, nullptr},
                                      {s32, nullptr},
                                      {u8, nullptr},
                                      {s32, nullptr},
                                      {s32, nullptr},
                                      {u8, "velocity"},
                                      {u8, nullptr},
                                      {Kind::low16Of32, nullptr},
                                      {Kind::low16Of32, nullptr}},
                                     unnamed (u8, 2)});

    const Fields programFields{{s16, "number"}, {u8, "bendDown"}, {u8, nullptr}, {u8, nullptr}};
    const Fields entryExitHead{{s16, "head"}, {s16, "count"}};
    const Fields entryExitItem{{s16, "number"}, {u8, "entry"}, {u8, "exit"}};
    const Fields trailerFields{{s16, "value"}};

    /** The bytes from position on as one big-endian number, or nothing when they are not all inside. */
    std::optional<juce::uint32> bigEndian (const juce::MemoryBlock& block, Int position, int width)
    {
        if (position < 0 || position + width > (Int)block.getSize())
            return std::nullopt;
        juce::uint32 value = 0;
        // The first byte ends up highest: 0x01, 0x2C gives 1 x 256 + 44 = 300.
        for (int i = 0; i < width; ++i)
            value = (value << 8) | (juce::uint8)block[(size_t)(position + i)];
        return value;
    }
} // namespace

//==============================================================================
/** Reads fields forward from the byte after `last`; once a field does not fit, the block has ended. */
struct Multi_V3_Class::Cursor
{
    // beforeFirst is the position one before the first byte to read, so that one section's result
    // can be handed on as the next one's start.
    Cursor (const juce::MemoryBlock& b, Int beforeFirst, Int offsetOrigin) : block (b), last (beforeFirst), origin (offsetOrigin)
    {
    }

    std::optional<juce::uint32> read (Kind kind)
    {
        const auto width = widthOf (kind);
        // ended stays set, so after a field that did not fit, a narrower one that still would is
        // not read either.
        const auto raw = ended ? std::nullopt : bigEndian (block, last + 1, width);
        if (!raw)
        {
            ended = true;
            return std::nullopt;
        }
        last += width;
        return raw;
    }

    /** Bytes after the last one read. */
    Int left() const { return juce::jmax ((Int)0, (Int)block.getSize() - 1 - last); }

    /** The byte just read. */
    int lastByte() const { return (juce::uint8)block[(size_t)last]; }

    /** The value of the field of this kind just read, as it is stored. */
    Int lastValue (Kind kind) const { return storedValue (kind, *bigEndian (block, last + 1 - widthOf (kind), widthOf (kind))); }

    /** True once the block ended, or a count showed that the record goes on past it. */
    bool stopped() const { return ended || cut; }

    /** What a section reader returns: its last byte, or the block's last byte once it stopped. */
    int result() const { return stopped() ? (int)block.getSize() - 1 : (int)last; }

    const juce::MemoryBlock& block;
    Int last;   ///< position of the last byte read
    Int origin; ///< offsets of the fields count from here
    bool ended = false;
    // Set by cappedCount; reads go on, but result reports the end of the block.
    bool cut = false;
};

//==============================================================================
Multi_V3_Class::Multi_V3_Class (MidiCntrState& engine) : Engine (engine) {}

// For example, 20 bytes left and a smallest item of 3 fit 6 items, so a count of 10 becomes 6 and
// sets cut. A negative count passes through, and the caller's loop then runs zero times.
juce::int64 Multi_V3_Class::cappedCount (Cursor& cursor, juce::int64 count, int smallestItem)
{
    // Items that cannot all fit in the bytes left, even at their smallest, belong to a record that
    // goes on past the block: the ones that fit are read and the pass ends there.
    const auto fitting = cursor.left() / smallestItem;
    if (count > fitting)
        cursor.cut = true;
    return juce::jmin (count, fitting);
}

// Reads the table's fields in order and stores each under its key, as a single value when item is
// negative and otherwise in a list. Returns false at the first field that does not fit; the fields
// before it stay stored.
bool Multi_V3_Class::readFields (Cursor& cursor, const std::vector<Field>& fields, const char* section, int item)
{
    for (const auto& field : fields)
    {
        const auto offset = cursor.last + 1 - cursor.origin;
        const auto raw = cursor.read (field.kind);
        if (!raw)
            return false;

        const auto value = storedValue (field.kind, *raw);
        // Named fields pass 0 instead of their offset, so a name has one slot per section wherever
        // it stands.
        auto& slot = slots[{field.name, section, field.name == nullptr ? (int)offset : 0}];
        if (slot.value == nullptr)
        {
            // The first sight of a field builds its text key: keyLow in base becomes base.keyLow,
            // an unnamed field at offset 4 becomes base.@4, and a name that already has a dot,
            // such as pad.value, is used whole.
            const juce::String name (field.name != nullptr ? field.name : "");
            const auto key = name.containsChar ('.')
                                 ? name
                                 : juce::String (section) + "." + (name.isEmpty() ? "@" + juce::String (offset) : name);
            // Keeps pointers into both maps, so their entries must not move or be erased while
            // slots holds them. A key gets an entry in both, and the one not used stays 0 or
            // empty.
            slot = {&values[key], &lists[key]};
        }

        if (item < 0)
            *slot.value = value;
        else
            storeItem (*slot.list, item, value);
    }
    return true;
}

void Multi_V3_Class::storeItem (std::vector<juce::int64>& list, int item, juce::int64 value)
{
    // Overwrites an entry left by an earlier pass and otherwise appends just one, without filler
    // for a gap.
    if (item < (int)list.size())
        list[(size_t)item] = value;
    else
        list.push_back (value);
}

// start is the first byte of the zone. Returns the position of the last byte read, so data that
// follows begins one further; a short block gives the block's last position, and an empty one -1.
// Fields not reached keep what an earlier pass stored.
int Multi_V3_Class::Decode_Zone_V3 (int start, const juce::MemoryBlock& block)
{
    Cursor base (block, (Int)start - 1, start); // the base counts its offsets from 0
    if (!readFields (base, baseFields, "base", -1))
        return base.result();

    auto position = base.result();
    // The order is that of the sections in the block: each reader starts where the one before it
    // ended, so none can be moved or left out.
    for (auto reader :
         {&Multi_V3_Class::set_CC_Controllers, &Multi_V3_Class::set_Switches, &Multi_V3_Class::set_Drum_Pads,
          &Multi_V3_Class::set_FX, &Multi_V3_Class::set_Arp, &Multi_V3_Class::set_Patterns, &Multi_V3_Class::set_Riff})
        position = (this->*reader) (block, position);

    Cursor program (block, position, position);
    // The return value is not needed: after a short read, result gives the block's last byte, and
    // set_EntryExit then finds nothing to read.
    readFields (program, programFields, "program", -1);
    position = set_EntryExit (block, program.result());

    Cursor trailer (block, position, position);
    readFields (trailer, trailerFields, "trailer", -1);
    return trailer.result();
}

// Reads a head and then its items, each a lead that may be followed by a rest, depending on the
// mode byte. Items therefore differ in length, and an item's position can be found only by walking
// the ones before it.
int Multi_V3_Class::readItemList (const juce::MemoryBlock& block, int position, const ItemList& list)
{
    Cursor cursor (block, position, position);
    if (!readFields (cursor, listHead, list.headSection, -1))
        return cursor.result();

    // The head's last field is the count.
    const auto count = cappedCount (cursor, cursor.lastValue (listHead.back().kind), lengthOf (list.lead));
    for (int item = 0; item < count; ++item)
    {
        // Restarts the offsets for each item, so that an unnamed field has the same key in all of
        // them: the first one after a control's destination is control.@6.
        cursor.origin = cursor.last;
        if (!readFields (cursor, list.lead, list.itemSection, item))
            break;
        // The lead's last field is the mode byte, which says whether the item ends after it.
        if (list.isFull (cursor.lastByte()) && !readFields (cursor, list.rest, list.itemSection, item))
            break;
    }
    return cursor.result();
}

int Multi_V3_Class::set_CC_Controllers (const juce::MemoryBlock& block, int position)
{
    // A control ends after its mode unless the mode is 0.
    return readItemList (block, position, {"controls", "control", controlLead, controlRest, [] (int mode) { return mode == 0; }});
}

int Multi_V3_Class::set_Switches (const juce::MemoryBlock& block, int position)
{
    // A switch ends after its mode when the mode is 0xFF.
    return readItemList (block, position, {"switches", "switch", switchLead, switchRest, [] (int mode) { return mode != 0xff; }});
}

int Multi_V3_Class::set_Drum_Pads (const juce::MemoryBlock& block, int position)
{
    Cursor cursor (block, position, position);
    for (int pad = 0; pad < 8; ++pad)
    {
        cursor.origin = cursor.last;
        if (!readFields (cursor, padLead, "pad", pad))
            break;

        // Types outside 0 to 4, negative ones included, add nothing, and the next pad starts right
        // after the 6-byte lead. A type 0 pad takes 6 + 4 = 10 bytes, a type 3 pad 6 + 33 = 39.
        const auto type = cursor.lastValue (padLead.back().kind);
        if (type >= 0 && type < (int)std::size (padTypes) && !readFields (cursor, padTypes[type], padTypeSections[type], pad))
            break;
    }
    return cursor.result();
}

int Multi_V3_Class::set_FX (const juce::MemoryBlock& block, int position)
{
    Cursor cursor (block, position, position);
    readFields (cursor, fxFields, "fx", -1);
    return cursor.result();
}

int Multi_V3_Class::set_Arp (const juce::MemoryBlock& block, int position)
{
    Cursor cursor (block, position, position);
    readFields (cursor, arpFields, "arp", -1);
    return cursor.result();
}

int Multi_V3_Class::set_Patterns (const juce::MemoryBlock& block, int position)
{
    Cursor cursor (block, position, position);
    for (int table = 0; table < 4 && !cursor.stopped(); ++table)
        readPattern (cursor, table);
    return cursor.result();
}

void Multi_V3_Class::readPattern (Cursor& cursor, int table)
{
    const auto* section = patternSections[table];
    cursor.origin = cursor.last;
    if (!readFields (cursor, patternHead, section, -1))
        return;

    // The flag says whether the 16-bit field is a value or the count of the data bytes after it.
    const bool hasData = (juce::uint8)cursor.block[(size_t)(cursor.last - 1)] != 0;
    // The 16-bit field goes under its own key in each case, such as pattern1.count or
    // pattern1.value; without the flag the pattern ends here.
    if (!readFields (cursor, hasData ? patternCount : patternValue, section, -1) || !hasData)
        return;

    // A data item is one byte, so with 5 bytes left a count of 16 becomes 5.
    const auto count = cappedCount (cursor, cursor.lastValue (patternCount.back().kind), 1);
    // table counts from 0, so 1 is the second pattern, where a byte 0xFF is stored as -1 instead
    // of 255.
    const auto& data = table == 1 ? patternSignedData : patternData;
    for (int i = 0; i < count; ++i)
        if (!readFields (cursor, data, section, i))
            break;
}

int Multi_V3_Class::set_Riff (const juce::MemoryBlock& block, int position)
{
    Cursor cursor (block, position, position);
    readFields (cursor, riffFields, "riff", -1);
    return cursor.result();
}

int Multi_V3_Class::set_EntryExit (const juce::MemoryBlock& block, int position)
{
    // Head and items share the section entryExit, which works because their field names differ.
    // All item fields are named, so the origin need not move with each item.
    Cursor cursor (block, position, position);
    if (!readFields (cursor, entryExitHead, "entryExit", -1))
        return cursor.result();

    // An item takes 4 bytes: with 10 bytes left, a count of 3 becomes 2.
    const auto count = cappedCount (cursor, cursor.lastValue (entryExitHead.back().kind), lengthOf (entryExitItem));
    for (int item = 0; item < count; ++item)
        if (!readFields (cursor, entryExitItem, "entryExit", item))
            break;
    return cursor.result();
}

//==============================================================================
int Multi_V3_Class::get_ValInt16 (int position, const juce::MemoryBlock& block)
{
    // Here position is the first byte itself, unlike in the section readers. Bytes 0xFF, 0xFE give
    // -2, and a range not wholly inside the block gives 0.
    return (juce::int16)bigEndian (block, position, 2).value_or (0);
}

int Multi_V3_Class::get_ValUInt16 (int position, const juce::MemoryBlock& block)
{
    // The same two bytes give 65534 here.
    return (int)bigEndian (block, position, 2).value_or (0);
}

int Multi_V3_Class::get_ValInt32 (int position, const juce::MemoryBlock& block)
{
    return (juce::int32)bigEndian (block, position, 4).value_or (0);
}

juce::int64 Multi_V3_Class::getValue (const juce::String& field) const
{
    // find adds no entry, so asking changes nothing; an unknown key yields 0, just as a stored 0
    // does.
    const auto found = values.find (field);
    return found != values.end() ? found->second : 0;
}

std::vector<juce::int64> Multi_V3_Class::getList (const juce::String& field) const
{
    // Returns a copy, which later passes do not change.
    const auto found = lists.find (field);
    return found != lists.end() ? found->second : std::vector<juce::int64>();
}
