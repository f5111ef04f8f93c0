#pragma once

#include <juce_graphics/juce_graphics.h>

/** Helpers shared by the painters that cut pictures into pieces. */
namespace ImagePieces
{
    /** The picture of built-in PNG bytes, decoded once and kept by the framework's image cache; an
        empty picture for no bytes. */
    juce::Image decode (const char* data, int size);

    /** Draws the source rectangle of the picture, clipped to the picture, scaled into the
        destination rectangle; nothing when either rectangle is empty. Draws with the context's
        current opacity, as every picture drawing does. */
    void draw (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

    /** Draws the source rectangle scaled into the destination rectangle, keeping only the part of
        the source that lies inside the picture: the destination shrinks with it, so a source
        reaching past the picture's edge leaves that part of the destination untouched. */
    void drawClipped (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh);

    /** A product with a scale, truncated toward zero, as the painters place scaled pieces. */
    inline int scaled (float value, float scale) { return (int) (value * scale); }
}
