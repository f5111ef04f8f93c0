/*
 * Runs the MIDI clock generator block by block on made-up transport positions and compares the
 * exact bytes and sample offsets it writes. A helper builds the position, another runs one block
 * into a fresh buffer and turns the result into comparable events. Memory between blocks lives in
 * the generator, so the order of calls within a test matters, and each test starts from a new
 * generator. Expected offsets rest on 120 BPM at 48 kHz unless a test passes something else.
 */
#include "XN_MidiClock.h"

#include <gtest/gtest.h>

namespace
{
    using Event = std::pair<int, std::vector<int>>; // sample, bytes

    // The iterator hands out pointers into the buffer, so the bytes are copied; the events can
    // then outlive the local buffer in block().
    std::vector<Event> eventsOf (const juce::MidiBuffer& buffer)
    {
        std::vector<Event> events;
        for (const auto meta : buffer)
        {
            const auto* data = meta.data;
            events.push_back ({meta.samplePosition, std::vector<int> (data, data + meta.numBytes)});
        }
        return events;
    }

    juce::AudioPlayHead::CurrentPositionInfo transport (double ppq, bool playing, double bpm = 120.0)
    {
        juce::AudioPlayHead::CurrentPositionInfo info;
        info.bpm = bpm;
        info.ppqPosition = ppq;
        info.isPlaying = playing;
        return info;
    }

    std::vector<Event> block (XN_MidiClock& generator, const juce::AudioPlayHead::CurrentPositionInfo& info, int samples,
                              double rate = 48000.0)
    {
        juce::MidiBuffer buffer;
        generator.generateMidiclock (info, &buffer, samples, rate);
        return eventsOf (buffer);
    }

    const std::vector<int> clockBytes{0xF8}, continueBytes{0xFB}, stop{0xFC};
    // 120 / 60 = 2 quarter notes a second, so one sample is 1/24000 of a quarter note. At 24
    // clocks per quarter note a clock falls every 1000 samples.
    constexpr double ppqPerSample = 120.0 / 60.0 / 48000.0;
} // namespace

TEST (XN_MidiClock, ClocksFallEveryThousandSamplesAt120AndFortyEightKilohertz)
{
    XN_MidiClock generator;
    const auto first = block (generator, transport (0.0, true), 512);
    EXPECT_EQ (first, (std::vector<Event>{{0, {0xF2, 0, 0}}, {0, clockBytes}})) << "the start from nowhere is a jump";
    // This block starts at sample 512 and the next clock is due at 1000, hence offset 488. Its
    // position follows on exactly from the first block, so no new song position is expected.
    const auto second = block (generator, transport (512 * ppqPerSample, true), 512);
    EXPECT_EQ (second, (std::vector<Event>{{488, clockBytes}}));

    // The block from 1024 to 2047 holds the clock due at 2000, so an empty result can come only
    // from the flag.
    generator.clockEnabled = false;
    EXPECT_TRUE (block (generator, transport (1024 * ppqPerSample, true), 1024).empty());
}

TEST (XN_MidiClock, StartingAfterAStopSendsTheSongPositionAndContinues)
{
    XN_MidiClock generator;
    EXPECT_EQ (block (generator, transport (0.0, false), 512), (std::vector<Event>{{0, stop}, {0, {0xF2, 0, 0}}}));
    EXPECT_TRUE (block (generator, transport (0.0, false), 512).empty()) << "a stopped transport that stays adds nothing";

    // From 1.1 the next sixteenth, 1.25, lies 0.15 x 24000 = 3600 samples ahead, which fits in a
    // block of 4096.
    const auto events = block (generator, transport (1.1, true), 4096);
    ASSERT_GE (events.size(), 2u);
    EXPECT_EQ (events[0], (Event{0, {0xF2, 5, 0}})) << "5 sixteenths: 1.25";
    int reaches = 0;
    while (1.1 + reaches * ppqPerSample < 1.25)
        ++reaches;
    const auto found = std::find (events.begin(), events.end(), Event{reaches, continueBytes});
    EXPECT_NE (found, events.end()) << "continue where the position reaches 1.25, sample " << reaches;
    EXPECT_EQ (std::count_if (events.begin(), events.end(), [] (const Event& e) { return e.second == continueBytes; }), 1);

    // Stopping: stop, then the song position of the next sixteenth.
    const auto stopped = block (generator, transport (1.3, false), 512);
    EXPECT_EQ (stopped, (std::vector<Event>{{0, stop}, {0, {0xF2, 6, 0}}}));
    EXPECT_TRUE (block (generator, transport (1.3, false), 512).empty());
}

TEST (XN_MidiClock, ALoopEndGetsOneStopBeforeIt)
{
    XN_MidiClock generator;
    auto info = transport (0.0, true);
    info.isLooping = true;
    info.ppqLoopStart = 0.0;
    info.ppqLoopEnd = 0.1; // 2400 samples in
    const auto events = block (generator, info, 4096);
    std::vector<int> stops;
    for (const auto& e : events)
        if (e.second == stop)
            stops.push_back (e.first);
    ASSERT_EQ (stops.size(), 1u);
    // The loop ends at sample 2400; one clock period of 1000 samples earlier is 1400.
    EXPECT_EQ (stops[0], 1400) << "within one clock period of the loop end";
}

TEST (XN_MidiClock, UnusableTemposAddNothing)
{
    for (const double bpm :
         {0.0, -120.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1.0e12})
    {
        XN_MidiClock generator;
        // A new generator for each tempo keeps one bad value from affecting the next.
        EXPECT_TRUE (block (generator, transport (0.0, true, bpm), 512).empty()) << bpm;
        EXPECT_TRUE (block (generator, transport (0.0, false, bpm), 512).empty()) << bpm;
        EXPECT_FALSE (generator.wasPlaying);
    }
    XN_MidiClock generator;
    EXPECT_TRUE (block (generator, transport (0.0, true), 512, 0.0).empty());
    // Nothing to compare here: the call only has to return when there is no buffer.
    generator.generateMidiclock (transport (0.0, true), nullptr, 512, 48000.0);
}

TEST (XN_MidiClock, HelpersRoundAndJumpAsSpecified)
{
    // The result goes up, not to the closest: 1.1 is nearer to 1.0 but gives 1.25. A position
    // already on a sixteenth stays.
    EXPECT_EQ (XN_MidiClock::getNearestSixteenthInPPQ (1.1), 1.25);
    EXPECT_EQ (XN_MidiClock::getNearestSixteenthInPPQ (1.25), 1.25);
    EXPECT_EQ (XN_MidiClock::roundToInt64 (2.5), 3);
    EXPECT_EQ (XN_MidiClock::roundToInt64 (2.4999), 2);
    // Halves go towards positive infinity, so -2.5 gives -2 where std::round would give -3.
    EXPECT_EQ (XN_MidiClock::roundToInt64 (-2.5), -2);

    XN_MidiClock generator;
    const double rate = 48000.0;
    EXPECT_FALSE (generator.positionJumped (1.0, 1.0 + ppqPerSample, rate, ppqPerSample)) << "one sample";
    // One millisecond is 48 samples at this rate; 49 is the first whole sample count beyond it.
    EXPECT_TRUE (generator.positionJumped (1.0, 1.0 + (48 + 1) * ppqPerSample, rate, ppqPerSample)) << "1 ms and a sample";

    juce::MidiBuffer buffer;
    generator.sendSongPositionPointerMessage (40.0, 3, buffer); // 160 sixteenths
    // 40 quarter notes are 160 sixteenths, sent as two 7-bit halves, low one first: 32 + 1 x 128.
    EXPECT_EQ (eventsOf (buffer), (std::vector<Event>{{3, {0xF2, 160 & 0x7F, 1}}}));
}
