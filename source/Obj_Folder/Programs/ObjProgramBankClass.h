#pragma once

#include "DataMBHolderClass.h"
#include "ProgramLayout.h"
#include "VinfoP_Class.h"

#include <atomic>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <mutex>

/** The program bank: every program the application holds, factory and user, as one bank-file image
    in Holder, with readers that take a program id and read a field straight from that program's
    bytes, at the same positions as the program edit buffer.

    Every reader by id takes the program id first and a second int that it does not read (callers
    pass 0, a channel or a number of their own). Reads stay inside the program's own bytes and give 0
    or an empty text outside them or for a program that does not exist. Unlike the edit buffer, the
    info and VP block readers apply no 20-byte minimum.
*/
class ObjProgramBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ObjProgramBankClass();
    ~ObjProgramBankClass() override;

    //==============================================================================
    /** Image position of the program's payload, -1 when it does not exist. */
    int OFS_Program (int id) const { return Holder.GetOffset (id); }
    /** The program exists (its payload is longer than 20 bytes). */
    bool exists (int id) const { return Holder.ItemExists (id); }
    /** The name: bytes 1-127 of the 20 name bytes; trailing spaces stay. */
    juce::String GETNAME (int id, int) const { return Holder.GetObjName (id); }
    /** The block becomes the 20 raw name bytes. */
    void getObjName (int id, int, juce::MemoryBlock& block) const;
    /** Signed main- and sub-category bytes 30 and 31. */
    int getCategory_M (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::categoryMain); }
    int getCategory_S (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::categorySub); }
    /** The layer count L, signed byte 60. */
    int NumOfLayers (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::layerCount); }
    /** An organ (HW7) program: byte 157 is 'x'. */
    bool HW7on (int id, int) const;
    /** "HW7" for an organ program, else "ZOLT". */
    juce::String getZOLTHW7 (int id, int x) const { return HW7on (id, x) ? "HW7" : "ZOLT"; }
    /** The block becomes the 133 common-block bytes 25-157. */
    void GetCommon (int id, int, juce::MemoryBlock& block) const;
    /** Byte p signed, byte p unsigned, bytes p and p + 1 as an unsigned 16-bit value. */
    int getCommon_Parameter (int id, int, int p) const { return Holder.GetInt8 (id, p); }
    int getCommon_ParameterU8 (int id, int, int p) const { return Holder.GetIntU8 (id, p); }
    int getCommon_ParameterU16 (int id, int, int p) const { return Holder.GetIntU16 (id, p); }

    /** Payload position of layer i: 249 + 318 i. */
    static int OF_Layer (int, int, int layer) { return ProgramLayout::layerOffset (layer); }
    /** Layer byte p signed, and the unsigned 16-bit value there. */
    int getLayer_Parameter (int id, int, int layer, int p) const { return Holder.GetInt8 (id, OF_Layer (id, 0, layer) + p); }
    int getLayer_ParameterU16 (int id, int, int layer, int p) const { return Holder.GetIntU16 (id, OF_Layer (id, 0, layer) + p); }
    /** Layer name: layer bytes 290-309, bytes 1-127 only. */
    juce::String Layer_Name (int id, int, int layer) const;
    /** Key map 1 (unsigned 16-bit at layer byte 142), key range (signed bytes 2 and 3), level (208). */
    int Layer_KeyMap_1 (int id, int x, int layer) const;
    int Layer_Key_Zone_Low (int id, int x, int layer) const;
    int Layer_Key_Zone_High (int id, int x, int layer) const;
    int Layer_Level (int id, int x, int layer) const;

    /** Place and length of the info and VP blocks, by the edit buffer's rules. */
    int OF_Info (int id, int) const { return walked (id)->layout.infoOffset(); }
    int Len_Info (int id, int) const { return walked (id)->layout.infoLength(); }
    int OF_VPS (int id, int) const { return walked (id)->layout.vpOffset(); }
    int Len_VPS (int id, int) const { return walked (id)->layout.vpLength(); }
    /** The block becomes a copy of the info block or the VP block; the flag changes nothing. */
    void GetINFO (int id, int, juce::MemoryBlock& block, bool withHeader) const;
    void GetVPT (int id, int, juce::MemoryBlock& block, bool withHeader) const;

    //==============================================================================
    // The edit buffer's other fields by id; no caller in this program.
    int Common_GlobalON (int id, int) const { return member (id, ProgramLayout::globalOn); }
    int Common_MonoPhonic (int id, int) const { return member (id, ProgramLayout::monoPhonic); }
    int Common_LegatoPlay (int id, int) const { return member (id, ProgramLayout::legatoPlay); }
    int Common_Portamento (int id, int) const { return member (id, ProgramLayout::portamento); }
    int Common_PortamentoAttack (int id, int) const { return member (id, ProgramLayout::portamentoAttack); }
    int Common_PortamentoRate (int id, int) const { return member (id, ProgramLayout::portamentoAttack); }
    int Common_MonoSampleXfade (int id, int) const { return member (id, ProgramLayout::legatoPlay); }
    int Common_PortRate (int id, int) const { return Holder.GetIntU8 (id, ProgramLayout::portRate); }
    int Common_OutGain (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::outGain); }
    int Common_OutPan (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::outPan); }
    int Common_OutPanMode (int id, int) const { return Holder.GetIntU8 (id, ProgramLayout::outPanMode); }
    int Common_DrumRemap (int id, int) const { return Holder.GetIntU8 (id, ProgramLayout::drumRemap); }
    int Common_Song (int id, int) const { return signed16 (id, ProgramLayout::song); }
    int Common_PitchBendUp (int id, int) const { return Holder.GetInt8 (id, ProgramLayout::pitchBendUp); }
    int Common_PitchBendDown (int id, int) const { return -Holder.GetInt8 (id, ProgramLayout::pitchBendDown); }
    int Common_Slider (int id, int, int n) const { return Holder.GetIntU8 (id, ProgramLayout::firstSlider + n); }
    int Common_Insert_Out (int id, int) const { return member (id, ProgramLayout::insertOut); }
    int Common_Insert_FXC (int id, int) const { return signed16 (id, ProgramLayout::insertChain); }
    int Common_Aux_1_Out (int id, int) const { return member (id, ProgramLayout::aux1Out); }
    int Common_Aux_2_Out (int id, int) const { return member (id, ProgramLayout::aux2Out); }
    int Common_Aux_1_Type (int id, int) const { return member (id, ProgramLayout::aux1Type); }
    int Common_Aux_2_Type (int id, int) const { return member (id, ProgramLayout::aux2Type); }
    int Common_Aux_1_Mod (int id, int) const { return Holder.GetIntU8 (id, ProgramLayout::aux1Mod); }
    int Common_Aux_2_Mod (int id, int) const { return Holder.GetIntU8 (id, ProgramLayout::aux2Mod); }
    int Common_Aux_1_Send (int id, int) const { return member (id, ProgramLayout::aux1Send); }
    int Common_Aux_2_Send (int id, int) const { return member (id, ProgramLayout::aux2Send); }
    int Common_Aux_1_PrePost (int id, int) const { return member (id, ProgramLayout::aux1PrePost); }
    int Common_Aux_2_PrePost (int id, int) const { return member (id, ProgramLayout::aux2PrePost); }
    int Common_Aux_1_FXC (int id, int) const { return signed16 (id, ProgramLayout::aux1Chain); }
    int Common_Aux_2_FXC (int id, int) const { return signed16 (id, ProgramLayout::aux2Chain); }
    juce::Array<juce::uint8> GetCommonU16 (int id, int) const;

    void setCommon_Parameter (int id, int, int p, int v) { Holder.SetInt8 (id, p, v); }
    void setCommon_ParameterU16 (int id, int, int p, int v) { Holder.SetInt16 (id, p, v); }
    void setCategory_M (int id, int, int v) { Holder.SetInt8 (id, ProgramLayout::categoryMain, v); }
    void setCategory_S (int id, int, int v) { Holder.SetInt8 (id, ProgramLayout::categorySub, v); }
    void setCommon_GlobalON (int id, int, int v) { setMember (id, ProgramLayout::globalOn, v); }
    void setCommon_MonoPhonic (int id, int, int v) { setMember (id, ProgramLayout::monoPhonic, v); }
    void setCommon_LegatoPlay (int id, int, int v) { setMember (id, ProgramLayout::legatoPlay, v); }
    void setCommon_Portamento (int id, int, int v) { setMember (id, ProgramLayout::portamento, v); }
    void setCommon_Attack (int id, int, int v) { setMember (id, ProgramLayout::portamentoAttack, v); }
    void setCommon_Aux_1_Type (int id, int, int v) { setMember (id, ProgramLayout::aux1Type, v); }
    void setCommon_Aux_2_Type (int id, int, int v) { setMember (id, ProgramLayout::aux2Type, v); }
    void setCommon_Insert_Out (int id, int, int v) { setMember (id, ProgramLayout::insertOut, v); }
    void setCommon_Aux_1_Send (int id, int, int v) { setMember (id, ProgramLayout::aux1Send, v); }
    void setCommon_Aux_2_Send (int id, int, int v) { setMember (id, ProgramLayout::aux2Send, v); }
    void setCommon_Aux_1_PrePost (int id, int, int v) { setMember (id, ProgramLayout::aux1PrePost, v); }
    void setCommon_Aux_2_PrePost (int id, int, int v) { setMember (id, ProgramLayout::aux2PrePost, v); }
    /** No effect. */
    void SETNAME (int, int, const juce::String&) {}

    /** The block becomes the 318 bytes of layer i (empty when they do not lie inside the program). */
    void GetLayer (int id, int, int layer, juce::MemoryBlock& block) const;
    /** Overwrites layer i with the block's bytes when they lie inside the program. */
    void SetLayer (int id, int, int layer, const juce::MemoryBlock& block);
    void setLayer_Parameter (int id, int, int layer, int p, int v) { Holder.SetInt8 (id, OF_Layer (id, 0, layer) + p, v); }
    void setLayer_ParameterU16 (int id, int, int layer, int p, int v) { Holder.SetInt16 (id, OF_Layer (id, 0, layer) + p, v); }
    int getLayer_ParameterU8 (int id, int, int layer, int p) const { return Holder.GetIntU8 (id, OF_Layer (id, 0, layer) + p); }
    int Layer_KeyMap_2 (int id, int x, int layer) const;
    int Layer_StereoOn (int id, int x, int layer) const;
    int Layer_Velocity_Low (int id, int x, int layer) const;
    int Layer_Velocity_High (int id, int x, int layer) const;
    int Layer_pb_mode (int id, int x, int layer) const { return getLayer_ParameterU8 (id, x, layer, 0); }
    int Layer_xpose (int id, int x, int layer) const { return getLayer_Parameter (id, x, layer, 0); }
    int Layer_keytrack (int id, int x, int layer) const { return getLayer_Parameter (id, x, layer, 0); }
    int Layer_veltrck (int id, int x, int layer) const { return getLayer_Parameter (id, x, layer, 0); }
    int Layer_AltMethod (int id, int x, int layer) const { return getLayer_ParameterU8 (id, x, layer, 0); }
    int Layer_timbre_Shift (int id, int x, int layer) const { return getLayer_Parameter (id, x, layer, 0); }
    int Layer_Playback_Mode (int id, int x, int layer) const { return getLayer_ParameterU8 (id, x, layer, 0); }
    int Layer_AltControl (int id, int x, int layer) const { return getLayer_ParameterU8 (id, x, layer, 0); }
    /** The block becomes the 92 organ-block bytes 157-248. */
    void GetHW7Layer (int id, int, juce::MemoryBlock& block) const;

    /** Announce a section of program id (when it exists and notify is set): ObjChangeCode becomes
        the layer number or 32-35 and ChangeArg the second argument. importCOMMON also writes the
        block's 133 bytes into the program's common block; the others store nothing. */
    void importLAYER (const juce::MemoryBlock& block, int id, int x, int layer, bool notify);
    void importCOMMON (const juce::MemoryBlock& block, int id, int x, bool notify);
    void importINFO (const juce::MemoryBlock& block, int id, int x, bool notify);
    void importVPT (const juce::MemoryBlock& block, int id, int x, bool notify);
    void importHW7LAYER (const juce::MemoryBlock& block, int id, int x, bool notify);

    /** Version and count fields of the info and VP blocks; the larger of the two counts. */
    int VP_Version_IP (int id, int) const;
    int VP_Item_Count_IP (int id, int) const;
    int VP_Version_VP (int id, int) const;
    int VP_Item_Count_VP (int id, int) const;
    int VP_MostCount (int id, int x) const { return juce::jmax (VP_Item_Count_IP (id, x), VP_Item_Count_VP (id, x)); }
    /** Bytes 0-3 of VP entry k (the value signed); 0 when k is not below the entry count. */
    int VP_vp_subsystem (int id, int, int entry) const { return vpEntryByte (id, entry, 0); }
    int VP_vp_control_id (int id, int, int entry) const { return vpEntryByte (id, entry, 1); }
    int VP_vp_value (int id, int, int entry) const { return (juce::int8) vpEntryByte (id, entry, 2); }
    int VP_vp_midi_cc (int id, int, int entry) const { return vpEntryByte (id, entry, 3); }
    /** Text of info item i ("" when i is not below the item count) and its control number. */
    juce::String VP_ip_String (int id, int, int item) const;
    int VP_ip_Cnt_No (int id, int, int item) const;

    //==============================================================================
    /** The bank image and the payload start of every program id. */
    DataMBHolderClass Holder;
    /** Sixteen decoded lists, made with the bank; nothing fills them. */
    juce::OwnedArray<VinfoP_Class> VinfoList;
    /** Section code of the latest announcement. */
    std::atomic<int> ObjChangeCode { 0 };
    /** Second argument of the import that made the latest announcement. */
    std::atomic<int> ChangeArg { 0 };

private:
    /** A copy of one program's payload and the walk over its blocks. */
    struct WalkedProgram
    {
        explicit WalkedProgram (const juce::MemoryBlock& item);

        EditDataClass payload;
        ProgramLayout layout;
    };

    /** The program's payload and layout, walked once and kept until another program is asked for
        or the bank changes: the readers of one program's info and VP blocks (a page lists every
        item and entry) would otherwise copy and walk the whole program for each field. */
    std::shared_ptr<const WalkedProgram> walked (int id) const;
    int member (int id, ProgramLayout::Member m) const;
    void setMember (int id, ProgramLayout::Member m, int v);
    int signed16 (int id, int p) const { return (juce::int16) (juce::uint16) Holder.GetIntU16 (id, p); }
    int vpEntryByte (int id, int entry, int byte) const;
    void announce (int id, int code, int x, bool notify);

    /** The last program walked and what it was walked from: its id, the bank's edit count and the
        image's place and size. Readers may run on more than one thread, hence the lock. */
    mutable std::mutex walkLock;
    mutable std::shared_ptr<const WalkedProgram> lastWalk;
    mutable int walkedId = -1;
    mutable juce::uint32 walkedEdit = 0;
    mutable const void* walkedImage = nullptr;
    mutable size_t walkedImageSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramBankClass)
};
