#include "MidiCntrState.h"
#include "TestSupport.h"

namespace
{
    class EngineLifecycle : public testsupport::TempHomeTest
    {
    };
}

TEST_F (EngineLifecycle, InputBlockIsOneShotAndRestartedByASecondCall)
{
    MidiCntrState engine;
    EXPECT_FALSE (engine.InputBlockFlag);

    engine.setBlockPrgChange (1000);
    engine.setBlockPrgChange (2000);
    EXPECT_TRUE (engine.InputBlockFlag);
    EXPECT_TRUE (engine.isTimerRunning());
    EXPECT_EQ (engine.getTimerInterval(), 2000);

    engine.timerCallback();
    EXPECT_FALSE (engine.InputBlockFlag);
    EXPECT_FALSE (engine.isTimerRunning());
}

TEST_F (EngineLifecycle, StartValues)
{
    MidiCntrState engine;
    EXPECT_EQ (engine.KeyboardOctave, 3);
    EXPECT_EQ (engine.QVT_CHANNEL(), 0);
    engine.set_QVT_CHANNEL (4);
    EXPECT_EQ (engine.QvtChannel.load(), 5);
    EXPECT_FALSE (engine.WrongInstrumentFlag || engine.TransferFlag || engine.ScanningFlag || engine.AnsweredFlag);
    EXPECT_TRUE (engine.FavoritesBlock.isEmpty());
}

TEST_F (EngineLifecycle, LatencyOffsetsBySyncMode)
{
    MidiCntrState engine;
    engine.SyncOffsets = { 1, 2, 3, 4, 5, 6, 7 };

    struct Case { int mode, index, expected; };
    const std::vector<Case> cases {
        { 0, 0, 1 }, { 0, 6, 7 }, { 0, 7, 0 }, { 0, -1, 0 }, { 99, 2, 3 },
        { 400, 3, 7 }, { 401, 0, 66 }, { 401, 5, 20 }, { 402, 3, 31 }, { 403, 1, 128 }, { 403, 6, 0 },
        { 100, 0, 0 }, { 404, 0, 0 },
    };

    for (const auto& c : cases)
    {
        engine.SyncMode = c.mode;
        EXPECT_EQ (engine.GetOffSet (c.index), c.expected) << c.mode << " " << c.index;
    }
}

TEST_F (EngineLifecycle, HostHooksClearTheHostBuffer)
{
    MidiCntrState engine;
    engine.HostMidiBuffer.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    engine.HeldNotes[60] = true;
    engine.Prepare_To_Play();
    EXPECT_TRUE (engine.HostMidiBuffer.isEmpty());
    EXPECT_FALSE (engine.HeldNotes[60]);
}
