#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
    /** Paints the component and its children into a new transparent image of its size, headless. */
    juce::Image renderComponent (juce::Component& component);

    /** Writes the image as a PNG into the "renders" folder beside the test program, for a person to
        look at; returns the file. */
    juce::File saveRender (const juce::Image& image, const juce::String& name);

    /** True when the two images have the same size and every pixel alike. */
    bool samePixels (const juce::Image& a, const juce::Image& b);

    /** True when the pixel is close to the colour (each channel within tolerance). */
    bool pixelNear (const juce::Image& image, int x, int y, juce::Colour colour, int tolerance = 8);

    /** The rows from the first to past the last in which some pixel of the columns x0..x1 matches
        the test; an empty range when none does. */
    juce::Range<int> rowsWhere (const juce::Image& image, int x0, int x1, std::function<bool (juce::Colour)> test);
}
