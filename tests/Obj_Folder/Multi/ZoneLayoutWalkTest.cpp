/*
 * Checks how a zone's variable-sized blocks are measured, from single items up to the positions of
 * a complete zone. Zones come from SetupBuilder or from plain byte vectors, and are walked
 * directly or through subObjZone and ObjMultiClass. A block's start follows from the sizes of
 * those before it, so the expected offsets are sums of item sizes. The later tests damage count
 * fields and check that the positions stay within the bytes.
 */
#include "ObjMultiClass.h"
#include "SetupTestData.h"
#include "TestSupport.h"
#include "ZoneLayoutWalk.h"

using setuptest::toBlock;

namespace
{
    using Walk = ZoneLayoutWalk<ByteVectorReader>;

    /** Walks a zone of plain bytes in the given layout. */
    ZonePositions walkBytes (const std::vector<std::uint8_t>& bytes, bool newLayout)
    {
        const ByteVectorReader reader { bytes };
        return Walk (reader, newLayout).walkZone (0);
    }
}

TEST (ZoneLayoutWalk, ItemAndPadSizes)
{
    std::vector<std::uint8_t> bytes (300, 0);
    // The bytes are edited below while the same reader and walks stay in use, so the test relies
    // on them seeing the vector's current content.
    const ByteVectorReader reader { bytes };
    const Walk oldWalk (reader, false), newWalk (reader, true);

    // The functions return the position after the item, not its size: a full control takes 53
    // bytes, a full switch 153 in the old layout and 157 in the new one.
    EXPECT_EQ (newWalk.Calc_Zone_Controls_Item (10), 63) << "byte 3 not 0xFF: full control";
    EXPECT_EQ (oldWalk.Calc_Zone_Switches_Item (10), 163) << "old full switch";
    EXPECT_EQ (newWalk.Calc_Zone_Switches_Item (10), 167) << "new full switch";

    // A control is marked empty by 0xFF in its byte 3 and then takes 3 bytes; a switch uses byte 4
    // and takes 4, in both layouts.
    bytes[13] = 0xFF;
    EXPECT_EQ (newWalk.Calc_Zone_Controls_Item (10), 13) << "empty control";
    bytes[14] = 0xFF;
    EXPECT_EQ (oldWalk.Calc_Zone_Switches_Item (10), 14) << "empty switch, old";
    EXPECT_EQ (newWalk.Calc_Zone_Switches_Item (10), 14) << "empty switch, new";

    const std::vector<std::pair<int, int>> padSizes { { 0, 10 }, { 1, 12 }, { 2, 21 }, { 3, 39 }, { 4, 9 }, { 7, 6 }, { -1, 6 } };
    for (const auto& [type, size] : padSizes)
        EXPECT_EQ (Walk::padSize (type), size) << "pad type " << type;

    std::fill (bytes.begin(), bytes.end(), 0);
    // Byte 6 is the low byte of the first pad's type. The other seven pads stay at type 0 with 10
    // bytes each, so the walk ends at 6 + 70 = 76.
    bytes[6] = 7; // first pad: type 7, 6 bytes
    EXPECT_EQ (newWalk.Calc_Zone_DrumPads (0), 6 + 7 * 10);
}

TEST (ZoneLayoutWalk, ArpeggiatorTablesAndPatterns)
{
    // Tables with flags 1, 1, 1, 0 and lengths 4, 24, 16: flags at A + 49, 59, 89, 111, riff at A + 114.
    SetupBuilder::ZoneShape tables;
    // A table takes 6 bytes plus its length, so the flags follow at 49 + 6 + 4 = 59, 59 + 6 + 24 =
    // 89 and 89 + 6 + 16 = 111. The last table is empty, and the riff block begins 3 bytes after
    // its flag.
    tables.arpTables = { { 4, 24, 16, -1 } };
    const SetupBuilder::Zone tableZone (tables, true);
    const auto a = tableZone.positions.arpPosition - 1;
    for (int flag : { 49, 59, 89 })
        EXPECT_EQ (tableZone.bytes[(size_t) (a + flag)], 1) << "flag at A + " << flag;
    EXPECT_EQ (tableZone.bytes[(size_t) (a + 111)], 0);
    EXPECT_EQ (tableZone.positions.riffPosition, a + 114);

    // A flag of 117 whose length field reads 0 adds only its 6 header bytes.
    auto bytes = SetupBuilder::Zone (SetupBuilder::ZoneShape(), true).bytes;
    const auto plain = walkBytes (bytes, true);
    bytes[(size_t) (plain.arpPosition - 1 + 49)] = 117;
    EXPECT_EQ (walkBytes (bytes, true).riffPosition, plain.riffPosition);
    EXPECT_EQ (plain.riffPosition - plain.arpPosition, 69) << "four empty tables: 70 bytes";

    // Pattern mode with 4 steps: patterns at A + 52, 62, 72, 80, 86; the block ends at A + 86.
    SetupBuilder::ZoneShape patterns;
    patterns.patternSteps = 4;
    const SetupBuilder::Zone patternZone (patterns, true);
    const auto pa = patternZone.positions.arpPosition - 1;
    const ByteVectorReader reader { patternZone.bytes };
    const Walk walk (reader, true);
    // Each call returns the start of the next pattern, here after 10, 10, 8 and 6 bytes, and the
    // last result is where the riff block begins.
    EXPECT_EQ (walk.cCalc_Pattern_0 (pa + 52), pa + 62);
    EXPECT_EQ (walk.cCalc_Pattern_1 (pa + 62), pa + 72);
    EXPECT_EQ (walk.cCalc_Pattern_2 (pa + 72), pa + 80);
    EXPECT_EQ (walk.cCalc_Pattern_3 (pa + 80), pa + 86);
    EXPECT_EQ (patternZone.positions.riffPosition, pa + 86);
}

TEST (ZoneLayoutWalk, ShortFactoryZonePositions)
{
    const SetupBuilder::Zone zone (setuptest::shortZoneShape(), true);
    ASSERT_EQ (zone.bytes.size(), 691u);

    subObjZone object;
    object.SetZone (toBlock (zone.bytes), true);
    // One full control and 24 empty ones give 35 + 8 + 53 + 24 * 3 + 8 = 176 for the first switch.
    // One full switch and 29 empty ones end at 176 + 157 + 29 * 4 = 449, eight pads at 529, and
    // the arpeggiator position lies 5 bytes further at 534.
    const auto& p = object.getPositions();
    EXPECT_EQ (p.controlsHeader, 35);
    EXPECT_EQ (p.controlCount, 25);
    EXPECT_EQ (p.switchItemStart, 176);
    EXPECT_EQ (p.switchCount, 30);
    EXPECT_EQ (p.arpPosition, 534);
    EXPECT_EQ (p.riffPosition, 603);
    EXPECT_EQ (p.programPosition, 648);
    EXPECT_EQ (p.entryExitPosition(), 652);
    EXPECT_EQ (object.getSize(), 691);
}

TEST (ZoneLayoutWalk, EmptyEntryListStillTakesItsBytes)
{
    SetupBuilder::ZoneShape shape;
    shape.entries.clear();
    const SetupBuilder::Zone zone (shape, true);
    const auto p = walkBytes (zone.bytes, true);
    // Without entries the list still takes 7 bytes, so the zone's end must not be taken from the
    // entry/exit position alone.
    EXPECT_EQ (p.length, p.entryExitPosition() + 4 + 3);
    EXPECT_EQ ((int) zone.bytes.size(), p.length);
}

TEST (ZoneLayoutWalk, DamagedCountsStayWithinTheBytes)
{
    auto bytes = SetupBuilder::Zone (SetupBuilder::ZoneShape(), true).bytes;

    struct Case { const char* name; int position; std::vector<std::uint8_t> value; };
    // The fields are four bytes, high byte first. The sums follow the default zone: 35 + 8 for the
    // control header, 25 empty controls of 3 bytes, 8 for the switch header and 30 empty switches
    // of 4 bytes.
    const std::vector<Case> cases {
        { "huge control count", 40, { 0x7F, 0xFF, 0xFF, 0xFF } },
        { "negative control count", 40, { 0x80, 0, 0, 0 } },
        { "huge switch count", 35 + 8 + 75 + 5, { 0x7F, 0xFF, 0xFF, 0xFF } },
        { "huge pad type", 35 + 8 + 75 + 8 + 120 + 3, { 0x7F, 0xFF, 0xFF, 0xFF } },
    };

    for (const auto& c : cases)
    {
        auto damaged = bytes;
        std::copy (c.value.begin(), c.value.end(), damaged.begin() + c.position);
        const auto p = walkBytes (damaged, true);
        const auto size = (int) damaged.size();
        for (int position : { p.start, p.controlsHeader, p.switchItemStart, p.arpPosition, p.riffPosition, p.programPosition })
        {
            EXPECT_GE (position, 0) << c.name;
            EXPECT_LE (position, size) << c.name;
        }
        EXPECT_LE (p.start + p.length, size) << c.name;
    }
}

TEST (ZoneLayoutWalk, SetupTableKeepsAtMostSixteenZonesWithinTheImage)
{
    SetupBuilder builder (true);
    for (int i = 0; i < 3; ++i)
        builder.addZone();
    // The count claims far more zones than the three stored, so both limits matter: the end of the
    // bytes and the 16 table entries.
    builder.setZoneCount (255);

    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (builder.build()));

    const auto size = (int) builder.build().size();
    EXPECT_EQ (buffer.OF_Zone (3), size) << "zones past the bytes start at the end";
    EXPECT_EQ (buffer.Len_Zone (3), 0);
    EXPECT_EQ (buffer.Len_Zone (15), 0);
    EXPECT_EQ (buffer.OF_Zone (16), 0) << "no table entry past 16 zones";
    EXPECT_EQ (buffer.Len_Zone (16), 0);
}
