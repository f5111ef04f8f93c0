/*
 * Checks the bytes that an output object delivers to virtual ports, by pointing it at a recorder
 * and comparing what arrives. The fixture gives a test one recorder and an output with no port
 * open yet, so Activate_Port has to come before anything can arrive. Many tests run their action
 * through sentBy, which follows it with a marker message, so that silence can be told from
 * slowness. Others wait for a number of messages, then let pending events run to catch extras. The
 * last test sends from a second thread while the port keeps changing.
 */
#include "MIDI_OUT_Control.h"
#include "MidiRecorder.h"
#include "VirtualMidi.h"

#include <algorithm>
#include <atomic>

using testsupport::bytes;
using testsupport::MidiRecorder;
using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    class MIDI_OUT_ControlTest : public ::testing::Test
    {
    protected:
        // The clear comes first, so that what an earlier test left is gone before the recorder is
        // made.
        void SetUp() override
        {
            VirtualMidi::clear();
            recorder = std::make_unique<MidiRecorder> ("Instrument");
        }

        // Reverse order of use: the output goes before the recorder whose port it may still hold
        // open.
        void TearDown() override
        {
            out.reset();
            recorder.reset();
            VirtualMidi::clear();
        }

        /** Sends a marker after the action, so that "nothing sent" is seen once the marker arrives. */
        std::vector<Bytes> sentBy (std::function<void()> action)
        {
            // Forgets what was recorded earlier, so the result holds the action's messages alone.
            recorder->clear();
            action();
            // Channel 16 gives status 0xBF, so this arrives as the marker below. It takes the same
            // output as the action, which is why sentBy needs an open port: on a closed one the
            // marker would not arrive and the waits would fail.
            out->Send_CC (16, 127, 127);
            EXPECT_TRUE (recorder->waitForCount (1));
            // The first wait can already be met by a message of the action itself, so this one
            // goes on until the newest message is the marker.
            EXPECT_TRUE (testsupport::waitFor ([this] { return recorder->messageBytes().back() == marker; }));
            auto result = recorder->messageBytes();
            // Without the marker, an action that sent nothing gives an empty list.
            result.pop_back();
            return result;
        }

        const Bytes marker { 0xBF, 127, 127 };
        std::unique_ptr<MidiRecorder> recorder;
        // Built with the fixture object, before SetUp runs; it has no port until a test opens one.
        std::unique_ptr<MIDI_OUT_Control> out = std::make_unique<MIDI_OUT_Control>();
    };

    /** One complete MIDI message: a status byte, then data bytes only, as many as the status asks
        (a SysEx message from F0 to F7, whatever its length). */
    bool isWholeMidiMessage (const Bytes& m)
    {
        // The empty check guards front(). A first byte below 0x80 is a data byte, as in the tail
        // of a message that was cut in two.
        if (m.empty() || m.front() < 0x80)
            return false;
        // The end is exclusive and an empty range passes, so F0 F7 alone counts as whole.
        const auto data = [&] (size_t from, size_t to)
        { return std::all_of (m.begin() + (std::ptrdiff_t) from, m.begin() + (std::ptrdiff_t) to, [] (int b) { return b >= 0 && b < 0x80; }); };

        // The status does not tell a SysEx length, so the closing F7 decides. Another status byte
        // in between, such as a second F0, fails the data check.
        if (m.front() == 0xF0)
            return m.size() >= 2 && m.back() == 0xF7 && data (1, m.size() - 1);
        // JUCE gives 3 for 0xB0 and 2 for 0xC0, so both a short message and two run together are
        // refused.
        return (int) m.size() == juce::MidiMessage::getMessageLengthFromFirstByte ((juce::uint8) m.front()) && data (1, m.size());
    }

    // Byte i holds i % 128, which stays below 0x80 as SysEx data must, and the varied values make
    // a dropped or altered byte show. Size 6 gives F0 01 02 03 04 F7. The size must be at least 2
    // to hold both end bytes.
    juce::MemoryBlock sysexOfSize (int size)
    {
        juce::MemoryBlock block ((size_t) size);
        for (int i = 0; i < size; ++i)
            block[(size_t) i] = (char) (i % 128);
        block[0] = (char) 0xF0;
        block[(size_t) size - 1] = (char) 0xF7;
        return block;
    }
}

TEST_F (MIDI_OUT_ControlTest, OpensTheNumberedPortAndSendsNothingWhileClosed)
{
    MidiRecorder other ("Other");
    EXPECT_FALSE (out->isActive());
    EXPECT_EQ (out->getDeviceId(), 0);

    // Number 0 stands for no port, and 999 has no device behind it; neither leaves the output
    // active.
    out->Activate_Port (0);
    EXPECT_FALSE (out->isActive());
    out->Activate_Port (999);
    EXPECT_FALSE (out->isActive());

    out->Activate_Port (other.portNumber());
    EXPECT_TRUE (out->isActive());
    EXPECT_EQ (out->getPortName(), "Other");

    out->Activate_Port (recorder->portNumber());
    EXPECT_EQ (out->getPortName(), "Instrument");
    // Arriving at the second port and not at the first shows that opening a port lets go of the
    // one before.
    out->Send_CC (1, 7, 1);
    ASSERT_TRUE (recorder->waitForCount (1));
    EXPECT_TRUE (other.messages().empty());

    out->Activate_Port (0);
    EXPECT_FALSE (out->isActive());
    EXPECT_EQ (out->getPortName(), "");

    recorder->clear();
    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    out->SEND_MIDI (buffer);
    out->Send_BUFFER_AFTER (buffer, 0, 1000.0);
    out->Send_SYSEX (sysexOfSize (10));
    out->Send_SYSEX (sysexOfSize (600));
    out->Send_NoteOn (1, 60, 1);
    // A marker cannot prove silence here, because the closed port would drop it too, so a spell of
    // event handling takes its place.
    testsupport::dispatchPending (30);
    EXPECT_TRUE (recorder->messages().empty());
}

TEST_F (MIDI_OUT_ControlTest, ChannelMessagesNeedChannelsOneToSixteen)
{
    out->Activate_Port (recorder->portNumber());

    struct Case
    {
        const char* name;
        std::function<void()> send;
        std::vector<Bytes> expected;
    };
    // The status carries the channel less one: a controller on channel 3 starts with 0xB2. Values
    // are cut to 7 bits, so 200 becomes 72 (0x48) and 300 becomes 44 (0x2C). Pitch bend sends its
    // low 7 bits first: 8192 is 64 * 128 + 0, hence 00 40. A channel outside 1 to 16, or a program
    // outside 0 to 127, is not wrapped or cut but sends nothing.
    const std::vector<Case> cases {
        { "controller", [&] { out->Send_CC (3, 7, 100); }, { { 0xB2, 0x07, 0x64 } } },
        { "controller keeps low 7 bits", [&] { out->Send_CC (16, 200, 300); }, { { 0xBF, 0x48, 0x2C } } },
        { "note on", [&] { out->Send_NoteOn (1, 60, 100); }, { { 0x90, 0x3C, 0x64 } } },
        { "note off", [&] { out->Send_NoteOff (2, 60); }, { { 0x81, 0x3C, 0x00 } } },
        { "pitch bend centre", [&] { out->Send_PitchBend (1, 8192); }, { { 0xE0, 0x00, 0x40 } } },
        { "pitch bend top", [&] { out->Send_PitchBend (1, 16383); }, { { 0xE0, 0x7F, 0x7F } } },
        { "after-touch", [&] { out->Send_AfterTouch (4, 60, 10); }, { { 0xA3, 0x3C, 0x0A } } },
        { "channel pressure", [&] { out->Send_ChannelPressure (5, 99); }, { { 0xD4, 0x63 } } },
        { "program change", [&] { out->Send_PrCh (6, 5); }, { { 0xC5, 0x05 } } },
        { "program 128", [&] { out->Send_PrCh (6, 128); }, {} },
        { "program -1", [&] { out->Send_PrCh (6, -1); }, {} },
        { "program change channel 0", [&] { out->Send_PrCh (0, 5); }, {} },
        { "program change channel 17", [&] { out->Send_PrCh (17, 5); }, {} },
        { "note on channel 17", [&] { out->Send_NoteOn (17, 60, 100); }, {} },
        { "note on channel -1", [&] { out->Send_NoteOn (-1, 60, 100); }, {} },
        { "controller channel 0", [&] { out->Send_CC (0, 7, 100); }, {} },
        { "note off channel 17", [&] { out->Send_NoteOff (17, 60); }, {} },
        { "pitch bend channel 0", [&] { out->Send_PitchBend (0, 0); }, {} },
        { "after-touch channel 17", [&] { out->Send_AfterTouch (17, 1, 1); }, {} },
        { "pressure channel 0", [&] { out->Send_ChannelPressure (0, 1); }, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (sentBy (c.send), c.expected) << c.name;
}

TEST_F (MIDI_OUT_ControlTest, SysexOfAnyLengthReachesARealOutputAsOneWholeMessage)
{
    MidiRecorder real ("Real port", MidiRecorder::Kind::realDevice);
    out->Activate_Port (real.portNumber());
    ASSERT_EQ (out->getPortName(), "Real port");

    // The lengths step over 256 and 512 by one byte, and go on to ones several times larger.
    for (const auto size : { 6, 256, 257, 512, 513, 1200, 5000 })
    {
        const auto message = sysexOfSize (size);
        real.clear();
        out->Send_SYSEX (message);
        ASSERT_TRUE (real.waitForCount (1)) << size;
        // The wait ends at the first message; handling more events gives a further piece the
        // chance to turn up before the count is checked.
        testsupport::dispatchPending (5);

        const auto received = real.messageBytes();
        ASSERT_EQ (received.size(), 1u) << size;
        EXPECT_EQ (received.front(), toVector (message)) << size;
        EXPECT_TRUE (isWholeMidiMessage (received.front())) << size;
    }

    // Virtual devices get the same whole messages.
    out->Activate_Port (recorder->portNumber());
    out->Send_SYSEX (sysexOfSize (1200));
    ASSERT_TRUE (recorder->waitForCount (1));
    testsupport::dispatchPending (5);
    EXPECT_EQ (recorder->messageBytes(), (std::vector<Bytes> { toVector (sysexOfSize (1200)) }));
}

TEST_F (MIDI_OUT_ControlTest, MessagesQueuedBeforeALongSysexAreSentBeforeIt)
{
    MidiRecorder real ("Real port", MidiRecorder::Kind::realDevice);
    out->Activate_Port (real.portNumber());

    juce::MidiBuffer later;
    later.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 0);
    const auto chunk = sysexOfSize (1200);

    out->Send_CC (1, 99, 2);
    // Due 100 ms from now, yet the two calls below follow at once. They must queue behind it, not
    // overtake it.
    out->Send_BUFFER_AFTER (later, 100, 1000.0);
    out->Send_SYSEX (chunk);
    out->Send_CC (1, 99, 3);
    ASSERT_TRUE (real.waitForCount (4));
    testsupport::dispatchPending (20);

    const auto received = real.messageBytes();
    ASSERT_EQ (received.size(), 4u);
    EXPECT_EQ (received[0], (Bytes { 0xB0, 99, 2 }));
    EXPECT_EQ (received[1], (Bytes { 0xB0, 7, 1 }));
    EXPECT_EQ (received[2], toVector (chunk));
    EXPECT_EQ (received[3], (Bytes { 0xB0, 99, 3 }));
}

TEST_F (MIDI_OUT_ControlTest, BuffersStartNowOrAfterTheDelay)
{
    out->Activate_Port (recorder->portNumber());

    juce::MidiBuffer buffer;
    // Added out of order on purpose: a MidiBuffer sorts by position, so value 1 at 0 leaves before
    // value 2 at 20.
    buffer.addEvent (juce::MidiMessage::controllerEvent (1, 1, 2), 20);
    buffer.addEvent (juce::MidiMessage::controllerEvent (1, 1, 1), 0);

    auto start = juce::Time::getMillisecondCounterHiRes();
    out->SEND_MIDI (buffer);
    ASSERT_TRUE (recorder->waitForCount (2));
    // SEND_MIDI is given no rate; 20 positions should last about 20 ms, less 1 ms of slack.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 19.0);
    EXPECT_EQ (recorder->messageBytes(), (std::vector<Bytes> { { 0xB0, 1, 1 }, { 0xB0, 1, 2 } }));

    recorder->clear();
    start = juce::Time::getMillisecondCounterHiRes();
    out->Send_BUFFER_AFTER (buffer, 60, 1000.0);
    ASSERT_TRUE (recorder->waitForCount (2));
    // 60 ms of delay plus 20 samples at 1000 per second make 80 ms for the last event.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 80.0);

    // One message at a position above 0 waits for the delay; at position 0 it goes now.
    recorder->clear();
    start = juce::Time::getMillisecondCounterHiRes();
    out->Send_MESSAGE_AFTER (juce::MidiMessage::controllerEvent (1, 1, 3), 10, 50, 1000.0);
    ASSERT_TRUE (recorder->waitForCount (1));
    // Position 10 at 1000 per second adds 10 ms to the delay of 50.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 60.0);
    EXPECT_EQ (sentBy ([&] { out->Send_MESSAGE_AFTER (juce::MidiMessage::controllerEvent (1, 1, 4), 0, 5000, 1000.0); }),
               (std::vector<Bytes> { { 0xB0, 1, 4 } }));
}

TEST_F (MIDI_OUT_ControlTest, InstrumentFramesAndProgramSelect)
{
    out->Activate_Port (recorder->portNumber());

    // The frame is F0 07 44 03 00, the body, then F7. Here the body is 20 followed by the three
    // arguments, 44 being 0x2C.
    EXPECT_EQ (sentBy ([&] { out->send_Program_Change (3, 1, 44); }),
               (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x03, 0x01, 0x2C, 0xF7 } }));

    auto body = bytes ({ 0x40, 0x05 });
    EXPECT_EQ (sentBy ([&] { out->SEND_QVT_SYSEX (body); }), (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x05, 0xF7 } }));

    // An empty body is still sent, as a bare frame.
    auto empty = juce::MemoryBlock();
    EXPECT_EQ (sentBy ([&] { out->SEND_QVT_SYSEX (empty); }), (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0xF7 } }));
}

TEST_F (MIDI_OUT_ControlTest, ThruSkipsTheDataEntryAndParameterNumberControllers)
{
    out->Activate_Port (recorder->portNumber());

    for (const auto controller : { 6, 38, 98, 99 })
        EXPECT_TRUE (sentBy ([&] { out->Send_THRU (juce::MidiMessage::controllerEvent (1, controller, 1)); }).empty()) << controller;

    EXPECT_EQ (sentBy ([&] { out->Send_THRU (juce::MidiMessage::controllerEvent (2, 7, 1)); }), (std::vector<Bytes> { { 0xB1, 7, 1 } }));
    // Note 6 passes though controller 6 does not: the filter looks at controller messages, not at
    // the first data byte alone.
    EXPECT_EQ (sentBy ([&] { out->Send_THRU (juce::MidiMessage::noteOn (1, 6, (juce::uint8) 1)); }), (std::vector<Bytes> { { 0x90, 6, 1 } }));
}

TEST_F (MIDI_OUT_ControlTest, SendingFromAnotherThreadWhileThePortIsReopenedIsSafe)
{
    MidiRecorder other ("Other");
    out->Activate_Port (recorder->portNumber());

    std::atomic<bool> stop { false };
    std::thread sender ([&] {
        while (! stop)
        {
            out->Send_CC (1, 7, 1);
            out->Send_SYSEX (sysexOfSize (300));
        }
    });

    for (int i = 0; i < 20; ++i)
    {
        // Even rounds open the other port and odd ones the recorder's, so the sender meets a
        // change of device in each round.
        out->Activate_Port (i % 2 == 0 ? other.portNumber() : recorder->portNumber());
        testsupport::dispatchPending (2);
    }
    stop = true;
    // The thread uses the output and the stop flag by reference, so it must end before they go,
    // and before the recorded messages are compared.
    sender.join();

    // Every message that reached a device is whole: the 300-byte messages are never cut between
    // devices.
    for (auto* r : { recorder.get(), &other })
        for (const auto& received : r->messageBytes())
            EXPECT_TRUE (isWholeMidiMessage (received) && (received.size() == 3 || received.size() == 300));
}
