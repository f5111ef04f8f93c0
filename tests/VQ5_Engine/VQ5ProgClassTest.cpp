/*
 * Checks how dumps packed in seven-bit units are decoded and spread over program and setup
 * objects. The olderdumps helpers pack plain bytes, the classes unpack them, and the tests compare
 * the resulting fields and tables. In a dump the packed section starts at offset 20, after the
 * name. Both classes have their own Data_DeCode, so the same cases run through both to keep them
 * equal.
 */
#include "OlderDumpTestPacker.h"
#include "TestSupport.h"
#include "VQ5ProgClass.h"
#include "VQ5SetupClass.h"

using testsupport::bytes;

namespace
{
    std::vector<int> listOf (const juce::Array<juce::uint8>& list)
    {
        return std::vector<int> (list.begin(), list.end());
    }
} // namespace

TEST (OlderDumps, UnpackGroupsOfEightSeptets)
{
    VQ5ProgClass program;
    VQ5SetupClass setup;
    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        int start;
        std::vector<int> decoded;
    };
    // Eight septets carry seven bytes, lowest bits first: byte k is septet k shifted right by k,
    // joined with septet k + 1 shifted left by 7 - k. For byte 6, 0x40 >> 6 gives 1 and 0x7F << 1
    // gives 0xFE, together 255. A part group yields only whole bytes: three septets are 21 bits,
    // so two bytes.
    const Case cases[] = {
        {"all ones", bytes ({0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}), 0, {255, 255, 255, 255, 255, 255, 255}},
        {"one", bytes ({1, 0, 0, 0, 0, 0, 0, 0}), 0, {1, 0, 0, 0, 0, 0, 0}},
        {"high bit of byte 0 in septet 1", bytes ({0, 1, 0, 0, 0, 0, 0, 0}), 0, {128, 0, 0, 0, 0, 0, 0}},
        {"last byte from septets 6 and 7", bytes ({0, 0, 0, 0, 0, 0, 0x40, 0x7F}), 0, {0, 0, 0, 0, 0, 0, 255}},
        {"from a start offset",
         bytes ({9, 9, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}),
         2,
         {255, 255, 255, 255, 255, 255, 255}},
        {"part group of three septets gives two bytes",
         bytes ({0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 5, 0, 0}),
         0,
         {255, 255, 255, 255, 255, 255, 255, 5, 0}},
        {"a lone septet gives nothing", bytes ({0x7F}), 0, {}},
        {"start past the end", bytes ({1, 0, 0, 0, 0, 0, 0, 0}), 9, {}},
        {"negative start counts from 0", bytes ({1, 0, 0, 0, 0, 0, 0, 0}), -4, {1, 0, 0, 0, 0, 0, 0}},
        {"empty", juce::MemoryBlock(), 0, {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (listOf (program.Data_DeCode (c.block, c.start)), c.decoded) << c.what;
        EXPECT_EQ (listOf (setup.Data_DeCode (c.block, c.start)), c.decoded) << c.what;
    }

    std::vector<int> section (200);
    // 37 is odd, so the 200 values all differ modulo 256 and a swapped or shifted byte shows. As
    // 200 is 28 * 7 + 4, the section also ends in a part group.
    for (int i = 0; i < 200; ++i)
        section[(size_t)i] = (i * 37 + 11) & 0xff;
    EXPECT_EQ (listOf (program.Data_DeCode (olderdumps::dump ("x", section), 20)), section) << "what the test packer packs";
}

TEST (OlderDumps, CommonSectionFillsTheParameterTable)
{
    std::vector<int> section (140, 0);
    // A different value at each offset shows which byte an entry came from: offset 51 holds 200 +
    // 1 = 201 and offset 61 holds 211.
    for (int k = 40; k <= 79; ++k)
        section[(size_t)k] = 200 + k % 50;
    section[5] = 3;    // category
    section[6] = 9;    // second category
    section[7] = 0x01; // song 0x0102
    section[8] = 0x02;
    section[35] = 4;    // layers
    section[36] = 0;    // no mode bits: legato play and portamento attack read 1
    section[37] = 0xFE; // signed
    section[38] = 0xFE; // unsigned
    section[52] = 0xFE; // bit 0 only
    section[53] = 0x80;
    section[55] = 0xF4;
    section[57] = 0xF4;
    section[58] = 0x7F;
    section[83] = 0x06; // bits 1 and 2
    section[84] = 0x12;
    section[85] = 0x34;
    section[86] = 0x85;
    section[87] = 0x7F;
    section[90] = 0xAA;
    section[95] = 0x03;
    section[96] = 0xFF;
    section[97] = 0xFF;
    section[107] = 0x02;
    section[108] = 0x00;
    section[109] = 0x07;
    section[132] = 'x';

    VQ5ProgClass program;
    // Entries 1 and 60 are filled beforehand to show that SetCommon leaves them alone: section
    // byte 60 holds 210, yet entry 60 stays 5.
    program.Parameters.set (1, 77);
    program.Parameters.set (60, 5);
    program.SetCommon (olderdumps::dump ("Old Piano", section));

    struct Case
    {
        int entry, value;
    };
    // Some bytes feed several entries. 0x06 at offset 83 has bit 0 clear and bits 1 and 2 set, so
    // entry 83 is 0 while 176 and 177 are 1. 0x85 at offset 86 splits into 5 for entry 86 and its
    // top bit for entry 186. Bytes 7 and 8 join as entry 8, high byte first.
    const Case cases[] = {
        {8, 0x0102}, {37, -2},  {38, 254}, {40, 240}, {51, 201}, {52, 0},      {53, -128},   {55, -12}, {57, 244},
        {58, 127},   {61, 211}, {79, 229}, {83, 0},   {176, 1},  {177, 1},     {84, 0x1234}, {86, 5},   {186, 1},
        {87, 127},   {187, 0},  {90, 170}, {91, 0},   {95, 1},   {96, 0xFFFF}, {107, 0},     {108, 7},  {100, 0},
        {102, 0},    {103, 1},  {104, 0},  {105, 1},  {1, 77},   {60, 5},      {5, 0},       {35, 0},   {199, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ (program.Parameters[c.entry], c.value) << "entry " << c.entry;
    EXPECT_EQ (program.Parameters.size(), 200);
    EXPECT_EQ (program.Category, 3);
    EXPECT_EQ (program.Category2, 0) << "only SetCommonR reads the second category";
    EXPECT_EQ (program.LayerCount, 4);
    EXPECT_TRUE (program.Organ);
    EXPECT_FALSE (program.Global);
    EXPECT_EQ (program.Decoded[90], 0xAA);

    section[36] = 0x1F; // every mode bit set
    section[132] = 'y';
    program.SetCommon (olderdumps::dump ("Old Piano", section));
    // Entries 103 and 105 hold inverted mode bits: they were 1 with byte 36 clear and drop to 0
    // now, while 100, 102 and 104 rise to 1.
    for (const Case c : {Case{100, 1}, Case{102, 1}, Case{103, 0}, Case{104, 1}, Case{105, 0}})
        EXPECT_EQ (program.Parameters[c.entry], c.value) << "entry " << c.entry;
    EXPECT_TRUE (program.Global);
    EXPECT_FALSE (program.Organ);
}

TEST (OlderDumps, CommonSectionReadAgainLeavesTheTable)
{
    std::vector<int> section (140, 0);
    section[5] = 2;
    section[6] = 11;
    section[35] = 3;
    section[132] = 'x';
    section[86] = 0x85;

    VQ5ProgClass program;
    const auto dump = olderdumps::dump ("Other", section);
    program.SetCommonR (dump);
    EXPECT_EQ (program.Category, 2);
    EXPECT_EQ (program.Category2, 11);
    EXPECT_EQ (program.LayerCount, 3);
    EXPECT_TRUE (program.Organ);
    EXPECT_EQ (program.Parameters[86], 0);
    // SetCommon would turn the clear mode byte into 1 here, so 0 shows that SetCommonR did not
    // write the table.
    EXPECT_EQ (program.Parameters[103], 0);
    EXPECT_TRUE (program.RawDump == dump);

    program.SetCommon (olderdumps::dump ("Short", {1, 2, 3}));
    EXPECT_EQ (program.Category, 0) << "a byte the short section lacks reads 0";
    // The missing mode byte reads 0 as well, which this inverted entry turns into 1.
    EXPECT_EQ (program.Parameters[103], 1);
    EXPECT_EQ (program.Parameters[86], 0);
}

TEST (OlderDumps, SetupBaseAndZones)
{
    std::vector<int> base (40, 0);
    base[26] = 12;

    VQ5SetupClass setup;
    EXPECT_EQ (setup.Zones.size(), 16);
    EXPECT_EQ (setup.ZoneProgram (0), 0) << "never unpacked";

    setup.SetBase (olderdumps::dump ("Stage Split", base));
    EXPECT_EQ (setup.Name, "Stage Split         ");
    EXPECT_EQ (setup.ZoneCount, 12);

    // Clearing the count first shows that the next call sets it, rather than 12 being left from
    // before.
    setup.ZoneCount = 0;
    setup.Unpack_Base ({});
    EXPECT_EQ (setup.ZoneCount, 12) << "the kept dump is unpacked again";

    // With only 20 bytes in the section, byte 26, which holds the zone count, is absent.
    setup.SetBase (olderdumps::dump ("Short", std::vector<int> (20, 9)));
    EXPECT_EQ (setup.ZoneCount, 0);
    setup.SetBase (bytes ({'A', 'b'}));
    EXPECT_EQ (setup.Name, "Ab");
    EXPECT_EQ (setup.ZoneCount, 0);

    // 875 bytes are 125 groups of seven, packed into 125 * 8 = 1000 septets. Bytes 493 and 494
    // hold the program number, high byte first: 0x03E8 is 1000.
    std::vector<int> zone (875, 0);
    zone[493] = 0x03;
    zone[494] = 0xE8;
    const auto packed = olderdumps::pack (zone);
    ASSERT_EQ (packed.getSize(), 1000u);
    setup.Zones[4]->RawZone = packed;
    setup.Unpack_Zone (4, {});
    EXPECT_EQ (setup.Zones[4]->Decoded.size(), 875);
    EXPECT_EQ (setup.ZoneProgram (4), 1000);
    EXPECT_EQ (setup.ZoneProgram (5), 0);

    setup.Unpack_Zone (5, {});
    EXPECT_EQ (setup.Zones[5]->Decoded.size(), 875) << "a raw block of zeros unpacks too";
    EXPECT_EQ (setup.ZoneProgram (5), 0);

    // Zones run from 0 to 15, so these are the nearest indexes outside either end; unpacking them
    // does nothing and their program reads 0.
    setup.Unpack_Zone (16, {});
    setup.Unpack_Zone (-1, {});
    EXPECT_EQ (setup.ZoneProgram (16), 0);
    EXPECT_EQ (setup.ZoneProgram (-1), 0);
}
