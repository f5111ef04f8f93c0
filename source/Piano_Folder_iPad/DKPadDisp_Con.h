#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A one-line display cell for a drum kit's name with three small buttons (a menu arrow, minus and
    plus); a press, release or double click sets its action code and sends a change message.
    Kept from another build; nothing builds it here.
*/
class DKPadDisp_Con : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** 325 x 24. */
    DKPadDisp_Con();
    ~DKPadDisp_Con() override;

    /** Replaces the caption and repaints. */
    void SetCaption (const juce::String& text);

    /** Action codes 1206 (press), 1205 (release), 1203 (double click), each announced. */
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    /** Makes the arrow outline. */
    void resized() override;

    juce::String Caption;
    int ActionCode = 0;
    juce::Path Arrow;

private:
    void act (int code);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DKPadDisp_Con)
};
