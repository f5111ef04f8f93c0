/*
 * Draws a caption cell with three button faces and turns mouse events into action codes. The
 * handlers do not look at where the pointer is, so the same codes come from any spot on the cell.
 */
#include "DKPadDisp_Con.h"

#include "KitText.h"

DKPadDisp_Con::DKPadDisp_Con()
{
    // Setting the size calls resized, which builds the arrow before the first paint.
    setSize (325, 24);
}

DKPadDisp_Con::~DKPadDisp_Con() = default;

void DKPadDisp_Con::SetCaption (const juce::String& text)
{
    Caption = text;
    repaint();
}

void DKPadDisp_Con::act (int code)
{
    // A change message carries just its sender, so the code is stored first for listeners to read.
    ActionCode = code;
    sendChangeMessage();
}

void DKPadDisp_Con::mouseDown (const juce::MouseEvent&)
{
    act (1206);
}

void DKPadDisp_Con::mouseUp (const juce::MouseEvent&)
{
    act (1205);
}

void DKPadDisp_Con::mouseDoubleClick (const juce::MouseEvent&)
{
    act (1203);
}

void DKPadDisp_Con::resized()
{
    Arrow.clear();
    Arrow.addTriangle (232.0f, 16.0f, 236.0f, 4.0f, 228.0f, 4.0f);
}

void DKPadDisp_Con::paint (juce::Graphics& g)
{
    auto framedBox = [&g] (juce::Rectangle<int> box)
    {
        g.setColour (juce::Colour (0xff2b3535));
        g.fillRect (box);
        g.setColour (juce::Colours::black);
        g.drawRect (box, 1);
    };

    g.fillAll (juce::Colour (0xff1d1d1d));
    framedBox (getLocalBounds());
    // The last box ends at 285 + 40 = 325, the cell's full width.
    for (const int x : {209, 247, 285})
        framedBox ({x, 0, 40, 24});

    g.setColour (juce::Colour (0xffd1d5d4));
    g.fillPath (Arrow);
    g.setColour (juce::Colour (0xfff2f2f2));
    g.fillRect (261, 11, 12, 3);
    g.fillRect (299, 11, 12, 3);
    g.fillRect (304, 6, 3, 12);

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font (15.0f));
    KitText::draw (g, "DP: ", 4, 0, 40, 24, juce::Justification::centredLeft);
    KitText::draw (g, Caption, 40, 0, 192, 24, juce::Justification::centred);
}
