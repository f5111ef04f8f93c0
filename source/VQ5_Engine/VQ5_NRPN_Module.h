#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Builds the 8-byte parameter records of the older VQ5 address scheme: channel, domain, zone,
    section, index, parameter number, then the value + 8192 split into a high and a low 7-bit part
    (each byte keeps the low 8 bits of its number). Sends nothing: every operation hands back a new
    record. Bytes an operation has no source for are 0.

    Domains of this scheme: 1 program, 2 program layer, 3 organ layer, 4 setup base, 5 setup zone,
    6 setup FX, 14 master common and MIDI, 15 master EQ, FX and CE route. Kept from an older build;
    nothing in this program uses it.
*/
class VQ5_NRPN_Module : public juce::Component
{
public:
    VQ5_NRPN_Module() = default;
    /** Deletes every child component. */
    ~VQ5_NRPN_Module() override;

    /** A record of exactly the given fields. */
    juce::MemoryBlock Send_NRPN_Any (int channel, int domain, int zone, int section, int index, int parameter, int value);
    /** The same record as Send_NRPN_Any. */
    juce::MemoryBlock Send_NRPN_FXP (int channel, int domain, int zone, int section, int index, int parameter, int value);
    /** Always an empty block: the record it builds is handed back only when its section and
        parameter bytes are not both 0, and it fills both with 0. */
    juce::MemoryBlock Send_NRPN_FXC (int channel, int zone, int parameter, int value);
    /** Program record (channel 0, domain 1); parameter 53 sends its value negated. */
    juce::MemoryBlock Send_NRPN_Prg (int ignored, int zone, int parameter, int value);
    /** Program layer record (domain 2); parameter 5 sends 1 as 32, and the signed byte parameters
        send a value above 127 less 256. */
    juce::MemoryBlock Send_NRPN_Layer (int channel, int layer, int parameter, int value);
    /** Organ-mode layer record (domain 2); parameter 5 sends 1 as 32, parameter 19 adds 192 to
        its value and parameter 20 adds 129. */
    juce::MemoryBlock Send_NRPN_LayerSTHW7 (int channel, int layer, int parameter, int value);
    /** Organ layer record (domain 3, zone 0). */
    juce::MemoryBlock Send_NRPN_HW7 (int channel, int ignored, int value);
    /** Setup zone record (domain 5); parameter 276 sends a value above 1000 divided by 100. */
    juce::MemoryBlock Send_NRPN_Setup_Zone (int channel, int zone, int parameter, int value);
    /** Setup base record (channel 0, domain 4, zone 0). */
    juce::MemoryBlock Send_NRPN_SetB (int section, int index, int parameter, int value);
    /** Setup FX record (channel 0, domain 6, zone 0). */
    juce::MemoryBlock Send_NRPN_SetFX (int section, int index, int parameter, int value);
    /** Master FX record (channel 0, domain 15, zone 0). */
    juce::MemoryBlock Send_NRPN_MstFX (int section, int index, int parameter, int value);
    /** Master common record (domain 14, section 0) with the parameter mapped to its place; an
        empty block for a parameter without one. */
    juce::MemoryBlock Send_NRPN_MstComm (int parameter, int value);
    /** Master MIDI record (domain 14, section 1), mapped like Send_NRPN_MstComm. */
    juce::MemoryBlock Send_NRPN_MstMIDI (int parameter, int value);
    /** Master EQ record (domain 15, section 3): the odd parameters 189-217 map to 3-17; an empty
        block for any other. */
    juce::MemoryBlock Send_NRPN_MstEQ (int parameter, int value);
    /** Master CE route record (domain 15, section 0): 282 maps to 8, 283 to 9, any other parameter
        leaves the parameter byte 0. */
    juce::MemoryBlock Send_NRPN_MstCERoute (int parameter, int value);
    /** The two address bytes of an organ parameter number; 0, 0 for a number without any. */
    juce::MemoryBlock Set_HW7_NRPN (int organParameter);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5_NRPN_Module)
};
