#pragma once

#include "NrvBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editing strip for one drum pad: eleven text fields (position, size, names, note, velocity
    and its range), a LEARN button and a button that shows the velocity mode. The drum pad panel
    fills the fields; edits by the user mark their field and are announced with a change message.
    Kept from another build; nothing builds it here.

    Fields: 0 left, 1 top, 2 width, 3 height, 4 pad name, 5 note name (read-only), 6 velocity,
    7 velocity mode (hidden), 8 velocity low, 9 velocity high, 10 kit name.
*/
class i_DK_Config : public juce::Component,
                    public juce::Label::Listener,
                    public juce::ChangeListener,
                    public nrvbutListener,
                    public juce::ChangeBroadcaster
{
public:
    i_DK_Config();
    ~i_DK_Config() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    /** LEARN toggles between "LEARN" and "Learning" and announces it; the mode button does nothing. */
    void Action_Button (NrvBut* button, int id) override;
    /** A field the user changed: marks it and the editor edited and announces it. */
    void labelTextChanged (juce::Label* label) override;

    /** Shows the text in a field without notifying, and keeps it; field 7 also captions the mode
        button and shows the velocity range fields for "DYNAMIC", hides them for "STATIC". */
    void SetConfig (const juce::String& text, int field);

    static constexpr int fieldCount = 11;

    int CurrentPad = 0;                   ///< set by the panel
    juce::OwnedArray<juce::Label> Fields; ///< fields 0-10
    juce::StringArray Texts;              ///< the fields' texts
    juce::Array<bool> Edited;             ///< set once the user edits a field
    bool EditedFlag = false;
    bool LearnFlag = false;
    std::unique_ptr<NrvBut> LearnButton, ModeButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_DK_Config)
};
