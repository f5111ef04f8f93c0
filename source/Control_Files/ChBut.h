#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A flat mixer-channel caption button of another build: a caption on a tile that sinks while
    pressed and sends a change message when released inside itself. Nothing builds it here.
*/
class ChBut : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Keeps the id, loads the tile, not pressed. */
    explicit ChBut (unsigned char id);
    ~ChBut() override;

    /** Stores the caption, its font (name, size, style flags), its colour and a spare number. */
    void InitializeMe (juce::String caption, juce::String fontName, float fontSize, juce::uint32 colour, int styleFlags,
                       int spare);
    /** Replaces the caption and repaints. */
    void Caption (juce::String caption);

    void mouseDown (const juce::MouseEvent& e) override;
    /** Releases; a release inside the button's inner area (1 to width - 1, 1 to height - 1) sends
        a change message. */
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;

    unsigned char Id; ///< stored, never read
    juce::String CaptionText, FontName{"Arial"};
    float FontSize = 12.0f;
    juce::uint32 TextColour = 0xffffffff;
    int StyleFlags = juce::Font::plain;
    int Spare = 0; ///< stored, never read
    juce::Image Background;
    bool Pressed = false;

    ZQ8_PNG_RESOURCE (mixLab)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChBut)
};
