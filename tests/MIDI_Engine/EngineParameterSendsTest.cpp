/*
 * Checks what leaves the engine when a table row changes, when a send is delayed and when the
 * channel is switched, and how the latency settings are stored. The row number alone tells
 * Send_PARAM which form to use: a controller, a run, a system exclusive message or nothing.
 * Expected messages are compared whole and in order, so an extra message fails a case just as a
 * missing one does. WrongInstrumentFlag silences the table sends but not the channel change.
 */
#include "LinkedEngineTest.h"

using testsupport::runOn;

namespace
{
    using Bytes = std::vector<int>;
    using EngineParameterSends = testsupport::LinkedEngineTest;

    std::vector<Bytes> concat (std::vector<Bytes> a, const std::vector<Bytes>& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }
}

TEST_F (EngineParameterSends, EachRowKindGoesOutInItsForm)
{
    using R = ParamTable;
    struct Case { const char* name; int row, value; std::vector<Bytes> expected; };
    // Pan maps -64, 0 and 64 to controller values 0, 63 and 127; adding 64 alone would give 128 at
    // the top, which is no data byte. The run beside it keeps the exact value. Chain 300 travels
    // as 8492 = 66 * 128 + 44. Program numbers are split the same way without the offset: 130 is 1
    // and 2, 2048 is 16 and 0. Controllers are masked rather than held, so 200 becomes 200 - 128 =
    // 72.
    const std::vector<Case> cases {
        { "pan centre: controller 10 then its run", R::channelRow (0, 9), 0, concat ({ { 0xB0, 10, 63 } }, runOn (1, { 1, 0, 1, 0, 22 }, 64, 0)) },
        { "pan -64", R::channelRow (5, 9), -64, concat ({ { 0xB5, 10, 0 } }, runOn (6, { 1, 0, 1, 0, 22 }, 63, 64)) },
        { "pan 64", R::channelRow (5, 9), 64, concat ({ { 0xB5, 10, 127 } }, runOn (6, { 1, 0, 1, 0, 22 }, 64, 64)) },
        { "level", R::channelRow (2, 10), -10, runOn (3, { 1, 0, 1, 0, 20 }, 63, 118) },
        { "insert chain", R::channelRow (1, 0), 300, runOn (2, { 1, 0, 5, 0, 1 }, 66, 44) },
        { "insert chain 8192 held to 8191", R::channelRow (1, 0), 8192, runOn (2, { 1, 0, 5, 0, 1 }, 127, 127) },
        { "aux 1 chain", R::channelRow (1, 3), 12, runOn (2, { 1, 0, 5, 1, 1 }, 64, 12) },
        { "aux 2 level", R::channelRow (1, 7), 5, runOn (2, { 1, 0, 5, 0, 3 }, 64, 5) },
        { "insert out", R::channelRow (1, 1), 1, runOn (2, { 1, 0, 5, 0, 0 }, 64, 1) },
        { "FX alloc: nothing", R::channelRow (1, 2), 1, {} },
        { "aux 1 out: nothing", R::channelRow (1, 5), 1, {} },
        { "aux 2 out: nothing", R::channelRow (1, 8), 1, {} },
        { "solo: nothing", R::channelRow (1, 12), 1, {} },
        { "mute: nothing", R::channelRow (1, 13), 1, {} },
        { "program bank: nothing", R::channelRow (1, 14), 1, {} },
        { "program in bank: nothing", R::channelRow (1, 15), 1, {} },
        { "program select", R::channelRow (2, 11), 130, { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x02, 0x01, 0x02, 0xF7 } } },
        { "program 2048", R::channelRow (2, 11), 2048, { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x02, 16, 0, 0xF7 } } },
        { "program -1 held to 0", R::channelRow (2, 11), -1, { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x02, 0, 0, 0xF7 } } },
        { "setup number", 2304, 5, { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x11, 0x00, 0x05, 0xF7 } } },
        { "program mode", 2305, 1, runOn (1, { 12, 0, 0, 0, 11 }, 64, 1) },
        { "multi mode", 2305, 2, runOn (1, { 12, 0, 0, 0, 11 }, 64, 2) },
        { "mode 0: nothing", 2305, 0, {} },
        { "mode 3: nothing", 2305, 3, {} },
        { "controller", R::controllerRow (3, 7), 100, { { 0xB3, 7, 100 } } },
        { "controller keeps 7 bits", R::controllerRow (3, 7), 200, { { 0xB3, 7, 72 } } },
        { "row outside the table", 2314, 1, {} },
        { "row -1", -1, 1, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (sentBy ([&] { engine->Send_PARAM (c.row, c.value, 0, 0.0); }), c.expected) << c.name;

    // The rows between the playing mode and the end of the table send nothing, although they are
    // valid rows.
    for (int row = 2306; row <= 2313; ++row)
        EXPECT_TRUE (sentBy ([&] { engine->Send_PARAM (row, 1, 0, 0.0); }).empty()) << row;

    // Set last, because the flag stays up and would silence every case above. One system exclusive
    // row and one controller row stand for the table.
    engine->WrongInstrumentFlag = true;
    EXPECT_TRUE (sentBy ([&] { engine->Send_PARAM (2304, 1, 0, 0.0); }).empty());
    EXPECT_TRUE (sentBy ([&] { engine->Send_PARAM (ParamTable::channelRow (0, 9), 0, 0, 0.0); }).empty());
}

TEST_F (EngineParameterSends, ADelayedSendWaits)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    // The third argument is a delay in milliseconds: 60 samples at 44100 Hz would be over in less
    // than 2 ms.
    engine->Send_PARAM (ParamTable::controllerRow (0, 7), 1, 60, 44100.0);
    ASSERT_TRUE (wire->waitForCount (1));
    // Only the lower bound is checked, as a busy machine can deliver later. The clock is read
    // before the send so that the whole delay is measured.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 60.0);
    EXPECT_EQ (wire->messageBytes(), (std::vector<Bytes> { { 0xB0, 7, 1 } }));
}

TEST_F (EngineParameterSends, ChannelChangeStoresAndSendsTheChannel)
{
    // The channel is zero-based both in the message and in QVT_CHANNEL, so 15 is the highest of
    // the sixteen.
    EXPECT_EQ (sentBy ([&] { engine->ChangeChannelsOnVQ5 (15); }), (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x0F, 0xF7 } }));
    EXPECT_EQ (engine->QVT_CHANNEL(), 15);

    // Sent even while another model is connected.
    engine->WrongInstrumentFlag = true;
    EXPECT_EQ (sentBy ([&] { engine->ChangeChannelsOnVQ5 (0); }), (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x00, 0xF7 } }));
}

TEST_F (EngineParameterSends, LatencySettings)
{
    // ActivatePorts read them: a first start writes the defaults.
    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::LatencyMarker), "333");
    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::LatencyMode), "402");
    EXPECT_EQ (engine->SyncMode, 0);

    // Every slot gets a value of its own, so an offset read from the wrong slot shows up. Slot 17
    // is written too, but the next line replaces it with the mode.
    for (int slot = 11; slot <= 18; ++slot)
        engine->setSettingsSlot (slot, juce::String (slot * 2));
    engine->setSettingsSlot (SettingsSlot::LatencyMode, "401");
    engine->GetSyncModes();
    EXPECT_EQ (engine->SyncMode, 0);
    // The mode's slot lies between the sixth and seventh offset: slots 11 to 16 give 22 to 32, and
    // the last offset comes from slot 18 as 36, not from slot 17 as 34.
    EXPECT_EQ (engine->SyncOffsets, (std::array<int, 7> { 22, 24, 26, 28, 30, 32, 36 }));
    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::LatencyMode), "401");

    // Three offsets for seven places: the missing ones become 0 in memory and in the settings, so
    // no older value such as 28 is left behind.
    engine->SetSyncModes (403, { 1, 2, 3 });
    EXPECT_EQ (engine->SyncMode, 403);
    EXPECT_EQ (engine->SyncOffsets, (std::array<int, 7> { 1, 2, 3, 0, 0, 0, 0 }));
    const juce::StringArray expected { "333", "1", "2", "3", "0", "0", "0", "403", "0" };
    // Slot 10 keeps its marker, 11 to 16 hold six offsets, 17 the mode and 18 the seventh offset.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ (engine->getSettingsSlot (10 + i), expected[i]) << 10 + i;
}
