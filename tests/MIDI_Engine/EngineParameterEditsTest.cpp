/*
 * Checks how a parameter edit becomes bytes: the address run, the values that are rewritten before
 * sending, the address of each table row, and plain channel messages. EditParameter and
 * SEND_NRPN_ANY are observed through the messages they send, while Send_QPN, GET_QPN and
 * Check_QPN_Exceptions are judged by what they return. Check_QPN_Exceptions also writes to the
 * program's edit buffer, so those tests set the byte concerned before each call. Engine channels
 * count from 0 in the edit calls, whereas runOn and the channel message calls count from 1.
 */
#include "LinkedEngineTest.h"
#include "ProgramLayout.h"
#include "QpnRun.h"

using testsupport::runOn;

namespace
{
    using Bytes = std::vector<int>;
    using EngineParameterEdits = testsupport::LinkedEngineTest;

    std::vector<int> triplesOf (const juce::Array<juce::uint8>& run) { return std::vector<int> (run.begin(), run.end()); }

    /** A program payload of zero bytes, long enough for the common block. */
    juce::MemoryBlock emptyProgram()
    {
        juce::MemoryBlock block (600, true);
        return block;
    }
}

TEST_F (EngineParameterEdits, RunCarriesTheAddressAndTheValuePlus8192)
{
    // The sum is split into two 7-bit halves. For 1, 8193 = 64 * 128 + 1 gives 64 and 1; for -1,
    // 8191 = 63 * 128 + 127 gives 63 and 127.
    struct Case { int value, high, low; };
    const std::vector<Case> cases {
        { 0, 64, 0 }, { -1, 63, 127 }, { 8191, 127, 127 }, { -8192, 0, 0 }, { 1, 64, 1 },
        // Outside the 14-bit range the value is held to it, never sent as bytes of 128 or more.
        { 8192, 127, 127 }, { 100000, 127, 127 }, { -8193, 0, 0 }, { -100000, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto run = engine->Send_QPN (3, 1, 0, 1, 0, 22, c.value);
        // Seven triples of channel, controller and value: controllers 110 to 114 carry the five
        // address bytes, 118 and 119 the high and low half of the value.
        EXPECT_EQ (triplesOf (run), (Bytes { 3, 110, 1, 3, 111, 0, 3, 112, 1, 3, 113, 0, 3, 114, 22, 3, 118, c.high, 3, 119, c.low }))
            << c.value;
        // The third argument is 7 here and 0 in other tests, yet it leaves no trace in the run.
        // The address comes from the second argument and the four after the channel.
        EXPECT_EQ (sentBy ([&] { engine->EditParameter (0, 1, 7, 3, 0, 1, 0, 22, c.value); }), runOn (4, { 1, 0, 1, 0, 22 }, c.high, c.low))
            << c.value;
    }

    // All five address bytes are given by the caller. 200 + 8192 = 8392 = 65 * 128 + 72.
    EXPECT_EQ (sentBy ([&] { engine->SEND_NRPN_ANY (15, 5, 3, 2, 1, 9, 200); }), runOn (16, { 5, 3, 2, 1, 9 }, 65, 72));
}

TEST_F (EngineParameterEdits, ExceptionsRewriteTheValue)
{
    auto& program = *engine->VQ5.ProgramEdit[2];
    // A payload of zeros gives every byte touched below a known start and makes it long enough for
    // the positions used.
    program.SetProgram (emptyProgram());

    // Code 6 on the negated parameter.
    EXPECT_EQ (sentBy ([&] { engine->EditParameter (6, 1, 0, 2, 0, 1, 0, 19, 5); }), runOn (3, { 1, 0, 1, 0, 19 }, 63, 123));
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 2, 1, 0, 1, 0, 19, 5), 5);

    // A member of the global byte: the byte changes and is sent whole.
    program.Payload.Set_IntU8 (ProgramLayout::globalByte, 0x13);
    // Code 1 is bit 0: clearing it turns 0x13 into 0x12, and the run carries all of 0x12 so that
    // the other bits survive on the receiving side.
    EXPECT_EQ (sentBy ([&] { engine->EditParameter (1, 1, 0, 2, 0, 1, 0, 2, 0); }), runOn (3, { 1, 0, 1, 0, 2 }, 64, 0x12));
    EXPECT_EQ (program.GetCommon_GlobalByte(), 0x12);
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 2, 1, 0, 1, 0, 2, 1), 0x13);

    struct Case { const char* name; int code; std::array<int, 5> address; int value; int position; int before, after; };
    // In the global byte, code n switches bit n - 1, and code 6 matches no bit. A level fills the
    // low seven bits and keeps the top one: 0x80 with 69 (0x45) becomes 0xC5. The pre/post switch
    // is that top bit, so 0x05 becomes 0x85. Bits that were already set must stay set, as the 0x1F
    // and 0xFF rows show.
    const std::vector<Case> cases {
        { "portamento", 2, { 1, 0, 1, 0, 2 }, 1, ProgramLayout::globalByte, 0x00, 0x02 },
        { "global", 3, { 1, 0, 1, 0, 2 }, 1, ProgramLayout::globalByte, 0x00, 0x04 },
        { "attack", 4, { 1, 0, 1, 0, 2 }, 1, ProgramLayout::globalByte, 0x00, 0x08 },
        { "legato", 5, { 1, 0, 1, 0, 2 }, 1, ProgramLayout::globalByte, 0x1F, 0x1F },
        { "no member: byte unchanged", 6, { 1, 0, 1, 0, 2 }, 1, ProgramLayout::globalByte, 0x05, 0x05 },
        { "insert out", 1, { 1, 0, 5, 0, 0 }, 0, ProgramLayout::fxOutputsByte, 0xFF, 0xFE },
        { "aux 2 type", 3, { 1, 0, 5, 0, 0 }, 1, ProgramLayout::fxOutputsByte, 0x00, 0x04 },
        { "aux 1 send any zone", 1, { 1, 7, 5, 0, 2 }, 69, ProgramLayout::aux1Byte, 0x80, 0xC5 },
        { "aux 2 pre/post", 2, { 1, 0, 5, 0, 3 }, 1, ProgramLayout::aux2Byte, 0x05, 0x85 },
    };

    for (const auto& c : cases)
    {
        // Each case starts from its own byte, because several share a position and would otherwise
        // see the bits left by the one before.
        program.Payload.Set_IntU8 (c.position, (juce::uint8) c.before);
        const auto& a = c.address;
        const auto sent = engine->Check_QPN_Exceptions ((juce::uint8) c.code, 2, (juce::uint8) a[0], (juce::uint8) a[1],
                                                        (juce::uint8) a[2], (juce::uint8) a[3], (juce::uint8) a[4], c.value);
        const auto byte = program.Payload.Get_IntU8 (c.position);
        EXPECT_EQ (sent, byte) << c.name;
        EXPECT_EQ (byte, c.after) << c.name;
    }
}

TEST_F (EngineParameterEdits, TempoSwitchSendsTheMasterTempoOr120)
{
    // Switching off (0) sends a tempo in place of the value, 120 until a master section is loaded;
    // switching on (1) sends 0.
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 0, 5, 0, 5, 0, 24, 0), 120);
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 0, 5, 0, 5, 0, 24, 1), 0);
    EXPECT_EQ (sentBy ([&] { engine->EditParameter (1, 5, 0, 0, 0, 5, 0, 24, 0); }), runOn (1, { 5, 0, 5, 0, 24 }, 64, 120));

    juce::MemoryBlock midi (40, true);
    // The tempo is stored times 100, high byte first: 14050 = 54 * 256 + 226. The switch sends
    // whole beats, so 140.50 becomes 140.
    midi[23] = (char) (14050 / 256);  // 140.50 beats per minute
    midi[24] = (char) (14050 % 256);
    engine->VQ5.Master->import_MIDI (midi, false);
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 0, 5, 0, 5, 0, 24, 0), 140);

    // Another zone is another parameter.
    EXPECT_EQ (engine->Check_QPN_Exceptions (1, 0, 5, 1, 5, 0, 24, 0), 0);
}

TEST_F (EngineParameterEdits, TableRowsGiveTheirAddresses)
{
    struct Case { const char* name; int channel, row; Bytes address; int expectedChannel; };
    const std::vector<Case> cases {
        { "insert chain", 4, ParamTable::channelRow (4, 0), { 1, 0, 5, 0, 1 }, 4 },
        { "FX alloc goes out on channel 0", 9, ParamTable::channelRow (9, 2), { 15, 0, 1, 0, 0 }, 0 },
        { "aux 2 out", 9, ParamTable::channelRow (9, 8), { 15, 0, 1, 0, 5 }, 0 },
        { "pan", 2, ParamTable::channelRow (2, 9), { 1, 0, 1, 0, 22 }, 2 },
        { "level", 2, ParamTable::channelRow (2, 10), { 1, 0, 1, 0, 20 }, 2 },
        { "program: not a run", 2, ParamTable::channelRow (2, 11), { 0, 0, 0, 0, 0 }, 2 },
        { "playing mode", 0, 2305, { 0, 0, 0, 0, 0 }, 0 },
        { "setup number", 0, 2304, { 12, 0, 0, 0, 11 }, 0 },
        { "controller row", 1, ParamTable::controllerRow (1, 7), { 0, 0, 0, 0, 0 }, 1 },
    };

    for (const auto& c : cases)
    {
        const auto run = triplesOf (engine->GET_QPN (c.channel, c.row, 0));
        // A row without an address still gives a full run of 21 bytes, with zeros in the address,
        // so callers cannot tell it by its length.
        ASSERT_EQ (run.size(), 21u) << c.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ (run[(size_t) i * 3 + 2], c.address[(size_t) i]) << c.name << " byte " << i;
        EXPECT_EQ (run[0], c.expectedChannel) << c.name;
    }
}

TEST_F (EngineParameterEdits, ChannelMessagesOfTheKeyboardsAndWheels)
{
    // Notes outside 0 to 127 and channel 0 have no valid MIDI form, so nothing may be sent, not
    // even a clipped message.
    const std::vector<std::pair<const char*, std::function<void()>>> silent {
        { "note 128", [&] { engine->Send_NoteOn_Message (1, 128, 100, true, false); } },
        { "note -1", [&] { engine->Send_NoteOn_Message (1, -1, 100, true, false); } },
        { "note off 128", [&] { engine->Send_NoteOff_Message (1, 128, true, false); } },
        { "not to the port", [&] { engine->Send_NoteOn_Message (1, 60, 100, false, true); } },
        { "channel 0", [&] { engine->Send_CC_Message (0, 1, 100, true, false); } },
    };
    for (const auto& [name, action] : silent)
        EXPECT_TRUE (sentBy (action).empty()) << name;

    EXPECT_EQ (sentBy ([&] { engine->Send_NoteOn_Message (1, 60, 100, true, false); }), (std::vector<Bytes> { { 0x90, 60, 100 } }));
    EXPECT_EQ (sentBy ([&] { engine->Send_NoteOff_Message (2, 60, true, false); }), (std::vector<Bytes> { { 0x81, 60, 0 } }));
    EXPECT_EQ (sentBy ([&] { engine->Send_CC_Message (3, 1, 90, true, false); }), (std::vector<Bytes> { { 0xB2, 1, 90 } }));
    // 16383 is the top of the 14-bit range, 127 * 128 + 127, sent low half first.
    EXPECT_EQ (sentBy ([&] { engine->Send_PchBn_Message (1, 16383, true, false); }), (std::vector<Bytes> { { 0xE0, 127, 127 } }));
    // The bank has to precede the program change, because a receiver applies the bank selected
    // last.
    EXPECT_EQ (sentBy ([&] { engine->SEND_BNPR (1, 2, 5, true, false); }), (std::vector<Bytes> { { 0xB0, 32, 2 }, { 0xC0, 5 } }));
}
