/*
 * Drives the simulator from the program's side over virtual MIDI ports and checks both ends: what
 * the program's input receives, and what the simulator logs or changes in its buffers. The fixture
 * builds a new simulator and opens its two ports for each test. Because messages are handled on
 * another thread, a test first waits for a number of messages and then compares. A parameter run
 * counts as seven messages in those numbers. The buffer tests apply the same edits to a copy of
 * the bytes and compare the whole block, so a write to a wrong place shows as well.
 */
#include "InstrumentSimulator.h"
#include "SetupBuilder.h"
#include "SimulatorObjects.h"
#include "MIDI_OUT_Control.h"
#include "MidiInputRecorder.h"
#include "MidiPorts.h"
#include "ProgramLayout.h"
#include "VirtualMidi.h"

using testsupport::bytes;
using testsupport::InstrumentSimulator;
using testsupport::MidiInputRecorder;

namespace
{
    using Bytes = std::vector<int>;

    /** The program's side of the link: the output object and an input port on the simulator. */
    class InstrumentSimulatorTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Cleared before the simulator is built, because its constructor registers the devices
            // whose port numbers are used below.
            VirtualMidi::clear();
            simulator = std::make_unique<InstrumentSimulator>();
            out.Activate_Port (simulator->programOutputPort());
            ASSERT_TRUE (out.isActive());
            in = MidiPorts::openInput (simulator->programInputPort(), program);
            ASSERT_NE (in, nullptr);
            in->start();
        }

        // Closes the program's input and output while the simulator's devices still exist, and
        // then lets the simulator unregister them.
        void TearDown() override
        {
            in.reset();
            out.Deactivate_Port();
            simulator.reset();
            VirtualMidi::clear();
        }

        std::vector<Bytes> programHeard() const
        {
            std::vector<Bytes> result;
            for (const auto& d : program.deliveries())
                result.push_back (d.bytes);
            return result;
        }

        /** A parameter run: the five address bytes on controllers 110-114, the value + 8192 on
            118 and 119. */
        void sendRun (int midiChannel, std::array<int, 5> address, int value)
        {
            juce::MidiBuffer run;
            // Adding 8192 turns -8192..8191 into 0..16383, which fits two 7-bit values: 300
            // becomes 8492, sent as 66 and 44.
            const int data[7] = {address[0], address[1],           address[2],          address[3],
                                 address[4], (value + 8192) / 128, (value + 8192) % 128};
            // The last two values skip ahead to 118 and 119. The events share one time stamp, and
            // MidiBuffer keeps such events in the order they were added. The channel is 1-based
            // here, while the simulator's accessors count from 0.
            for (int i = 0; i < 7; ++i)
                run.addEvent (juce::MidiMessage::controllerEvent (midiChannel, 110 + (i < 5 ? i : i + 3), data[i]), 0);
            out.SEND_MIDI (run);
        }

        void sendIdentityRequest() { out.Send_SYSEX (bytes ({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})); }

        const Bytes identityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        std::unique_ptr<InstrumentSimulator> simulator;
        MIDI_OUT_Control out;
        // Declared before the input port that delivers into it, so it is destroyed after that
        // port.
        MidiInputRecorder program;
        std::unique_ptr<MidiInputPort> in;
    };
} // namespace

TEST_F (InstrumentSimulatorTest, AnswersTheIdentityRequestAsTheInstrumentOrAnotherModel)
{
    sendIdentityRequest();
    ASSERT_TRUE (program.waitForCount (1));
    const Bytes zq8Reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x44, 0x00, 0x03, 0x00, 0x01, 0x00, 0x09, 0x00, 0xF7};
    EXPECT_EQ (programHeard(), (std::vector<Bytes>{zq8Reply}));
    EXPECT_EQ (simulator->heard(), (std::vector<Bytes>{identityRequest}));
    // The input must deliver on a thread other than the test's own.
    EXPECT_NE (program.deliveries()[0].thread, std::this_thread::get_id());

    // Sets the family and member codes and leaves the maker at its default.
    simulator->setIdentity ({0x41, 0x00, 0x01, 0x00});
    sendIdentityRequest();
    ASSERT_TRUE (program.waitForCount (2));
    const auto reply = programHeard()[1];
    // Bytes 6 to 9 of the reply carry the family and member codes, low byte first.
    EXPECT_EQ (Bytes (reply.begin() + 6, reply.begin() + 10), (Bytes{0x41, 0x00, 0x01, 0x00}));

    // Only the identity request is answered.
    out.Send_SYSEX (bytes ({0xF0, 0x7E, 0x7F, 0x06, 0x02, 0xF7}));
    out.Send_CC (1, 7, 100);
    // Four messages: the two identity requests, the other SysEx and the controller. The short
    // dispatch after it gives an unwanted answer time to show up.
    ASSERT_TRUE (simulator->waitForHeard (4));
    testsupport::dispatchPending (30);
    EXPECT_EQ (program.deliveries().size(), 2u);
}

TEST_F (InstrumentSimulatorTest, SilentHearsButDoesNotAnswer)
{
    simulator->setSilent (true);
    sendIdentityRequest();
    ASSERT_TRUE (simulator->waitForHeard (1));
    // A missing answer cannot be waited for by count, so a fixed time is allowed for it. The sent
    // log is checked too, which tells an answer never sent from one lost on the way.
    testsupport::dispatchPending (50);
    EXPECT_TRUE (program.deliveries().empty());
    EXPECT_TRUE (simulator->sent().empty());

    simulator->setSilent (false);
    sendIdentityRequest();
    EXPECT_TRUE (program.waitForCount (1));
}

TEST_F (InstrumentSimulatorTest, AnswersLateWhenToldTo)
{
    simulator->setReplyDelay (150);
    // Taken before the request goes out, so the measured time includes the whole delay. There is
    // no upper limit, so a slow machine does not fail the test.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    sendIdentityRequest();
    ASSERT_TRUE (simulator->waitForHeard (1));
    testsupport::dispatchPending (50);
    EXPECT_TRUE (program.deliveries().empty());
    ASSERT_TRUE (program.waitForCount (1));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 150.0);
}

TEST_F (InstrumentSimulatorTest, EchoSendsBackWhatItHearsWholeAsALoopWould)
{
    simulator->setEcho (true);
    // Silence keeps the identity reply away, so the first three deliveries can be echoes alone.
    simulator->setSilent (true);

    // Longer than two pieces of 256 bytes, so it has to be put together again before it is echoed.
    // The modulo keeps the filling below 0x80, as SysEx data must be.
    juce::MemoryBlock longMessage (600);
    for (size_t i = 0; i < longMessage.getSize(); ++i)
        longMessage[i] = (char)(i % 128);
    longMessage[0] = (char)0xF0;
    longMessage[599] = (char)0xF7;

    sendIdentityRequest();
    ASSERT_TRUE (simulator->waitForHeard (1)); // a long SysEx drops buffered messages not yet sent
    out.Send_SYSEX (longMessage);
    out.Send_NoteOn (2, 60, 100);

    ASSERT_TRUE (program.waitForCount (3));
    const std::vector<Bytes> expected{identityRequest, testsupport::toVector (longMessage), {0x91, 60, 100}};
    EXPECT_EQ (programHeard(), expected);
    EXPECT_EQ (simulator->heard(), expected);

    // Echo and answers together: the request comes back, then the reply.
    simulator->setSilent (false);
    sendIdentityRequest();
    // Three echoes from before, then the echoed request and its reply make five.
    ASSERT_TRUE (program.waitForCount (5));
    EXPECT_EQ (programHeard()[3], identityRequest);
    EXPECT_EQ (programHeard()[4], InstrumentSimulator::identityReply ({}));
}

TEST_F (InstrumentSimulatorTest, TakesInParameterRunsProgramSelectsAndChannelChanges)
{
    juce::MidiBuffer run;
    // The value is 63 * 128 + 127 - 8192 = -1. Channel 4 in the event is channel 3 in the logged
    // edit.
    for (const auto& [controller, value] :
         std::vector<std::pair<int, int>>{{110, 1}, {111, 0}, {112, 1}, {113, 0}, {114, 22}, {118, 63}, {119, 127}})
        run.addEvent (juce::MidiMessage::controllerEvent (4, controller, value), 0);
    out.SEND_MIDI (run);

    // Bank 1 and program 44 give 1 * 128 + 44 = 172. This call counts channels from 0, unlike
    // controllerEvent.
    out.send_Program_Change (3, 1, 44);
    auto channelSet = bytes ({0x40, 0x05});
    out.SEND_QVT_SYSEX (channelSet);
    // The setup number comes in two 7-bit halves, high first: 1 * 128 + 2 = 130.
    auto setupSet = bytes ({0x11, 0x01, 0x02});
    out.SEND_QVT_SYSEX (setupSet);

    // Seven controllers of the run and one message for each of the three other calls.
    ASSERT_TRUE (simulator->waitForHeard (10));
    const std::vector<InstrumentSimulator::ParameterEdit> expected{{3, 1, 0, 1, 0, 22, -1}};
    EXPECT_EQ (simulator->edits(), expected);
    EXPECT_EQ (simulator->selectedProgram (3), 172);
    EXPECT_EQ (simulator->selectedProgram (4), -1);
    EXPECT_EQ (simulator->instrumentChannel(), 5);
    EXPECT_EQ (simulator->selectedSetup(), 130);
    EXPECT_TRUE (simulator->sent().empty());
}

TEST_F (InstrumentSimulatorTest, ProgramSelectsLoadAndRunsEditItsProgramBuffers)
{
    const auto program1 = testsupport::toVector (simulator->storedProgram (1));
    const auto program172 = testsupport::toVector (simulator->storedProgram (172));
    // Guards the fixed positions written below, the highest of which is 110.
    ASSERT_GT (program172.size(), 200u);
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (3)), program1);

    out.send_Program_Change (3, 1, 44);
    out.send_Program_Change (4, 127, 127); // a program the bank does not hold: the buffer stays
    ASSERT_TRUE (simulator->waitForHeard (2));
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (3)), program172);
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (4)), program1);

    sendRun (4, {1, 0, 1, 0, 20}, -10); // level of channel 3
    sendRun (4, {1, 0, 5, 0, 1}, 300);  // Insert chain of channel 3
    sendRun (4, {1, 0, 1, 0, 99}, 5);   // a parameter the simulator does not know
    sendRun (4, {2, 0, 1, 0, 20}, 5);   // a layer parameter: not a common field
    // Two program selects, then four runs of seven controllers.
    ASSERT_TRUE (simulator->waitForHeard (2 + 28));

    auto expected = program172;
    // -10 is kept as one signed byte, 256 - 10 = 0xF6. The chain number 300 takes two bytes, high
    // byte first: 0x01 and 0x2C.
    expected[80] = 0xF6;
    expected[109] = 0x01;
    expected[110] = 0x2C;
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (3)), expected);
    // Runs that change nothing in the buffer are logged all the same.
    EXPECT_EQ (simulator->edits().size(), 4u);
}

TEST_F (InstrumentSimulatorTest, RunsEditCommonSwitchesAndLayersOfTheProgram)
{
    auto expected = testsupport::toVector (simulator->programEdit (2));
    // Byte 60 holds the number of layers. At least two are needed, because the layer cases below
    // write into the second one.
    const auto layers = expected[60];
    ASSERT_GE (layers, 2);
    // Start of the second layer, which the runs address as zone 1.
    const auto layer1 = 249 + 318;

    struct Case
    {
        std::array<int, 5> address;
        int value;
        std::vector<std::pair<int, int>> bytes;  // position and the byte it then holds
    };
    // The order matters, because the cases build on each other: byte 61 goes from 0x24 through
    // 0x25, 0x27, 0x2F and 0x3F to 0x3E as single bits are switched. Two-byte values are stored
    // high byte first, so 1000 becomes 3 and 0xE8. An empty list means that the run must leave the
    // buffer as it was.
    const std::vector<Case> cases {
        { { 1, 0, 1, 0, 2 }, 0x24, { { 61, 0x24 } } },          // the whole byte: global and bit 5 set
        { { 1, 0, 1, 0, 24 }, 1, { { 61, 0x25 } } },            // monophonic: bit 0
        { { 1, 0, 1, 0, 25 }, 1, { { 61, 0x27 } } },            // portamento: bit 1
        { { 1, 0, 1, 0, 26 }, 1, { { 61, 0x2F } } },            // attack: bit 3
        { { 1, 0, 1, 0, 27 }, 1, { { 61, 0x3F } } },            // legato: bit 4
        { { 1, 0, 1, 0, 24 }, 0, { { 61, 0x3E } } },            // off again, the rest kept
        { { 1, 0, 1, 0, 19 }, 7, { { 78, 7 } } },               // the down range arrives positive
        { { 1, 0, 1, 0, 4 }, 90, { { 63, 90 } } },
        { { 1, 0, 0, 0, 2 }, 300, { { 32, 1 }, { 33, 44 } } },  // the song, 16 bits
        { { 1, 0, 5, 0, 6 }, 200, { { 115, 200 } } },
        { { 1, 0, 5, 1, 0 }, 1, { { 120, expected[120] | 1 } } },
        { { 2, 1, 11, 0, 1 }, -12, { { layer1 + 208, 0xF4 } } },  // level of layer 2
        { { 2, 1, 1, 0, 3 }, 40, { { layer1 + 2, 40 } } },
        { { 2, 1, 1, 0, 4 }, 90, { { layer1 + 3, 90 } } },
        { { 2, 1, 10, 0, 10 }, 1000, { { layer1 + 142, 3 }, { layer1 + 143, 0xE8 } } },
        { { 2, layers, 11, 0, 1 }, 5, {} },  // a layer the program does not have
        { { 1, 1, 1, 0, 20 }, 5, {} },       // common fields have zone 0
    };

    for (const auto& c : cases)
    {
        sendRun (3, c.address, c.value);
        for (const auto& [position, byte] : c.bytes)
            expected[(size_t) position] = byte;
    }
    // The buffer is compared once, after the last run, so the bytes must match the sum of all
    // cases.
    ASSERT_TRUE (simulator->waitForHeard (cases.size() * 7));
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (2)), expected);
}

TEST_F (InstrumentSimulatorTest, VirtualParameterRunsEditTheEntriesOfTheProgram)
{
    // Hides the fixture's recorder of the same name: here it is a copy of the edit buffer, taken
    // before the runs, from which the entry positions are worked out.
    EditDataClass program;
    program.SetData (simulator->programEdit (2));
    const ProgramLayout layout (program);
    ASSERT_GT (layout.vpEntryCount(), 3);
    // Entries count from 0 and take four bytes each after the first four bytes of the block, so
    // entry 3 begins 16 bytes past vpOffset.
    const auto entry3 = layout.vpOffset() + 4 + 4 * 3;

    sendRun (3, {1, 0, 9, 3, 2}, 74); // entry 3's MIDI controller on channel 3
    sendRun (3, {1, 0, 9, 3, 1}, -1); // its value: none
    sendRun (3, {1, 0, 9, 99, 2}, 5); // an entry the program does not have
    ASSERT_TRUE (simulator->waitForHeard (21));

    auto expected = testsupport::toVector (program.GetData());
    // Parameter 2 lands in the entry's last byte and parameter 1 in the one before it, where -1 is
    // stored as 0xFF.
    expected[(size_t)entry3 + 3] = 74;
    expected[(size_t)entry3 + 2] = 0xFF;
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (2)), expected);
}

// Runs the same table against a setup in the new and in the old layout, so each field must be
// found at its place in both.
TEST_F (InstrumentSimulatorTest, SetupRunsEditTheControllerAndSwitchItemsOfTheirZone)
{
    struct Case
    {
        int section, index, param, value;
        const SetupField* field; // nullptr: not taken
        // The key counts from 0 at parameter 21, so parameter 28 is key 7. With neither a field
        // nor a key, the case expects no change.
        int key = -1;            // a switch key instead of a field
    };

    // zone 1 holds full controller items 1 and 14 and full switch items 4 and 9; the rest are empty
    const std::vector<Case> cases{
        {2, 14, 1, 250, &SetupFields::Control_Scale},
        {2, 14, 14, 0, &SetupFields::Control_Mode},
        {2, 14, 2, -1, &SetupFields::Control_Offset},
        {2, 1, 0, 181, &SetupFields::Control_Destination},
        {2, 1, 7, 3, &SetupFields::Control_Curve},
        {2, 1, 5, -1, &SetupFields::Control_EntryPos},
        {2, 1, 6, 127, &SetupFields::Control_ExitValue},
        {3, 4, 0, 150, &SetupFields::Switch_Destination},
        {3, 4, 2, 100, &SetupFields::Switch_ONValue},
        {3, 4, 3, -1, &SetupFields::Switch_OFFValue},
        {3, 4, 4, 1, &SetupFields::Switch_EntryState},
        {3, 4, 5, -1, &SetupFields::Switch_ExitState},
        {3, 4, 6, 1, &SetupFields::Switch_Type},
        {3, 4, 17, 1, &SetupFields::Switch_Mode},
        {3, 4, 20, 90, &SetupFields::Switch_Velocity},
        {3, 4, 21, 60, nullptr, 0},
        {3, 4, 28, 72, nullptr, 7},
        {3, 9, 19, 64, &SetupFields::Switch_Trigger},
        {3, 9, 18, 1, &SetupFields::Switch_Do},
        {2, 2, 1, 50, nullptr},   // an empty item holds no fields
        {2, 14, 14, -1, nullptr}, // a run that would empty an item
        {3, 4, 1, 1, nullptr},    // the Destination's second run names no field
        {2, 30, 1, 5, nullptr},   // beyond the items
        {3, 4, 99, 5, nullptr},
    };

    // Grows over both layouts, because the simulator and its log of heard messages live on through
    // the loop: 24 cases make 168 messages, then 336.
    size_t messages = 0;

    for (const bool newLayout : {true, false})
    {
        SetupBuilder::ZoneShape shape;
        shape.controls[1] = shape.controls[14] = true;
        shape.switches[4] = shape.switches[9] = true;
        SetupBuilder setup (newLayout);
        // A zone with the default shape comes first, so the edited one is zone 1 and a write that
        // ignored the zone number would show.
        setup.addZone();
        setup.addZone (shape);
        const auto payload = setup.build();
        simulator->withObjects ([&] (testsupport::SimulatorObjects& o)
                                { o.loadSetupEdit (juce::MemoryBlock (payload.data(), payload.size())); });

        // The edits go into a copy of the builder, which lays out the expected bytes itself; no
        // byte positions are needed here.
        auto expected = setup;
        for (const auto& c : cases)
        {
            sendRun (1, {5, 1, c.section, c.index, c.param}, c.value);
            if (c.field != nullptr)
                expected.zone (1).set (*c.field, c.value, c.index);
            else if (c.key >= 0)
                expected.zone (1).setSwitchKey (c.index, c.key, c.value);
        }

        messages += cases.size() * 7;
        ASSERT_TRUE (simulator->waitForHeard (messages));

        juce::MemoryBlock edited;
        // Copied out under the simulator's lock, after the wait has made sure that the last run is
        // in.
        simulator->withObjects ([&] (testsupport::SimulatorObjects& o) { edited = o.setupEdit(); });
        const auto want = expected.build();
        EXPECT_EQ (testsupport::toVector (edited), std::vector<int> (want.begin(), want.end())) << (newLayout ? "new" : "old");
        // Makes sure the table changes something, so the comparison above cannot pass with a
        // simulator that ignores the runs.
        EXPECT_NE (want, payload);
    }
}
