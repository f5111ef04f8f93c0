/*
 * Paints components into images without a screen and checks the result pixel by pixel, or saves it
 * for a person to look at.
 */
#include "RenderSupport.h"

namespace testsupport
{
    juce::Image renderComponent (juce::Component& component)
    {
        // A component without a size still gets an image of one pixel by one.
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                           true);
        juce::Graphics g (image);
        component.paintEntireComponent (g, true);
        return image;
    }

    juce::File saveRender (const juce::Image& image, const juce::String& name)
    {
        const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                .getParentDirectory()
                                .getChildFile ("renders");
        folder.createDirectory();
        const auto file = folder.getChildFile (name + ".png");
        // JUCE opens an existing file for appending, so a picture from an earlier run has to go
        // first.
        file.deleteFile();

        juce::PNGImageFormat png;
        if (auto stream = file.createOutputStream())
            png.writeImageToStream (image, *stream);

        return file;
    }

    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    // The tolerance is inclusive: with 8, a red of 100 matches 92 to 108. Alpha is compared too,
    // so a transparent pixel does not pass for an opaque one.
    bool pixelNear (const juce::Image& image, int x, int y, juce::Colour colour, int tolerance)
    {
        const auto p = image.getPixelAt (x, y);
        return std::abs (p.getRed() - colour.getRed()) <= tolerance && std::abs (p.getGreen() - colour.getGreen()) <= tolerance
               && std::abs (p.getBlue() - colour.getBlue()) <= tolerance
               && std::abs (p.getAlpha() - colour.getAlpha()) <= tolerance;
    }

    juce::Range<int> rowsWhere (const juce::Image& image, int x0, int x1, std::function<bool (juce::Colour)> test)
    {
        int first = -1, last = -1;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = juce::jmax (0, x0); x <= juce::jmin (x1, image.getWidth() - 1); ++x)
                if (test (image.getPixelAt (x, y)))
                {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }

        // The end of a range is exclusive: matches first in row 3 and last in row 5 give 3 to 6, a
        // length of 3.
        return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
    }
}
