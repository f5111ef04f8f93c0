#pragma once

#include <juce_graphics/juce_graphics.h>

/** Stretching a section of a picture into a new picture, with the same pixels the software renderer
    lays down when it draws the section stretched (its bilinear resampling, edges and rounding), in a
    fraction of its time: each source row is interpolated across once and the rows are then blended
    down the picture, instead of four source pixels being weighed for every pixel drawn. */
namespace PictureStretch
{
    /** The section of the picture (clipped to the picture) stretched to dw x dh, in a new picture
        that is RGB for an RGB picture and ARGB otherwise: exactly what ImagePieces::draw of the
        section into (0, 0, dw, dh) of a cleared picture of that format shows. Invalid when the
        picture, the section or the size is empty. */
    juce::Image stretch (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh);

    /** Blends the stretch of the section to dw x dh onto the target at (0, 0) with opacity alpha
        (0-255): the pixels ImagePieces::blendAt of stretch()'s picture lays down, without making
        that picture (an ARGB picture on an RGB target is stretched and blended row by row). */
    void stretchOnto (juce::Image& target, const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh, int alpha);
}
