/*
 * Loads the built-in program bank from binary data and checks programs 1 to 1024 against the
 * layout the program classes read. One bank is built on first use and shared, and the tests only
 * read it. The first test compares reading through the bank with reading through the edit buffer.
 * The next three load a program by id into a new edit buffer with SetProgram, then check its byte
 * layout, its decoded lists or its drawbars.
 */
#include "Factory_Banks_ZQ8.h"
#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"
#include "ProgramReadsSame.h"

#include <set>

namespace
{
    /** The factory program bank, loaded once for all tests of this file. */
    const ObjProgramBankClass& factoryBank()
    {
        // The lambda runs on the first call only, and the static pointer keeps the bank for the
        // later tests. A write to it would change what the following tests read, hence the const
        // reference.
        static const auto bank = []
        {
            auto b = std::make_unique<ObjProgramBankClass>();
            const juce::MemoryBlock image (Factory_Banks_ZQ8::zq8_program_data_dat,
                                           (size_t) Factory_Banks_ZQ8::zq8_program_data_datSize);
            // Slots 1 to 2304 are set up, but programs are expected only up to 1024: ids 1025 and
            // 2304 must read as not existing.
            b->Holder.Set_Data (OBJ_PROGRAM, image, 1, 2304, true);
            return b;
        }();
        return *bank;
    }

    // The index is the drawbar number, so the order matters: drawbar 0 is looked up by controller
    // 71 and drawbar 8 by controller 25.
    const int drawbarControllers[] = { 71, 72, 73, 79, 12, 13, 22, 23, 25 };

    /** Checks one factory program against the layout facts every built-in program has. */
    void expectValidProgram (const ObjProgramEditClass& program)
    {
        const auto& payload = program.Payload;
        EXPECT_EQ (payload.GetChunk (20, 3).toString(), "VQ5");
        EXPECT_EQ (payload.Get_IntU8 (23), 4);
        EXPECT_EQ (payload.Get_IntU8 (24), 7);

        // An ASSERT returns from this helper only, not from the calling test. The limits come
        // before the loop because a wrong count would index past the layer copies.
        const auto layers = program.NumOfLayers();
        ASSERT_GE (layers, 1);
        ASSERT_LE (layers, 31);
        EXPECT_EQ (program.HW7on(), (program.GetCommon_GlobalByte() & 0x40) != 0) << "bit 6 marks every organ program";
        // Byte 157 opens the organ block: 0x78 marks an organ program, and 0 is required
        // otherwise.
        EXPECT_EQ (payload.Get_IntU8 (157), program.HW7on() ? 0x78 : 0);
        // Checked in one direction only: a monophonic program may leave bit 7 clear.
        if ((program.GetCommon_GlobalByte() & 0x80) != 0)
            EXPECT_EQ (program.Common_MonoPhonic(), 1) << "bit 7 only in monophonic programs";

        for (int i = 0; i < layers; ++i)
        {
            const auto& layer = *program.LayerList[i];
            EXPECT_EQ (layer.getLayer_ParameterU8 (0), 9);
            EXPECT_EQ (layer.LayerBytes.GetChunk (310, 8).toString(), "LayerRFU");
            EXPECT_LE (layer.Layer_Key_Zone_Low(), layer.Layer_Key_Zone_High());
            EXPECT_LE (layer.Layer_Velocity_Low(), layer.Layer_Velocity_High());
            EXPECT_EQ (layer.Layer_Name().length(), 20);
            EXPECT_GT (layer.Layer_KeyMap_1(), 0);
        }
        // With the count as its index, OF_Layer gives the place just past the last layer: for two
        // layers 249 + 2 * 318 = 885.
        EXPECT_EQ (payload.Get_IntU8 (ObjProgramEditClass::OF_Layer (layers)), 0) << "a zero byte follows the layers";

        // Info block: version, one description item, texts of at most 128 bytes.
        EXPECT_EQ (program.get_Version_IP(), 0x0102);
        const auto items = program.get_Item_Count_IP();
        ASSERT_GE (items, 2);
        EXPECT_EQ (program.get_InfoParamU16 (2), items);
        int descriptions = 0;
        for (int i = 0; i < items; ++i)
        {
            // Steps over the version and the count, two 16-bit words, to the item itself. The
            // default value lies at byte 4 of the item, and 0xFFFF there means none.
            const auto start = program.OF_Info() + 4 + program.get_ItemOffset_IP (i);
            EXPECT_EQ (payload.Get_IntU16 (start), 0);
            const auto defaultValue = payload.Get_IntU16 (start + 4);
            EXPECT_TRUE (defaultValue <= 127 || defaultValue == 0xFFFF);
            EXPECT_LE (program.get_ip_StrLen (i), 128);
            EXPECT_FALSE (program.IP_Description (i).isEmpty());
            // Control number 128 lies just past the 7-bit MIDI range and marks the description.
            descriptions += program.get_ip_Cnt_No (i) == 128 ? 1 : 0;
        }
        EXPECT_EQ (descriptions, 1);

        // VP block: version 3, at least four entries, subsystems 1 to 5, 0xFF for none.
        EXPECT_EQ (program.get_Version_VP(), 3);
        const auto entries = program.get_Item_Count_VP();
        ASSERT_GE (entries, 4);
        EXPECT_EQ (program.get_VirParamU16 (2), entries);
        for (int k = 0; k < entries; ++k)
        {
            EXPECT_GE (program.get_vp_subsystem (k), 1);
            EXPECT_LE (program.get_vp_subsystem (k), 5);
            EXPECT_TRUE (program.get_vp_value (k) < 128 || program.get_vp_value (k) == 0xFF);
            EXPECT_TRUE (program.get_vp_midi_cc (k) < 128 || program.get_vp_midi_cc (k) == 0xFF);
        }

        // The data behind the VP block has no fixed length; 152 to 196 bytes are accepted.
        const auto rest = payload.GetSize() - (program.OF_VPS() + program.Len_VPS());
        EXPECT_GE (rest, 152);
        EXPECT_LE (rest, 196);
    }
}

TEST (FactoryPrograms, ReadTheSameThroughTheBankAndTheEditBuffer)
{
    const auto& bank = factoryBank();
    for (int id = 1; id <= 1024 && ! HasFailure(); ++id)
    {
        SCOPED_TRACE (id);
        ASSERT_TRUE (bank.exists (id));
        programreads::expectSameReads (bank, id);
    }
    EXPECT_FALSE (bank.exists (1025));
    EXPECT_FALSE (bank.exists (2304));
}

TEST (FactoryPrograms, AreValidForTheProgramModel)
{
    const auto& bank = factoryBank();
    int mostLayers = 0, organPrograms = 0, monoVoices = 0;
    std::set<int> categories;

    for (int id = 1; id <= 1024 && ! HasFailure(); ++id)
    {
        SCOPED_TRACE (id);
        // A new buffer for each program matters: SetProgram leaves layer copies beyond the new
        // count untouched, so a reused buffer could still hold layers of an earlier program.
        ObjProgramEditClass program;
        program.SetProgram (bank.Holder.GetItem (id));
        expectValidProgram (program);

        mostLayers = juce::jmax (mostLayers, program.NumOfLayers());
        organPrograms += program.HW7on() ? 1 : 0;
        monoVoices += (program.GetCommon_GlobalByte() & 0x80) != 0 ? 1 : 0;
        categories.insert (program.getCategory_M());
    }

    EXPECT_EQ (mostLayers, 31);
    EXPECT_GT (organPrograms, 0);
    EXPECT_GT (monoVoices, 0);
    // Comparing whole sets fails on a missing category as well as on one outside 1 to 10.
    EXPECT_EQ (categories, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
}

TEST (FactoryPrograms, DecodeIntoTextsAndLists)
{
    const auto& bank = factoryBank();
    for (int id = 1; id <= 1024 && ! HasFailure(); ++id)
    {
        SCOPED_TRACE (id);
        ObjProgramEditClass program;
        program.SetProgram (bank.Holder.GetItem (id));
        program.DECODE_IPVP();

        const auto& v = *program.Vinfo;
        EXPECT_EQ (v.Count_IP, program.get_Item_Count_IP());
        EXPECT_EQ (v.Count_VP, program.get_Item_Count_VP());
        for (int k = 0; k < v.Count_VP; ++k)
        {
            // Every control of the program itself has its text in the program's info block.
            if (v.SubSystem_VP[k] == 1)
                EXPECT_FALSE (v.Description_Info (k).isEmpty()) << "entry " << k;
            EXPECT_FALSE (v.Get_SubSystem (k).isEmpty());
            EXPECT_FALSE (v.Description_CntAssign (k).isEmpty());
        }
    }
}

TEST (FactoryPrograms, OrganProgramsCarryTheirDrawbars)
{
    const auto& bank = factoryBank();
    int checked = 0;
    for (int id = 1; id <= 1024; ++id)
    {
        if (! bank.HW7on (id, 0))
            continue;

        SCOPED_TRACE (id);
        ObjProgramEditClass program;
        program.SetProgram (bank.Holder.GetItem (id));
        EXPECT_EQ (program.getCategory_M(), 4);

        // As the drawbar panel reads them: the entry with the drawbar's controller, and the info
        // item of the same index for its text.
        for (int k = 0; k < 9; ++k)
        {
            // The first match wins, and -1 stays when no entry has the controller.
            int found = -1;
            for (int i = 0; i < program.get_Item_Count_VP() && found < 0; ++i)
                if (program.get_vp_midi_cc (i) == drawbarControllers[k])
                    found = i;

            ASSERT_GE (found, 0) << "drawbar " << k;
            // This also rejects 0xFF, the mark for no value.
            EXPECT_LE (program.get_vp_value (found), 127);
            EXPECT_TRUE (program.IP_Description (found).startsWith ("Drawbar ")) << program.IP_Description (found);
        }
        ++checked;
    }
    // Without an organ program the loop would check nothing and still pass.
    EXPECT_GT (checked, 0);
}

TEST (FactoryPrograms, FirstProgramAndNames)
{
    const auto& bank = factoryBank();
    const auto name = bank.GETNAME (1, 0);
    EXPECT_EQ (name.length(), 20);
    EXPECT_EQ (name.trimEnd().length(), 13);
    EXPECT_FALSE (name.trimEnd().containsChar (' '));
    EXPECT_EQ (bank.getCategory_M (1, 0), 1);
}
