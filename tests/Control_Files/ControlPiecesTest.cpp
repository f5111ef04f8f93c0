// The pieces the value controls share: theme colours, the copy of the panel under a control, the
// slider groove and the knob drag; and the one decoder and face of the painters.
#include <gtest/gtest.h>

#include "ControlPieces.h"
#include "FontPieces.h"
#include "ImagePieces.h"
#include "NrvResor.h"

TEST (ControlPieces, ThemesGiveEachTypeItsColours)
{
    struct Case
    {
        int theme, type;
        juce::uint32 caption, value;
    };
    // Marker colours that no theme uses, so a colour passed through can be told from one that was
    // set. Theme 80 keeps the value colour, 0x22222222, and replaces only the caption.
    const ControlPieces::Colours current{0x11111111, 0x22222222};
    const Case cases[] = {
        {80, 3, 0xaacacaca, 0x22222222}, {80, 203, 0xaacacaca, 0x22222222}, {99, 3, 0xddffffff, 0xffffffff},
        {99, 0, 0xddffffff, 0xfffcfcfc}, {99, 54, 0xddffffff, 0xfffcfcfc},  {99, 55, 0xddffffff, 0xfffcfcfc},
        {99, 8, 0xddffffff, 0xffdadada}, {99, 203, 0xff555555, 0xff6e6e6e}, {0, 4, 0xddffffff, 0xffffffff},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.theme) + " / " + juce::String (c.type));
        const auto colours = ControlPieces::themed (c.theme, c.type, current);
        EXPECT_EQ (colours.caption, c.caption);
        EXPECT_EQ (colours.value, c.value);
    }
}

TEST (ControlPieces, AKnobDragCountsWholeStepsOfEachDirection)
{
    struct Case
    {
        juce::Point<int> travel;
        float step;
        int value;
    };
    // Right and up add, left and down subtract, and each axis is cut to whole steps before the two
    // are summed. (-1, 1) at step 2 shows it: each half step counts 0, so 50 stays, where summing
    // first would give 49. (-30, 29) at step 15 takes off 2 and 1, giving 47.
    const Case cases[] = {
        {{0, -10}, 2.0f, 55},  {{9, 0}, 2.0f, 54},    {{3, 3}, 2.0f, 50},     {{-1, 1}, 2.0f, 50},
        {{0, -14}, 15.0f, 50}, {{0, -15}, 15.0f, 51}, {{-30, 29}, 15.0f, 47}, {{0, 7}, 2.0f, 47},
    };

    for (const auto& c : cases)
        EXPECT_EQ (ControlPieces::knobDragValue (50, c.travel, c.step), c.value) << c.travel.toString() << " at " << c.step;
}

TEST (ControlPieces, TheBackgroundIsThePanelUnderTheControl)
{
    // Each pixel gets its own colour, so a copy shifted by even one pixel is noticed. The largest
    // parts, 39 x 5 = 195 and 29 x 7 = 203, still fit a byte.
    juce::Image panel (juce::Image::ARGB, 40, 30, true);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            panel.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 5), (juce::uint8) (y * 7), (juce::uint8)90));

    const auto background = ControlPieces::backgroundUnder (panel, {12, 8, 10, 6});
    ASSERT_EQ (background.getBounds(), juce::Rectangle<int> (0, 0, 10, 6));
    for (const auto& p : {juce::Point<int> (0, 0), juce::Point<int> (9, 5), juce::Point<int> (4, 2)})
        EXPECT_EQ (background.getPixelAt (p.x, p.y), panel.getPixelAt (p.x + 12, p.y + 8)) << p.toString();

    // An empty area yields a valid picture of one pixel, not a null image.
    EXPECT_EQ (ControlPieces::backgroundUnder (panel, {5, 5, 0, 0}).getBounds(), juce::Rectangle<int> (0, 0, 1, 1));
}

TEST (ControlPieces, TheGrooveIsADarkBarOfItsScaledSize)
{
    for (const auto scale : {1.0f, 2.0f})
    {
        SCOPED_TRACE (scale);
        juce::Image image (juce::Image::RGB, 100, 300, true);
        // White all round makes any paint outside the groove visible.
        image.clear (image.getBounds(), juce::Colours::white);
        {
            // The inner scope ends the drawing before pixels are read.
            juce::Graphics g (image);
            ControlPieces::paintGroove (g, 10.0f, 20.0f, scale);
        }
        // The same origin is passed at both scales, while the probes are multiplied here because
        // paintGroove scales its own size. At scale 2 the lowest probe is 144 x 2 + 2 = 290, still
        // inside the 300-pixel image.
        const auto inside = juce::Point<int> ((int)(14 * scale), (int)(80 * scale));
        EXPECT_EQ (image.getPixelAt (inside.x, inside.y), juce::Colour (0xff000000));
        EXPECT_EQ (image.getPixelAt ((int)(22 * scale) + 2, inside.y), juce::Colours::white) << "right of the groove";
        EXPECT_EQ (image.getPixelAt (inside.x, (int)(144 * scale) + 2), juce::Colours::white) << "below the groove";
    }
}

TEST (ImagePieces, DecodesBuiltInPicturesOnceAndNothingFromNoBytes)
{
    const auto first = ImagePieces::decode (NrvResor::suv_thumb_png, NrvResor::suv_thumb_pngSize);
    ASSERT_TRUE (first.isValid());
    // Comparing juce::Image objects asks whether they share the same pixel data, not whether they
    // look alike, so equality proves the second call decoded nothing anew.
    EXPECT_EQ (first, ImagePieces::decode (NrvResor::suv_thumb_png, NrvResor::suv_thumb_pngSize)) << "the cached picture";
    // A null pointer or a size of zero gives an invalid image, so callers can test isValid before
    // drawing.
    EXPECT_FALSE (ImagePieces::decode (nullptr, 0).isValid());
    EXPECT_FALSE (ImagePieces::decode (NrvResor::suv_thumb_png, 0).isValid());

    EXPECT_EQ (FontPieces::arial (14.0f).getTypefaceName(), "Arial");
    EXPECT_FALSE (FontPieces::arial (14.0f).isBold());
    EXPECT_TRUE (FontPieces::arial (12.0f, true).isBold());
    EXPECT_FLOAT_EQ (FontPieces::arial (12.0f, true).getHeight(), 12.0f);
}
