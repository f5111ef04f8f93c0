/*
 * Checks that the processor turns the host's play position into MIDI clock messages and hands them
 * to the output after a delay. Each step sets a position by hand, runs one block of 512 samples
 * and reads what the recorder heard. The clock-send flag in the engine decides whether anything
 * goes out.
 */
#include "EditrixAudioProcessor.h"
#include "MidiRecorder.h"
#include "ProcessorSupport.h"
#include "VirtualMidi.h"

namespace
{
    /** A processor in an empty HOME whose output is a recording device. */
    class ProcessorClock : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            VirtualMidi::clear();
            wire = std::make_unique<testsupport::MidiRecorder> ("Clock wire");
            processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
            ASSERT_TRUE (processor->engine.MidiOut->isActive());
        }

        void TearDown() override
        {
            processor.reset();
            wire.reset();
            TempHomeTest::TearDown();
        }

        void playingAt (double ppq, double bpm)
        {
            // Starts from an empty position, so no field of an earlier step lingers.
            processor->lastPosition = {};
            processor->lastPosition.setBpm (bpm);
            processor->lastPosition.setPpqPosition (ppq);
            processor->lastPosition.setIsPlaying (true);
        }

        std::unique_ptr<testsupport::MidiRecorder> wire;
        std::unique_ptr<EditrixAudioProcessor> processor;
    };
} // namespace

TEST_F (ProcessorClock, SendClockHandsTheBlockToTheOutputAfterTheOffset)
{
    auto& engine = processor->engine;
    engine.SampleRate = 48000.0;
    engine.SyncMode = 401;
    engine.LatencyIndex = 1;
    EXPECT_EQ (engine.GetOffSet (1), 62);

    playingAt (0.0, 120.0);
    processor->Send_Clock (512);
    EXPECT_TRUE (processor->clockBuffer.isEmpty()) << "the buffer is emptied";
    // Silence can only be shown by waiting well past the 62 ms offset.
    juce::Thread::sleep (200);
    EXPECT_TRUE (wire->messageBytes().empty()) << "the clock-send flag is off";
    EXPECT_FALSE (processor->midiClock.clockEnabled) << "the generator follows the flag from the next block";

    engine.ClockSendFlag = true;
    // A new generator forgets the block already run, so this one counts as the start of play.
    processor->midiClock = XN_MidiClock();
    const auto before = juce::Time::getMillisecondCounterHiRes();
    processor->Send_Clock (512);
    ASSERT_TRUE (wire->waitForCount (2));
    // The bound of 55 leaves some slack for timer jitter.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - before, 55.0) << "sent about 62 ms later";
    // Song position 0, then one clock tick. At 120 bpm ticks are 500 / 24 = 20.8 ms apart and the
    // block lasts 10.7 ms, so no second tick fits.
    EXPECT_EQ (wire->messageBytes(), (std::vector<std::vector<int>>{{0xF2, 0, 0}, {0xF8}}));
    EXPECT_TRUE (processor->midiClock.clockEnabled);

    wire->clear();
    playingAt (0.0, 0.0);
    processor->Send_Clock (512);
    juce::Thread::sleep (200);
    EXPECT_TRUE (wire->messageBytes().empty()) << "tempo 0: no message, no fault";
}
