#pragma once

#include "EditDataClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A copy of one layer of the program in an edit buffer.

    The program editor's layer rows read these copies; a layer that arrives in a dump or from the
    import-layer dialog replaces one. Reads outside the layer's bytes give 0. The class is a component
    and a change broadcaster only to match the other object parts; it is never shown and never
    announces anything.
*/
class SubObjLayerClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Field positions inside a layer, shared with the program bank's layer readers. */
    static constexpr int keyZoneLow = 2;
    static constexpr int keyZoneHigh = 3;
    static constexpr int velocityRange = 4;
    static constexpr int stereoByte = 7;
    static constexpr int keyMap2 = 138;
    static constexpr int keyMap1 = 142;
    static constexpr int level = 208;
    static constexpr int name = 290;
    static constexpr int nameLength = 20;

    SubObjLayerClass();
    ~SubObjLayerClass() override;

    /** The layer bytes become a copy of the block, whatever its size. */
    void SetLayer (const juce::MemoryBlock& block);
    /** The block becomes a copy of the layer bytes (empty for a layer never set). */
    void GetLayer (juce::MemoryBlock& block) const;

    /** Byte p signed, byte p unsigned, and bytes p and p + 1 as a signed 16-bit value. */
    int getLayer_Parameter (int p) const { return LayerBytes.Get_Int8 (p); }
    int getLayer_ParameterU8 (int p) const { return LayerBytes.Get_IntU8 (p); }
    int getLayer_ParameterU16 (int p) const { return LayerBytes.Get_Int16 (p); }

    /** The layer name: bytes 290-309, each byte 1-127 as a character. */
    juce::String Layer_Name() const;
    /** Key map object ids: map 1, and map 2 (used when stereo is on). */
    int Layer_KeyMap_1() const { return LayerBytes.Get_Int16 (keyMap1); }
    int Layer_KeyMap_2() const { return LayerBytes.Get_Int16 (keyMap2); }
    /** The key range as note numbers. */
    int Layer_Key_Zone_Low() const { return LayerBytes.Get_Int8 (keyZoneLow); }
    int Layer_Key_Zone_High() const { return LayerBytes.Get_Int8 (keyZoneHigh); }
    /** The layer level. */
    int Layer_Level() const { return LayerBytes.Get_Int8 (level); }
    /** The stereo flag, bit 5 of byte 7: 0 or 1. */
    int Layer_StereoOn() const { return (LayerBytes.Get_IntU8 (stereoByte) >> 5) & 1; }
    /** The velocity range, bits 0-2 and 3-5 of byte 4: 0-7 each. */
    int Layer_Velocity_Low() const { return LayerBytes.Get_IntU8 (velocityRange) & 7; }
    int Layer_Velocity_High() const { return (LayerBytes.Get_IntU8 (velocityRange) >> 3) & 7; }

    // Readers of other editions; each reads byte 0 of the layer. No caller in this program.
    int Layer_pb_mode() const { return LayerBytes.Get_IntU8 (0); }
    int Layer_xpose() const { return LayerBytes.Get_Int8 (0); }
    int Layer_keytrack() const { return LayerBytes.Get_Int8 (0); }
    int Layer_veltrck() const { return LayerBytes.Get_Int8 (0); }
    int Layer_AltMethod() const { return LayerBytes.Get_IntU8 (0); }
    int Layer_timbre_Shift() const { return LayerBytes.Get_Int8 (0); }
    int Layer_Playback_Mode() const { return LayerBytes.Get_IntU8 (0); }
    int Layer_AltControl() const { return LayerBytes.Get_IntU8 (0); }

    /** The layer's bytes, normally 318. */
    EditDataClass LayerBytes;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjLayerClass)
};
