/*
 * Shows a lamp with a caption and lets a press switch it. A press flips State, announces it and
 * repaints; setValue stores a state without the message, so an owner can set the lamp without
 * being called back.
 */
#include "SwitchLED.h"
#include "ImagePieces.h"

#include "KitText.h"

SwitchLED::SwitchLED (juce::String caption, juce::uint32 colour, float fontSize, int x, int y, int w, int h)
    : Caption (std::move (caption)), TextColour (colour), FontSize (fontSize),
      Lamp (ImagePieces::decode (ledXx_png, ledXx_pngSize))
{
    setBounds (x, y, w, h);
}

SwitchLED::~SwitchLED() = default;

void SwitchLED::mouseDown (const juce::MouseEvent& e)
{
    // The caption is drawn from x 20, so a press on the text does nothing.
    if (e.x >= 20)
        return;
    State = !State;
    sendChangeMessage();
    repaint();
}

void SwitchLED::setValue (bool on)
{
    State = on;
    repaint();
}

void SwitchLED::paint (juce::Graphics& g)
{
    // The on frame starts at x 15 of a 28-pixel strip: take no column past the picture.
    const int sourceX = State ? 15 : 0;
    // With a 28-pixel strip the on frame gets 28 - 15 = 13 columns and the off frame 14.
    const int frameWidth = juce::jmin (14, Lamp.getWidth() - sourceX);
    g.drawImage (Lamp, 0, 5, frameWidth, 9, sourceX, 0, frameWidth, 9);

    g.setColour (juce::Colour (TextColour));
    g.setFont (juce::Font ("Arial", FontSize, juce::Font::plain));
    KitText::draw (g, Caption, 20, 0, 140, 18, juce::Justification::centredLeft);
}
