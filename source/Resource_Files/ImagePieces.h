#pragma once

#include <juce_graphics/juce_graphics.h>

/** Helpers shared by the painters that cut pictures into pieces. */
namespace ImagePieces
{
    /** The picture of built-in PNG bytes, decoded once and kept by the framework's image cache; an
        empty picture for no bytes. */
    juce::Image decode (const char* data, int size);

    /** The software renderer's current state (its clip, transform and device), or none for another
        context. */
    const juce::RenderingHelpers::SoftwareRendererSavedState* softwareStateOf (juce::Graphics& g);

    /** Graphics::drawImageAt: an ARGB or RGB picture laid at full opacity onto the software
        renderer's RGB device under a clip of rectangles and a plain translation is blended (or
        copied) there row by row, the pixels the renderer gives without its per-pixel overhead. */
    void drawAt (juce::Graphics& g, const juce::Image& image, int x, int y);

    /** Draws the source rectangle of the picture, clipped to the picture, scaled into the
        destination rectangle; nothing when either rectangle is empty. Draws with the context's
        current opacity, as every picture drawing does; a source of the destination's size is
        laid as drawAt lays a picture. */
    void draw (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

    /** Draws the source rectangle scaled into the destination rectangle, keeping only the part of
        the source that lies inside the picture: the destination shrinks with it, so a source
        reaching past the picture's edge leaves that part of the destination untouched. */
    void drawClipped (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh);

    /** Blends the picture onto the target with its top left at (x, y) and opacity alpha (0-255),
        clipped to the target: the pixels Graphics::drawImageAt lays down with a colour of that
        alpha on a context of the whole target, without the renderer's per-pixel overhead for an
        ARGB picture on an RGB target (its fully clear pixels are skipped: they change nothing). */
    void blendAt (juce::Image& target, const juce::Image& picture, int x, int y, int alpha);

    /** One row of blendAt: width ARGB pixels blended onto width RGB pixels with opacity alpha. */
    void blendRow (juce::PixelRGB* target, const juce::PixelARGB* pixels, int width, int alpha);

    /** A product with a scale, truncated toward zero, as the painters place scaled pieces. */
    inline int scaled (float value, float scale) { return (int) (value * scale); }
}
