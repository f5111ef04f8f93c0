/*
 * Checks the version-3 zone decoder against zones that the tests write byte by byte. ZoneWriter
 * and the item functions build the sections, and typicalZone joins them and notes where each one
 * ends. Section readers take the index of the last byte before their section and return the index
 * of the last byte they used, so one result is the next call's argument. Decode_Zone_V3 instead
 * takes the index of the zone's first byte. The tests compare these positions, then the stored
 * fields, and then the behaviour on repeated, cut and oversized input.
 */
#include "../MIDI_Engine/EngineTestSupport.h"
#include "Multi_V3_Class.h"

#include <climits>

namespace
{
    using Values = std::vector<juce::int64>;

    /** A zone written field by field as the version-3 layout lays it out, big-endian. */
    struct ZoneWriter
    {
        // Keeps the low eight bits, so -1 and 0xFF write the same byte; whether it is signed is up
        // to the reader.
        void u8 (int v) { bytes.push_back ((juce::uint8)v); }
        void s16 (int v)
        {
            // High byte first: -300 is 0xFED4 and is written as FE, D4.
            u8 (v >> 8);
            u8 (v);
        }
        void s32 (juce::int64 v)
        {
            // Each half is cut to 16 bits by the calls below it, so the upper part of a wide value
            // does no harm.
            s16 ((int)(v >> 16));
            s16 ((int)v);
        }
        void fill (int count, int v = 0)
        {
            for (int i = 0; i < count; ++i)
                u8 (v);
        }
        // Gives -1 for an empty writer, which is also the position to pass when a section starts
        // at the block's first byte.
        int last() const { return (int)bytes.size() - 1; }
        juce::MemoryBlock block() const { return juce::MemoryBlock (bytes.data(), bytes.size()); }

        std::vector<juce::uint8> bytes;
    };

    /** A control item: full (53 bytes) or ended by a mode that is not 0 (3 bytes). */
    void control (ZoneWriter& w, int lead, int mode, int destination = 0)
    {
        w.s16 (lead);
        w.u8 (mode);
        // Any mode but 0 ends a control item, whereas a switch item below ends early at 0xFF
        // alone.
        if (mode != 0)
            return;
        w.s16 (destination);
        w.fill (8);
        w.s16 (-5);  // scale
        w.s16 (300); // offset
        w.u8 (2);    // curve
        w.fill (2);
        w.u8 (11); // entry position
        w.u8 (0);
        w.u8 (12); // exit value
        w.fill (3);
        // These places count from 1: the item has 26 bytes up to here, so the fill covers the 27th
        // to the 34th.
        w.fill (8, 0x27); // +27 .. +34
        w.fill (2 + 5 + 12);
    }

    /** A switch item: full (153 bytes) or ended by mode 0xFF (4 bytes). */
    void switchItem (ZoneWriter& w, int lead, int type, int mode)
    {
        w.s16 (lead);
        w.u8 (type);
        w.u8 (mode);
        if (mode == 0xFF)
            return;
        w.s16 (64); // destination
        w.fill (4 + 4 + 2 + 4 + 4);
        w.u8 (0x7F); // ON
        w.u8 (0x80); // OFF
        w.fill (2);
        w.u8 (1); // entry state
        w.u8 (0);
        w.u8 (2); // exit state
        w.fill (3 + 2 + 4);
        w.u8 (99); // velocity
        // Gives the keys 61 to 68, all different, so a list read from the wrong key is noticed.
        for (int key = 1; key <= 8; ++key)
            w.u8 (60 + key);
        w.u8 (3); // trigger
        w.u8 (4); // Do
        w.fill (1 + 2 + 5 + 12 + 2 + 60 + 10 + 10);
    }

    /** A pad of a type, with the length the type gives. */
    void pad (ZoneWriter& w, int type, int mark)
    {
        w.u8 (mark);
        w.u8 (0);
        w.s32 (type);
        // The six bytes above are common to all pads. With the bodies, types 0 to 4 take 10, 12,
        // 21, 39 and 9 bytes, and any other type ends after the six.
        switch (type)
        {
        case 0:
            w.s32 (mark);
            break;
        case 1:
            w.s32 (1000 + mark);
            w.u8 (mark);
            w.u8 (0x11);
            break;
        case 2:
            w.s16 (0);
            w.s32 (2000 + mark);
            w.u8 (mark);
            w.fill (8, 0x22);
            break;
        case 3:
            w.s32 (0);
            w.u8 (30 + mark);
            w.u8 (40 + mark);
            w.fill (12 + 1 + 12 + 1);
            w.u8 (0x39);
            break;
        case 4:
            w.u8 (30 + mark);
            w.u8 (40 + mark);
            w.u8 (0x49);
            break;
        default:
            break;
        }
    }

    /** A pattern table head, with its data bytes when the flag is set. */
    void pattern (ZoneWriter& w, int flag, int valueOrCount, std::vector<int> data = {})
    {
        w.fill (2);
        w.u8 (flag);
        w.u8 (0);
        // The count is written as given and is not derived from data, which lets a test announce
        // more bytes than the table holds.
        w.s16 (valueOrCount);
        for (int d : data)
            w.u8 (d);
    }

    /** Where each section of a written zone ends. */
    struct WrittenZone
    {
        ZoneWriter w;
        // start is the index of the zone's first byte; the others are the index of the last byte
        // of their section.
        int start = 0, base = 0, controls = 0, switches = 0, pads = 0, fx = 0, arp = 0, patterns = 0, riff = 0, program = 0,
            entries = 0, trailer = 0;
    };

    /** Three leading bytes, a zone of every section, and four bytes after it. */
    WrittenZone typicalZone()
    {
        WrittenZone z;
        auto& w = z.w;
        // The bytes around the zone are filler: starting too early or reading too far picks up
        // 0xEE and gives a wrong value or position.
        w.fill (3, 0xEE);
        z.start = 3;
        // Each byte holds its own place counted from 1, so an expected value tells where it came
        // from: status 3 is the third byte, and velocityScale 28 * 256 + 29 is bytes 28 and 29.
        for (int i = 0; i < 36; ++i)
            w.u8 (i + 1);
        w.bytes[(size_t)z.start + 11] = 0xFF; // bank -2
        w.bytes[(size_t)z.start + 12] = 0xFE;
        w.bytes[(size_t)z.start + 21] = 0x80; // transpose -32768
        w.bytes[(size_t)z.start + 22] = 0x00;
        z.base = w.last();

        w.s32 (0x01020304);
        w.s32 (3);
        control (w, 10, 0, 7);
        // The short item between two full ones checks that fields are stored by how many items had
        // them, not by item number.
        control (w, 11, 1);
        control (w, -12, 0, 9);
        z.controls = w.last();

        w.s32 (-1);
        w.s32 (2);
        switchItem (w, 20, 5, 0xFF);
        switchItem (w, 21, 6, 0);
        z.switches = w.last();

        // This section has no head and no count, just eight pads. Type 7 has no body, and types 1
        // and 3 appear twice so their lists get more than one entry.
        for (const auto& [type, mark] :
             std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {7, 6}, {1, 7}, {3, 8}})
            pad (w, type, mark);
        z.pads = w.last();

        for (int i = 0; i < 4; ++i)
            w.u8 (0xF0 + i);
        z.fx = w.last();

        w.s16 (0x1234);
        w.fill (14, 5);
        w.s16 (0xFFFF); // tempo, unsigned
        w.fill (22, 6);
        w.s16 (1); // arpeggiator mode 1: no step-sequencer branch here
        w.fill (4);
        z.arp = w.last();

        // With flag 0 the number is a value and nothing follows; with flag 1 it is the count of
        // data bytes. Both kinds appear, so the four tables take 6, 9, 6 and 8 bytes.
        pattern (w, 0, -300);
        pattern (w, 1, 3, {0xFF, 0x80, 0x01});
        pattern (w, 0, 7);
        pattern (w, 1, 2, {0xFF, 0x05});
        z.patterns = w.last();

        w.fill (34, 0x33);
        // The stored field keeps the low 16 bits as a signed number: this one gives 0x5678, and
        // 0x0001FFFF below gives -1.
        w.s32 (0x12345678);
        w.s32 (0x0001FFFF);
        w.fill (2);
        z.riff = w.last();

        w.s16 (42);
        w.u8 (2);
        w.fill (2);
        z.program = w.last();

        w.s16 (7);
        w.s16 (2);
        for (const auto& [number, entry, exit] : std::vector<std::tuple<int, int, int>>{{1, 100, 64}, {2, 90, 32}})
        {
            w.s16 (number);
            w.u8 (entry);
            w.u8 (exit);
        }
        z.entries = w.last();

        w.s16 (0xABCD);
        z.trailer = w.last();
        w.fill (4, 0xEE);
        return z;
    }

    class Multi_V3 : public EngineHomeTest
    {
    };
} // namespace

TEST_F (Multi_V3, SectionsEndWhereTheLayoutSays)
{
    auto z = typicalZone();
    const auto block = z.w.block();
    Multi_V3_Class decoder (*engine);

    EXPECT_EQ (z.controls - z.base, 8 + 53 + 3 + 53);
    EXPECT_EQ (z.switches - z.controls, 8 + 4 + 153);
    EXPECT_EQ (z.pads - z.switches, 10 + 12 + 21 + 39 + 9 + 6 + 12 + 39);
    struct Case
    {
        const char* section;
        int (Multi_V3_Class::*reader) (const juce::MemoryBlock&, int);
        int from, to;
    };
    // From the arp row on, most ends are written as fixed lengths and not taken from the writer,
    // so a slip in typicalZone cannot hide the same slip in the reader.
    const Case cases[] = {
        {"controls", &Multi_V3_Class::set_CC_Controllers, z.base, z.controls},
        {"switches", &Multi_V3_Class::set_Switches, z.controls, z.switches},
        {"pads", &Multi_V3_Class::set_Drum_Pads, z.switches, z.pads},
        {"fx", &Multi_V3_Class::set_FX, z.pads, z.fx},
        {"arp", &Multi_V3_Class::set_Arp, z.fx, z.fx + 46},
        {"patterns", &Multi_V3_Class::set_Patterns, z.arp, z.arp + 6 + 9 + 6 + 8},
        {"riff", &Multi_V3_Class::set_Riff, z.patterns, z.patterns + 44},
        {"entries", &Multi_V3_Class::set_EntryExit, z.program, z.program + 4 + 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ ((decoder.*c.reader) (block, c.from), c.to) << c.section;

    EXPECT_EQ (decoder.Decode_Zone_V3 (z.start, block), z.trailer) << "the trailer's second byte";
    // One is added because both indexes are inside the zone: it runs from 3 to 610, which is 608
    // bytes.
    EXPECT_EQ (z.trailer - z.start + 1, 36 + 117 + 165 + 148 + 4 + 46 + 29 + 44 + 5 + 12 + 2);
}

TEST_F (Multi_V3, StoresWhatItReads)
{
    auto z = typicalZone();
    Multi_V3_Class decoder (*engine);
    // A field that has not been read gives 0 and no error, so 0 alone does not prove that a field
    // was decoded.
    EXPECT_EQ (decoder.getValue ("base.status"), 0) << "nothing read yet";
    decoder.Decode_Zone_V3 (z.start, z.w.block());

    struct Single
    {
        const char* field;
        juce::int64 value;
    };
    // The number after @ is a place in the section or item, as with the four fx bytes, where @1 is
    // 0xF0 and @4 is 0xF3.
    const Single singles[] = {
        {"base.lead1", 1},
        {"base.status", 3},
        {"base.channel", 4},
        {"base.@7", 8},
        {"base.bank", -2},
        {"base.program", 14},
        {"base.transpose", -32768},
        {"base.velocityScale", 28 * 256 + 29},
        {"base.modeFixed", 36},
        {"controls.head", 0x01020304},
        {"controls.count", 3},
        {"switches.head", -1},
        {"switches.count", 2},
        {"fx.@1", 0xF0},
        {"fx.@4", 0xF3},
        {"arp.@1", 0x34},
        {"arp.keyLow", 5},
        {"arp.tempo", 65535},
        {"arp.mode", 1},
        {"arp.shiftPattern", 0},
        {"pattern1.value", -300},
        {"pattern1.flag", 0},
        {"pattern2.count", 3},
        {"pattern3.value", 7},
        {"pattern4.count", 2},
        {"riff.active", 0x33},
        {"riff.@35", 0x5678},
        {"riff.@39", -1},
        {"riff.@44", 0},
        {"program.number", 42},
        {"program.bendDown", 2},
        {"entryExit.head", 7},
        {"entryExit.count", 2},
        {"trailer.value", -21555},
    };
    for (const auto& s : singles)
        EXPECT_EQ (decoder.getValue (s.field), s.value) << s.field;

    struct List
    {
        const char* field;
        Values values;
    };
    // Types that share a field also share its list, in pad order: pad.value takes 1002 from a type
    // 1 pad, 2003 from type 2 and 1007 from the second type 1.
    const List lists[] = {
        {"control.lead", {10, 11, -12}},
        {"control.mode", {0, 1, 0}},
        {"control.destination", {7, 9}}, // the third control lands at the next free place
        {"control.scale", {-5, -5}},
        {"control.@27", {0x27, 0x27}},
        {"switch.lead", {20, 21}},
        {"switch.type", {5, 6}},
        {"switch.mode", {0xFF, 0}},
        {"switch.on", {0x7F}},
        {"switch.off", {0x80}},
        {"switch.key8", {68}},
        {"switch.do", {4}},
        {"pad.type", {0, 1, 2, 3, 4, 7, 1, 3}},
        {"pad.@1", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"pad0.@7", {1}},
        {"pad.value", {1002, 2003, 1007}},
        {"pad.byte", {2, 3, 7}},
        {"pad1.@12", {0x11, 0x11}},
        {"pad2.@21", {0x22}},
        {"pad.pairA", {34, 35, 38}},
        {"pad.pairB", {44, 45, 48}},
        {"pad3.@39", {0x39, 0x39}},
        {"pad4.@9", {0x49}},
        {"pattern2.data", {-1, -128, 1}}, // the second table's bytes are signed
        {"pattern4.data", {255, 5}},
        {"entryExit.number", {1, 2}},
        {"entryExit.entry", {100, 90}},
        {"entryExit.exit", {64, 32}},
    };
    for (const auto& l : lists)
        EXPECT_EQ (decoder.getList (l.field), l.values) << l.field;
    EXPECT_TRUE (decoder.getList ("pattern1.data").empty());
}

TEST_F (Multi_V3, SecondDecodeOverwritesByItemNumber)
{
    Multi_V3_Class decoder (*engine);
    const auto first = typicalZone();
    decoder.Decode_Zone_V3 (first.start, first.w.block());

    ZoneWriter w;
    w.s32 (0);
    w.s32 (1);
    control (w, 50, 0, 70);
    // The block has no bytes before the section, so the position before its first byte is -1.
    EXPECT_EQ (decoder.set_CC_Controllers (w.block(), -1), w.last());
    // One item replaces the first entry and the other two stay, because a new decode does not
    // clear the lists. A decoder used for a shorter zone still holds the tail of the longer one.
    EXPECT_EQ (decoder.getList ("control.lead"), (Values{50, 11, -12}));
    EXPECT_EQ (decoder.getList ("control.destination"), (Values{70, 9}));
}

TEST_F (Multi_V3, PatternTablesTakeTheirHeadAndData)
{
    Multi_V3_Class decoder (*engine);
    struct Case
    {
        const char* what;
        std::vector<std::tuple<int, int, std::vector<int>>> tables;
        int length;
    };
    const Case cases[] = {
        {"flags 0, 0, 0, 1 with count 2", {{0, 9, {}}, {0, 0, {}}, {0, -1, {}}, {1, 2, {1, 2}}}, 6 + 6 + 6 + 8},
        {"flag 1 with count 3", {{1, 3, {1, 2, 3}}, {0, 0, {}}, {0, 0, {}}, {0, 0, {}}}, 9 + 18},
        {"flag 1 with a negative count", {{1, -4, {}}, {0, 0, {}}, {0, 0, {}}, {0, 0, {}}}, 24},
        {"flag 2 with count 0", {{2, 0, {}}, {0, 0, {}}, {0, 0, {}}, {0, 0, {}}}, 24},
    };
    for (const auto& c : cases)
    {
        ZoneWriter w;
        // With one byte in front and a start position of 0, the returned index equals the length
        // of the four tables.
        w.u8 (0xEE);
        for (const auto& [flag, count, data] : c.tables)
            pattern (w, flag, count, data);
        w.fill (3, 0xEE);
        EXPECT_EQ (decoder.set_Patterns (w.block(), 0), c.length) << c.what;
    }
}

TEST_F (Multi_V3, ACutRecordStopsAtTheBlockEnd)
{
    const auto z = typicalZone();
    const auto whole = z.w.block();
    // Covers each length from an empty block, where the result is -1, to one byte short of the
    // full zone, including blocks that end before the zone starts.
    for (size_t size = 0; size < (size_t)z.trailer + 1; ++size)
    {
        Multi_V3_Class decoder (*engine);
        const juce::MemoryBlock cut (whole.getData(), size);
        EXPECT_EQ (decoder.Decode_Zone_V3 (z.start, cut), (int)size - 1) << size;
    }

    // Counts far beyond the block end the pass at its last byte too.
    Multi_V3_Class decoder (*engine);
    for (const auto reader : {&Multi_V3_Class::set_CC_Controllers, &Multi_V3_Class::set_Switches, &Multi_V3_Class::set_EntryExit})
    {
        ZoneWriter w;
        // Entry and exit data has a 16-bit head and count, the other two sections 32-bit ones.
        w.fill (reader == &Multi_V3_Class::set_EntryExit ? 2 : 4);
        if (reader == &Multi_V3_Class::set_EntryExit)
            w.s16 (0x7FFF);
        else
            w.s32 (INT_MAX);
        // The filler makes 13 control items of three bytes, as mode 1 ends each of them, or 10
        // entry items of four bytes. For a switch, mode 1 means a full item of 153 bytes, which
        // the 40 bytes cut short.
        w.fill (reader == &Multi_V3_Class::set_CC_Controllers ? 39 : 40, 1); // whole short items, or a cut long one
        EXPECT_EQ ((decoder.*reader) (w.block(), -1), w.last());
    }
    ZoneWriter w;
    pattern (w, 1, 0x7FFF, {1, 2, 3});
    EXPECT_EQ (decoder.set_Patterns (w.block(), -1), w.last());
    // The bytes that were there are kept, although the table announced 32767.
    EXPECT_EQ (decoder.getList ("pattern1.data"), (Values{1, 2, 3}));

    // At these extremes, adding an offset to the position before checking it against the size
    // would overflow.
    EXPECT_EQ (decoder.Decode_Zone_V3 (INT_MAX, whole), (int)whole.getSize() - 1);
    EXPECT_EQ (decoder.Decode_Zone_V3 (INT_MIN, whole), (int)whole.getSize() - 1);
    EXPECT_EQ (decoder.set_FX (juce::MemoryBlock(), 5), -1);
}

TEST (Multi_V3_ClassValues, BigEndianReadsInsideTheBlock)
{
    // The size is passed because the literal also has a closing zero byte, which would make the
    // block five bytes long and let the read at 1 succeed.
    const juce::MemoryBlock block ("\x80\x01\xFF\xFE", 4);
    // 0x8001 is 32769 unsigned, and 32769 - 65536 = -32767 as a signed 16-bit number.
    EXPECT_EQ (Multi_V3_Class::get_ValInt16 (0, block), -32767);
    EXPECT_EQ (Multi_V3_Class::get_ValUInt16 (0, block), 32769);
    EXPECT_EQ (Multi_V3_Class::get_ValInt16 (2, block), -2);
    EXPECT_EQ (Multi_V3_Class::get_ValInt32 (0, block), (int)0x8001FFFEu);
    // A value must fit whole: two bytes from index 3 or four from index 1 would pass the end, so
    // the result is 0 and not a value made of the bytes that remain.
    EXPECT_EQ (Multi_V3_Class::get_ValInt16 (3, block), 0);
    EXPECT_EQ (Multi_V3_Class::get_ValInt32 (1, block), 0);
    EXPECT_EQ (Multi_V3_Class::get_ValUInt16 (-1, block), 0);
}
