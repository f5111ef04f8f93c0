#include "BrushedAl.h"
#include "FeelAndLook.h"
#include "ImagePieces.h"
#include "PictureStretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    /** What the renderer itself lays down: the section drawn stretched into a cleared picture. */
    juce::Image drawnByTheRenderer (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh)
    {
        juce::Image result (picture.getFormat() == juce::Image::RGB ? juce::Image::RGB : juce::Image::ARGB, dw, dh, true);
        juce::Graphics g (result);
        ImagePieces::draw (g, picture, 0, 0, dw, dh, section.getX(), section.getY(), section.getWidth(), section.getHeight());
        return result;
    }

    /** How many bytes of two pictures of one size and format differ, and the first pixel that does. */
    std::pair<int, juce::Point<int>> stretchDifferences (const juce::Image& a, const juce::Image& b)
    {
        const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData pb (b, juce::Image::BitmapData::readOnly);
        int count = 0;
        juce::Point<int> first { -1, -1 };
        for (int y = 0; y < a.getHeight(); ++y)
            for (int i = 0; i < a.getWidth() * pa.pixelStride; ++i)
                if (pa.getLinePointer (y)[i] != pb.getLinePointer (y)[i])
                {
                    if (count++ == 0)
                        first = { i / pa.pixelStride, y };
                }
        return { count, first };
    }

    /** A small ARGB picture with transparency and a different colour in every pixel. */
    juce::Image busyPicture (int w, int h)
    {
        juce::Image picture (juce::Image::ARGB, w, h, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 37 + y * 11), (juce::uint8) (y * 53), (juce::uint8) (x * 91 + 7),
                                                        (juce::uint8) ((x + y) * 29 % 256)));
        return picture;
    }

    /** A busy picture with clear bands and a clear corner: rows and columns that show nothing. */
    juce::Image bandedPicture()
    {
        auto banded = busyPicture (40, 30);
        for (const auto clear : { juce::Rectangle<int> (0, 0, 40, 6), { 0, 12, 40, 5 }, { 0, 0, 9, 30 }, { 25, 20, 15, 10 } })
            banded.clear (clear);
        return banded;
    }

    struct StretchCase
    {
        const char* name;
        juce::Image picture;
        juce::Rectangle<int> section;
        int dw, dh;
    };

    /** The stretches both the plain and the blended stretch are checked over: the gloss at the
        window's sizes, a picture with clear bands and a busy one. */
    std::vector<StretchCase> sharedCases (const juce::Image& gloss, const juce::Image& banded, const juce::Image& busy)
    {
        return {
            { "gloss to the window", gloss, { 0, 0, 953, 253 }, 1024, 768 },
            { "gloss in a resize", gloss, { 0, 0, 953, 253 }, 1011, 755 },
            { "gloss shrunk", gloss, { 0, 0, 953, 253 }, 400, 120 },
            { "banded up", banded, { 0, 0, 40, 30 }, 157, 93 },
            { "banded section", banded, { 5, 4, 30, 20 }, 61, 45 },
            { "banded down", banded, { 0, 0, 40, 30 }, 23, 11 },
            { "busy up", busy, { 0, 0, 9, 7 }, 100, 61 },
            { "busy column", busy, { 4, 0, 1, 7 }, 12, 40 },
        };
    }
}

TEST (PictureStretch, LaysDownExactlyWhatTheRendererDraws)
{
    const auto gloss = ImagePieces::decode (FeelAndLook::mvpanel_gloss_png, FeelAndLook::mvpanel_gloss_pngSize);
    const auto strip = ImagePieces::decode (BrushedAl::topPortion_noGloss_png, BrushedAl::topPortion_noGloss_pngSize);
    const auto edge = ImagePieces::decode (FeelAndLook::mvpanel_t_png, FeelAndLook::mvpanel_t_pngSize);
    const auto side = ImagePieces::decode (FeelAndLook::mvpanel_l_png, FeelAndLook::mvpanel_l_pngSize);
    const auto gradient = ImagePieces::decode (FeelAndLook::bgrnd_gradient_png, FeelAndLook::bgrnd_gradient_pngSize);
    const auto busy = busyPicture (9, 7);
    const auto banded = bandedPicture();

    auto cases = sharedCases (gloss, banded, busy);
    cases.insert (cases.end(), {
        { "gloss smallest", gloss, { 0, 0, 953, 253 }, 825, 569 },
        { "gloss to a mixer", gloss, { 0, 0, 953, 253 }, 984, 678 },
        { "gloss to a bar", gloss, { 0, 0, 953, 253 }, 1024, 64 },
        { "gloss clipped", gloss, { -20, -10, 300, 100 }, 300, 100 },
        { "strip wider", strip, { 0, 0, 1009, 114 }, 1190, 114 },
        { "strip last rows", strip, { 0, 0, 1004, 117 }, 1004, 117 },
        { "strip all rows stretched", strip, { 0, 0, 600, 114 }, 600, 118 },
        { "strip near its size", strip, { 0, 0, 1009, 114 }, 1010, 114 },
        { "edge across", edge, { 0, 0, 50, 7 }, 1024, 7 },
        { "side down", side, { 0, 0, 7, 50 }, 7, 700 },
        { "gradient", gradient, { 0, 0, 50, 503 }, 1000, 700 },
        { "gradient shrunk", gradient, { 0, 0, 50, 503 }, 30, 200 },
        { "busy down", busy, { 0, 0, 9, 7 }, 5, 3 },
        { "busy row", busy, { 0, 3, 9, 1 }, 50, 9 },
        { "busy section", busy, { 2, 1, 5, 4 }, 17, 23 },
    });
    for (const auto& c : cases)
    {
        const auto expected = drawnByTheRenderer (c.picture, c.section, c.dw, c.dh);
        const auto stretched = PictureStretch::stretch (c.picture, c.section, c.dw, c.dh);
        ASSERT_TRUE (stretched.isValid()) << c.name;
        EXPECT_EQ (stretched.getFormat(), expected.getFormat()) << c.name;
        ASSERT_EQ (stretched.getBounds(), expected.getBounds()) << c.name;
        const auto [count, first] = stretchDifferences (stretched, expected);
        EXPECT_EQ (count, 0) << c.name << ", first at " << first.toString();
    }

    // Every size of a resize from the window's size down to the smallest.
    for (int shrink = 0; shrink < 200; shrink += 7)
    {
        const auto expected = drawnByTheRenderer (gloss, { 0, 0, 953, 253 }, 1024 - shrink, 768 - shrink);
        EXPECT_EQ (stretchDifferences (PictureStretch::stretch (gloss, { 0, 0, 953, 253 }, 1024 - shrink, 768 - shrink), expected).first, 0)
            << shrink;
    }
}

// A stretch blended onto a picture lays down what the renderer's stretch, drawn there at the
// opacity, shows: pictures clear over much of their area (the gloss, a busy picture with clear
// bands) and busy ones, at opacities on both sides of the renderer's plain blend, and a target
// smaller than the stretch.
TEST (PictureStretch, BlendsOntoAPictureWhatTheRenderersStretchShowsThere)
{
    const auto gloss = ImagePieces::decode (FeelAndLook::mvpanel_gloss_png, FeelAndLook::mvpanel_gloss_pngSize);
    const auto banded = bandedPicture();
    const auto busy = busyPicture (9, 7);

    auto cases = sharedCases (gloss, banded, busy);
    cases.push_back ({ "gloss its own size", gloss, { 0, 0, 953, 253 }, 953, 253 });
    for (const auto& c : cases)
        for (const int alpha : { 0x44, 0xfd, 0xff })
            for (const int margin : { 3, -5 })
            {
                juce::Image background (juce::Image::RGB, c.dw + margin, c.dh + margin, true);
                background.clear (background.getBounds(), juce::Colour (0xff4080c0));
                {
                    juce::Graphics g (background);
                    g.drawImage (busy, background.getBounds().toFloat());
                }
                auto expected = background.createCopy();
                {
                    juce::Graphics g (expected);
                    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
                    g.drawImageAt (drawnByTheRenderer (c.picture, c.section, c.dw, c.dh), 0, 0);
                }
                auto blended = background.createCopy();
                PictureStretch::stretchOnto (blended, c.picture, c.section, c.dw, c.dh, alpha);
                const auto [count, first] = stretchDifferences (blended, expected);
                EXPECT_EQ (count, 0) << c.name << ", alpha " << alpha << ", margin " << margin << ", first at " << first.toString();
            }
}

TEST (PictureStretch, NothingForAnEmptyPictureSectionOrSize)
{
    const auto busy = busyPicture (9, 7);
    EXPECT_FALSE (PictureStretch::stretch ({}, { 0, 0, 9, 7 }, 10, 10).isValid());
    EXPECT_FALSE (PictureStretch::stretch (busy, { 20, 20, 5, 5 }, 10, 10).isValid());
    EXPECT_FALSE (PictureStretch::stretch (busy, { 0, 0, 9, 7 }, 0, 10).isValid());
    EXPECT_FALSE (PictureStretch::stretch (busy, { 0, 0, 9, 7 }, 10, -1).isValid());
}
