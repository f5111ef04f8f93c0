/*
 * Turns the bold flag into a JUCE style flag for each new font.
 */
#include "FontPieces.h"

namespace FontPieces
{
    juce::Font arial (float height, bool bold)
    {
        return juce::Font ("Arial", height, bold ? juce::Font::bold : juce::Font::plain);
    }
} // namespace FontPieces
