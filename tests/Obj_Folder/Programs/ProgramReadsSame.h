/*
 * Compares ObjProgramBankClass, which reads a program in place by its id, with
 * ObjProgramEditClass, which reads one loaded program. Both get the same bytes, so a mismatch
 * points to a difference between the readers and not in the data. The checks run from the common
 * fields through the layers to the info and VP blocks, and since they are all EXPECTs, one call
 * reports every mismatch it reaches.
 */
#pragma once

#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"
#include "TestSupport.h"

namespace programreads
{
    /** Loads program id of the bank into an edit buffer, as the engine does on a program change, and
        expects every reader the two classes share to give the same answer. */
    inline void expectSameReads (const ObjProgramBankClass& bank, int id)
    {
        ObjProgramEditClass buffer;
        /* The buffer has to be loaded before any comparison, because its readers take no program
           id and answer for whatever SetProgram was last given. */
        buffer.SetProgram (bank.Holder.GetItem (id));

        EXPECT_EQ (bank.GETNAME (id, 0), buffer.GETNAME());
        EXPECT_EQ (bank.getCategory_M (id, 0), buffer.getCategory_M());
        EXPECT_EQ (bank.getCategory_S (id, 0), buffer.getCategory_S());
        EXPECT_EQ (bank.NumOfLayers (id, 0), buffer.NumOfLayers());
        EXPECT_EQ (bank.HW7on (id, 0), buffer.HW7on());
        EXPECT_EQ (bank.getZOLTHW7 (id, 0), buffer.getZOLTHW7());

        /* Both blocks are reused by the pairs of calls below. A getter that failed to fill its
           block on one side would leave the previous pair's bytes there to be compared. */
        juce::MemoryBlock fromBank, fromBuffer;
        bank.getObjName (id, 0, fromBank);
        buffer.getObjName (fromBuffer);
        EXPECT_EQ (testsupport::toVector (fromBank), testsupport::toVector (fromBuffer));
        bank.GetCommon (id, 0, fromBank);
        buffer.GetCommon (fromBuffer);
        EXPECT_EQ (testsupport::toVector (fromBank), testsupport::toVector (fromBuffer));
        EXPECT_EQ (bank.Common_Insert_FXC (id, 0), buffer.Common_Insert_FXC());
        EXPECT_EQ (bank.Common_Aux_1_FXC (id, 0), buffer.Common_Aux_1_FXC());
        EXPECT_EQ (bank.Common_Aux_2_FXC (id, 0), buffer.Common_Aux_2_FXC());
        EXPECT_EQ (bank.Common_MonoPhonic (id, 0), buffer.Common_MonoPhonic());
        EXPECT_EQ (bank.Common_Aux_1_Send (id, 0), buffer.Common_Aux_1_Send());

        /* The bank finds a layer by its number, while the buffer has one object per layer in
           LayerList. The loop follows the buffer's layer count, which was compared with the bank's
           above. */
        for (int layer = 0; layer < buffer.NumOfLayers(); ++layer)
        {
            const auto& copy = *buffer.LayerList[layer];
            EXPECT_EQ (bank.Layer_Name (id, 0, layer), copy.Layer_Name()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_KeyMap_1 (id, 0, layer), copy.Layer_KeyMap_1()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_KeyMap_2 (id, 0, layer), copy.Layer_KeyMap_2()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_Key_Zone_Low (id, 0, layer), copy.Layer_Key_Zone_Low()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_Key_Zone_High (id, 0, layer), copy.Layer_Key_Zone_High()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_Level (id, 0, layer), copy.Layer_Level()) << "layer " << layer;
            EXPECT_EQ (bank.Layer_StereoOn (id, 0, layer), copy.Layer_StereoOn()) << "layer " << layer;
        }

        /* Positions and lengths come before contents, so a block read from the wrong place can be
           told from one decoded wrongly. */
        EXPECT_EQ (bank.OF_Info (id, 0), buffer.OF_Info());
        EXPECT_EQ (bank.Len_Info (id, 0), buffer.Len_Info());
        EXPECT_EQ (bank.OF_VPS (id, 0), buffer.OF_VPS());
        EXPECT_EQ (bank.Len_VPS (id, 0), buffer.Len_VPS());
        bank.GetINFO (id, 0, fromBank, false);
        buffer.GetINFO (fromBuffer, false);
        EXPECT_EQ (testsupport::toVector (fromBank), testsupport::toVector (fromBuffer));
        bank.GetVPT (id, 0, fromBank, false);
        buffer.GetVPT (fromBuffer, false);
        EXPECT_EQ (testsupport::toVector (fromBank), testsupport::toVector (fromBuffer));

        const auto items = buffer.get_Item_Count_IP();
        for (int i = 0; i < items; ++i)
        {
            EXPECT_EQ (bank.VP_ip_String (id, 0, i), buffer.IP_Description (i)) << "item " << i;
            EXPECT_EQ (bank.VP_ip_Cnt_No (id, 0, i), buffer.get_ip_Cnt_No (i)) << "item " << i;
        }
        /* The buffer reports no entries for a VP block with fewer than four, so for such a program
           this loop does not run and only the block comparison above covers the VP bytes. */
        const auto entries = buffer.get_Item_Count_VP();
        for (int k = 0; k < entries; ++k)
            EXPECT_EQ (bank.VP_vp_midi_cc (id, 0, k), buffer.get_vp_midi_cc (k)) << "entry " << k;
    }
}
