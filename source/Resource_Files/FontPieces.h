#pragma once

#include <juce_graphics/juce_graphics.h>

/** The one face the painters write with. */
namespace FontPieces
{
    /** "Arial" (or the system's fallback sans face) at the height, plain or bold. */
    juce::Font arial (float height, bool bold = false);
} // namespace FontPieces
