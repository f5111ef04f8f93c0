/*
 * Checks that parameter runs handed to the simulator land in the right fields of its setup edit
 * buffer. Each test loads a setup of three zones through Objects and sends runs with takeSetupRun.
 * Setup fields are read back through ObjMultiClass rather than the simulator's own offset tables,
 * so a wrong offset or width shows up as a wrong value. Master runs are kept outside the setup and
 * are checked with masterParameter.
 */
#include "SimulatorObjects.h"

#include "ObjMultiClass.h"
#include "SetupBuilder.h"
#include "TestSupport.h"

using testsupport::SimulatorObjects;

namespace
{
    /** The simulator's objects over a setup it holds in its setup edit buffer. */
    struct Objects
    {
        explicit Objects (const SetupBuilder& builder)
        {
            const auto bytes = builder.build();
            objects.loadSetupEdit (juce::MemoryBlock (bytes.data(), bytes.size()));
        }

        /** A zone of the setup edit buffer. */
        juce::MemoryBlock zone (int index)
        {
            // A fresh model is filled from the current payload on every call, so runs taken since
            // the last read are seen.
            ObjMultiClass setup;
            setup.Set_Data (objects.setupEdit());
            juce::MemoryBlock bytes;
            setup.ExportZONE (index, bytes);
            return bytes;
        }

        /** The setup edit buffer as the program's model reads it. */
        int read (int dataSection, int zone, int dataId)
        {
            ObjMultiClass setup;
            setup.Set_Data (objects.setupEdit());
            return setup.r_MULTI_PAR_VALUE (dataSection, zone, dataId);
        }

        // The simulator keeps references to programs and edits, so both are declared before it:
        // members are constructed in this order and destroyed in reverse.
        DataMBHolderClass programs;
        std::array<EditDataClass, 16> edits;
        SimulatorObjects objects{programs, edits};
    };

    SetupBuilder threeZones (bool newLayout)
    {
        SetupBuilder builder (newLayout, "Runs");
        for (int i = 0; i < 3; ++i)
            builder.addZone();
        return builder;
    }
} // namespace

TEST (SimulatorSetupRuns, ZoneCommonRunsLandInTheirZonesFields)
{
    // Run address (section, parameter), value, and the data id the setup pages read it back with.
    struct Case
    {
        int section, param, value, dataId;
    };
    // Some values need two bytes: 300 for parameter 8 and -300 for section 1, parameter 0 would
    // not survive a one-byte write.
    const Case cases[] = {
        {0, 0, 2, 2},     {0, 1, 9, 3},    {0, 15, 36, 17}, {0, 16, 96, 18}, {0, 18, -12, 21}, {0, 8, 300, 11},
        {0, 14, 186, 93}, {0, 23, 90, 26}, {0, 25, 10, 28}, {0, 34, 12, 95}, {0, 19, 1, 22},   {1, 0, -300, 31},
        {1, 2, 10, 34},   {1, 3, 100, 35}, {1, 5, 1, 37},   {1, 6, 77, 38},  {1, 4, 5, 36},
    };

    for (const bool newLayout : {true, false})
        for (const auto& c : cases)
        {
            // A new setup for each case keeps one run's write from hiding or causing another's
            // result.
            Objects o (threeZones (newLayout));
            // Kept from before the run, to show that a run for zone 1 leaves its neighbour alone.
            const auto zone0 = o.zone (0);
            o.objects.takeSetupRun (5, 1, c.section, 0, c.param, c.value);
            EXPECT_EQ (o.read (43, 1, c.dataId), c.value) << newLayout << " id " << c.dataId;
            EXPECT_EQ (o.zone (0), zone0) << "id " << c.dataId;
        }

    // A zone the setup lacks, an unknown parameter or a non-zero index take nothing.
    Objects o (threeZones (true));
    // The whole payload is compared, so a stray write anywhere in the setup would show. Zone 3 is
    // the first past zones 0 to 2.
    const auto before = o.objects.setupEdit();
    o.objects.takeSetupRun (5, 3, 0, 0, 0, 2);
    o.objects.takeSetupRun (5, 1, 0, 0, 99, 2);
    o.objects.takeSetupRun (5, 1, 0, 1, 0, 2);
    EXPECT_EQ (o.objects.setupEdit(), before);
}

TEST (SimulatorSetupRuns, TempoRunsSetZoneZerosTempoAndFraction)
{
    auto builder = threeZones (true);
    builder.zone (0).set (SetupFields::Arp_Tempo, 12050);
    Objects o (builder);

    // The hundredths stay: 90 * 100 + 12050 % 100 = 9050.
    o.objects.takeSetupRun (5, 0, 5, 0, 24, 90);
    EXPECT_EQ (o.read (470, 0, 17), 9050);
    // The whole beats stay: 9050 / 100 * 100 + 7 = 9007.
    o.objects.takeSetupRun (5, 0, 5, 0, 25, 7);
    EXPECT_EQ (o.read (470, 0, 17), 9007);
    o.objects.takeSetupRun (5, 0, 5, 0, 24, 0); // an external clock
    EXPECT_EQ (o.read (4, 0, 101), 1);
    o.objects.takeSetupRun (5, 1, 5, 0, 24, 100); // the tempo is zone 0's only
    EXPECT_EQ (o.read (470, 1, 17), 0);
}

TEST (SimulatorSetupRuns, FXRunsLandInTheFXSectionOfEitherLayout)
{
    struct Case
    {
        int section, index, param, value, dataSection, dataId;
    };
    // In section 1 the index is a column: index 15 of parameter 2 lands at 102 + 2 * 15 = 132 in
    // the new layout and 18 bytes earlier, at 114, in the old one.
    const Case cases[] = {
        {1, 3, 0, 1, 13, 3}, {1, 15, 2, 77, 17, 15}, {1, 0, 3, -1, 23, 0},    {1, 5, 4, 2, 19, 5},
        {1, 6, 5, 1, 25, 6}, {0, 0, 2, 1, 27, 0},    {0, 0, 0, 4000, 272, 0}, {0, 0, 6, 200, 271, 0},
        {0, 0, 3, 1, 31, 0}, {0, 0, 1, 12, 312, 0},  {0, 0, 7, 9, 311, 0},
    };

    for (const bool newLayout : {true, false})
        for (const auto& c : cases)
        {
            Objects o (threeZones (newLayout));
            o.objects.takeSetupRun (6, 0, c.section, c.index, c.param, c.value);
            EXPECT_EQ (o.read (c.dataSection, 0, c.dataId), c.value) << newLayout << " section " << c.dataSection;
        }
}

TEST (SimulatorSetupRuns, MasterRunsSetTheMastersParameters)
{
    Objects o (threeZones (true));
    EXPECT_EQ (o.objects.masterParameter (0, 0, 9), -1);
    o.objects.takeSetupRun (4, 0, 0, 0, 9, 5);
    o.objects.takeSetupRun (4, 0, 0, 0, 10, 15);
    o.objects.takeSetupRun (4, 0, 0, 0, 11, 1); // not a parameter the master is known to take
    EXPECT_EQ (o.objects.masterParameter (0, 0, 9), 5);
    EXPECT_EQ (o.objects.masterParameter (0, 0, 10), 15);
    EXPECT_EQ (o.objects.masterParameter (0, 0, 11), -1);
}
