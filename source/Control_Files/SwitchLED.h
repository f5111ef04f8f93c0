#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A lamp with a caption of another build: a click on the lamp (left of x 20) switches it and
    sends a change message. Nothing builds it here.
*/
class SwitchLED : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Keeps caption, colour and font size, off, and takes the bounds. */
    SwitchLED (juce::String caption, juce::uint32 colour, float fontSize, int x, int y, int w, int h);
    ~SwitchLED() override;

    /** A click left of x 20 switches the lamp and sends a change message. */
    void mouseDown (const juce::MouseEvent& e) override;
    /** Sets the state without a message. */
    void setValue (bool on);
    void paint (juce::Graphics& g) override;

    juce::String Caption;
    juce::uint32 TextColour;
    float FontSize;
    bool State = false;
    juce::Image Lamp; ///< two 14-pixel frames: off at x 0, on at x 15

    ZQ8_PNG_RESOURCE (ledXx)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchLED)
};
