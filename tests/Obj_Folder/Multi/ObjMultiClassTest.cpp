/*
 * Drives the setup edit buffer with built setups in two layouts. It checks how an image is split
 * into a common part and zones, how separately received sections are taken in, and how section,
 * zone and id numbers are translated into values. Set_Data comes first because it fixes the layout
 * and the zone count, against which later imports are measured. An import that is asked to
 * announce itself leaves a change code, which a listener or takeChanges picks up; a plain load
 * announces nothing.
 */
#include "ObjMultiClass.h"
#include "SetupTestData.h"
#include "TestSupport.h"

using setuptest::toBlock;
using testsupport::toVector;

namespace
{
    /** A setup of the given layout with zones whose shapes differ, so their lengths differ. */
    SetupBuilder makeSetup (bool newLayout, int zoneCount)
    {
        SetupBuilder builder (newLayout, "Test Setup");
        for (int i = 0; i < zoneCount; ++i)
        {
            // Zone i gets its first i + 1 controls and switch i turned on, and its own index as
            // channel, so a mixed-up zone shows in its length as well as its content. zoneCount
            // must fit the shape's control and switch lists, which are indexed without a check.
            SetupBuilder::ZoneShape shape;
            for (int c = 0; c <= i; ++c)
                shape.controls[(size_t) c] = true;
            shape.switches[(size_t) i] = true;
            auto& zone = builder.addZone (shape);
            zone.set (SetupFields::ZoneCommon_Channel, i);
        }
        return builder;
    }

    // The iterators are not checked, so start + count must stay within the block.
    std::vector<int> range (const juce::MemoryBlock& block, int start, int count)
    {
        const auto all = toVector (block);
        return std::vector<int> (all.begin() + start, all.begin() + start + count);
    }

    juce::MemoryBlock filled (int size, int value)
    {
        juce::MemoryBlock block ((size_t) size);
        if (size > 0)
            block.fillWith ((juce::uint8) value);
        return block;
    }

    juce::MemoryBlock exportCommon (const ObjMultiClass& buffer)
    {
        juce::MemoryBlock out;
        buffer.getCommon().Export (out);
        return out;
    }

    /** Records the change code a listener reads when the change message arrives. */
    struct CodeRecorder : juce::ChangeListener
    {
        // The recorder registers here and removes itself when destroyed, so it has to be declared
        // after its buffer in order to go first.
        explicit CodeRecorder (ObjMultiClass& b) : buffer (b) { buffer.addChangeListener (this); }
        ~CodeRecorder() override { buffer.removeChangeListener (this); }
        // The message arrives once pending messages are dispatched, so the recorded code is the
        // one the buffer holds by then, not necessarily the one it held when the message was sent.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (buffer.ObjChangeCode); }

        ObjMultiClass& buffer;
        std::vector<int> codes;
    };
}

TEST (ObjMultiClass, LoadsBothLayoutsIntoCommonPartAndZones)
{
    for (const bool newLayout : { true, false })
    {
        const auto builder = makeSetup (newLayout, 4);
        const auto payload = builder.build();

        ObjMultiClass buffer;
        buffer.Set_Data (toBlock (payload));

        EXPECT_EQ (buffer.Version_Multi(), newLayout);
        EXPECT_EQ (buffer.read_ZONE_COUNT(), 4);
        EXPECT_EQ (buffer.GETNAME(), "Test Setup          ");

        // The common part is 68 + 394 = 462 bytes in the new layout and 50 + 319 = 369 in the old
        // one. Zones follow without gaps, so a zone starts at that size plus the lengths of the
        // zones before it.
        int expectedStart = newLayout ? 462 : 369;
        for (int i = 0; i < 4; ++i)
        {
            juce::MemoryBlock zone;
            buffer.ExportZONE (i, zone);
            EXPECT_EQ (toVector (zone), toVector (toBlock (builder.zoneBytes (i)))) << "zone " << i;
            EXPECT_EQ (buffer.OF_Zone (i), expectedStart);
            EXPECT_EQ (buffer.Len_Zone (i), (int) builder.zoneBytes (i).size());
            EXPECT_EQ (buffer.getZone (i)->read_ZONE_Common_Channel(), i);
            expectedStart += buffer.Len_Zone (i);
        }
        EXPECT_EQ (expectedStart, (int) payload.size()) << "the last zone ends at the payload's end";

        juce::MemoryBlock common;
        buffer.GetCommon (common);
        EXPECT_EQ ((int) common.getSize(), newLayout ? 462 : 369);
    }
}

TEST (ObjMultiClass, ZonesPastTheCountKeepTheirBytesAndNothingIsAnnounced)
{
    ObjMultiClass buffer;
    CodeRecorder recorder (buffer);
    buffer.Set_Data (toBlock (makeSetup (true, 6).build()));
    juce::MemoryBlock zone5Before;
    buffer.ExportZONE (5, zone5Before);

    // Loading four zones over six leaves zone 5 byte for byte as it was. Code that goes over the
    // zones must therefore use the count and not judge by whether a zone still holds data.
    buffer.Set_Data (toBlock (makeSetup (true, 4).build()));
    testsupport::dispatchPending();

    juce::MemoryBlock zone5After;
    buffer.ExportZONE (5, zone5After);
    EXPECT_EQ (toVector (zone5After), toVector (zone5Before));
    EXPECT_TRUE (recorder.codes.empty());
}

TEST (ObjMultiClass, SmallSetupsLoadTheirZones)
{
    // An old-layout setup with one small zone is well under 1000 bytes and still walked.
    SetupBuilder builder (false, "Small");
    SetupBuilder::ZoneShape shape;
    shape.controls.assign (2, false);
    shape.switches.assign (1, false);
    shape.padTypes.fill (7);
    builder.addZone (shape).set (SetupFields::ZoneCommon_Key_Zone_High, 96);
    const auto payload = builder.build();
    ASSERT_LT (payload.size(), 1000u);

    ObjMultiClass buffer;
    // The two-zone setup is loaded first to leave a length for zone 1, which the one-zone setup
    // must bring back to 0.
    buffer.Set_Data (toBlock (makeSetup (false, 2).build()));
    buffer.Set_Data (toBlock (payload));

    EXPECT_EQ (buffer.Len_Zone (0), (int) builder.zoneBytes (0).size());
    EXPECT_EQ (buffer.getZone (0)->read_ZONE_Common_Key_Zone_High(), 96);
    EXPECT_EQ (buffer.Len_Zone (1), 0) << "the previous setup's table is not kept";
}

TEST (ObjMultiClass, ShortOrEmptyImagesReadZeroAndKeepTheFirstZonePlace)
{
    for (const int size : { 0, 100, 999 })
    {
        ObjMultiClass buffer;
        // This new-layout setup puts zone 0 at 462. After the short image the start must be 369,
        // that of the old layout, so nothing of the earlier zone table may survive.
        buffer.Set_Data (toBlock (makeSetup (true, 3).build()));
        buffer.Set_Data (filled (size, 0));

        EXPECT_EQ (buffer.read_ZONE_COUNT(), 0) << size;
        EXPECT_EQ (buffer.OF_Zone (0), 369) << size;
        EXPECT_EQ (buffer.Len_Zone (0), 0) << size;
        EXPECT_EQ (buffer.Len_Zone (1), 0) << size;
        juce::MemoryBlock zone;
        buffer.GetZone (0, zone);
        EXPECT_EQ (zone.getSize(), 0u) << size;
    }
}

TEST (ObjMultiClass, NamesAreStoredWithSpacesAndReadAsLatin1)
{
    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (makeSetup (true, 1).build()));

    auto name = testsupport::bytes ({ 'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    // The name block is changed in place: its zero bytes become spaces, which is why it cannot be
    // const. The last argument keeps the import from being announced.
    buffer.importBASE (name, juce::MemoryBlock(), false);
    EXPECT_EQ (buffer.GETNAME(), "AB                  ");
    EXPECT_EQ (toVector (name)[2], ' ') << "the block itself gets the spaces";

    // Four bytes are padded with 16 spaces to the 20 of a stored name. 0xE9 on its own is one
    // Latin-1 letter but would not be valid UTF-8.
    auto accented = testsupport::bytes ({ 'C', 'a', 'f', 0xE9 });
    buffer.importBASE (accented, juce::MemoryBlock(), false);
    EXPECT_EQ (buffer.GETNAME(), juce::String ("Caf") + juce::String::charToString (0xE9) + juce::String::repeatedString (" ", 16));
}

TEST (ObjMultiClass, BaseImportKeepsToItsLayout)
{
    for (const bool newLayout : { true, false })
    {
        ObjMultiClass buffer;
        buffer.Set_Data (toBlock (makeSetup (newLayout, 2).build()));
        const auto before = exportCommon (buffer);
        auto name = testsupport::bytes ({ 'X' });

        // 44 bytes is one short of a base, so the base is refused as a whole while the name still
        // goes in.
        buffer.importBASE (name, filled (44, 0x55), false);
        auto after = exportCommon (buffer);
        EXPECT_EQ (range (after, 20, after.getSize() - 20), range (before, 20, before.getSize() - 20))
            << "a 44-byte base changes only the name";

        auto base = filled (45, 0x55);
        // The base block starts at byte 23 of the common part, so index 67 - 23 = 44 is its last
        // byte. The new layout stores the 9, but read_ZONE_COUNT must go on returning the 2 of the
        // loaded image, or zones that were never loaded would be counted.
        base[67 - 23] = 9; // a zone count byte of 9
        base[53 - 23] = 42; // a category of 42 (in the old layout outside its base)
        buffer.importBASE (name, base, false);
        after = exportCommon (buffer);

        // The new layout takes all 45 bytes, 23 to 67, and the old one the first 27, 23 to 49.
        // Copying the rest there would overwrite the first 18 bytes of its FX part, which starts
        // at 50.
        const int baseEnd = newLayout ? 68 : 50;
        EXPECT_EQ (range (after, 23, baseEnd - 23), range (base, 0, baseEnd - 23));
        EXPECT_EQ (range (after, baseEnd, after.getSize() - baseEnd), range (before, baseEnd, before.getSize() - baseEnd))
            << (newLayout ? "new" : "old") << " layout: nothing past the base changes";
        EXPECT_EQ (buffer.read_ZONE_COUNT(), 2) << "the count comes from the loaded image";
        EXPECT_EQ (buffer.getCategory(), newLayout ? 42 : 0);
    }
}

TEST (ObjMultiClass, FxImportTakesOnlyItsLayoutsSize)
{
    struct Case { bool newLayout; int size; bool changes; };
    // The accepted sizes are those of the FX parts: 462 - 68 = 394 and 369 - 50 = 319. A block of
    // the other layout's size is refused whole, since it would run past the part or fill it
    // incompletely.
    for (const auto& c : { Case { true, 394, true }, Case { true, 319, false }, Case { false, 319, true }, Case { false, 394, false } })
    {
        ObjMultiClass buffer;
        buffer.Set_Data (toBlock (makeSetup (c.newLayout, 1).build()));
        const auto before = exportCommon (buffer);

        buffer.importFX (filled (c.size, 0x21), false);
        const auto after = exportCommon (buffer);
        const int start = c.newLayout ? 68 : 50;
        const int length = c.newLayout ? 394 : 319;

        EXPECT_EQ (range (after, 0, start), range (before, 0, start));
        EXPECT_EQ (range (after, start, length), c.changes ? std::vector<int> ((size_t) length, 0x21) : range (before, start, length))
            << c.newLayout << " " << c.size;
    }
}

TEST (ObjMultiClass, ZoneImportTakesIndexesUpToCountPlusOne)
{
    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (makeSetup (true, 4).build()));
    const auto other = toBlock (SetupBuilder::Zone (setuptest::shortZoneShape(), true).bytes);

    struct Case { int index; bool taken; };
    // With a count of 4, indexes 4 and 5 are taken. Importing there does not raise the count, as 6
    // is still refused after zone 5 went in.
    for (const auto& c : { Case { 4, true }, Case { 5, true }, Case { 6, false }, Case { 16, false }, Case { -1, false } })
    {
        juce::MemoryBlock before, after;
        buffer.ExportZONE (c.index, before);
        buffer.importZONE (other, c.index, false);
        buffer.ExportZONE (c.index, after);
        EXPECT_EQ (toVector (after), toVector (c.taken ? other : before)) << c.index;
    }
    EXPECT_EQ (buffer.getZone (5)->getPositions().arpPosition, 534) << "the imported zone is walked";
}

TEST (ObjMultiClass, ImportsAnnounceTheirSection)
{
    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (makeSetup (true, 4).build()));
    CodeRecorder recorder (buffer);
    auto name = testsupport::bytes ({ 'N' });
    const auto zone = toBlock (SetupBuilder::Zone (SetupBuilder::ZoneShape(), true).bytes);

    // A zone's change code is its own index, while the base and FX sections have constants. An
    // import that is not asked to announce, or whose index is refused, must send nothing.
    struct Case { std::function<void()> import; std::vector<int> codes; };
    const std::vector<Case> cases {
        { [&] { buffer.importBASE (name, filled (45, 0), true); }, { CHG_MLT_BASE } },
        { [&] { buffer.importFX (filled (394, 0), true); }, { CHG_MLT_FX } },
        { [&] { buffer.importZONE (zone, 2, true); }, { 2 } },
        { [&] { buffer.importZONE (zone, 3, false); }, {} },
        { [&] { buffer.importZONE (zone, 9, true); }, {} },
    };

    for (size_t i = 0; i < cases.size(); ++i)
    {
        recorder.codes.clear();
        cases[i].import();
        // Change messages are delivered asynchronously; without this dispatch the recorder would
        // still be empty when it is compared.
        testsupport::dispatchPending();
        EXPECT_EQ (recorder.codes, cases[i].codes) << "case " << i;
    }
    EXPECT_EQ (buffer.ObjChangeCode, 2) << "unannounced imports leave the code";
}

TEST (ObjMultiClass, EveryAnnouncedSectionWaitsUntilTaken)
{
    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (makeSetup (true, 4).build()));
    auto name = testsupport::bytes ({ 'N' });
    const auto zone = toBlock (SetupBuilder::Zone (SetupBuilder::ZoneShape(), true).bytes);

    // Dumps in a row coalesce into one change message; the codes stay, each once, in order.
    buffer.importBASE (name, filled (45, 0), true);
    buffer.importZONE (zone, 2, true);
    buffer.importZONE (zone, 3, false);
    buffer.importZONE (zone, 2, true);
    buffer.importFX (filled (394, 0), true);
    // Zone 2 was imported twice but keeps its first place, between base and FX, and the
    // unannounced zone 3 is left out. Taking the list empties it, as the second call shows.
    EXPECT_EQ (buffer.takeChanges(), (std::vector<int> { CHG_MLT_BASE, 2, CHG_MLT_FX }));
    EXPECT_TRUE (buffer.takeChanges().empty());
}

TEST (ObjMultiClass, SetupParameterValuesOfTheCommonPart)
{
    for (const bool newLayout : { true, false })
    {
        auto builder = makeSetup (newLayout, 2);
        builder.set (SetupFields::BASE_Mutes, 5);
        builder.set (SetupFields::BASE_AUX_FX_Channel, 6);
        builder.set (SetupFields::BASE_HW7_Channel, 8);
        // The two parts combine to 7 for channel 3. With a first part of 0, channel 4 reads 0
        // although its second part is 5.
        builder.setFXAllocation (3, 2, 5);
        builder.setFXAllocation (4, 0, 5);
        // Levels are signed and wider than a byte, so -300 and 1200 both have to come back whole.
        builder.set (SetupFields::FX_AUX_1_Lev, -300, 2);
        builder.set (SetupFields::FX_AUX_2_Lev, 1200, 15);
        builder.set (SetupFields::FX_AUX_1_Rt, 3, 1);
        builder.set (SetupFields::FX_AUX_2_Rt, 4, 0);
        builder.set (SetupFields::FX_Override_1_Chain, 513);
        builder.set (SetupFields::FX_Override_2_Chain, -2);
        builder.set (SetupFields::FX_Override_1_Yes, 1);
        builder.set (SetupFields::FX_Override_2_Yes, 1);
        builder.set (SetupFields::FX_Override_1_Output, 2);
        builder.set (SetupFields::FX_Override_2_Output, 3);
        builder.set (SetupFields::FX_Override_1_Mod, 4);
        builder.set (SetupFields::FX_Override_2_Mod, 5);
        // The tempo is read back in two pieces: 12050 gives 120 through id 100 and 50 through id
        // 102.
        builder.zone (0).set (SetupFields::Arp_Tempo, 12050);
        builder.zone (0).set (SetupFields::ZoneCommon_Status, 2);

        ObjMultiClass buffer;
        buffer.Set_Data (toBlock (builder.build()));

        struct Case { int section; int zone; int id; int expected; };
        // Section 4 returns 50 even for zone 16, so the tempo does not depend on the zone passed,
        // while section 43 returns 0 for zones -1 and 16. Sections 15, 21 and 46 take the full FX
        // code as id: 3302 there is what section 17 reaches as 3300 + 2. In the last case, adding
        // the base of 3000 to the id would overflow an int, and the answer must be 0.
        const std::vector<Case> cases {
            { 3, 0, 16, 5 }, { 3, 0, 22, 6 }, { 3, 0, 24, 8 }, { 3, 0, 17, 0 },
            { 4, 0, 100, 120 }, { 4, 9, 101, 0 }, { 4, 16, 102, 50 }, { 4, 0, 103, 0 },
            { 13, 0, 3, 7 }, { 13, 0, 4, 0 }, { 17, 0, 2, -300 }, { 23, 0, 15, 1200 },
            { 19, 0, 1, 3 }, { 25, 0, 0, 4 }, { 15, 0, 3003, 7 }, { 21, 0, 3169, 1 }, { 46, 0, 3302, -300 },
            { 27, 0, 0, 1 }, { 29, 0, 0, 2 }, { 31, 0, 0, 1 }, { 33, 0, 0, 3 },
            { 271, 0, 0, 4 }, { 272, 0, 0, 513 }, { 311, 0, 0, 5 }, { 312, 0, 0, -2 },
            { 43, 0, 2, 2 }, { 43, 16, 2, 0 }, { 43, -1, 2, 0 }, { 0, 0, 2, 0 }, { 470, 0, 10, 0 },
            { 13, 0, 0x7FFFFFFF, 0 },
        };
        for (const auto& c : cases)
            EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (c.section, c.zone, c.id), c.expected)
                << (newLayout ? "new" : "old") << " section " << c.section << " zone " << c.zone << " id " << c.id;

        // Overrides and send points of the old layout lie apart.
        const auto& common = buffer.getCommon();
        for (int channel = 0; channel < 16; ++channel)
            EXPECT_EQ (common.read_FX_AUX_2_Rt (channel), channel == 0 ? 4 : 0) << channel;
        EXPECT_EQ (common.read_FX_AUX_1_Lev (16), 0) << "channels run 0-15";
    }
}

TEST (ObjMultiClass, AllocationReadsTheSecondByteOnlyWhenTheFirstIsSet)
{
    auto builder = makeSetup (true, 1);
    // A channel's two allocation bytes lie 16 apart: 73 and 89 for channel 3, 74 and 90 for
    // channel 4. The first pair, 2 and 5, combines to 7; in the second pair the 5 is ignored
    // because the byte before it in the pair is 0.
    builder.setByte (73, 2);
    builder.setByte (89, 5);
    builder.setByte (74, 0);
    builder.setByte (90, 5);

    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (builder.build()));
    EXPECT_EQ (buffer.getCommon().read_FX_Allocation (3), 7);
    EXPECT_EQ (buffer.getCommon().read_FX_Allocation (4), 0);
}

TEST (ObjMultiClass, WriterTwinFollowsItsOwnTranslation)
{
    ObjMultiClass buffer;
    buffer.Set_Data (toBlock (makeSetup (true, 2).build()));

    // 0x1FF is cut to its low byte 0xFF, which reads back as -1, so values outside -128 to 127
    // change on their way in through this section.
    buffer.w_MULTI_PAR_VALUE (17, 0, 2, 0x1FF);
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (17, 0, 2), -1) << "FX values go in as signed bytes";
    buffer.w_MULTI_PAR_VALUE (19, 0, 1, 9);
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (19, 0, 1), 0) << "send points are not written";
    buffer.w_MULTI_PAR_VALUE (272, 0, 0, 700);
    // 700 comes back whole, so the cut to a byte does not apply to the override chain number.
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (272, 0, 0), 700);
    buffer.w_MULTI_PAR_VALUE (3, 0, 16, 3);
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (3, 0, 16), 3);
    buffer.w_MULTI_PAR_VALUE (43, 1, 3, 11);
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (43, 1, 3), 11);
    buffer.w_MULTI_PAR_VALUE (43, 1, 93, 300);
    EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (43, 1, 93), 0) << "no writer for the program";
}

TEST (ObjMultiClass, DataSectionsNameTheirFxCodes)
{
    // Every listed section, its neighbours and numbers outside the tables' range.
    struct Case
    {
        int section, fxBase, override;
    };
    // fxBase is added to an id to get the FX code, so section 13 with id 3 becomes 3003. 0 means
    // that the id is already the full code, and -1 that the section has no such codes. override is
    // the single code a section stands for, or 0 if it has none.
    const std::vector<Case> cases{
        { 13, 3000, 0 }, { 19, 3100, 0 }, { 25, 3200, 0 },    { 17, 3300, 0 },    { 23, 3400, 0 },    { 15, 0, 0 },
        { 21, 0, 0 },    { 46, 0, 0 },    { 27, -1, 3167 },   { 29, -1, 3171 },   { 31, -1, 3169 },   { 33, -1, 3173 },
        { 271, -1, 3174 }, { 272, -1, 3162 }, { 311, -1, 3175 }, { 312, -1, 3164 }, { 0, -1, 0 },     { 12, -1, 0 },
        { 14, -1, 0 },   { 47, -1, 0 },   { 270, -1, 0 },     { 313, -1, 0 },     { 3, -1, 0 },       { 43, -1, 0 },
        { -1, -1, 0 },   { -313, -1, 0 }, { 100000, -1, 0 },
    };
    // Negative and very large section numbers must give the same default answers as unlisted ones,
    // so a lookup may not index a table before checking its range.
    for (const auto& c : cases)
    {
        EXPECT_EQ (subObjMltCommon::fxCodeBase (c.section), c.fxBase) << c.section;
        EXPECT_EQ (subObjMltCommon::overrideCode (c.section), c.override) << c.section;
    }
}
