#pragma once

#include "NrvLabel.h"
#include "i_DK_Config.h"
#include "i_DmPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The drum pad panel: twelve pads laid out from kit 0 of the engine's drum-kit arrangement
    ("drumpad.settings": 16 kits of 2,000 bytes), each playing its note when the pointer moves onto
    it. In configuration mode a pad the pointer enters is shown in the configuration editor, and
    ConfigChanged applies the editor's fields back. Kept from another build; nothing builds it here.

    Kit record: the name (32 bytes), then pad p's 100-byte record at 32 + 100 p. Pad record: name
    (32), note at 40, velocity 41, velocity high 42, velocity low 43, velocity mode 44, and left,
    top, height and width as big-endian 16-bit numbers at 50, 52, 54 and 56.

    The arrangement is brought to its full 32,000 bytes before anything reads or writes it: a
    missing file or one under 100 bytes gives the default arrangement, and a pad whose record a
    shorter file does not hold whole gets the default record.
*/
class i_DrumPads : public juce::Component, public juce::ChangeBroadcaster, public juce::ChangeListener
{
public:
    /** Loads the arrangement, completes it and builds the twelve pads from kit 0. */
    explicit i_DrumPads (MidiCntrState& engine);
    ~i_DrumPads() override;

    /** The block becomes 32,000 bytes with the default kit 0: pads of 100 x 100 in two rows of six
        (left 260 + 120 i, tops 50 and 200), "Pad 1" to "Pad 12", note 24, velocity 100, range
        10-127. */
    void DefaultDrumKitArrangement();

    /** Field accessors of pad p of kit k; reads give 0 and writes do nothing outside the block. */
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
    /** Byte 60 as a channel, and bytes 60-61 as a program: two views of the same place. */
    void set_PAD_Channel (int kit, int pad, int value);
    int get_PAD_Channel (int kit, int pad) const;
    void set_PAD_Program (int kit, int pad, int value);
    int get_PAD_Program (int kit, int pad) const;
    void set_DK_Name (int kit, const juce::String& name);
    juce::String get_DK_Name (int kit) const;

    /** Hands pad p its stored values. */
    void SetThePad (int kit, int pad);
    /** Turns configuration mode on or off; when on, shows pad 0 in the editor. */
    void setConfig (bool on, i_DK_Config* editor);
    /** Shows pad p of kit k in the editor's eleven fields. */
    void DisplayConfig (int kit, int pad);
    /** Applies an edited field of the editor's current pad (limits as the fields need). */
    void ConfigChanged (int field, const juce::String& text);
    /** The note name of the pad panel: octave note / 12, so 24 is "C2" and 60 "C5". */
    static juce::String KeyListCol (int note);

    /** A pad that announces itself in configuration mode is shown in the editor. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    bool ConfigMode = false;
    i_DK_Config* Editor = nullptr; ///< not owned
    int CurrentKit = 0;
    juce::Label Status;
    juce::OwnedArray<i_DmPad> Pads;
    juce::OwnedArray<NrvLabel> Labels; ///< never filled

    static constexpr int kitSize = 2000, kitCount = 16, padCount = 12, padRecordSize = 100;

private:
    /** Brings the block to 32,000 bytes; pads of kit 0 whose records were not whole get defaults. */
    void completeArrangement();
    void setDefaultPad (int pad);
    int fieldAt (int kit, int pad, int offset, int width) const;
    void setFieldAt (int kit, int pad, int offset, int width, int value);
    juce::String textAt (int position) const;
    void setTextAt (int position, const juce::String& text);

    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_DrumPads)
};
