#pragma once

#include "EditDataClass.h"
#include "ProgramLayout.h"
#include "SubObjLayerClass.h"
#include "SubObjProgramCommClass.h"
#include "VinfoP_Class.h"

#include <array>
#include <atomic>
#include <juce_gui_basics/juce_gui_basics.h>

/** Section codes a program edit buffer announces (0-31 name the imported layer). */
enum ProgramChangeCode
{
    CHG_PRG_COMMON = 32,
    CHG_PRG_INFO = 33,
    CHG_PRG_VPT = 34,
    CHG_PRG_HW7LAYER = 35,
    CHG_PRG_ARP = 36,
    /** How many codes there are (0 to CHG_PRG_ARP). */
    numProgramChangeCodes = 37
};

/** The program playing on one MIDI channel while it is edited there.

    Holds the whole program payload byte for byte (name 0-19, common block 25-157, organ block
    157-248, layers of 318 bytes from 249, a zero byte, the info block and the virtual-parameter
    block), a copy of each layer, the arpeggiator section as last received, and the decoded info and
    virtual-parameter lists. Reads outside the payload give 0 and writes there are dropped. Imports
    announce the section they changed: ObjChangeCode is set, then a change message is sent; several
    announcements before the listeners run reach them as one call, which sees the latest code.
*/
class ObjProgramEditClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ObjProgramEditClass();
    ~ObjProgramEditClass() override;

    //==============================================================================
    /** The payload becomes a copy of the block; layer copies 0 to L - 1 are refreshed from it (at most
        32, and only layers that lie wholly inside the payload). Announces nothing. */
    void SetProgram (const juce::MemoryBlock& block);
    /** The name: of the 20 name bytes, those of 1-127 as characters; trailing spaces stay. */
    juce::String GETNAME() const;
    /** The block becomes the 20 raw name bytes. */
    void getObjName (juce::MemoryBlock& block) const;
    /** No effect. */
    void SETNAME (const juce::String&) {}
    /** The payload is longer than 99 bytes. */
    bool exists() const { return Payload.GetSize() > 99; }
    /** The layer count L, the signed byte at 60. */
    int NumOfLayers() const { return Payload.Get_Int8 (ProgramLayout::layerCount); }
    /** Number of layers held wholly in the payload, at most the layer count and 32: a short or
        damaged payload may count layers it does not hold. */
    int layersInPayload() const;
    /** An organ (HW7) program: byte 157 is 'x'. */
    bool HW7on() const { return Payload.Get_IntU8 (ProgramLayout::organStart) == ProgramLayout::organMark; }
    /** "HW7" for an organ program, else "ZOLT". */
    juce::String getZOLTHW7() const { return HW7on() ? "HW7" : "ZOLT"; }
    /** Main and sub-category, signed bytes 30 and 31. */
    int getCategory_M() const { return Payload.Get_Int8 (ProgramLayout::categoryMain); }
    int getCategory_S() const { return Payload.Get_Int8 (ProgramLayout::categorySub); }
    void setCategory_M (int v) { Payload.Set_Int8 (ProgramLayout::categoryMain, v); }
    void setCategory_S (int v) { Payload.Set_Int8 (ProgramLayout::categorySub, v); }
    /** Text of a main category 0-10; "" for any other value. */
    static juce::String CategoryPrg_M (int category);
    /** Always "". */
    static juce::String CategoryPrg_S (int, int) { return {}; }

    //==============================================================================
    /** The block becomes the 133 common-block bytes 25-157. */
    void GetCommon (juce::MemoryBlock& block) const;
    /** The same 133 bytes as an array (element k is payload byte 25 + k). */
    juce::Array<juce::uint8> GetCommonU16() const;

    int Common_Song() const { return Payload.Get_Int16 (ProgramLayout::song); }
    int Common_MonoPhonic() const { return member (ProgramLayout::monoPhonic); }
    int Common_Portamento() const { return member (ProgramLayout::portamento); }
    int Common_GlobalON() const { return member (ProgramLayout::globalOn); }
    int Common_PortamentoAttack() const { return member (ProgramLayout::portamentoAttack); }
    int Common_LegatoPlay() const { return member (ProgramLayout::legatoPlay); }
    /** The portamento attack member (bit 3), offered as a 0/1 rate switch. */
    int Common_PortamentoRate() const { return member (ProgramLayout::portamentoAttack); }
    /** Mono sample crossfade: the legato member (bit 4), the bit its edits are stored in. */
    int Common_MonoSampleXfade() const { return member (ProgramLayout::legatoPlay); }
    int Common_PitchBendUp() const { return Payload.Get_Int8 (ProgramLayout::pitchBendUp); }
    int Common_PortRate() const { return Payload.Get_IntU8 (ProgramLayout::portRate); }
    int Common_DrumRemap() const { return Payload.Get_IntU8 (ProgramLayout::drumRemap); }
    /** Slider n, byte 66 + n. */
    int Common_Slider (int n) const { return Payload.Get_IntU8 (ProgramLayout::firstSlider + n); }
    /** The down range as a negative number. */
    int Common_PitchBendDown() const { return -Payload.Get_Int8 (ProgramLayout::pitchBendDown); }
    int Common_OutGain() const { return Payload.Get_Int8 (ProgramLayout::outGain); }
    int Common_OutPanMode() const { return Payload.Get_IntU8 (ProgramLayout::outPanMode); }
    int Common_OutPan() const { return Payload.Get_Int8 (ProgramLayout::outPan); }
    int Common_Insert_Out() const { return member (ProgramLayout::insertOut); }
    int Common_Aux_1_Type() const { return member (ProgramLayout::aux1Type); }
    int Common_Aux_2_Type() const { return member (ProgramLayout::aux2Type); }
    int Common_Insert_FXC() const { return Payload.Get_Int16 (ProgramLayout::insertChain); }
    int Common_Aux_1_Send() const { return member (ProgramLayout::aux1Send); }
    int Common_Aux_1_PrePost() const { return member (ProgramLayout::aux1PrePost); }
    int Common_Aux_2_Send() const { return member (ProgramLayout::aux2Send); }
    int Common_Aux_2_PrePost() const { return member (ProgramLayout::aux2PrePost); }
    int Common_Aux_1_Mod() const { return Payload.Get_IntU8 (ProgramLayout::aux1Mod); }
    int Common_Aux_2_Mod() const { return Payload.Get_IntU8 (ProgramLayout::aux2Mod); }
    int Common_Aux_1_Out() const { return member (ProgramLayout::aux1Out); }
    int Common_Aux_2_Out() const { return member (ProgramLayout::aux2Out); }
    int Common_Aux_1_FXC() const { return Payload.Get_Int16 (ProgramLayout::aux1Chain); }
    int Common_Aux_2_FXC() const { return Payload.Get_Int16 (ProgramLayout::aux2Chain); }

    /** Writes the low 8 bits of value at any payload position. */
    void setCommon_Parameter (int position, int value) { Payload.Set_Int8 (position, value); }
    /** Writes value (0-65535) at position and position + 1, high byte first. */
    void setCommon_ParameterU16 (int position, int value) { Payload.Set_Int16 (position, value); }
    /** The FX chain ids of the Insert, AUX 1 and AUX 2 slots. */
    void setCommon_Insert_FXC (int id) { Payload.Set_Int16 (ProgramLayout::insertChain, id); }
    void setCommon_Aux_1_FXC (int id) { Payload.Set_Int16 (ProgramLayout::aux1Chain, id); }
    void setCommon_Aux_2_FXC (int id) { Payload.Set_Int16 (ProgramLayout::aux2Chain, id); }

    /** Members of the packed bytes 61, 108, 111 and 112. Each changes only its own bits; a flag takes
        0 or 1 (any other value is held to that range), a send level 0-127. */
    void setCommon_MonoPhonic (int v) { setMember (ProgramLayout::monoPhonic, v); }
    void setCommon_Portamento (int v) { setMember (ProgramLayout::portamento, v); }
    void setCommon_GlobalON (int v) { setMember (ProgramLayout::globalOn, v); }
    void setCommon_Attack (int v) { setMember (ProgramLayout::portamentoAttack, v); }
    void setCommon_LegatoPlay (int v) { setMember (ProgramLayout::legatoPlay, v); }
    void setCommon_Insert_Out (int v) { setMember (ProgramLayout::insertOut, v); }
    void setCommon_Aux_1_Type (int v) { setMember (ProgramLayout::aux1Type, v); }
    void setCommon_Aux_2_Type (int v) { setMember (ProgramLayout::aux2Type, v); }
    void setCommon_Aux_1_Send (int v) { setMember (ProgramLayout::aux1Send, v); }
    void setCommon_Aux_2_Send (int v) { setMember (ProgramLayout::aux2Send, v); }
    void setCommon_Aux_1_PrePost (int p) { setMember (ProgramLayout::aux1PrePost, p); }
    void setCommon_Aux_2_PrePost (int p) { setMember (ProgramLayout::aux2PrePost, p); }

    /** The whole packed bytes 61, 108, 111 and 112, 0-255. */
    int GetCommon_GlobalByte() const { return Payload.Get_IntU8 (ProgramLayout::globalByte); }
    int GetCommon_FXoutputsByte() const { return Payload.Get_IntU8 (ProgramLayout::fxOutputsByte); }
    int GetCommon_Aux1Byte() const { return Payload.Get_IntU8 (ProgramLayout::aux1Byte); }
    int GetCommon_Aux2Byte() const { return Payload.Get_IntU8 (ProgramLayout::aux2Byte); }

    //==============================================================================
    /** Layer copy i takes the block; the payload's layer i is written too when the program has that
        layer. Announces code i when notify is set. A layer number outside 0-31 changes nothing. */
    void importLAYER (const juce::MemoryBlock& block, int layer, bool notify);
    /** Payload 25-157 become the block's first 133 bytes. Announces CHG_PRG_COMMON. */
    void importCOMMON (const juce::MemoryBlock& block, bool notify);
    /** The block replaces the payload's info block (what follows moves). Announces CHG_PRG_INFO. */
    void importINFO (const juce::MemoryBlock& block, bool notify);
    /** The block replaces the payload's VP block (what follows moves). Announces CHG_PRG_VPT. */
    void importVPT (const juce::MemoryBlock& block, bool notify);
    /** Payload 157-248 become the block's first 92 bytes. Announces CHG_PRG_HW7LAYER. */
    void importHW7LAYER (const juce::MemoryBlock& block, bool notify);
    /** ArpData becomes a copy of the block. Announces CHG_PRG_ARP. */
    void importARP (const juce::MemoryBlock& block, bool notify);

    //==============================================================================
    /** Payload position of layer i: 249 + 318 i. */
    static int OF_Layer (int layer) { return ProgramLayout::layerOffset (layer); }
    /** The block becomes the 318 payload bytes of layer i (0 past the payload's end). */
    void GetLayer (int layer, juce::MemoryBlock& block) const;
    /** Writes the block's first 318 bytes into the payload at layer i; bytes past the end are dropped. */
    void SetLayer (int layer, const juce::MemoryBlock& block);
    /** The block becomes the 92 organ-block bytes 157-248. */
    void GetHW7Layer (juce::MemoryBlock& block) const;

    //==============================================================================
    /** Place and length of the info and VP blocks (lengths bounded by the payload). */
    int OF_Info() const { return layout().infoOffset(); }
    int Len_Info() const { return layout().infoLength(); }
    int OF_VPS() const { return layout().vpOffset(); }
    int Len_VPS() const { return layout().vpLength(); }

    /** Fields of the info and VP blocks by position p inside the block: an unsigned byte or a signed
        16-bit value. Reads give 0 and writes do nothing when the block counts as absent (under 20
        bytes) or the field does not lie inside the block. */
    int get_InfoParamU8 (int p) const { return Payload.Get_IntU8 (infoField (p, 1)); }
    int get_InfoParamU16 (int p) const { return Payload.Get_Int16 (infoField (p, 2)); }
    void set_InfoParamU8 (int p, int v) { Payload.Set_Int8 (infoField (p, 1), v); }
    void set_InfoParamU16 (int p, int v) { Payload.Set_Int16 (infoField (p, 2), v); }
    int get_VirParamU8 (int p) const { return Payload.Get_IntU8 (vpField (p, 1)); }
    int get_VirParamU16 (int p) const { return Payload.Get_Int16 (vpField (p, 2)); }
    void set_VirParamU8 (int p, int v) { Payload.Set_Int8 (vpField (p, 1), v); }
    void set_VirParamU16 (int p, int v) { Payload.Set_Int16 (vpField (p, 2), v); }

    /** The number of info items present (0 when the block counts as absent). */
    int get_Item_Count_IP() const;
    /** Position of item i counted from the first item; an index past the items gives their end. */
    int get_ItemOffset_IP (int item) const;
    /** Text length of item i (the low byte of its length field); 0 for a missing item. */
    int get_ip_StrLen (int item) const;
    /** Text of item i: NUL bytes skipped, every other byte the character with that code. */
    juce::String IP_Description (int item) const;
    /** The number of VP entries present (0 when the block counts as absent). */
    int get_Item_Count_VP() const;
    /** Bytes 2 (value) and 3 (MIDI controller) of VP entry k, 0-255; 0 for a missing entry. */
    int get_vp_value (int entry) const { return vpEntryByte (entry, 2); }
    int get_vp_midi_cc (int entry) const { return vpEntryByte (entry, 3); }
    /** Write the low 8 bits of v as byte 2 or 3 of VP entry k; nothing for a missing entry. */
    void set_vp_value (int entry, int v) { setVpEntryByte (entry, 2, v); }
    void set_vp_midi_cc (int entry, int v) { setVpEntryByte (entry, 3, v); }

    /** Decodes the info block, then the VP block, into Vinfo; nothing when the info block is absent. */
    void DECODE_IPVP();
    /** Hand an FX chain's info block (over 9 bytes) to Vinfo's Insert, AUX 1 or AUX 2 decoder. */
    void DECODE_ins_FPVP (juce::MemoryBlock& block);
    void DECODE_Aux1_FPVP (juce::MemoryBlock& block);
    void DECODE_Aux2_FPVP (juce::MemoryBlock& block);

    //==============================================================================
    // Offered for other editions; no caller in this program.
    int get_Version_IP() const { return get_InfoParamU16 (0); }
    int get_Version_VP() const { return get_VirParamU16 (0); }
    /** Control number of info item i. */
    int get_ip_Cnt_No (int item) const;
    /** Default value of info item i: 255 when bit 7 of its low byte is set. */
    int get_VP_ip_Cnt_Val (int item) const;
    int get_vp_subsystem (int entry) const { return vpEntryByte (entry, 0); }
    int get_vp_control_id (int entry) const { return vpEntryByte (entry, 1); }
    bool ItemExists_IP (int item) const { return juce::isPositiveAndBelow (item, get_Item_Count_IP()); }
    bool ItemExists_VP (int entry) const { return juce::isPositiveAndBelow (entry, get_Item_Count_VP()); }
    /** Writes t as item i's 16-bit length field. */
    void set_ip_StrLen (int item, int t);
    /** Replaces item i's text (cut to 128 characters); the payload grows or shrinks. */
    void set_IP_Description (int item, const juce::String& text);
    /** The code 20-159 of a one-character text, else 32. */
    static int fromASC (const juce::String& character);
    /** Text of the first info item whose control number is VP entry k's control id. */
    juce::String Description_Info (int entry) const;
    /** Value of VP entry k in decimal when below 128, else "NONE". */
    juce::String VP_Description_Value (int entry) const;
    /** Subsystem name of VP entry k. */
    juce::String VP_Description_SubSystem (int entry) const;
    /** A controller's short name ("Modwheel", "Slider A", ...), else "CC# " and the number. */
    static juce::String VP_Description_Control (int controller);
    /** Controllers 2-127 (not 10 or 32) of the VP entries with their values and subsystems. */
    void Get_VP_SubSys_and_CC (juce::Array<int>& subsystems, juce::Array<int>& controllers, juce::Array<int>& values) const;
    /** The texts and control numbers of the info items. */
    void Get_IP_Descr_and_ID (juce::StringArray& texts, juce::Array<int>& ids) const;
    /** The block becomes a copy of the info block or of the VP block; the flag changes nothing. */
    void GetINFO (juce::MemoryBlock& block, bool withHeader) const;
    void GetVPT (juce::MemoryBlock& block, bool withHeader) const;
    /** No effect. */
    void DECODE_Layer_FPVP (int, juce::MemoryBlock&) {}
    /** Modulation sources used by the layers: short names and their amounts. */
    void AvailMods (juce::StringArray& texts, juce::Array<int>& amounts) const;
    /** Modulation source number of slot j (0-38), else 0. */
    static int Mods_Index (int slot);
    /** Short and long names of a modulation source number; "" for others. */
    static juce::String GetModDescriprion (int source);
    static juce::String GetModDescriprionLong (int source);

    //==============================================================================
    /** The decoded info and VP lists of this program. */
    std::unique_ptr<VinfoP_Class> Vinfo;
    /** The common part object; holds nothing. */
    std::unique_ptr<SubObjProgramCommClass> CommSub;
    /** The 32 layer copies, index = layer number. */
    juce::OwnedArray<SubObjLayerClass> LayerList;
    /** The arpeggiator section as last received; not part of the payload. */
    juce::MemoryBlock ArpData;
    /** Section code of the latest announcement. */
    std::atomic<int> ObjChangeCode { 0 };
    /** How often each code has been announced. Change messages coalesce, so a listener that must
        see every section compares these with the counts it saw last (read under the lock that
        guards the imports); each listener keeps its own, so none takes another's codes. */
    std::array<juce::uint32, numProgramChangeCodes> announcements{};
    /** The whole program payload. */
    EditDataClass Payload;

private:
    /** The layout of the payload as it is now: walked once per content and kept until the next write. */
    const ProgramLayout& layout() const;
    int member (ProgramLayout::Member m) const { return ProgramLayout::memberOf (Payload.Get_IntU8 (m.position), m); }
    void setMember (ProgramLayout::Member m, int v) { ProgramLayout::writeMember (Payload, m, v); }
    /** Payload bytes from position, zero where they lie outside the payload. */
    juce::MemoryBlock copyOut (int position, int count) const;
    /** Writes up to count bytes of the block from position; bytes outside the payload are dropped. */
    void writeIn (int position, const juce::MemoryBlock& block, int count);
    /** Payload position of a field of width bytes at p inside a block, or -1 when it is absent. */
    static int blockField (int blockStart, int blockLength, bool counts, int p, int width);
    /** Payload position of a field of the info or VP block, or -1 (reads 0, writes nothing). */
    int infoField (int p, int width) const;
    int vpField (int p, int width) const;

    mutable ProgramLayout keptLayout{EditDataClass()};
    mutable juce::uint64 keptLayoutStamp = 0;
    int vpEntryByte (int entry, int byte) const;
    void setVpEntryByte (int entry, int byte, int v);
    void replaceBlock (int start, int length, const juce::MemoryBlock& block);
    void announce (int code, bool notify);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramEditClass)
};
