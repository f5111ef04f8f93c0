/*
 * Paints two kinds of decorative panel from pictures decoded once, at construction. The type given
 * to the constructor decides which pair of pictures is loaded and which branch of the painting
 * runs; a panel of any other type loads nothing and paints nothing. Placements are appended from
 * outside, and painting looks only at the second one, to position the bevel.
 */
#include "i_Image.h"
#include "ImagePieces.h"

namespace
{
    /** Draws the whole picture stretched into the rectangle. */
    void stretch (juce::Graphics& g, const juce::Image& picture, int x, int y, int w, int h)
    {
        g.drawImage (picture, x, y, w, h, 0, 0, picture.getWidth(), picture.getHeight());
    }

    constexpr juce::uint32 iImagePanelColour = 0xff17191c;
} // namespace

i_Image::i_Image (int panelType) : type (panelType)
{
    if (type == 1)
    {
        first = ImagePieces::decode (topSide_png, topSide_pngSize);
        second = ImagePieces::decode (pianoCompbevDown_png, pianoCompbevDown_pngSize);
    }
    else if (type == 2)
    {
        first = ImagePieces::decode (Screenshadow_png, Screenshadow_pngSize);
        second = ImagePieces::decode (wheelShadow_bevel_png, wheelShadow_bevel_pngSize);
    }
}

i_Image::~i_Image() = default;

void i_Image::Initialize (unsigned int id, bool flag, int x, int y, int a, int b)
{
    items.push_back ({id, flag, x, y, a, b, true});
}

void i_Image::paint (juce::Graphics& g)
{
    if (type == 1)
    {
        // One picture covers the 1200 pixel strip as two halves of 600, then is drawn again on top
        // at x 0, 400 and 800, each 400 by 30.
        stretch (g, first, 0, 0, 600, 51);
        stretch (g, first, 600, 0, 600, 51);
        for (int x = 0; x < 1200; x += 400)
            stretch (g, first, x, 0, 400, 30);

        // The bevel frames the octave strip; it has no place until its item is given.
        if (items.size() > 1)
            stretch (g, second, items[1].x, items[1].y, 328, 27);
    }
    else if (type == 2)
    {
        g.fillAll (juce::Colour (iImagePanelColour));
        // The source width is capped at the picture's own, so a wider panel stretches it. The
        // upper 78 source rows are squeezed into 40.
        g.drawImage (first, 0, 0, getWidth(), 40, 0, 0, juce::jmin (getWidth(), first.getWidth()), 78);
    }
}
