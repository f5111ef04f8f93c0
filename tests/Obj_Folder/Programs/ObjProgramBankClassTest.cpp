/*
 * Builds a small bank image from hand-made programs and checks that reading by program id gives
 * the right values, stays inside the program and follows later changes. Each test loads its own
 * seven-slot bank through Holder, calls the readers, writers or imports with an id, and compares
 * the result with the fixture's known bytes. Announcements reach a listener only when pending
 * messages are dispatched, so the import test dispatches before it looks at what was heard.
 */
#include "../BankImageFixture.h"
#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"
#include "ProgramFixture.h"
#include "ProgramReadsSame.h"

using testsupport::toVector;

namespace
{
    /** Programs 1 (typical), 3 (organ, 31 layers), 5 (two VP entries), 6 (typical, renamed); 2 and 4
        empty; slots up to 7. */
    std::map<int, juce::MemoryBlock> handMadePrograms()
    {
        auto organ = programfixture::typical();
        organ.organ = true;
        organ.layers = 31;
        organ.name = "Organ Thirty One";

        auto twoEntries = programfixture::typical();
        // Program 5 keeps its four info items but only two VP entries, so the two counts can be
        // told apart; VP_MostCount gives the larger one, 4.
        twoEntries.vp.resize (2);

        auto other = programfixture::typical();
        other.name = "Little Booth";

        return { { 1, programfixture::typical().build() }, { 3, organ.build() }, { 5, twoEntries.build() }, { 6, other.build() } };
    }

    // Built anew in each test, so writes to one bank do not change what another test sees. Slots
    // 2, 4 and 7 stay empty.
    struct LoadedBank
    {
        LoadedBank()
        {
            bank.Holder.Set_Data (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 7, handMadePrograms()), 1, 7, true);
        }

        ObjProgramBankClass bank;
    };
}

TEST (ObjProgramBankClass, HandMadeProgramsReadTheSameAsInTheEditBuffer)
{
    LoadedBank loaded;
    for (int id : { 1, 3, 5, 6 })
    {
        SCOPED_TRACE (id);
        programreads::expectSameReads (loaded.bank, id);
    }
}

TEST (ObjProgramBankClass, ReadersByProgramId)
{
    LoadedBank loaded;
    auto& bank = loaded.bank;

    EXPECT_EQ (bank.GETNAME (6, 0), "Little Booth        ");
    // The second argument makes no difference to the name.
    EXPECT_EQ (bank.GETNAME (6, 0), bank.GETNAME (6, 9));
    EXPECT_TRUE (bank.exists (1));
    EXPECT_FALSE (bank.exists (2));
    EXPECT_EQ (bank.OFS_Program (2), -1);
    EXPECT_EQ (bank.OFS_Program (7), -1);
    EXPECT_GT (bank.OFS_Program (1), 0);

    EXPECT_EQ (bank.getZOLTHW7 (3, 0), "HW7");
    EXPECT_EQ (bank.getZOLTHW7 (1, 0), "ZOLT");
    // An empty slot reads as ZOLT too, so this text does not show that a program exists.
    EXPECT_EQ (bank.getZOLTHW7 (2, 0), "ZOLT");
    EXPECT_EQ (bank.NumOfLayers (3, 0), 31);
    EXPECT_EQ (bank.OF_Info (3, 0), 249 + 318 * 31 + 1);
    EXPECT_EQ (bank.OF_Info (3, 0), 10108);
    EXPECT_EQ (bank.Layer_Name (3, 0, 30), "Layer 30            ");
    EXPECT_EQ (bank.Layer_KeyMap_1 (3, 0, 30), 60);

    juce::MemoryBlock vp;
    bank.GetVPT (5, 0, vp, true);
    // A 4-byte header and two entries of 4 bytes each make 4 + 2 * 4 = 12.
    EXPECT_EQ (vp.getSize(), 12u) << "the bank's readers have no 20-byte minimum";

    juce::MemoryBlock name;
    bank.getObjName (6, 0, name);
    EXPECT_EQ (toVector (name), toVector (juce::MemoryBlock ("Little Booth        ", 20)));
}

TEST (ObjProgramBankClass, ReadsStayInsideTheProgram)
{
    LoadedBank loaded;
    auto& bank = loaded.bank;

    // Program 1 has two layers and ends a few hundred bytes behind them; layer 9 lies past its end,
    // where the tags and the next program begin.
    EXPECT_EQ (bank.Layer_Level (1, 0, 9), 0);
    // Layer 9 would begin at byte 249 + 9 * 318 = 3111, while the payload of program 1 is only
    // 1138 bytes long.
    EXPECT_EQ (bank.Layer_Name (1, 0, 9), "");
    EXPECT_EQ (bank.getLayer_ParameterU16 (1, 0, 9, 0), 0);
    EXPECT_EQ (bank.getCommon_Parameter (2, 0, 30), 0);
    EXPECT_EQ (bank.GETNAME (2, 0), "");

    juce::MemoryBlock layer;
    // The result here is an empty block, whereas the edit buffer's GetLayer gives 318 zero bytes
    // for a layer past the end.
    bank.GetLayer (1, 0, 9, layer);
    EXPECT_EQ (layer.getSize(), 0u);

    // Writers too: a packed member changes only its bits, and nothing is written outside.
    const auto before = toVector (bank.Holder.GetImage());
    bank.setLayer_Parameter (1, 0, 9, 0, 0x55);
    bank.setCommon_Parameter (2, 0, 30, 7);
    // Comparing the whole image also catches a stray write into a neighbouring program.
    EXPECT_EQ (toVector (bank.Holder.GetImage()), before);

    // 300 is limited to 127, and bit 7, already set in the fixture's 0xA8, stays: 0x80 + 0x7F =
    // 0xFF. Clearing pre/post afterwards leaves 0x7F.
    bank.setCommon_Aux_1_Send (1, 0, 300);
    EXPECT_EQ (bank.getCommon_ParameterU8 (1, 0, 111), 0xFF);
    bank.setCommon_Aux_1_PrePost (1, 0, 0);
    EXPECT_EQ (bank.getCommon_ParameterU8 (1, 0, 111), 0x7F);
}

TEST (ObjProgramBankClass, InfoAndVpFieldsById)
{
    LoadedBank loaded;
    auto& bank = loaded.bank;
    EXPECT_EQ (bank.VP_Version_IP (1, 0), 0x0102);
    EXPECT_EQ (bank.VP_Item_Count_IP (1, 0), 4);
    EXPECT_EQ (bank.VP_Version_VP (1, 0), 3);
    EXPECT_EQ (bank.VP_Item_Count_VP (5, 0), 2);
    EXPECT_EQ (bank.VP_MostCount (5, 0), 4);
    // Entry 2 stores 0xFF for no value, which this reader returns as -1. Index 4 further down is
    // one past the last, and gives 0 or an empty text.
    EXPECT_EQ (bank.VP_vp_value (1, 0, 2), -1);
    EXPECT_EQ (bank.VP_vp_midi_cc (1, 0, 1), 28);
    EXPECT_EQ (bank.VP_vp_midi_cc (1, 0, 4), 0);
    EXPECT_EQ (bank.VP_ip_String (1, 0, 1), "Reverb Amount");
    EXPECT_EQ (bank.VP_ip_String (1, 0, 4), "");
    EXPECT_EQ (bank.VP_ip_Cnt_No (1, 0, 3), 71);
}

TEST (ObjProgramBankClass, InfoReadsFollowTheProgramAskedForAndEveryChangeOfTheBank)
{
    LoadedBank loaded;
    auto& bank = loaded.bank;
    // Reading program 1, then 5, then 1 again shows that nothing kept from one program answers for
    // another.
    ASSERT_EQ (bank.VP_ip_String (1, 0, 1), "Reverb Amount");
    ASSERT_EQ (bank.VP_Item_Count_VP (5, 0), 2);
    EXPECT_EQ (bank.VP_Item_Count_VP (1, 0), 4);

    // A new payload for program 1: other items, one fewer entry.
    auto changed = programfixture::typical();
    changed.info[1].text = "Chorus Depth";
    changed.vp.resize (3);
    ASSERT_TRUE (bank.Holder.SetItemX (1, changed.build()));
    EXPECT_EQ (bank.VP_ip_String (1, 0, 1), "Chorus Depth");
    EXPECT_EQ (bank.VP_Item_Count_VP (1, 0), 3);

    // A change of one byte inside the program: the item's control number.
    const auto itemStart = bank.OF_Info (1, 0) + 4 + 8 + (int) changed.info[0].text.size();
    // Item 1 follows the 4-byte block header and item 0, which has 8 header bytes and 20 of text:
    // 886 + 4 + 8 + 20 = 918. Its control number, 28 until now, lies two bytes in.
    bank.Holder.SetInt16 (1, itemStart + 2, 93);
    EXPECT_EQ (bank.VP_ip_Cnt_No (1, 0, 1), 93);

    // The program removed.
    bank.Holder.RemoveItem (1);
    EXPECT_EQ (bank.VP_ip_String (1, 0, 1), "");
    EXPECT_EQ (bank.VP_Item_Count_IP (1, 0), 0);
}

TEST (ObjProgramBankClass, ImportsAnnounceOnlyForExistingPrograms)
{
    LoadedBank loaded;
    auto& bank = loaded.bank;
    std::vector<std::pair<int, int>> heard;
    struct Listener : juce::ChangeListener
    {
        ObjProgramBankClass& bank;
        std::vector<std::pair<int, int>>& heard;
        Listener (ObjProgramBankClass& b, std::vector<std::pair<int, int>>& h) : bank (b), heard (h) {}
        // The callback carries neither code nor argument, so both are read from the bank at the
        // time of delivery.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { heard.push_back ({ bank.ObjChangeCode, bank.ChangeArg }); }
    } listener (bank, heard);
    bank.addChangeListener (&listener);

    bank.importINFO ({}, 2, 4, true);
    testsupport::dispatchPending();
    EXPECT_TRUE (heard.empty());

    juce::MemoryBlock common (133);
    common.fillWith (3);
    bank.importCOMMON (common, 1, 9, true);
    testsupport::dispatchPending();
    EXPECT_EQ (heard, (std::vector<std::pair<int, int>> { { CHG_PRG_COMMON, 9 } }));
    EXPECT_EQ (bank.getCategory_M (1, 0), 3);

    // The third argument comes back as ChangeArg and the layer number 5 as the code. The change is
    // announced although program 1 has only layers 0 and 1.
    bank.importLAYER ({}, 1, 2, 5, true);
    testsupport::dispatchPending();
    EXPECT_EQ (heard.back(), (std::pair<int, int> { 5, 2 }));
    bank.removeChangeListener (&listener);
}
