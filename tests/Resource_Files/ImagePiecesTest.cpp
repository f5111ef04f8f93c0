#include "ImagePieces.h"

#include <gtest/gtest.h>

namespace
{
    /** A picture of the format with a different colour in every pixel; ARGB ones translucent, with
        clear pixels among them. */
    juce::Image patterned (juce::Image::PixelFormat format, int w, int h)
    {
        juce::Image picture (format, w, h, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 37 + y * 11), (juce::uint8) (y * 53), (juce::uint8) (x * 91 + 7),
                                                        (juce::uint8) ((x * 3 + y) % 5 == 0 ? 0 : (x + y) * 29 % 256)));
        return picture;
    }

    bool sameBytes (const juce::Image& a, const juce::Image& b)
    {
        const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData pb (b, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < a.getHeight(); ++y)
            if (std::memcmp (pa.getLinePointer (y), pb.getLinePointer (y), (size_t) (a.getWidth() * pa.pixelStride)) != 0)
                return false;
        return true;
    }
}

// blendAt lays down the renderer's own pixels for a picture drawn at an opacity: at every opacity
// (the renderer blends a row's first pixel and the rest of it differently, and switches to a plain
// blend near full opacity), placed inside, across the edges of and wholly outside the target.
TEST (ImagePieces, BlendAtLaysDownWhatTheRendererDrawsAtAnOpacity)
{
    const auto picture = patterned (juce::Image::ARGB, 23, 17);
    const juce::Point<int> places[] = { { 0, 0 }, { 5, 3 }, { -7, -4 }, { 30, 20 }, { 40, 0 } };
    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
        for (const int alpha : { 0x00, 0x01, 0x44, 0x80, 0xfc, 0xfd, 0xfe, 0xff })
            for (const auto at : places)
            {
                const auto background = patterned (juce::Image::RGB, 41, 29).convertedToFormat (format);
                auto expected = background.createCopy();
                {
                    juce::Graphics g (expected);
                    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
                    g.drawImageAt (picture, at.x, at.y);
                }
                auto blended = background.createCopy();
                ImagePieces::blendAt (blended, picture, at.x, at.y, alpha);
                EXPECT_TRUE (sameBytes (blended, expected)) << "format " << (int) format << ", alpha " << alpha << " at " << at.toString();
            }
}
