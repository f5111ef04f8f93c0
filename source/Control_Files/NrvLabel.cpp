/*
 * Paints one line of text over an optional image or box, and reports presses as change messages;
 * the setters only store, apart from Caption and setText, which also repaint.
 */
#include "NrvLabel.h"

#include "KitText.h"

void NrvLabel::InitializeMe (juce::String newText, juce::String typeface, float size, juce::uint32 colour, int fontStyle,
                             int justificationFlags)
{
    text = newText;
    typefaceName = typeface;
    fontSize = size;
    textColour = colour;
    fontStyleFlags = fontStyle;
    justification = justificationFlags;
}

void NrvLabel::SetStyle (int newStyle, juce::uint32 fill, juce::uint32 outline)
{
    style = newStyle;
    fillColour = fill;
    outlineColour = outline;
}

void NrvLabel::Caption (juce::String newText)
{
    text = newText;
    repaint();
}

void NrvLabel::setText (juce::String newText, bool)
{
    Caption (newText);
}

void NrvLabel::SetBackground (const juce::Image& panel)
{
    // Position and size are read now, so set the bounds first and call again after a move. The
    // size is at least 1 by 1, as JUCE has no empty images. Drawing at the negated position brings
    // the right part in: for a label at (30, 12), panel pixel (30, 12) lands on (0, 0).
    juce::Image copy (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    {
        juce::Graphics g (copy);
        g.drawImageAt (panel, -getX(), -getY());
    }
    background = copy;
    style = -1;
}

void NrvLabel::paint (juce::Graphics& g)
{
    if (style == -1 && background.isValid())
        g.drawImageAt (background, 0, 0);

    if (style > 0)
    {
        g.setColour (juce::Colour (fillColour));
        g.fillRect (getLocalBounds());
    }

    if (style > 1)
    {
        g.setColour (juce::Colour (outlineColour));
        g.drawRect (getLocalBounds(), 1);
    }

    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font (typefaceName, fontSize, fontStyleFlags));
    KitText::draw (g, text, getLocalBounds(), juce::Justification (justification));
}

void NrvLabel::mouseDown (const juce::MouseEvent& e)
{
    // The left and top edge pixels do not count: a press at x = 0 sends nothing.
    if (e.x > 0 && e.y > 0 && e.x < getWidth() && e.y < getHeight())
        sendChangeMessage();
}
