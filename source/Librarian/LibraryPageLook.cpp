/*
 * Computes the shared page geometry and paints the page's background.
 */
#include "LibraryPageLook.h"

int LibraryPageLook::listHeight (int pageHeight)
{
    // The integer division drops a partial row: height 600 leaves 580, which gives 17 rows or 578
    // pixels.
    return (pageHeight - 20) / rowHeight * rowHeight;
}

void LibraryPageLook::placeButtons (juce::OwnedArray<LibBut>& buttons, const juce::Array<int>& ys, int w, int h)
{
    // On a page 600 high, -50 gives 550.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setPosition (w - 120, ys[i] > 0 ? ys[i] : h + ys[i], 100, 34);
}

void LibraryPageLook::paintPage (juce::Graphics& g, int width)
{
    g.fillAll (juce::Colour (pageColour));
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, 4, width, 2);
}
