#pragma once

#include <juce_core/juce_core.h>

/** The drum-kit arrangement ("drumpad.settings"): 16 kits of 2,000 bytes, read and written in
    the block it is given (the engine keeps the block and its file).

    Kit record: the name (32 bytes), then pad p's 100-byte record at 32 + 100 p. Pad record: name
    (32), note at 40, velocity 41, velocity high 42, velocity low 43, velocity mode 44, and left,
    top, height and width as big-endian 16-bit numbers at 50, 52, 54 and 56; byte 60 is a channel,
    and bytes 60-61 a program (two views of the same place). Names keep the bytes 1-127 of their
    32; written names are cut to 32 bytes and filled with zeros.

    Field reads give 0 and writes do nothing outside the block (or for a negative kit or pad).
*/
class DrumKitArrangement
{
public:
    /** Reads and writes the block; the block must outlive the arrangement. */
    explicit DrumKitArrangement (juce::MemoryBlock& block);

    /** Brings a loaded block to its full 32,000 bytes: one under 100 bytes gets the default kit 0,
        and a pad of kit 0 whose record a shorter block does not hold whole gets the default
        record. */
    void complete();
    /** The block becomes 32,000 bytes (at least) with the default kit 0: pads of 100 x 100 in two
        rows of six (left 260 + 120 i, tops 50 and 200), "Pad 1" to "Pad 12", note 24, velocity
        100, range 10-127. */
    void setDefault();

    void set_PAD_left (int kit, int pad, int value);
    int get_PAD_left (int kit, int pad) const;
    void set_PAD_top (int kit, int pad, int value);
    int get_PAD_top (int kit, int pad) const;
    void set_PAD_width (int kit, int pad, int value);
    int get_PAD_width (int kit, int pad) const;
    void set_PAD_height (int kit, int pad, int value);
    int get_PAD_height (int kit, int pad) const;
    void set_PAD_Name (int kit, int pad, const juce::String& name);
    juce::String get_PAD_Name (int kit, int pad) const;
    void set_PAD_NoteNo (int kit, int pad, int value);
    int get_PAD_NoteNo (int kit, int pad) const;
    void set_PAD_Velocity (int kit, int pad, int value);
    int get_PAD_Velocity (int kit, int pad) const;
    void set_PAD_VelLo (int kit, int pad, int value);
    int get_PAD_VelLo (int kit, int pad) const;
    void set_PAD_VelHi (int kit, int pad, int value);
    int get_PAD_VelHi (int kit, int pad) const;
    void set_PAD_velStatic (int kit, int pad, int value);
    int get_PAD_velStatic (int kit, int pad) const;
    void set_PAD_Channel (int kit, int pad, int value);
    int get_PAD_Channel (int kit, int pad) const;
    void set_PAD_Program (int kit, int pad, int value);
    int get_PAD_Program (int kit, int pad) const;
    void set_DK_Name (int kit, const juce::String& name);
    juce::String get_DK_Name (int kit) const;

    static constexpr int kitSize = 2000, kitCount = 16, padCount = 12, padRecordSize = 100;

private:
    void setDefaultPad (int pad);
    int fieldAt (int kit, int pad, int offset, int width) const;
    void setFieldAt (int kit, int pad, int offset, int width, int value);
    juce::String textAt (int position) const;
    void setTextAt (int position, const juce::String& text);

    juce::MemoryBlock& block;
};
