/*
 * Checks that pictures stretched through a ScaledImageCache look like the same stretches drawn
 * directly, that the cache stays within a budget counted in pixels, and that a FeelAndLook
 * repaints identically. The comparisons work on finished RGB canvases, byte by byte. For the
 * drawing test, a FeelAndLook paints once to load its pieces, then each case is drawn directly
 * once and through the cache twice, so that both a newly made and a kept picture are measured. The
 * budget test calls the cache without a canvas and follows which pictures it hands back.
 */
#include "FeelAndLook.h"
#include "ImagePieces.h"
#include "RenderSupport.h"
#include "ScaledImageCache.h"

#include <gtest/gtest.h>

namespace
{
    /** A canvas with a busy background, so that blending differences would show. */
    juce::Image canvas (int w, int h)
    {
        juce::Image image (juce::Image::RGB, w, h, true);
        juce::Graphics g (image);
        g.setGradientFill (
            juce::ColourGradient (juce::Colour (0xff203040), 0, 0, juce::Colour (0xffc0a080), (float)w, (float)h, false));
        g.fillAll();
        return image;
    }

    /** The largest difference of any colour channel between two RGB pictures of one size. */
    int largestDifference (const juce::Image& a, const juce::Image& b)
    {
        // The loops take their bounds and stride from the first picture, so both must have the
        // same size and format.
        const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData pb (b, juce::Image::BitmapData::readOnly);
        int largest = 0;
        for (int y = 0; y < a.getHeight(); ++y)
        {
            const auto* ra = pa.getLinePointer (y);
            const auto* rb = pb.getLinePointer (y);
            for (int i = 0; i < a.getWidth() * pa.pixelStride; ++i)
                largest = std::max (largest, std::abs ((int)ra[i] - (int)rb[i]));
        }
        return largest;
    }

    struct Stretch
    {
        const char* name;
        juce::Image picture;
        juce::Rectangle<int> section, destination;
        float opacity;
    };
} // namespace

TEST (ScaledImageCache, DrawsWhatAStretchedDrawShowsWithinOneLevel)
{
    FeelAndLook pieces;
    {
        // This scratch paint has to come before the cases are built, because they copy the image
        // members as they are at that moment.
        juce::Image loader (juce::Image::RGB, 20, 20, true);
        juce::Graphics g (loader);
        pieces.MakeRackPanelCNTallum (g, 0, 0, 20, 20, 0); // decodes the rack pieces
    }
    const auto gradient = juce::ImageCache::getFromMemory (FeelAndLook::bgrnd_gradient_png, FeelAndLook::bgrnd_gradient_pngSize);

    const std::vector<Stretch> cases{
        {"gloss_full", pieces.mvpanel_gloss, {0, 0, 953, 253}, {0, 0, 1024, 768}, 1.0f},
        {"gloss_light", pieces.mvpanel_gloss, {0, 0, 953, 253}, {3, 2, 600, 300}, 0x44 / 255.0f},
        {"strip_wide", pieces.topPortion_noGloss, {0, 0, 1009, 114}, {5, 5, 1190, 114}, 1.0f},
        {"strip_unscaled", pieces.topPortion_noGloss, {0, 0, 490, 114}, {5, 347, 490, 114}, 1.0f},
        {"edge_top", pieces.mvpanel_t, {0, 0, 50, 7}, {0, 0, 1024, 7}, 0.5f},
        {"edge_left", pieces.mvpanel_l, {0, 0, 7, 50}, {0, 0, 7, 700}, 1.0f},
        {"background", gradient, {0, 0, 50, 503}, {0, 0, 1000, 700}, 1.0f},
        {"clipped", pieces.mvpanel_gloss, {-20, -10, 300, 100}, {10, 10, 300, 100}, 1.0f},
    };

    // The budget is 3,145,728 pixels. The seven stretched destinations add up to 1,844,160, so
    // none is dropped and the count after the loop holds.
    ScaledImageCache cache (4 * 1024 * 768);
    for (const auto& c : cases)
    {
        const auto& d = c.destination;
        const auto& s = c.section;
        auto direct = canvas (1200, 800), cached = canvas (1200, 800);
        {
            juce::Graphics g (direct);
            g.setOpacity (c.opacity);
            ImagePieces::draw (g, c.picture, d.getX(), d.getY(), d.getWidth(), d.getHeight(), s.getX(), s.getY(), s.getWidth(),
                               s.getHeight());
        }
        for (int pass = 0; pass < 2; ++pass) // made, then taken from the cache
        {
            juce::Graphics g (cached);
            g.setOpacity (c.opacity);
            cache.draw (g, c.picture, d.getX(), d.getY(), d.getWidth(), d.getHeight(), s.getX(), s.getY(), s.getWidth(),
                        s.getHeight());
            if (pass == 0)
            {
                // The first pass is measured here, before a fresh canvas replaces it; otherwise
                // the second pass would blend a translucent case over its own first drawing.
                EXPECT_LE (largestDifference (direct, cached), 1) << c.name;
                cached = canvas (1200, 800);
            }
        }
        EXPECT_LE (largestDifference (direct, cached), 1) << c.name;
        // Two blank results would agree perfectly, so the direct drawing must also differ clearly
        // from the bare canvas.
        EXPECT_GT (largestDifference (direct, canvas (1200, 800)), 8) << c.name << " drew nothing";
        testsupport::saveRender (cached, juce::String ("ScaledImageCache_") + c.name);
    }
    EXPECT_EQ (cache.size(), cases.size() - 1); // the unstretched strip is drawn directly
}

TEST (ScaledImageCache, KeepsTheMostRecentlyUsedWithinItsBudget)
{
    juce::Image picture (juce::Image::ARGB, 10, 10, true);
    picture.clear ({0, 0, 10, 10}, juce::Colours::orange);
    ScaledImageCache cache (250);

    const auto first = cache.scaled (picture, {0, 0, 10, 10}, 10, 20); // 200 pixels
    // Comparing two juce::Image objects tests whether they share the same pixel data, so equality
    // here proves reuse and not merely equal looks.
    EXPECT_EQ (cache.scaled (picture, {0, 0, 10, 10}, 10, 20), first); // the same picture again
    EXPECT_EQ (cache.size(), 1u);

    cache.scaled (picture, {0, 0, 10, 10}, 5, 5); // 25 more: within the budget
    EXPECT_EQ (cache.size(), 2u);
    // 200 + 25 + 30 = 255 pixels exceeds 250, and dropping the 10 by 20 picture leaves 55.
    cache.scaled (picture, {0, 0, 10, 10}, 5, 6); // 30 more: the oldest (200) goes
    EXPECT_EQ (cache.size(), 2u);
    // The local copy keeps the dropped pixels alive, so a remade picture cannot compare equal by
    // chance. Keeping it again brings the total to 255, which pushes out the 5 by 5 one and leaves
    // two.
    EXPECT_NE (cache.scaled (picture, {0, 0, 10, 10}, 10, 20), first);

    // 900 pixels exceed the whole budget, and the two smaller pictures must survive the request.
    const auto tooLarge = cache.scaled (picture, {0, 0, 10, 10}, 30, 30);
    EXPECT_EQ (tooLarge.getBounds(), juce::Rectangle<int> (0, 0, 30, 30)); // made, not kept
    EXPECT_EQ (cache.size(), 2u);
    EXPECT_FALSE (cache.scaled (picture, {20, 20, 5, 5}, 10, 10).isValid());
    EXPECT_FALSE (cache.scaled (picture, {0, 0, 10, 10}, 0, 10).isValid());
}

TEST (FeelAndLook, RepaintsShowTheSamePixelsAsTheFirstPaint)
{
    FeelAndLook painter;
    auto paint = [&] (int w, int h, unsigned int gloss)
    {
        juce::Image image (juce::Image::RGB, w, h, true);
        juce::Graphics g (image);
        painter.MakeRackPanelCNTallum (g, 0, 0, w, h, gloss);
        painter.MakeRamka (g, 40, 40, w - 80, h - 80);
        return image;
    };

    // One painter serves all three paints, so anything it keeps from the other size or gloss would
    // show up as a difference.
    const auto first = paint (1024, 768, 0x44000000);
    paint (500, 300, 0xff000000); // another size in between
    const auto again = paint (1024, 768, 0x44000000);
    EXPECT_EQ (largestDifference (first, again), 0);
    testsupport::saveRender (again, "FeelAndLook_rack_1024x768");
}
