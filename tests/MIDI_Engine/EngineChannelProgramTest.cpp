/*
 * Checks how a program gets from the bank into a channel's edit buffer and what the engine derives
 * from it: the channel rows, the current program number and the controller lists. The tests put
 * hand-made payloads into the bank or entries straight into a buffer's info object, call the
 * engine, then compare buffer, rows, sent bytes and queued words. Refused input has to leave all
 * of these as they were. Queued words are taken after an action, so the next check sees only what
 * came later. The last test does the same for setups.
 */
#include "LinkedEngineTest.h"
#include "ProgramLayout.h"

using testsupport::runOn;

namespace
{
    using Bytes = std::vector<int>;
    using EngineChannelProgram = testsupport::LinkedEngineTest;

    /** A program payload with no layers, info or VP block, and the common-block bytes given
        (common index, byte). */
    juce::MemoryBlock programWith (std::initializer_list<std::pair<int, int>> commonBytes)
    {
        // The block starts zero-filled, so a common byte that a test does not name is 0, and so is
        // the single byte at firstLayer that ends the payload.
        juce::MemoryBlock payload ((size_t) ProgramLayout::firstLayer + 1, true);
        for (const auto& [index, byte] : commonBytes)
            payload[(size_t) (ProgramLayout::commonStart + index)] = (char) byte;
        return payload;
    }

    // k is the row within the channel's group; ParamTable turns channel and k into the table row,
    // so tests can name rows by the same small numbers on each channel.
    int channelRow (MidiCntrState& engine, int channel, int k) { return engine.Params.value (ParamTable::channelRow (channel, k)); }

    // Taking the events also empties the queue, which is why a second call reports only words
    // posted since the first. The 32-bit words are taken along with them and dropped.
    std::vector<StateMessage64> takeWords64 (MidiCntrState& engine)
    {
        juce::Array<StateMessage32> words32;
        juce::Array<StateMessage64> words64;
        engine.takePendingEvents (words32, words64);
        return { words64.begin(), words64.end() };
    }
}

TEST_F (EngineChannelProgram, EveryChannelStartsWithProgramOne)
{
    const auto program1 = testsupport::toVector (engine->VQ5.ProgramBank->Holder.GetItem (1));
    // Two empty blocks would compare equal, so the bank's program must hold data before the
    // buffers are compared with it.
    ASSERT_FALSE (program1.empty());
    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ (engine->CurrentProgram[(size_t) channel], 1) << channel;
        EXPECT_EQ (channelRow (*engine, channel, 11), 1) << channel;
        EXPECT_EQ (testsupport::toVector (engine->VQ5.ProgramEdit[channel]->Payload.GetData()), program1) << channel;
    }
}

TEST_F (EngineChannelProgram, AProgramLoadFillsTheChannelRowsFromItsCommonBlock)
{
    auto& bank = engine->VQ5.ProgramBank->Holder;
    // Word values lie high byte first: 0x01, 0x2C at 84 and 85 give 1 * 256 + 44 = 300 for row 0,
    // and 0x10, 0x01 at 108 and 109 give 4097 for row 6. A byte can also carry a 7-bit value and a
    // top bit: 0xC5 is 128 + 69, giving 69 in row 4 and 1 in row 5. Signed bytes read as two's
    // complement: 0xF6 is -10 in row 9, 0x81 is -127 in row 10.
    ASSERT_TRUE (bank.SetItemX (200, programWith ({ { 84, 0x01 }, { 85, 0x2C }, { 83, 0x03 }, { 86, 0xC5 }, { 87, 0x85 },
                                                   { 96, 0x00 }, { 97, 0x0C }, { 108, 0x10 }, { 109, 0x01 },
                                                   { 58, 0xF6 }, { 55, 0x81 } })));

    // The program number comes first and the channel second, the reverse of EDIT_Program_Load. Row
    // 11 takes the program number itself, not a byte of the payload.
    EXPECT_TRUE (engine->SetVSTPROG (200, 2));
    const std::vector<std::pair<int, int>> expected {
        { 0, 300 }, { 1, 1 }, { 3, 12 }, { 4, 69 }, { 5, 1 }, { 6, 4097 }, { 7, 5 }, { 8, 1 },
        { 9, -10 }, { 10, -127 }, { 11, 200 }, { 14, 1 }, { 15, 72 },
    };
    for (const auto& [k, value] : expected)
        EXPECT_EQ (channelRow (*engine, 2, k), value) << "row " << k;
    EXPECT_EQ (engine->CurrentProgram[2], 200);
    EXPECT_EQ (testsupport::toVector (engine->VQ5.ProgramEdit[2]->Payload.GetData()), testsupport::toVector (bank.GetItem (200)));
    EXPECT_EQ (engine->Get_CUR_PROGRAM (2), 200);
    EXPECT_EQ (engine->Get_CUR_INSERT (2), 300);
    EXPECT_EQ (engine->Get_CUR_AUX_1 (2), 12);
    EXPECT_EQ (engine->Get_CUR_AUX_2 (2), 4097);

    // The same program again changes nothing, even when the buffer was edited meanwhile.
    engine->VQ5.ProgramEdit[2]->Payload.Set_IntU8 (ProgramLayout::outGain, 5);
    // The bank still holds the zero from programWith at outGain, so a 5 found afterwards proves
    // that the repeated call returned true without copying the payload again.
    EXPECT_TRUE (engine->SetVSTPROG (200, 2));
    EXPECT_EQ (engine->VQ5.ProgramEdit[2]->Payload.Get_IntU8 (ProgramLayout::outGain), 5);

    // A row of 0 reads as choice 1.
    engine->Params.setValue (ParamTable::channelRow (4, 0), 0);
    EXPECT_EQ (engine->Get_CUR_INSERT (4), 1);
}

TEST_F (EngineChannelProgram, AProgramTheBankDoesNotHoldIsRefusedAndTheChannelStaysWhole)
{
    const auto before = testsupport::toVector (engine->VQ5.ProgramEdit[6]->Payload.GetData());
    const auto rowsBefore = engine->GUI_Mixer (6);
    // Number 9 is taken out so that the loop meets a gap inside the bank as well as numbers
    // outside it: 0, a negative one and one far too large.
    engine->VQ5.ProgramBank->Holder.RemoveItem (9);

    for (const auto program : { 0, -3, 9, 99999 })
    {
        EXPECT_FALSE (engine->SetVSTPROG (program, 6)) << program;
        // The refusal has to hold on this path too. The call asks for a send, yet no bytes may go
        // out and row 11 may not take the refused number.
        EXPECT_TRUE (sentBy ([&] { engine->APPLY_PRG_CHANGE (ParamTable::channelRow (6, 11), program, true); }).empty()) << program;
        EXPECT_EQ (engine->CurrentProgram[6], 1) << program;
        EXPECT_EQ (engine->GUI_Mixer (6), rowsBefore) << program;
        EXPECT_EQ (testsupport::toVector (engine->VQ5.ProgramEdit[6]->Payload.GetData()), before) << program;
    }
    // Checked once after the loop: the queue collects across all four numbers, so a word posted
    // for one of them would still be here.
    EXPECT_TRUE (takeWords64 (*engine).empty());
}

TEST_F (EngineChannelProgram, ApplyingAValueStoresSendsAndTellsTheView)
{
    // The last two bytes before F7 carry the number in 7-bit halves, high first: 7 goes out as 00
    // 07. The word for the view names table row 2304 and the plain value 7.
    EXPECT_EQ (sentBy ([&] { engine->APPLY_MLT_CHANGE (7, true); }), (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x11, 0x00, 0x07, 0xF7 } }));
    EXPECT_EQ (engine->Get_CUR_SETUP(), 7);
    EXPECT_EQ (takeWords64 (*engine), (std::vector<StateMessage64> { makeStateMessage64 (1, 2304, 0, 0, 7) }));

    const auto programRow = ParamTable::channelRow (2, 11);
    // 130 is 1 * 128 + 2, so it leaves as 01 02, after the channel byte 02. The queued word
    // carries 130 unsplit.
    EXPECT_EQ (sentBy ([&] { engine->APPLY_PRG_CHANGE (programRow, 130, true); }),
               (std::vector<Bytes> { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, 0x02, 0x01, 0x02, 0xF7 } }));
    EXPECT_EQ (engine->Get_CUR_PROGRAM (2), 130);
    EXPECT_EQ (takeWords64 (*engine), (std::vector<StateMessage64> { makeStateMessage64 (1, programRow, 0, 0, 130) }));

    // Through PARAM_A_CHANGE a program row goes the program's way; quietly: no send, no word.
    EXPECT_TRUE (sentBy ([&] { engine->PARAM_A_CHANGE (programRow, 5, false, false, false, false); }).empty());
    EXPECT_EQ (engine->CurrentProgram[2], 5);
    EXPECT_TRUE (takeWords64 (*engine).empty());

    const auto levelRow = ParamTable::channelRow (2, 10);
    // A negative value is sent as the low 13 bits of its two's complement: -3 becomes 8192 - 3 =
    // 8189, which is 63 * 128 + 125. Channel index 2 goes out as channel 3.
    EXPECT_EQ (sentBy ([&] { engine->APPLY_CHANGE (levelRow, -3, true); }), runOn (3, { 1, 0, 1, 0, 20 }, 63, 125));
    EXPECT_EQ (engine->Params.value (levelRow), -3);
}

TEST_F (EngineChannelProgram, AChainChangeRebuildsTheControllerListsWithTheNewChain)
{
    ASSERT_NE (engine->VQ5.FXChain, nullptr);
    const auto aux1Row = ParamTable::channelRow (3, 3);
    // The row is changed without sending or notifying, and the controller lists must still be
    // rebuilt, since they depend on the chain and not on who is told.
    engine->PARAM_A_CHANGE (aux1Row, 12, false, false, false, false);
    EXPECT_EQ (engine->Params.value (aux1Row), 12);

    // The AUX 1 list is the one chain 12's info block gives.
    VinfoP_Class expected;
    auto info = engine->VQ5.FXChain->GET_INFO (12, 0);
    expected.Decode_FX_AUX1 (info);
    // With an empty expected list the comparisons below would also pass for a buffer that was
    // never rebuilt.
    ASSERT_GT (expected.Count_AUX1, 0);
    const auto& vinfo = *engine->VQ5.ProgramEdit[3]->Vinfo;
    EXPECT_EQ (vinfo.Count_AUX1, expected.Count_AUX1);
    EXPECT_EQ (vinfo.Text_AUX1, expected.Text_AUX1);
}

TEST_F (EngineChannelProgram, ControllerListsTakeTheFirstClaimOfEachController)
{
    auto& vinfo = *engine->VQ5.ProgramEdit[1]->Vinfo;
    // Clears what program 1 left in the info object, so that only the items and entries set here
    // take part.
    vinfo.Initialize();
    // A caption is found by control id within the list of the claiming subsystem: id 40 is known
    // to the program list only, id 41 to the insert list only.
    vinfo.Control_IP.set (0, 40);
    vinfo.Text_IP.set (0, "Cutoff");
    vinfo.Count_IP = 1;
    vinfo.Control_INS.set (0, 41);
    vinfo.Text_INS.set (0, "Drive");
    vinfo.Count_INS = 1;

    // One controller assignment; the loop below spreads its four fields over the parallel VP
    // arrays.
    struct Entry { int controller, subsystem, controlId, value; };
    const std::vector<Entry> entries {
        { 74, 4, 41, 10 },   // Insert claims 74
        { 74, 1, 40, 20 },   // taken: nothing
        { 0, 1, 40, 1 },     // never listed
        { 32, 1, 40, 1 },    // never listed
        { -3, 1, 40, 1 },    // negative: skipped
        { 71, 0, 40, 1 },    // global subsystem: nothing, 71 stays free
        { 71, 1, 40, 30 },   // program claims 71
        { 72, 2, 99, 40 },   // AUX 1, no info item: empty caption
        { 73, 3, 99, 50 },   // AUX 2
        { 75, 7, 40, 1 },    // another subsystem: nothing
    };
    for (const auto& e : entries)
    {
        // The four arrays share one index, so the count may go up only after all of them are
        // written.
        vinfo.MidiCC_VP.set (vinfo.Count_VP, e.controller);
        vinfo.SubSystem_VP.set (vinfo.Count_VP, e.subsystem);
        vinfo.ControlID_VP.set (vinfo.Count_VP, e.controlId);
        vinfo.Value_VP.set (vinfo.Count_VP, e.value);
        ++vinfo.Count_VP;
    }

    // Entries are taken in order. 74 goes to the insert with value 10, so the program's later
    // claim with 20 is dropped; 71 is passed over for subsystem 0 and then goes to the program
    // with 30.
    engine->Organize_VP (1);
    const auto& lists = engine->VPH;
    EXPECT_EQ (lists.cnt_vpPRG[1], 1);
    EXPECT_EQ (lists.get_vpPRG (1, 0), 71);
    EXPECT_EQ (lists.cnt_vpINS[1], 1);
    EXPECT_EQ (lists.get_vpINS (1, 0), 74);
    EXPECT_EQ (lists.cnt_vpAX1[1], 1);
    EXPECT_EQ (lists.get_vpAX1 (1, 0), 72);
    EXPECT_EQ (lists.cnt_vpAX2[1], 1);
    EXPECT_EQ (lists.get_vpAX2 (1, 0), 73);
    // A position past the end of the list and a channel past 15 both read as 0 instead of reaching
    // outside the lists.
    EXPECT_EQ (lists.get_vpPRG (1, 200), 0);
    EXPECT_EQ (lists.get_vpPRG (16, 0), 0);

    const auto row = [] (int controller) { return ParamTable::controllerRow (1, controller); };
    EXPECT_EQ (engine->Params.caption (row (74)), "Drive");
    EXPECT_EQ (engine->Params.value (row (74)), 10);
    EXPECT_EQ (engine->Params.caption (row (71)), "Cutoff");
    EXPECT_EQ (engine->Params.value (row (71)), 30);
    EXPECT_EQ (engine->Params.caption (row (72)), "");

    // A program without assignments empties the lists; so does one whose info block is missing,
    // which must not keep the lists of the program before it.
    vinfo.Count_VP = 0;
    engine->Organize_VP (1);
    EXPECT_EQ (lists.cnt_vpPRG[1] + lists.cnt_vpINS[1] + lists.cnt_vpAX1[1] + lists.cnt_vpAX2[1], 0);

    // Only the count was set to 0 above, so the entries are still in the arrays and restoring the
    // count brings them back. This fills the lists again, without which the last check would prove
    // nothing.
    vinfo.Count_VP = (int) entries.size();
    engine->Organize_VP (1);
    EXPECT_EQ (lists.cnt_vpPRG[1], 1);
    engine->VQ5.ProgramEdit[1]->SetProgram (programWith ({}));
    engine->Prepare_VP_mods (1, 0, 0, 0);
    EXPECT_EQ (lists.cnt_vpPRG[1] + lists.cnt_vpINS[1] + lists.cnt_vpAX1[1] + lists.cnt_vpAX2[1], 0);
}

TEST_F (EngineChannelProgram, SetupLoadsCopyFromTheSetupBank)
{
    auto& setups = *engine->VQ5.SetupBank;
    // If both setups had the same name, the name could not show which one is in the edit buffer.
    ASSERT_NE (setups.GETNAME (1), setups.GETNAME (5));
    EXPECT_EQ (engine->VQ5.SetupEdit->GETNAME(), setups.GETNAME (1));

    juce::MemoryBlock unused;
    // Number 0 loads nothing and keeps setup 1. The empty block passed along has no effect on the
    // result: the data come from the bank.
    engine->EDIT_Setup_Load (0, unused);
    EXPECT_EQ (engine->VQ5.SetupEdit->GETNAME(), setups.GETNAME (1));
    engine->EDIT_Setup_Load (5, unused);
    EXPECT_EQ (engine->VQ5.SetupEdit->GETNAME(), setups.GETNAME (5));
}
