#include "ChBut.h"
#include "ImagePieces.h"

#include "KitText.h"

ChBut::ChBut (unsigned char id) : Id (id), Background (ImagePieces::decode (mixLab_png, mixLab_pngSize)) {}

ChBut::~ChBut() = default;

void ChBut::InitializeMe (juce::String caption, juce::String fontName, float fontSize, juce::uint32 colour, int styleFlags,
                          int spare)
{
    CaptionText = std::move (caption);
    FontName = std::move (fontName);
    FontSize = fontSize;
    TextColour = colour;
    StyleFlags = styleFlags;
    Spare = spare;
}

void ChBut::Caption (juce::String caption)
{
    CaptionText = std::move (caption);
    repaint();
}

void ChBut::mouseDown (const juce::MouseEvent&)
{
    Pressed = true;
    repaint();
}

void ChBut::mouseUp (const juce::MouseEvent& e)
{
    Pressed = false;
    repaint();
    if (e.x >= 1 && e.x <= getWidth() - 1 && e.y >= 1 && e.y <= getHeight() - 1)
        sendChangeMessage();
}

void ChBut::paint (juce::Graphics& g)
{
    g.drawImageAt (Background, 0, 0);
    g.setFont (juce::Font (FontName, FontSize, StyleFlags));

    if (!Pressed)
    {
        g.setColour (juce::Colour (TextColour));
        KitText::drawAtBaseline (g, CaptionText, 5, 11, getWidth() - 5);
        return;
    }

    // Sunken: dark top and left edges, light bottom and right ones, the caption a pixel down-right.
    const auto w = (float)getWidth(), h = (float)getHeight();
    g.setColour (juce::Colours::black);
    g.drawLine (1.0f, 0.5f, w - 1.0f, 0.5f);
    g.drawLine (0.5f, 1.0f, 0.5f, h - 1.0f);
    g.setColour (juce::Colour (0xffcccccc));
    g.drawLine (1.0f, h - 0.5f, w - 1.0f, h - 0.5f);
    g.drawLine (w - 0.5f, 1.0f, w - 0.5f, h - 1.0f);
    g.setColour (juce::Colour (TextColour));
    KitText::drawAtBaseline (g, CaptionText, 6, 12, getWidth() - 6);
}
