#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An image check box with a caption, of another build: a press switches it and sends a change
    message at once. Its caption is drawn inside it, or by its owner through PrintOver. Nothing
    builds it here.
*/
class Check_But : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Off, black 14-point caption outside, the three box pictures, 30 x 30. */
    Check_But();
    ~Check_But() override;

    /** Stores caption, font size, colour and where the caption goes, and takes the bounds. */
    void InitializeMe (juce::String caption, int x, int y, int w, int h, float fontSize, juce::uint32 colour, bool captionInside);
    /** Replaces the caption and repaints. */
    void SetCaption (juce::String caption);
    /** Sets the state and repaints, without a message. */
    void SetValue (bool on);

    /** Pressed: switches the state and sends a change message. */
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void resized() override {}
    void paint (juce::Graphics& g) override;
    /** Draws an outside caption into the owner's graphics, right of the box; nothing when the
        caption is drawn inside. */
    void PrintOver (juce::Graphics& g);

    bool State = false;
    juce::uint32 TextColour = 0xff000000;
    float FontSize = 14.0f;
    bool CaptionInside = false;
    juce::String Caption;
    bool Pressed = false;
    int Width = 30, Height = 30;
    juce::Image OnImage, OffImage, DownImage;

    ZQ8_PNG_RESOURCE (ch_on)
    ZQ8_PNG_RESOURCE (ch_off)
    ZQ8_PNG_RESOURCE (ch_dn)

private:
    void drawCaption (juce::Graphics& g, int x, int y);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Check_But)
};
