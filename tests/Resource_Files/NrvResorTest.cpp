#include "NrvResor.h"

#include <gtest/gtest.h>

namespace
{
    juce::Image transparentCanvas (int w, int h) { return juce::Image (juce::Image::ARGB, w, h, true); }

    /** True when the canvas area at (x, y) holds exactly the picture's cell (sx, sy, w, h). */
    bool holdsCell (const juce::Image& canvas, int x, int y, const juce::Image& picture, int sx, int sy, int w, int h)
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (canvas.getPixelAt (x + i, y + j) != picture.getPixelAt (sx + i, sy + j))
                    return false;
        return true;
    }
}

TEST (NrvResor, DecodesItsTwelvePicturesOnceThroughTheImageCache)
{
    NrvResor a, b;
    const std::pair<const LazyPicture*, juce::Point<int>> sizes[] = {
        { &a.Screenshadow, { 1440, 78 } },          { &a.labelBoxL, { 200, 22 } },
        { &a.labelBoxR, { 14, 22 } },               { &a.lableGlass, { 113, 17 } },
        { &a.knob_zq8_46_filmstrip, { 2584, 46 } }, { &a.knob_zq8_46_filmstrip_pan, { 2584, 46 } },
        { &a.knob_tarsk_x4shadow, { 48, 48 } },     { &a.suv_thumb, { 19, 41 } },
        { &a.keyWhiteUp, { 25, 152 } },             { &a.keyWhiteDn, { 25, 152 } },
        { &a.keyBlackUp, { 16, 100 } },             { &a.keyBlackDn, { 16, 100 } },
    };
    for (const auto& [image, size] : sizes)
    {
        EXPECT_EQ (image->get().getWidth(), size.x);
        EXPECT_EQ (image->get().getHeight(), size.y);
    }
    // Both sets share one decoded copy.
    EXPECT_EQ (a.knob_zq8_46_filmstrip.get().getPixelData(), b.knob_zq8_46_filmstrip.get().getPixelData());
    EXPECT_EQ (a.keyBlackDn.get().getPixelData(), b.keyBlackDn.get().getPixelData());
}

TEST (NrvResor, SmallKnobDrawsExactlyTheChosenFrame)
{
    NrvResor set;
    for (const int frame : { 0, 1, 27, 54 })
        for (const bool pan : { false, true })
        {
            SCOPED_TRACE (frame);
            auto canvas = transparentCanvas (60, 60);
            {
                juce::Graphics g (canvas);
                set.Draw_SmKnobs (g, 5, 19, frame, pan, 1.0f); // knob at (5, 19 - 14)
            }
            const auto& strip = (pan ? set.knob_zq8_46_filmstrip_pan : set.knob_zq8_46_filmstrip).get();
            EXPECT_TRUE (holdsCell (canvas, 5, 5, strip, 47 * frame, 0, 46, 46));
            const int other = frame == 0 ? 54 : 0;
            EXPECT_FALSE (holdsCell (canvas, 5, 5, strip, 47 * other, 0, 46, 46));
        }
}

TEST (NrvResor, KnobShadowSitsBelowAndRightOfTheKnobAndScaleMovesX)
{
    NrvResor set;
    auto plain = transparentCanvas (120, 80), shadowed = transparentCanvas (120, 80);
    {
        juce::Graphics g1 (plain), g2 (shadowed);
        set.Draw_SmKnobs (g1, 10, 20, 3, false, 1.0f);
        set.Draw_Knobs (g2, 10, 20, 3, false, 1.0f);
    }
    // The shadow (at x + 6, y - 4, 47 x 47) shows right of the knob's cell.
    EXPECT_EQ (plain.getPixelAt (58, 40).getAlpha(), 0);
    EXPECT_GT (shadowed.getPixelAt (58, 40).getAlpha(), 0);

    // At scale 0.5 x is scaled, y only by its offset: the 23 x 23 knob starts at (5, 13).
    auto half = transparentCanvas (120, 80);
    {
        juce::Graphics g (half);
        set.Draw_SmKnobs (g, 10, 20, 3, false, 0.5f);
    }
    EXPECT_GT (half.getPixelAt (16, 24).getAlpha(), 0);
    EXPECT_EQ (half.getPixelAt (16, 40).getAlpha(), 0);
    EXPECT_EQ (half.getPixelAt (30, 24).getAlpha(), 0);
}

TEST (NrvResor, PressedSliderMovesOnlyItsShadow)
{
    NrvResor set;
    auto released = transparentCanvas (80, 100), pressed = transparentCanvas (80, 100);
    {
        juce::Graphics g1 (released), g2 (pressed);
        set.Draw_Sliders (g1, 10, 20, false, 1.0f);
        set.Draw_Sliders (g2, 10, 20, true, 1.0f);
    }
    // Shadow: (x + 3, y + 3), 23 x 46, so its last column is 35 (36 when pressed).
    EXPECT_GT (released.getPixelAt (35, 50).getAlpha(), 0);
    EXPECT_EQ (released.getPixelAt (36, 50).getAlpha(), 0);
    EXPECT_GT (pressed.getPixelAt (36, 50).getAlpha(), 0);
    // The thumb (x, y, 19 x 41) is drawn opaque at the same place.
    EXPECT_EQ (released.getPixelAt (19, 40), pressed.getPixelAt (19, 40));
    EXPECT_EQ (released.getPixelAt (10, 40), pressed.getPixelAt (10, 40));
}

TEST (NrvResor, FrameItDrawsTheTitleBandAndTheOutline)
{
    NrvResor set;
    auto canvas = transparentCanvas (300, 200);
    {
        juce::Graphics g (canvas);
        set.FrameIt (g, 20, 30, 200, 100, "BANK");
    }
    // Title band (x + 12, y, w - 24, 14) in 0xffa8a8a8, away from the centred title.
    EXPECT_EQ (canvas.getPixelAt (40, 37), juce::Colour (0xffa8a8a8));
    EXPECT_EQ (canvas.getPixelAt (200, 37), juce::Colour (0xffa8a8a8));
    // The outline runs down the sides; inside the frame stays empty.
    EXPECT_GT (canvas.getPixelAt (20, 80).getAlpha(), 100);
    EXPECT_EQ (canvas.getPixelAt (120, 80).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (120, 50).getAlpha(), 0);
}

TEST (NrvResor, KeysAreDrawnAtTheOriginTimesTheScale)
{
    NrvResor set;
    auto canvas = juce::Image (juce::Image::RGB, 60, 200, true);
    {
        juce::Graphics g (canvas);
        g.setColour (juce::Colours::black);
        set.Paint_Key_White (g, 1.0f, true);
    }
    EXPECT_TRUE (holdsCell (canvas, 0, 0, set.keyWhiteDn.get(), 0, 0, 25, 152));
    EXPECT_EQ (canvas.getPixelAt (26, 10), juce::Colour (0xff000000));
}
