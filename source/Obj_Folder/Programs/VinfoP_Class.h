#pragma once

#include <juce_core/juce_core.h>

/** The decoded info and virtual-parameter lists of one program.

    A program's info block names the controllers it answers to, its virtual-parameter (VP) block says
    which internal parameter each controller drives, and the info blocks of the three FX chains that
    play it name the chains' own controls. This class turns those blocks into plain lists and gives the
    texts that the virtual parameter table and the per-channel controller lists show.

    Every list starts with 39 slots. A decode writes items 0 to count - 1 (appending past 39) and
    leaves later slots as they were, except that the texts from the count to slot 38 become empty.
    The count of a list, not its length, bounds every search. Decoding stops at the end of the block
    it is given, so a damaged count or text length never reads outside it.
*/
class VinfoP_Class
{
public:
    VinfoP_Class();
    ~VinfoP_Class();

    /** Gives every list 39 empty slots and sets counts and versions to 0. */
    void Initialize();

    /** Decodes a program's info block into the program lists. */
    void Decode_IP (juce::MemoryBlock& block);
    /** Decode an FX chain's info block into the Insert, AUX 1 or AUX 2 lists. */
    void Decode_FX_INS (juce::MemoryBlock& block);
    void Decode_FX_AUX1 (juce::MemoryBlock& block);
    void Decode_FX_AUX2 (juce::MemoryBlock& block);
    /** Decodes a program's VP block into the four VP lists. */
    void Decode_VP (juce::MemoryBlock& block);

    /** Text of the info item (in the list of VP entry i's subsystem) whose control number is the
        entry's control id; empty when the subsystem has no list or no item matches. */
    juce::String Description_Info (int i) const;
    /** The stored value of VP entry i. */
    int Parameter_Value (int i) const;
    /** The value of VP entry i in decimal, or "---" when it is negative. */
    juce::String Description_Value (int i) const;
    /** The subsystem name of VP entry i. */
    juce::String Get_SubSystem (int i) const;
    /** The name of a VP subsystem number: "Global", "Synth", "Aux 1", ... */
    static juce::String Description_SubSystem (int subsystem);
    /** The name of the control that drives VP entry i: its MIDI controller, or for 127 its control id. */
    juce::String Description_CntAssign (int i) const;
    /** The control name of VP entry i's control id. */
    juce::String Description_CntInput (int i) const;
    /** The name of an instrument controller number ("ModWheel", "KNOB P1", "Controller #5", ...). */
    static juce::String Description_Control_ZQ8 (int controller);

    /** high x 256 + low. */
    static int getInt16 (unsigned char high, unsigned char low);
    /** An item text of length L from pos: skips one leading byte below 15 (as a signed byte), keeps
        only bytes 1-127, and never reads past pos + L or the end of the block. */
    static juce::String getString (const juce::MemoryBlock& block, int pos, int L);

    // Offered for other editions; no caller in this program.
    /** Writes the default organ-control map into HW7_Map. */
    void Set_HW7_Map();
    /** Value of VP entry i in decimal, "----" when above 127. */
    juce::String Get_vpValue (int i) const;
    bool ItemExists_IP (int i) const;
    /** An info block built from the program lists. */
    juce::MemoryBlock Collect_IP() const;
    /** A VP block built from the VP lists. */
    juce::MemoryBlock Collect_VP() const;
    bool NotAlreadyExist_CntrID_VP (int n) const;
    bool NotAlreadyExist_MidiC_VP (int n) const;
    bool NotAlreadyExist_Cntr_IP (int n) const;
    int Pop_Add_Parameter (int, int) { return 0; }
    int Pop_Add_Parameter_Type (int, int) { return 0; }
    int Pop_ControlID_VP (int, int) { return 0; }
    int Pop_Control_IP (int, int) { return 0; }
    int Pop_MidiCC_VP (int, int) { return 0; }
    void Send_NRPN_VPT (int, int, int, int) {}
    void Send_VP_CC (int, int, int, int) {}

    /** Slots every list has after Initialize. */
    static constexpr int slotCount = 39;

    /** The AUX 1 chain's info items: control number, MIDI controller (-1 none), text. */
    juce::Array<int> Control_AUX1, MidiCC_AUX1;
    juce::StringArray Text_AUX1;
    /** The AUX 2 chain's info items. */
    juce::Array<int> Control_AUX2, MidiCC_AUX2;
    juce::StringArray Text_AUX2;
    /** The Insert chain's info items. */
    juce::Array<int> Control_INS, MidiCC_INS;
    juce::StringArray Text_INS;
    /** The program's own info items. */
    juce::Array<int> Control_IP, MidiCC_IP;
    juce::StringArray Text_IP;
    /** The VP entries, each byte sign-extended (negative means none). */
    juce::Array<int> ControlID_VP, MidiCC_VP, SubSystem_VP, Value_VP;
    /** Organ-control map, written only by Set_HW7_Map. */
    juce::MemoryBlock HW7_Map;

    int Count_AUX1 = 0, Count_AUX2 = 0, Count_INS = 0, Count_IP = 0, Count_VP = 0;
    int Version_AUX1 = 0, Version_AUX2 = 0, Version_INS = 0, Version_IP = 0, Version_VP = 0;

private:
    struct InfoList
    {
        juce::Array<int>& control;
        juce::Array<int>& midi;
        juce::StringArray& text;
        int& count;
        int& version;
    };

    void decodeInfo (const juce::MemoryBlock& block, InfoList list);

    JUCE_LEAK_DETECTOR (VinfoP_Class)
};
