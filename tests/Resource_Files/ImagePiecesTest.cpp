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

// Rows of every width up to a few dozen pixels (so that the fast middle of a row and its ends meet
// at every place), pixels of every alpha from clear to opaque on any background, at every opacity:
// byte for byte what the renderer lays down.
TEST (ImagePieces, BlendAtLaysDownTheRenderersPixelsAtEveryWidthAndOpacity)
{
    juce::Random random (11);
    const auto randomPicture = [&] (juce::Image::PixelFormat format, int w, int h)
    {
        juce::Image picture (format, w, h, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const auto kind = random.nextInt (4);
                const auto a = (juce::uint8) (kind == 0 ? 0 : kind == 1 ? 255 : random.nextInt (256));
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) random.nextInt (256), (juce::uint8) random.nextInt (256),
                                                        (juce::uint8) random.nextInt (256), a));
            }
        return picture;
    };

    for (int width = 1; width <= 40; ++width)
    {
        const auto picture = randomPicture (juce::Image::ARGB, width, 3);
        const auto background = randomPicture (juce::Image::RGB, width + 2, 4);
        for (int alpha = 0; alpha <= 255; alpha += (alpha < 8 || alpha > 246 ? 1 : 7))
        {
            auto expected = background.createCopy();
            {
                juce::Graphics g (expected);
                g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
                g.drawImageAt (picture, 1, 1);
            }
            auto blended = background.createCopy();
            ImagePieces::blendAt (blended, picture, 1, 1, alpha);
            ASSERT_TRUE (sameBytes (blended, expected)) << "width " << width << ", alpha " << alpha;
        }
    }
}

// An unscaled piece of a translucent ARGB or an RGB picture laid by draw (and a whole picture by
// drawAt) onto an RGB or ARGB target, under a clip of several rectangles, from a moved origin and
// at opacities the blend on the device takes and leaves to the renderer: the renderer's own pixels.
TEST (ImagePieces, UnscaledPiecesGiveTheRenderersPixelsUnderEveryClipOriginAndOpacity)
{
    for (const auto pictureFormat : { juce::Image::ARGB, juce::Image::RGB })
    {
        const auto picture = patterned (pictureFormat, 31, 19);
        struct Case
        {
            const char* name;
            juce::Rectangle<int> source;
            juce::Point<int> at;
        };
        const Case cases[] = { { "whole", { 0, 0, 31, 19 }, { 4, 3 } },
                               { "inner part", { 5, 2, 17, 11 }, { 9, 7 } },
                               { "part reaching past the picture", { 20, -3, 20, 30 }, { 1, 2 } },
                               { "across the target's edge", { 0, 0, 31, 19 }, { -6, 30 } } };
        for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
            for (const auto alpha : { 0xff, 0x80 })
                for (const auto& c : cases)
                {
                    const auto paint = [&] (bool direct)
                    {
                        auto target = patterned (juce::Image::RGB, 47, 43).convertedToFormat (format);
                        juce::Graphics g (target);
                        g.setOrigin ({ 3, 2 });
                        g.excludeClipRegion ({ 12, 9, 6, 5 });
                        g.excludeClipRegion ({ 0, 15, 40, 2 });
                        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
                        const auto source = c.source.getIntersection (picture.getBounds());
                        if (direct)
                            g.drawImage (picture, c.at.x, c.at.y, source.getWidth(), source.getHeight(), source.getX(), source.getY(),
                                         source.getWidth(), source.getHeight());
                        else
                            ImagePieces::draw (g, picture, c.at.x, c.at.y, source.getWidth(), source.getHeight(), c.source.getX(),
                                               c.source.getY(), c.source.getWidth(), c.source.getHeight());
                        if (direct)
                            g.drawImageAt (picture, c.at.x + 5, c.at.y + 9);
                        else
                            ImagePieces::drawAt (g, picture, c.at.x + 5, c.at.y + 9);
                        return target;
                    };
                    EXPECT_TRUE (sameBytes (paint (false), paint (true)))
                        << c.name << ", picture " << (int) pictureFormat << ", format " << (int) format << ", alpha " << alpha;
                }
    }
}
