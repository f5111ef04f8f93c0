/*
 * Checks that a label painted in KitLook has the same pixels as in JUCE's own look when its text
 * fits, and that a text too wide is made smaller without being cut. Each label is painted alone
 * into an image while a KitText recording notes the text, box and font height drawn through the
 * kit. The recording has to exist before the label is painted, since its entries are made as the
 * drawing happens.
 */
#include "KitLook.h"
#include "KitText.h"
#include "RenderSupport.h"

#include <gtest/gtest.h>

namespace
{
    /** A label of the given text, font and size, painted alone in a look. */
    juce::Image paintLabel (juce::LookAndFeel& look, const juce::String& text, float fontHeight, int width,
                            juce::Justification justification, bool enabled = true)
    {
        juce::Label label ({}, text);
        label.setLookAndFeel (&look);
        label.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
        label.setJustificationType (justification);
        label.setColour (juce::Label::textColourId, juce::Colour (0xfffcf5f5));
        label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff202020));
        label.setColour (juce::Label::outlineColourId, juce::Colour (0xff808486));
        label.setEnabled (enabled);
        label.setBounds (0, 0, width, 24);

        juce::Image image (juce::Image::ARGB, width, 24, true);
        juce::Graphics g (image);
        label.paintEntireComponent (g, false);
        // The look belongs to the caller and is only borrowed, so the label lets go of it before
        // it ends.
        label.setLookAndFeel (nullptr);
        return image;
    }
}

TEST (KitLook, ALabelWhoseTextFitsLooksAsInTheFrameworksLook)
{
    const struct
    {
        const char* text;
        float fontHeight;
        int width;
        juce::Justification justification;
        bool enabled;
    } cases[] = {
        { "Version: 1.0.9", 15.0f, 150, juce::Justification::centredLeft, true },
        { "Delay:", 12.0f, 150, juce::Justification::centredLeft, false },
        { "Velocity Curve", 15.0f, 240, juce::Justification::centred, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        KitLook kit;
        juce::LookAndFeel_V4 framework;
        KitText::Recording recording;
        const auto drawn = paintLabel (kit, c.text, c.fontHeight, c.width, c.justification, c.enabled);
        EXPECT_TRUE (testsupport::samePixels (drawn, paintLabel (framework, c.text, c.fontHeight, c.width, c.justification, c.enabled)));

        // Only the kit's look drew through the kit.
        const auto texts = recording.texts();
        // The entry is read by index below, so a wrong count must end the test here.
        ASSERT_EQ (texts.size(), 1u);
        EXPECT_EQ (texts[0].shown, c.text);
        // The box is the label less JUCE's default border of 5 pixels at each side and 1 above and
        // below: a label of 150 x 24 leaves 140 x 22 at 5, 1.
        EXPECT_EQ (texts[0].box, juce::Rectangle<float> (5.0f, 1.0f, (float) c.width - 10.0f, 22.0f));
        EXPECT_TRUE (texts[0].fits());
    }
}

TEST (KitLook, ALabelTooNarrowForItsTextShrinksItWhole)
{
    // With the border of 5 pixels a side, only 30 of the label's 40 pixels are left for the text.
    KitLook kit;
    KitText::Recording recording;
    // The slot label of the host update panel: 40 pixels for a three-digit slot in an 18-pixel font.
    paintLabel (kit, "128: ", 18.0f, 40, juce::Justification::centredLeft);

    const auto texts = recording.texts();
    ASSERT_EQ (texts.size(), 1u);
    // The space at the end is dropped, so it takes none of that narrow room, and no character that
    // shows is lost.
    EXPECT_EQ (texts[0].shown, "128:");
    EXPECT_LT (texts[0].fontHeight, 18.0f);
    EXPECT_GE (texts[0].fontHeight, KitText::minimumHeight);
    EXPECT_TRUE (texts[0].fits()) << texts[0].drawn.toString() << " in " << texts[0].box.toString();
}
