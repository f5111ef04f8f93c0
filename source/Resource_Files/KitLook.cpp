/*
 * Paints a label in order: background, text, then outline, whose colour is set only after the text
 * has been drawn in its own.
 */
#include "KitLook.h"

#include "KitText.h"

void KitLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    // Halves the alpha of text and outline when disabled: a colour alpha of 0.8 becomes 0.4.
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;

    if (! label.isBeingEdited())
    {
        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        g.setFont (getLabelFont (label));
        KitText::draw (g, label.getText(), getLabelBorderSize (label).subtractedFrom (label.getLocalBounds()),
                       label.getJustificationType());
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}
