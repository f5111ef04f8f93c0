#pragma once

#include "DrumKitArrangement.h"
#include "NrvLabel.h"
#include "i_DK_Config.h"
#include "i_DmPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The drum pad panel: twelve pads laid out from kit 0 of the engine's drum-kit arrangement
    ("drumpad.settings"), each playing its note when the pointer moves onto it. In configuration
    mode a pad the pointer enters is shown in the configuration editor, and ConfigChanged applies
    the editor's fields back. Kept from another build; nothing builds it here.

    The arrangement is brought to its full 32,000 bytes before anything reads or writes it
    (DrumKitArrangement::complete).
*/
class i_DrumPads : public juce::Component, public juce::ChangeBroadcaster, public juce::ChangeListener
{
public:
    /** Loads the arrangement, completes it and builds the twelve pads from kit 0. */
    explicit i_DrumPads (MidiCntrState& engine);
    ~i_DrumPads() override;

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

    /** The engine's arrangement, read and written in its block. */
    DrumKitArrangement kits;

private:
    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_DrumPads)
};
