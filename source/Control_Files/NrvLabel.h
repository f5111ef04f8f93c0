#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program's one-line painted label: a text in a chosen face, size, colour and justification,
    optionally on a filled or outlined box. A press strictly inside sends a change message, so an
    owner can use the label as a small clickable field.

    Styles: -1 background image, 0 text only, 1 filled box, 2 or more filled box with a 1-px outline.
*/
class NrvLabel : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** An empty text-only label. */
    NrvLabel() = default;
    ~NrvLabel() override = default;

    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    /** Sends a change message for a press strictly inside the label. */
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;

    /** Stores text, face, size, colour, font style flags and justification flags; does not repaint. */
    void InitializeMe (juce::String text, juce::String typeface, float size, juce::uint32 colour, int fontStyle,
                       int justificationFlags);
    /** Stores the style and the box colours. */
    void SetStyle (int newStyle, juce::uint32 fill, juce::uint32 outline);
    /** Replaces the text and repaints. */
    void Caption (juce::String newText);
    /** Replaces the text and repaints; the flag is not used. */
    void setText (juce::String newText, bool);
    /** Keeps the part of the panel image under the label as its background and sets style -1. */
    void SetBackground (const juce::Image& panel);

    int style = 0;
    juce::Image background;
    float fontSize = 12.0f;
    juce::uint32 textColour = 0xffffffff;
    juce::String typefaceName;
    juce::String text;
    int justification = juce::Justification::centred;
    int fontStyleFlags = 0;
    juce::uint32 fillColour = 0xff000000;
    juce::uint32 outlineColour = 0xff000000;

private:
    JUCE_LEAK_DETECTOR (NrvLabel)
};
