/*
 * Draws the rows of both library lists from a colour set and the list's scroll state. paintRows
 * asks its callback for each visible row's picture, which lets the list supply the name, and
 * rowImage can build that picture. The number and name colours start as 0, fully transparent, so
 * LoadColorSet (0) must run before rows are drawn.
 */
#include "LibraryRowLook.h"
#include "FontPieces.h"
#include "KitText.h"

void LibraryRowLook::LoadColorSet (int set)
{
    if (set != 0)
        return;

    trackFill = 0;
    numberColour = 0xffaaaaaa;
    nameColour = 0xffcccccc;
    selectedNumberColour = 0xffeeeeee;
    selectedNameColour = 0xffffffff;
}

juce::Image LibraryRowLook::rowImage (int listWidth, int rowHeight, int row, const juce::String& name, bool selected) const
{
    // At least one pixel each way, so the image is valid even before the list has a size.
    juce::Image image (juce::Image::RGB, juce::jmax (1, listWidth - 4), juce::jmax (1, rowHeight), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (backgroundColour));

    // A row 34 high gets a box of 26, with 4 pixels free above and below.
    const auto box = juce::Rectangle<float> (0.0f, 4.0f, (float)listWidth - 4.0f, (float)rowHeight - 8.0f);
    g.setColour (juce::Colour (selected ? 0xff7b7f95 : 0xff3b3b43));
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    g.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
    g.setFont (FontPieces::arial (14.0f, selected));
    KitText::drawAtBaseline (g, juce::String (row + 1), 7, 18, 37);

    g.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
    g.setFont (FontPieces::arial (15.0f, selected));
    KitText::drawAtBaseline (g, name, 44, 22, image.getWidth() - 48);

    return image;
}

void LibraryRowLook::paintRows (juce::Graphics& g, ScrollingRowList& list, const juce::Image& thumb,
                                const std::function<juce::Image (int row, bool selected)>& rowPicture) const
{
    g.fillAll (juce::Colour (backgroundColour));

    // The row is checked again in the loop, since a scrolled list can have fewer rows left below
    // firstRow than fit.
    const auto shown = juce::jmin (list.visibleRows(), list.count);
    for (int i = 0; i < shown; ++i)
        if (const auto row = list.firstRow + i; row < list.count)
            g.drawImageAt (rowPicture (row, row == list.selectedIndex), 0, i * list.rowHeight);

    // Drawn last, so that the row pictures cannot cover the scroll bar.
    if (list.hasScroll())
        list.Suv_Repaint (g, thumb, trackFill);
}
