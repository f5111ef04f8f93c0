/*
 * Runs the engine against a simulated instrument and checks both ends: the messages heard on the
 * wire and the state they leave in the simulator. A test first polls and waits for the answer,
 * since the reported identity decides whether table sends go out. It then sends, waits for the
 * total number of messages expected so far, and picks them out by index. A changed handshake would
 * therefore shift the later indexes.
 */
#include "EngineOnSimulatorTest.h"
#include "LinkedEngineTest.h"
#include "ProgramLayout.h"

namespace
{
    using Bytes = std::vector<int>;
    using EngineLink = testsupport::EngineOnSimulatorTest;

    std::vector<Bytes> lastOf (const std::vector<Bytes>& messages, size_t count)
    {
        // Capping the count keeps the start iterator inside the vector when fewer messages have
        // arrived than were asked for.
        return { messages.end() - (std::ptrdiff_t) juce::jmin (count, messages.size()), messages.end() };
    }
}

TEST_F (EngineLink, AnEditLeavesItsRunOnTheWireAndChangesTheInstrumentsProgram)
{
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    // Nine is one request, a run of seven controller messages and one master request, so index 9
    // is the first message a test causes itself.
    ASSERT_TRUE (simulator->waitForHeard (9));  // the request, the run after the reply, the master request

    engine->Send_PARAM (ParamTable::channelRow (3, 11), 172, 0, 0.0);
    engine->EditParameter (0, 1, 0, 3, 0, 1, 0, 20, -10);
    ASSERT_TRUE (simulator->waitForHeard (9 + 1 + 7));

    const auto heard = simulator->heard();
    EXPECT_EQ (heard[9], (Bytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x03, 0x01, 0x2C, 0xF7 }));
    EXPECT_EQ (lastOf (heard, 7), testsupport::runOn (4, { 1, 0, 1, 0, 20 }, 63, 118));

    auto expected = testsupport::toVector (simulator->storedProgram (172));
    ASSERT_GT (expected.size(), (size_t) ProgramLayout::outGain);
    // -10 as a signed byte is 256 - 10 = 246, or 0xF6. The rest must still equal stored program
    // 172, which is why the program is selected before the edit.
    expected[ProgramLayout::outGain] = 0xF6;
    EXPECT_EQ (testsupport::toVector (simulator->programEdit (3)), expected);
}

TEST_F (EngineLink, TableRowsReachTheInstrumentInTheirForms)
{
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    ASSERT_TRUE (simulator->waitForHeard (9));

    engine->Send_PARAM (ParamTable::channelRow (5, 9), -20, 0, 0.0);    // pan: controller 10 and its run
    engine->Send_PARAM (ParamTable::channelRow (5, 0), 300, 0, 0.0);    // Insert chain
    engine->Send_PARAM (2304, 130, 0, 0.0);                             // setup number
    engine->Send_PARAM (ParamTable::controllerRow (5, 74), 99, 0, 0.0); // a controller
    // Pan makes 8 messages (9 to 16), the chain 7 (17 to 23), the setup one (24) and the
    // controller one (25).
    ASSERT_TRUE (simulator->waitForHeard (9 + 8 + 7 + 1 + 1));

    const auto heard = simulator->heard();
    EXPECT_EQ (heard[9], (Bytes { 0xB5, 10, 43 }));
    EXPECT_EQ (heard[24], (Bytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x11, 0x01, 0x02, 0xF7 }));
    EXPECT_EQ (heard[25], (Bytes { 0xB5, 74, 99 }));
    EXPECT_EQ (simulator->selectedSetup(), 130);

    const auto buffer = testsupport::toVector (simulator->programEdit (5));
    EXPECT_EQ ((juce::int8) buffer[ProgramLayout::outPan], -20);
    EXPECT_EQ (buffer[ProgramLayout::insertChain] * 256 + buffer[ProgramLayout::insertChain + 1], 300);
}

TEST_F (EngineLink, WithAnotherModelTheTableSendsStopButEditsAndTheChannelGoOut)
{
    // The identity has to change before the poll, because the engine judges the model by the
    // reply.
    simulator->setIdentity ({ 0x42, 0x00, 0x01, 0x00 });
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL LUMAR SE");
    EXPECT_TRUE (engine->WrongInstrumentFlag);

    engine->Send_PARAM (ParamTable::channelRow (3, 11), 172, 0, 0.0);
    engine->Send_PARAM (2304, 5, 0, 0.0);
    engine->ChangeChannelsOnVQ5 (4);
    engine->EditParameter (0, 1, 0, 3, 0, 1, 0, 20, -10);
    ASSERT_TRUE (simulator->waitForHeard (1 + 1 + 1 + 7));

    // The request, the master programs request after the reply, the channel and the edit's run.
    const auto heard = simulator->heard();
    // An exact count: a run after the reply, or either blocked table send, would push it above
    // ten.
    ASSERT_EQ (heard.size(), 10u);
    EXPECT_EQ (heard[2], (Bytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x04, 0xF7 }));
    EXPECT_EQ (simulator->selectedProgram (3), -1);
    EXPECT_EQ (simulator->selectedSetup(), -1);
}
