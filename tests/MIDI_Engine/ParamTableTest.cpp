/*
 * Pins down the engine's parameter table row by row as it stands after start-up, and the look-ups
 * that work on it. Its 2314 rows come in three blocks: 16 rows for each of 16 channels, then 128
 * controllers for each channel from row 256, then ten global rows from 2304. The start-up load of
 * program 1 has already written some values and captions, so the tests take those from the table
 * and compare the other columns with what is written out here.
 */
#include "EngineTestSupport.h"

namespace
{
    // Adds nothing to EngineHomeTest but the suite name that TEST_F takes from the class.
    class ParameterTable : public EngineHomeTest
    {
    };

    // Puts a row in the column order of the expected lists, so that a whole row compares at once.
    // Captions are read as numbers; getIntValue gives 0 for an empty one and for one that starts
    // with words.
    std::vector<int> columns (const ParamTable& table, int row)
    {
        return { table.number (row), table.kind (row), table.sub (row), table.group (row), table.channel (row),
                 table.min (row), table.max (row), table.value (row), table.format (row), table.caption (row).getIntValue(),
                 table.flag (row) ? 1 : 0 };
    }
}

TEST_F (ParameterTable, ChannelRowsFollowTheTableOnEveryChannel)
{
    // number, kind, sub, group, channel, min, max, value, format, caption, flag
    const std::vector<std::vector<int>> channelRows {
        { 0, 12, 84, 15, 0, 0, 8192, 0, 2200, 216, 1 },
        { 1, 1, 83, 15, 0, 0, 1, 0, 778, 201, 1 },
        { 2, 1, 100, 15, 0, 0, 1, 0, 778, 202, 1 },
        { 3, 13, 96, 15, 0, 0, 8192, 0, 2200, 216, 1 },
        { 4, 1, 86, 15, 0, 0, 100, 0, 782, 204, 1 },
        { 5, 1, 95, 15, 0, 0, 1, 0, 778, 205, 1 },
        { 6, 14, 108, 15, 0, 0, 8192, 0, 2200, 216, 1 },
        { 7, 1, 87, 15, 0, 0, 120, 0, 118, 207, 1 },
        { 8, 1, 187, 15, 0, 0, 1, 0, 778, 208, 1 },
        { 9, 1, 58, 15, 0, -64, 64, 0, 107, 209, 1 },
        { 10, 1, 55, 15, 0, -96, 24, 0, 108, 210, 1 },
        { 11, 2, 0, 15, 0, 1, 2048, 0, 2100, 211, 1 },
        { 12, 0, 0, 15, 0, 0, 1, 0, 778, 212, 1 },
        { 13, 0, 0, 15, 0, 0, 1, 0, 778, 213, 1 },
        { 14, 20, 0, 15, 0, 0, 15, 0, 744, 215, 1 },
        { 15, 21, 0, 15, 0, 0, 127, 0, 2102, 217, 1 },
    };

    const auto& table = engine->Params;
    ASSERT_EQ (table.size(), 2314);
    for (int channel = 0; channel < 16; ++channel)
        for (int k = 0; k < 16; ++k)
        {
            auto expected = channelRows[(size_t) k];
            expected[4] = channel;
            // Rows 2, 12 and 13 of each channel still hold 0 after the load. For the others the
            // table's own value is copied in, so the comparison says nothing about it.
            if (k != 2 && k != 12 && k != 13)
                expected[7] = table.value (channel * 16 + k);  // program 1's values, from the start-up load
            EXPECT_EQ (columns (table, channel * 16 + k), expected) << "channel " << channel << " k " << k;
        }

    EXPECT_EQ (table.caption (0), "216");
    EXPECT_EQ (table.min (250), -96);
    EXPECT_EQ (table.max (250), 24);
    EXPECT_EQ (table.number (250), 10);
}

TEST_F (ParameterTable, ControllerRowsAndTheirFlags)
{
    const auto& table = engine->Params;
    for (int channel = 0; channel < 16; ++channel)
    {
        // Controllers that program 1 assigns take their value and caption from the start-up load.
        std::set<int> assigned;
        // What matters is whether a controller is in at least one of the four lists, so a set is
        // enough; the cnt_ entry bounds how far each list is read.
        const auto& lists = engine->VPH;
        for (int i = 0; i < lists.cnt_vpPRG[(size_t) channel]; ++i) assigned.insert (lists.get_vpPRG (channel, i));
        for (int i = 0; i < lists.cnt_vpINS[(size_t) channel]; ++i) assigned.insert (lists.get_vpINS (channel, i));
        for (int i = 0; i < lists.cnt_vpAX1[(size_t) channel]; ++i) assigned.insert (lists.get_vpAX1 (channel, i));
        for (int i = 0; i < lists.cnt_vpAX2[(size_t) channel]; ++i) assigned.insert (lists.get_vpAX2 (channel, i));

        for (int controller = 0; controller < 128; ++controller)
        {
            const auto row = 256 + channel * 128 + controller;
            const bool panel = std::set<int> { 71, 72, 73, 79, 12, 13, 22, 23, 25, 26, 27, 28 }.count (controller) > 0;
            const bool listed = assigned.count (controller) > 0;
            // A listed controller is compared with itself in these two columns; any other must
            // still have 0.
            const auto value = listed ? table.value (row) : 0;
            const auto caption = listed ? table.caption (row).getIntValue() : 0;
            EXPECT_EQ (columns (table, row), std::vector<int> ({ controller, 18, controller, 17, channel, 0, 127, value, 0, caption, panel ? 1 : 0 }))
                << row;
            // The number check alone would let through a caption of words, which also reads as 0.
            if (! listed)
                EXPECT_EQ (table.caption (row), "");
        }
    }

    EXPECT_FALSE (table.flag (256 + 128 * 3 + 74));
    EXPECT_TRUE (table.flag (256 + 128 * 15 + 28));
    EXPECT_EQ (table.number (2303), 127);
    EXPECT_EQ (table.channel (2303), 15);
    // These are the twelve panel controllers on the first channel: 71 gives 256 + 71 = 327, and 12
    // gives 268.
    EXPECT_EQ (engine->ControlRows, (std::array<int, 12> { 327, 328, 329, 335, 268, 269, 278, 279, 281, 282, 283, 284 }));
}

TEST_F (ParameterTable, GlobalRows)
{
    const std::vector<std::vector<int>> globalRows {
        { 0, 3, 84, 19, 0, 1, 127, 1, 2800, 410, 1 },
        { 1, 5, 84, 19, 0, 1, 2, 1, 400, 400, 1 },
        { 2, 6, 84, 19, 0, 1, 2048, 1, 2200, 402, 1 },
        { 3, 8, 84, 19, 0, 0, 1, 0, 778, 403, 1 },
        { 4, 10, 84, 19, 0, 0, 255, 0, 0, 404, 1 },
        { 5, 7, 84, 19, 0, 1, 2048, 1, 2200, 405, 1 },
        { 6, 9, 84, 19, 0, 0, 1, 0, 778, 406, 1 },
        { 7, 11, 84, 19, 0, 0, 255, 0, 0, 407, 1 },
        { 8, 22, 84, 19, 0, 0, 15, 1, 744, 409, 1 },
        { 9, 23, 84, 19, 0, 0, 127, 1, 2800, 408, 1 },
    };

    for (int g = 0; g < 10; ++g)
        EXPECT_EQ (columns (engine->Params, 2304 + g), globalRows[(size_t) g]) << 2304 + g;
}

TEST_F (ParameterTable, RowsOutsideTheTableReadEmptyAndIgnoreWrites)
{
    auto& table = engine->Params;
    // 2314 is the first row past the end; a write there must not make the table grow.
    for (int row : { -1, 2314, 100000 })
    {
        EXPECT_EQ (columns (table, row), std::vector<int> (11, 0)) << row;
        EXPECT_EQ (table.caption (row), "");
        table.setValue (row, 5);
        table.setCaption (row, "x");
        EXPECT_EQ (table.value (row), 0);
        EXPECT_EQ (table.row (row).caption, "");
    }
    EXPECT_EQ (table.size(), 2314);

    engine->Program_Param_Set (9, 10);
    EXPECT_EQ (table.value (9), 10);
    // Program_Param_Get counts from the row's minimum here, while value() is the plain number: 10
    // - (-64) = 74.
    EXPECT_EQ (engine->Program_Param_Get (9), 74);
    EXPECT_EQ (engine->Program_Param_Get (2314), 0);
    EXPECT_EQ (engine->FromNRPNtoINDEX (12), -1);
}

TEST_F (ParameterTable, CaptionsByGroup)
{
    struct Case { int row; const char* description; const char* withChannel; };
    const std::vector<Case> cases {
        { 0, "RFU", "RFU Ch.1" },
        { 9, "Pan", "Pan Ch.1" },
        { 250, "Level", "Level Ch.16" },
        { 15 * 16 + 15, "Program No.", "Program No. Ch.16" },
        { 256 + 7, "MIDI 7", "MIDI 7 Ch.1" },
        { 256 + 128 * 15 + 74, "MIDI 74", "MIDI 74 Ch.16" },
        { 2304, "RFU Multi", "RFU Multi" },
        { 2305, "Playing Mode", "Playing Mode" },
        { 2313, "Multi Prog No", "Multi Prog No" },
        { 2314, "N 2314", "N 2314" },
        { -1, "N -1", "N -1" },
    };

    for (const auto& c : cases)
    {
        // GetCapDes adds the channel, counted from one, to channel and controller rows; global
        // rows and rows outside the table get no suffix.
        EXPECT_EQ (engine->GetCapDescription (c.row), c.description) << c.row;
        EXPECT_EQ (engine->GetCapDes (c.row), c.withChannel) << c.row;
    }

    // A caption set on a controller row takes the place of its MIDI number. Row 256 + 2 * 128 + 1
    // = 513 is on the third channel.
    engine->Params.setCaption (256 + 128 * 2 + 1, "Mod Wheel");
    EXPECT_EQ (engine->GetCapDes (256 + 128 * 2 + 1), "Mod Wheel Ch.3");
}
