/*
 * Checks the reading and writing of single zone fields by section and code. A zone is built as
 * bytes, a value is placed at a known position, and subObjZone then walks the bytes and returns
 * the value through r_MULTI_PAR_VALUE or a named reader. The walk happens in SetZone, so bytes
 * have to be changed before loading, or afterwards through the zone's own writers. The remaining
 * tests cover items out of range, the lookup of volume and pan, tempo conversion, pattern steps
 * and the arpeggiator block.
 */
#include "subObjZone.h"
#include "SetupTestData.h"
#include "TestSupport.h"

using setuptest::toBlock;

namespace
{
    /** A zone whose first six controls and first twelve switches are full items; its entry/exit
        list starts with controller 10, then 7. */
    SetupBuilder::Zone makeZone (bool newLayout)
    {
        // The field test addresses control 4 and switch 10 by multiplying a fixed item size. That
        // works because the items before them are full too; an empty one would take 3 or 4 bytes
        // and shift the rest.
        SetupBuilder::ZoneShape shape;
        for (int k = 0; k < 6; ++k)
            shape.controls[(size_t) k] = true;
        for (int k = 0; k < 12; ++k)
            shape.switches[(size_t) k] = true;
        shape.entries = { { 10, 64 }, { 7, 115 } };
        return SetupBuilder::Zone (shape, newLayout);
    }

    std::unique_ptr<subObjZone> load (const SetupBuilder::Bytes& bytes, bool newLayout)
    {
        auto zone = std::make_unique<subObjZone>();
        zone->SetZone (toBlock (bytes), newLayout);
        return zone;
    }
}

TEST (subObjZone, FieldsReadAtTheirPlaces)
{
    for (const bool newLayout : { true, false })
    {
        const auto zone = makeZone (newLayout);
        const auto& at = zone.positions;
        // Eight header bytes precede the controls, and a full control takes 53 bytes, so control 4
        // starts 8 + 212 bytes after the header position. A full switch takes 157 bytes in the new
        // layout and 153 in the old one.
        const int c4 = at.controlsHeader + 8 + 4 * 53;
        const int w10 = at.switchItemStart + 10 * (newLayout ? 157 : 153);
        const int a = at.arpPosition;
        const int r = at.riffPosition;
        const int p = at.programPosition;

        // A case stores a value with the given width at a position and expects what the section
        // and code return. Stored and expected differ where a field is signed, is split into parts
        // or is not served by that code.
        struct Case { int section; int code; int position; int width; int stored; int expected; };
        // Codes of control sections are item * 10 + field, so 44 is field 4 of control 4; codes of
        // switch sections are item * 100 + field, so 1002 is field 2 of switch 10. Signedness
        // belongs to the code: 0xFE reads as -2 for code 2 but as 254 for code 3. In the old
        // layout the switch value of code 1002 is one byte wide, which moves the later fields, by
        // 4 bytes from code 1004 on. Rows that store a nonzero value and expect 0 are codes
        // without a reader in that section.
        const std::vector<Case> cases {
            { 43, 2, 2, 1, 0xFE, -2 },       { 43, 3, 3, 1, 0xFE, 254 },      { 43, 4, 5, 1, 7, 7 },
            { 43, 5, 6, 1, 0x80, -128 },     { 43, 11, 11, 2, 0xFFFF, -1 },   { 43, 12, 13, 1, 200, 200 },
            { 43, 13, 14, 1, 0xFF, -1 },     { 43, 14, 15, 1, 2, 2 },         { 43, 17, 18, 1, 200, 200 },
            { 43, 18, 19, 1, 127, 127 },     { 43, 19, 20, 1, 0xFF, -1 },     { 43, 21, 21, 2, 0xFFF4, -12 },
            { 43, 22, 23, 1, 1, 1 },         { 43, 31, 27, 2, 100, 100 },     { 43, 33, 29, 2, 0xFFFB, -5 },
            { 43, 34, 31, 1, 130, 130 },     { 43, 35, 32, 1, 131, 131 },     { 43, 36, 33, 1, 132, 132 },
            { 43, 37, 34, 1, 133, 133 },     { 43, 38, 35, 1, 134, 134 },     { 43, 93, p, 2, 186, 186 },
            { 43, 95, p + 2, 1, 0xFE, -2 },  { 43, 94, p + 2, 1, 5, 0 },
            { 7, 40, c4 + 4, 2, 7, 7 },      { 37, 42, c4 + 14, 2, 0xFF9C, -100 },
            { 70, 43, c4 + 16, 2, 64, 64 },  { 441, 44, c4 + 21, 1, 115, 115 }, { 7, 45, c4 + 23, 1, 127, 127 },
            { 7, 46, c4 + 18, 1, 3, 3 },     { 7, 47, c4 + 3, 1, 2, 2 },      { 7, 41, c4 + 4, 1, 9, 0 },
            { 39, 1000, w10 + 5, 2, 0xFFFE, -2 },
            { 41, 1002, w10 + 25, newLayout ? 2 : 1, newLayout ? 300 : 0xFE, newLayout ? 300 : -2 },
            { 111, 1003, w10 + (newLayout ? 27 : 26), newLayout ? 2 : 1, 0x7F, 0x7F },
            { 39, 1004, w10 + (newLayout ? 33 : 29), 1, 1, 1 },
            { 39, 1005, w10 + (newLayout ? 35 : 31), 1, 0xFF, -1 },
            { 39, 1006, w10 + 3, 1, 4, 4 },  { 39, 1007, w10 + 4, 1, 5, 5 },
            { 39, 1012, w10 + (newLayout ? 48 : 44), 1, 60, 60 },
            { 39, 1017, w10 + (newLayout ? 53 : 49), 1, 72, 72 },
            { 39, 1018, w10 + (newLayout ? 45 : 41), 1, 100, 100 },
            { 39, 1019, w10 + (newLayout ? 54 : 50), 1, 36, 36 },
            { 111, 1009, w10 + (newLayout ? 55 : 51), 1, 2, 2 },
            { 39, 1008, w10 + 4, 1, 5, 0 },
            { 470, 1, a + 13, 1, 4, 4 },     { 470, 2, a + 15, 1, 5, 5 },     { 470, 3, a + 37, 1, 6, 6 },
            { 470, 4, a + 39, 1, 7, 7 },     { 470, 5, a + 5, 1, 200, 200 },  { 470, 6, a + 4, 1, 20, 20 },
            { 470, 7, a + 7, 1, 1, 1 },      { 470, 8, a + 23, 1, 2, 2 },     { 470, 9, a + 41, 1, 0xFE, -2 },
            { 470, 11, a + 8, 1, 3, 3 },     { 470, 12, a + 21, 1, 0xFD, -3 }, { 470, 13, a + 22, 1, 8, 8 },
            { 470, 14, a + 26, 1, 9, 9 },    { 470, 15, a + 45, 1, 10, 10 },  { 470, 16, a + 6, 1, 1, 1 },
            { 470, 17, a + 16, 2, 12345, 12345 }, { 470, 18, a + 16, 2, 12345, 45 },
            { 470, 19, a + 18, 1, 90, 90 },  { 470, 20, a + 19, 1, 91, 91 },  { 470, 21, a + 11, 1, 92, 92 },
            { 470, 10, a + 51, 1, 4, 0 },
            { 35, 257, r + 2, 1, 1, 1 },     { 35, 260, r + 3, 4, 0x01020304, 0x01020304 },
            { 35, 262, r + 7, 1, 1, 1 },     { 35, 263, r + 8, 1, 5, 5 },     { 35, 264, r + 9, 1, 0xF4, -12 },
            { 35, 265, r + 10, 1, 60, 60 },  { 35, 266, r + 11, 1, 21, 21 },  { 35, 267, r + 12, 1, 108, 108 },
            { 35, 268, r + 13, 1, 22, 22 },  { 35, 269, r + 14, 1, 107, 107 }, { 35, 270, r + 15, 1, 1, 1 },
            { 35, 271, r + 16, 1, 1, 1 },    { 35, 272, r + 17, 1, 3, 3 },    { 35, 274, r + 17, 1, 3, 3 },
            { 35, 273, r + 18, 1, 2, 2 },    { 35, 275, r + 18, 1, 2, 2 },    { 35, 276, r + 19, 2, 9000, 9000 },
            { 35, 292, r + 19, 2, 9000, 90 }, { 35, 292, r + 19, 2, 19, 120 }, { 35, 278, r + 23, 1, 2, 2 },
            { 35, 281, r + 27, 4, 777, 777 }, { 35, 285, r + 31, 4, 888, 888 }, { 35, 288, r + 33, 1, 100, 100 },
            { 35, 290, r + 34, 2, 480, 480 }, { 35, 291, r + 36, 2, 0xFFFF, -1 }, { 35, 250, r + 2, 1, 1, 0 },
            { 35, 282, r + 27, 4, 777, 0 },  { 35, 277, r + 19, 2, 9050, 0 },
            { 0, 2, 2, 1, 5, 0 },            { 4, 100, a + 16, 2, 12000, 0 },
        };

        for (const auto& c : cases)
        {
            // Each case starts from a fresh copy, because some fields overlap: code 285 covers r +
            // 31 to r + 34, which includes the byte of code 288 at r + 33.
            auto bytes = zone.bytes;
            SetupBuilder::put (bytes, c.position, c.width, c.stored);
            EXPECT_EQ (load (bytes, newLayout)->r_MULTI_PAR_VALUE (c.section, c.code), c.expected)
                << (newLayout ? "new" : "old") << " section " << c.section << " code " << c.code;
        }
    }
}

TEST (subObjZone, ItemsPastTheCountOrTheBytesReadZero)
{
    // The zone has 25 controls and 30 switches, numbered from 0, so items 25 and 30 are the first
    // ones outside.
    auto zone = makeZone (true);
    const auto loaded = load (zone.bytes, true);
    EXPECT_EQ (loaded->r_MULTI_PAR_VALUE (7, 250), 0) << "control 25 is beyond the count";
    EXPECT_EQ (loaded->r_MULTI_PAR_VALUE (39, 3000), 0) << "switch 30 is beyond the count";
    EXPECT_EQ (loaded->r_MULTI_PAR_VALUE (7, -3), 0);
    EXPECT_EQ (loaded->read_ZONE_Switch_Key (0, 8), 0);

    // A count that runs past the bytes: items beyond the end read 0 and the lookup ends.
    SetupBuilder::put (zone.bytes, 40, 4, 0x7FFFFFFF);
    const auto damaged = load (zone.bytes, true);
    // This code asks for control 200000000, which is below the damaged count. The count check lets
    // it pass, so the end of the bytes has to stop the lookup.
    EXPECT_EQ (damaged->r_MULTI_PAR_VALUE (7, 2000000000), 0);
    EXPECT_EQ (damaged->read_ZONE_Control_Mode (100000), 0);
}

// Volume is the entry of controller 7 and pan that of controller 10, found by controller number
// and not by place in the list. A list without them gives 0.
TEST (subObjZone, VolumeAndPanFollowTheirControllers)
{
    const auto zone = load (makeZone (true).bytes, true);
    EXPECT_EQ (zone->r_MULTI_PAR_VALUE (43, 26), 115) << "controller 7 is the list's second entry here";
    EXPECT_EQ (zone->r_MULTI_PAR_VALUE (43, 28), 64);

    SetupBuilder::ZoneShape shape;
    shape.entries = { { 1, 5 } };
    const auto withoutVolume = load (SetupBuilder::Zone (shape, true).bytes, true);
    EXPECT_EQ (withoutVolume->read_ZONE_Common_Volume(), 0);
    EXPECT_EQ (withoutVolume->read_ZONE_Common_Pan(), 0);
}

// The tempo is stored in hundredths: 12050 gives 120 and a fraction of 50. A whole part of 0 is
// raised to 19, and both cases that report 19 also report clock 1. The fraction is the plain
// remainder, so 1999 still gives 99.
TEST (subObjZone, SetupTempoFromTheArpeggiatorTempo)
{
    struct Case { int tempo; int bpm; int clock; int fraction; };
    for (const auto& c : { Case { 12000, 120, 0, 0 }, Case { 0, 19, 1, 0 }, Case { 12050, 120, 0, 50 }, Case { 1999, 19, 1, 99 } })
    {
        auto zone = makeZone (true);
        zone.set (SetupFields::Arp_Tempo, c.tempo);
        const auto loaded = load (zone.bytes, true);
        EXPECT_EQ (loaded->r_MULTI_PAR_VALUE_Zone_Tempo (100), c.bpm) << c.tempo;
        EXPECT_EQ (loaded->r_MULTI_PAR_VALUE_Zone_Tempo (101), c.clock) << c.tempo;
        EXPECT_EQ (loaded->r_MULTI_PAR_VALUE_Zone_Tempo (102), c.fraction) << c.tempo;
    }
}

TEST (subObjZone, PatternModeSteps)
{
    SetupBuilder::ZoneShape shape;
    shape.patternSteps = 3;
    SetupBuilder::Zone zone (shape, true);
    // Three steps are numbered 0 to 2. The negative velocity shows that this byte is read as
    // signed.
    zone.setStep (0, 60, -10, 5, 1);
    zone.setStep (2, 67, 20, 7, 3);

    auto loaded = load (zone.bytes, true);
    EXPECT_EQ (loaded->read_ZONE_Arp_Mode(), 1);
    EXPECT_EQ (loaded->read_ZONE_Arp_NumberSteps(), 3);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_NOTE (0), 60);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_VEL (0), -10);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_DUR (2), 7);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_BEAT (2), 3);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_NOTE (3), 0) << "step outside the count";

    loaded->write_ZONE_Arp_SQ_NOTE (1, 64);
    // Step 3 is one past the end, so the write must be dropped; otherwise it could change bytes
    // that belong to other data.
    loaded->write_ZONE_Arp_SQ_NOTE (3, 99);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_NOTE (1), 64);
    EXPECT_EQ (loaded->read_ZONE_Arp_SQ_BEAT (0), 1) << "a step past the count writes nothing";

    // In table mode there are no pattern steps, so the step count reads 0.
    const auto tableMode = load (makeZone (true).bytes, true);
    EXPECT_EQ (tableMode->read_ZONE_Arp_NumberSteps(), 0);
}

TEST (subObjZone, ArpeggiatorBlockForTheEditor)
{
    auto zone = makeZone (true);
    zone.set (SetupFields::Arp_KeyRangeL, 21);
    const auto loaded = load (zone.bytes, true);
    const auto& at = loaded->getPositions();

    const auto block = loaded->Get_ARP();
    // The block runs from 4 bytes before the arpeggiator position to 5 bytes after the riff
    // position, hence the 9 extra bytes.
    ASSERT_EQ ((int) block.getSize(), at.riffPosition - at.arpPosition + 9);
    EXPECT_EQ ((int) (juce::uint8) block[4 + 4], 21) << "after four bytes, offset k is arpeggiator byte k";
    EXPECT_EQ (testsupport::toVector (block),
               testsupport::toVector (toBlock ({ zone.bytes.begin() + at.arpPosition - 4, zone.bytes.begin() + at.riffPosition + 5 })));
}

// Writes through the named writers or the section and code entry, then reads back through the
// named reader. The old layout is used so that the one-byte switch value is covered.
TEST (subObjZone, WriterTwins)
{
    auto zone = load (makeZone (false).bytes, false);

    // The value is too large for its field; the bit above the low byte is lost.
    zone->write_ZONE_Common_Channel (0x10F);
    EXPECT_EQ (zone->read_ZONE_Common_Channel(), 0x0F);

    const auto tempo = zone->read_ZONE_Arp_Tempo();
    zone->write_TEMPO_BPM (90);
    zone->w_MULTI_PAR_VALUE (4, 100, 90);
    EXPECT_EQ (zone->read_ZONE_Arp_Tempo(), tempo) << "the tempo writer stores nothing";

    // Only the low byte is kept: 300 - 256 = 44.
    zone->w_MULTI_PAR_VALUE (41, 1002, 300);
    EXPECT_EQ (zone->read_ZONE_Switch_ONValue (10), 300 - 256) << "one byte in the old layout";
    zone->w_MULTI_PAR_VALUE (111, 1009, 1);
    EXPECT_EQ (zone->read_ZONE_Switch_Do (10), 1);
    zone->w_MULTI_PAR_VALUE (7, 44, 99);
    EXPECT_EQ (zone->read_ZONE_Control_EntryPos (4), 99);
    // The volume writer has to find the entry of controller 7, which is the second one in this
    // zone.
    zone->w_MULTI_PAR_VALUE (43, 26, 33);
    EXPECT_EQ (zone->read_ZONE_Common_Volume(), 33);
    // The built zone holds 0 beats, so reading 0 afterwards shows that the 7 was not stored.
    zone->w_MULTI_PAR_VALUE (470, 1, 7);
    EXPECT_EQ (zone->read_ZONE_Arp_Beats(), 0) << "no writer for the arpeggiator section";
    // 123456 does not fit in 16 bits, so it reads back intact only if the wide field is written in
    // full.
    zone->w_MULTI_PAR_VALUE (35, 260, 123456);
    EXPECT_EQ (zone->read_RIFF_Song(), 123456);
}
