#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Pictures scaled once and kept. The painters stretch the same pieces to the same sizes on every
    paint, and resampling a picture costs far more than copying it: a stretched section is drawn
    once into a picture of the destination's size, and later draws copy that picture.

    The most recently used results are kept up to a budget of pixels; the oldest go first.
*/
class ScaledImageCache
{
public:
    /** An empty cache that keeps at most maxPixels pixels of scaled pictures. */
    explicit ScaledImageCache (size_t maxPixels);

    /** Draws the section (sx, sy, sw, sh) of the picture, clipped to the picture, scaled into
        (dx, dy, dw, dh) with g's current opacity, as ImagePieces::draw does; a section that is not
        stretched is drawn directly. */
    void draw (juce::Graphics& g, const juce::Image& picture, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

    /** The section of the picture scaled to dw x dh (made on first use); invalid when the picture
        or either rectangle is empty. */
    juce::Image scaled (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh);

    /** Drops every kept picture. */
    void clear();
    /** How many scaled pictures are kept. */
    size_t size() const noexcept { return entries.size(); }

private:
    struct Entry
    {
        juce::Image source;
        juce::Rectangle<int> section;
        int width, height;
        juce::Image result;
        juce::uint64 lastUse;
    };

    size_t pixelBudget, pixelsKept = 0;
    juce::uint64 useCounter = 0;
    std::vector<Entry> entries;
};
