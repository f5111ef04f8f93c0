/*
 * Runs the engine against a simulated instrument to check how it identifies what is connected,
 * when it may send, and how it opens and stores its ports. A poll sends the identity request and
 * puts the engine off line; an accepted reply puts it on line, sets the model name and decides
 * WrongInstrumentFlag, which holds back table sends. Some tests skip the wire and hand replies
 * straight to DeviceInq. Since part of the work runs on the message thread, tests dispatch pending
 * messages before looking at its results.
 */
#include "EngineOnSimulatorTest.h"
#include "FileMan.h"
#include "MidiRecorder.h"

#include <thread>

using testsupport::InstrumentSimulator;

namespace
{
    using Bytes = std::vector<int>;
    using EngineIdentification = testsupport::EngineOnSimulatorTest;
}

TEST_F (EngineIdentification, TheInstrumentAnswersAndComesOnLine)
{
    EXPECT_TRUE (engine->MidiInOpenFlag);
    ASSERT_TRUE (pollAndWaitForTheAnswer());

    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL ZQ8");
    EXPECT_FALSE (engine->WrongInstrumentFlag);
    // The poll itself posts OffLine and the reply posts OnLine, so the order shows that the engine
    // does not stay on line while it waits.
    EXPECT_EQ (takeWords32(), (std::vector<StateMessage32> { StateCode::OffLine, StateCode::OnLine }));

    // The request, then the level row of channel 16 as one run, with the level the table holds, then
    // the request for the master object's programs.
    ASSERT_TRUE (simulator->waitForHeard (9));
    EXPECT_EQ (simulator->heard()[0], (Bytes { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    EXPECT_EQ (simulator->heard()[8], masterProgramsRequest);
    const std::vector<InstrumentSimulator::ParameterEdit> edits { { 15, 1, 0, 1, 0, 20, engine->Params.value (250) } };
    EXPECT_EQ (simulator->edits(), edits);
}

TEST_F (EngineIdentification, AnotherModelIsNamedAndStopsTheTableSends)
{
    simulator->setIdentity ({ 0x41, 0x00, 0x01, 0x00 });
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL LUMAR");
    EXPECT_TRUE (engine->WrongInstrumentFlag);
    EXPECT_EQ (takeWords32(), (std::vector<StateMessage32> { StateCode::OffLine, StateCode::OnLine }));

    // The flag is set by now, so this setup number must be dropped, not kept for later:
    // selectedSetup is still -1 after the good reply.
    engine->Send_PARAM (2304, 3, 0, 0.0);
    // An empty identity puts the simulator back to its own, which the engine accepts as a ZQ8.
    simulator->setIdentity ({});
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    ASSERT_TRUE (simulator->waitForHeard (4));
    // Four messages are only the least to wait for. The extra time lets the rest arrive, and also
    // any message that should not have been sent, before the exact count of 11 is checked.
    testsupport::dispatchPending (30);
    // Requests, the run after the good reply only and the master programs request after each reply:
    // neither the setup number nor a run after the first reply went out.
    const auto heard = simulator->heard();
    EXPECT_EQ (simulator->selectedSetup(), -1);
    EXPECT_EQ (heard.size(), 2u + 7u + 2u);

    // A good reply clears the flag.
    EXPECT_FALSE (engine->WrongInstrumentFlag);
    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL ZQ8");
}

TEST_F (EngineIdentification, RepliesNameTheModelByTheirFamilyAndMemberBytes)
{
    // The four identity bytes of a reply, with the name and flag they must lead to when the flag
    // starts out clear.
    struct Case { int familyLow, familyHigh, memberLow, memberHigh; const char* name; bool wrong; };
    const std::vector<Case> cases {
        { 0x44, 0x00, 0x03, 0x00, "QUINTREL ZQ8", false },
        { 0x41, 0x00, 0x01, 0x00, "QUINTREL LUMAR", true },
        { 0x42, 0x00, 0x01, 0x00, "QUINTREL LUMAR SE", true },
        { 0x42, 0x00, 0x02, 0x00, "Connected - Device Unknown", true },
        { 0x44, 0x00, 0x05, 0x00, "Connected - Device Unknown", true },
        { 0x00, 0x40, 0x00, 0x0A, "QUINTREL VQ5DX", true },
        { 0x00, 0x40, 0x00, 0x0B, "QUINTREL ZQ2", true },
        { 0x00, 0x40, 0x00, 0x0F, "QUINTREL VQ5W", true },
        { 0x00, 0x40, 0x00, 0x10, "QUINTREL ZQ3", true },
        { 0x00, 0x40, 0x00, 0x13, "QUINTREL ODRIN", true },
        { 0x00, 0x40, 0x03, 0x40, "QUINTREL VQ5", false },  // the member low byte alone decides the flag
        { 0x00, 0x40, 0x00, 0x40, "QUINTREL VQ5", true },
        { 0x00, 0x40, 0x00, 0x7F, "Connected - Device Unknown", true },
        { 0x44, 0x40, 0x03, 0x40, "QUINTREL ZQ8", false },  // a later step overwrites an earlier one
    };

    for (const auto& c : cases)
    {
        // Cleared for each case, because a reply with member low byte 3 does not set the flag but
        // need not clear it either; a value left from the case before would hide that.
        engine->WrongInstrumentFlag = false;
        EXPECT_TRUE (engine->DeviceInq (replyWith (c.familyLow, c.familyHigh, c.memberLow, c.memberHigh))) << c.name;
        EXPECT_EQ (engine->getConnectedModelName(), c.name) << c.name;
        EXPECT_EQ (engine->WrongInstrumentFlag.load(), c.wrong) << c.name;
    }

    // A reply matching no family leaves the text as it was.
    EXPECT_TRUE (engine->DeviceInq (replyWith (0x10, 0x00, 0x03, 0x00)));
    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL ZQ8");
}

TEST_F (EngineIdentification, OnlyTheWholeZQ8IdentityClearsTheFlag)
{
    // Here the maker byte varies too, and the flag starts out set, the opposite of the table
    // before.
    struct Case { int maker, familyLow, familyHigh, memberLow, memberHigh; bool clears; };
    const std::vector<Case> cases {
        { 0x07, 0x44, 0x00, 0x03, 0x00, true },
        { 0x41, 0x44, 0x00, 0x03, 0x00, false },  // another maker, same family and member codes
        { 0x22, 0x10, 0x05, 0x03, 0x00, false },  // another maker's device whose member code ends in 3
        { 0x07, 0x00, 0x40, 0x03, 0x40, false },  // the maker's VQ5 with member low 3
        { 0x07, 0x44, 0x01, 0x03, 0x00, false },
        { 0x07, 0x44, 0x00, 0x03, 0x01, false },
    };

    for (const auto& c : cases)
    {
        // Setting and clearing follow different rules. The VQ5 reply 00 40 03 40 leaves a clear
        // flag clear, as the table before shows, but it also leaves a set flag set; only maker 07
        // with 44 00 03 00 clears it.
        engine->WrongInstrumentFlag = true;
        EXPECT_TRUE (engine->DeviceInq (replyWith (c.familyLow, c.familyHigh, c.memberLow, c.memberHigh, c.maker)));
        EXPECT_EQ (engine->WrongInstrumentFlag.load(), ! c.clears)
            << std::hex << c.maker << " " << c.familyLow << " " << c.familyHigh << " " << c.memberLow << " " << c.memberHigh;
    }
}

TEST_F (EngineIdentification, TheOwnRequestHeardBackThroughALoopIsNoReply)
{
    simulator->setEcho (true);
    // Silent but echoing: the engine's own request is the only thing that comes back, so whatever
    // changes here was caused by the echo.
    simulator->setSilent (true);
    engine->getPOLL();
    ASSERT_TRUE (simulator->waitForSent (1));
    testsupport::dispatchPending (50);

    EXPECT_FALSE (engine->AnsweredFlag);
    EXPECT_FALSE (engine->WrongInstrumentFlag);
    EXPECT_EQ (engine->getConnectedModelName(), "");
    // OffLine from the poll stands alone; an echo taken for a reply would have added OnLine.
    EXPECT_EQ (takeWords32(), (std::vector<StateMessage32> { StateCode::OffLine }));

    // Looped and answered: the request is passed over, the reply counts.
    simulator->setSilent (false);
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    EXPECT_FALSE (engine->WrongInstrumentFlag);
    EXPECT_EQ (engine->getConnectedModelName(), "QUINTREL ZQ8");

    // Malformed messages of the identity family are not replies either.
    for (const auto& message : std::vector<Bytes> { { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 },
                                                    { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x41, 0x00, 0x01, 0xF7 },
                                                    { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x41, 0x00, 0x01, 0x00, 0x00 } })
    {
        juce::MemoryBlock block;
        for (auto b : message)
            block.append (&b, 1);
        EXPECT_FALSE (engine->DeviceInq (block)) << message.size();
    }
    EXPECT_FALSE (engine->WrongInstrumentFlag);
}

TEST_F (EngineIdentification, AReplyDuringTheScanStoresTheScannedPorts)
{
    // With this flag set, a reply means that the ports being tried are the right ones, so their
    // numbers go into the settings.
    engine->ScanningFlag = true;
    engine->ScanInPort = 7;
    engine->ScanOutPort = 9;
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    // The settings file is written from the message thread, so it can be read only after the
    // pending messages have run.
    testsupport::dispatchPending();

    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::MidiInPort), "7");
    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::MidiOutPort), "9");
    const auto written = FileMan::SettingsFile().loadFileAsString();
    EXPECT_TRUE (written.startsWith ("^|1.0.4|^^|7|^^|9|^")) << written;

    // The MIDI input thread only stores the ports: the file is written on the message thread.
    engine->ScanInPort = 3;
    engine->ScanOutPort = 4;
    // A reply from an unknown family serves as well: the ports are stored because something
    // answered, whatever its model.
    const auto reply = replyWith (0x10, 0x00, 0x03, 0x00);
    // Calls the handler from a second thread, as a MIDI input would. After join the slots already
    // hold 3 and 4, but no message has been dispatched, so the file must still read 7 and 9.
    std::thread input ([&] { engine->handleIncomingMidiMessage (nullptr, juce::MidiMessage (reply.getData(), (int) reply.getSize())); });
    input.join();
    EXPECT_EQ (engine->getSettingsSlot (SettingsSlot::MidiInPort), "3");
    EXPECT_EQ (FileMan::SettingsFile().loadFileAsString(), written);
    testsupport::dispatchPending();
    EXPECT_TRUE (FileMan::SettingsFile().loadFileAsString().startsWith ("^|1.0.4|^^|3|^^|4|^"));
}

TEST_F (EngineIdentification, SilentAndLateInstruments)
{
    simulator->setSilent (true);
    engine->getPOLL();
    ASSERT_TRUE (simulator->waitForHeard (1));
    testsupport::dispatchPending (60);
    EXPECT_FALSE (engine->AnsweredFlag);

    simulator->setSilent (false);
    simulator->setReplyDelay (150);
    const auto start = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE (pollAndWaitForTheAnswer());
    // The elapsed time proves that the delayed reply was the one counted, and that the wait did
    // not end early on some other event.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 150.0);
}

TEST_F (EngineIdentification, PortsOpenByTheirSettingsNumbers)
{
    testsupport::MidiRecorder first ("First"), second ("Second");
    // Port numbers start at 1 here: 0 stands for no port, so the input stays closed while the
    // output opens by the recorder's number.
    engine->setSettingsSlot (SettingsSlot::MidiInPort, "0");
    engine->setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (second.portNumber()));
    engine->ActivatePorts();

    EXPECT_FALSE (engine->MidiInOpenFlag);
    EXPECT_EQ (engine->MidiIn, nullptr);
    EXPECT_EQ (engine->MidiOut->getPortName(), "Second");

    engine->Activate_MIDI_IN (simulator->programInputPort());
    EXPECT_TRUE (engine->MidiInOpenFlag);
    EXPECT_EQ (engine->MidiIn->getName(), "ZQ8 Simulator");

    engine->Activate_MIDI_IN (9999);
    EXPECT_FALSE (engine->MidiInOpenFlag);
    // Opened again first, so that 0 is shown to close an open input and release it, not merely to
    // leave a closed one closed.
    engine->Activate_MIDI_IN (simulator->programInputPort());
    engine->Activate_MIDI_IN (0);
    EXPECT_FALSE (engine->MidiInOpenFlag);
    EXPECT_EQ (engine->MidiIn, nullptr);
}

TEST_F (EngineIdentification, InstrumentFramesGoOutWhole)
{
    // The first four bytes are place holders that do not go out: the five-byte head takes their
    // position and the other eight follow, so 12 bytes in make 13 on the wire. A payload of just
    // those four has nothing to send.
    auto payload = testsupport::bytes ({ 0, 0, 0, 0, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 });
    engine->SEND_quin_SYSEX (payload);
    engine->SEND_quin_SYSEX (testsupport::bytes ({ 0, 0, 0, 0 }));  // too short: nothing
    engine->COM_ChangeChannel (5);
    engine->COM_GetChannel();
    engine->Qvt_Sysex_Command (0x12);

    ASSERT_TRUE (simulator->waitForHeard (4));
    // Gives a fifth message time to arrive, since the comparison below must also prove that the
    // short payload sent nothing.
    testsupport::dispatchPending (30);
    const std::vector<Bytes> expected {
        { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 },
        { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x05, 0xF7 },
        { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x33, 0xF7 },
        { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x12, 0xF7 },
    };
    EXPECT_EQ (simulator->heard(), expected);
    EXPECT_EQ (simulator->instrumentChannel(), 5);
    EXPECT_EQ (testsupport::hex (engine->QHEAD()), "F0 07 44 03 00");
}

TEST_F (EngineIdentification, ProgramLoadsCopyFromTheProgramBank)
{
    const auto* bank = engine->VQ5.getBank (OBJ_PROGRAM);
    ASSERT_NE (bank, nullptr);
    ASSERT_TRUE (bank->ItemExists (5));
    auto& buffer = *engine->VQ5.ProgramEdit[2];
    const auto before = testsupport::toVector (buffer.Payload.GetData());

    // Three loads that must do nothing: program 0, a number the bank does not hold, and a channel
    // past 15. The channel comes first here, so the third call asks for the existing program 5 and
    // is refused for its channel alone.
    engine->EDIT_Program_Load (2, 0);
    engine->EDIT_Program_Load (2, 99999);
    engine->EDIT_Program_Load (16, 5);
    EXPECT_EQ (testsupport::toVector (buffer.Payload.GetData()), before);

    engine->EDIT_Program_Load (2, 5);
    EXPECT_EQ (testsupport::toVector (buffer.Payload.GetData()), testsupport::toVector (bank->GetItem (5)));
}
