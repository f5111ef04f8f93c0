/*
 * Lays out and draws the mixer's row of sixteen name tiles; the tiles are children placed once at
 * construction, while lines and labels are painted directly at the same 61 pixel pitch.
 */
#include "MixButt.h"

#include "KitText.h"

MixButt::MixButt()
{
    SetInitial();
    setSize (rowWidth, rowHeight);
}

MixButt::~MixButt()
{
    tiles.clear();
}

void MixButt::SetInitial()
{
    for (int k = 0; k < 16; ++k)
        addAndMakeVisible (tiles.add (new NameSlot (NameSlot::nameTile, k)));
    for (int k = 0; k < 16; ++k)
        tiles[k]->setBounds (tilePitch * k, tileTop, 58, 44);
}

void MixButt::SetPosition (int x, int y, int w, int h)
{
    design = {0, 0, w, h};
    setBounds (x, y, w, h);
}

void MixButt::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff5b5b5b));
    g.drawLine (0.0f, 0.5f, (float)getWidth(), 0.5f);
    for (int k = 0; k < 16; ++k)
    {
        // The half pixel centres the line on the column left of tile k: 60.5 for k = 1, and -0.5,
        // outside the row, for k = 0.
        const auto x = (float)(tilePitch * k - 1) + 0.5f;
        g.drawLine (x, 0.0f, x, (float)rowHeight);
    }

    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    for (int k = 0; k < 16; ++k)
        KitText::draw (g, "Chn. " + juce::String (k + 1), tilePitch * k - 1, 2, 58, 14, juce::Justification::centred);
}
