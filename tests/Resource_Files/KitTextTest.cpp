/*
 * Checks how KitText measures, fits, draws and records a single line of text. A text that fits
 * must come out pixel for pixel as JUCE draws it; one that does not is shrunk first, and shortened
 * with an ellipsis only at the minimum height. The drawing tests paint the same text through the
 * kit and straight through JUCE and compare the images. A recording collects what the kit draws
 * while it exists, including how much of each text the clip hides.
 */
#include "KitText.h"
#include "RenderSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
    juce::Font testFont (float height) { return juce::Font ("Arial", height, juce::Font::plain); }

    /** The text drawn white into a box of a black picture, through the kit or straight through juce. */
    juce::Image paintText (const juce::String& text, juce::Font font, juce::Rectangle<int> box, juce::Justification j,
                           bool throughKit)
    {
        juce::Image image (juce::Image::RGB, 200, 40, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        // Both branches use the same font, colour and box, so a difference can come only from the
        // kit. The false keeps JUCE from putting in an ellipsis of its own.
        if (throughKit)
            KitText::draw (g, text, box, j);
        else
            g.drawText (text, box, j, false);
        return image;
    }
}

TEST (KitText, DrawsATextThatFitsExactlyAsTheFrameworkDoes)
{
    const struct
    {
        const char* text;
        float height;
        juce::Rectangle<int> box;
        juce::Justification justification;
    } cases[] = {
        { "PIANO", 11.0f, { 10, 5, 74, 20 }, juce::Justification::centred },
        { "Level", 12.0f, { 3, 3, 60, 14 }, juce::Justification::centredLeft },
        { "127", 11.0f, { 0, 20, 40, 12 }, juce::Justification::bottomRight },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        KitText::Recording recording;
        const auto kit = paintText (c.text, testFont (c.height), c.box, c.justification, true);
        EXPECT_TRUE (testsupport::samePixels (kit, paintText (c.text, testFont (c.height), c.box, c.justification, false)));

        const auto texts = recording.texts();
        // Two texts were painted while the recording existed, but the plain one went past the kit
        // and leaves no entry.
        ASSERT_EQ (texts.size(), 1u);
        EXPECT_EQ (texts[0].shown, c.text);
        EXPECT_FLOAT_EQ (texts[0].fontHeight, c.height);
        EXPECT_TRUE (texts[0].fits());
    }
}

TEST (KitText, ShrinksATextTooWideForItsBoxBeforeShorteningIt)
{
    const auto font = testFont (11.0f);
    const auto natural = KitText::widthOf (font, "STRINGS / PADS");
    // The box is derived from the measured width, 6 pixels short of it, so the test does not
    // depend on the exact metrics of the font. Its height of 40 is far above the font's 11, so the
    // width alone forces the shrinking.
    const auto fitted = KitText::fit (font, "STRINGS / PADS", natural - 6.0f, 40.0f);

    EXPECT_EQ (fitted.text, "STRINGS / PADS");
    EXPECT_LT (fitted.font.getHeight(), 11.0f);
    EXPECT_GE (fitted.font.getHeight(), KitText::minimumHeight);
    // The hundredth of a pixel allows for rounding in the float widths.
    EXPECT_LE (KitText::widthOf (fitted.font, fitted.text), natural - 6.0f + 0.01f);
    // Shrunk no further than needed: a font a quarter pixel larger would not fit.
    EXPECT_GT (KitText::widthOf (fitted.font.withHeight (fitted.font.getHeight() + 0.25f), fitted.text), natural - 6.0f);
}

TEST (KitText, EndsATextInAnEllipsisOnlyAtTheSmallestHeight)
{
    // The box is higher than the font, 14 against 12, so only the width of 50 is too small.
    const auto fitted = KitText::fit (testFont (12.0f), "ConcertoGrand Piano", 50.0f, 14.0f);

    EXPECT_FLOAT_EQ (fitted.font.getHeight(), KitText::minimumHeight);
    EXPECT_TRUE (fitted.text.endsWith ("..."));
    EXPECT_TRUE (juce::String ("ConcertoGrand Piano").startsWith (fitted.text.dropLastCharacters (3)));
    EXPECT_LE (KitText::widthOf (fitted.font, fitted.text), 50.01f);
    // The longest beginning that fits: one more character would not.
    const auto longer = juce::String ("ConcertoGrand Piano").substring (0, fitted.text.length() - 2) + "...";
    EXPECT_GT (KitText::widthOf (fitted.font, longer), 50.0f);
}

TEST (KitText, ShrinksATextTallerThanItsBox)
{
    // The width of 200 leaves room to spare, so the height decides alone and 14 comes down to the
    // box's 10.
    const auto fitted = KitText::fit (testFont (14.0f), "Drawbar", 200.0f, 10.0f);
    EXPECT_EQ (fitted.text, "Drawbar");
    EXPECT_FLOAT_EQ (fitted.font.getHeight(), 10.0f);
}

TEST (KitText, NeverLeavesTheBoxAndNeverGrowsASmallFont)
{
    const struct
    {
        const char* text;
        float height, width, boxHeight;
    } cases[] = {
        { "STRINGS / PADS", 11.0f, 74.0f, 40.0f },   { "ConcertoGrand", 12.0f, 60.0f, 16.0f },
        { "16'", 13.0f, 14.0f, 12.0f },              { "-64", 6.0f, 10.0f, 7.0f },
        { "A very long line of text", 18.0f, 30.0f, 20.0f }, { "W", 12.0f, 3.0f, 12.0f },
        { "1 1/3'", 13.0f, 25.0f, 12.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto font = testFont (c.height);
        const auto fitted = KitText::fit (font, c.text, c.width, c.boxHeight);
        // Holds even for a "W" in 3 pixels, whatever has to be cut from it. The height is compared
        // with the font asked for and not with the box, as a box may be lower than the minimum
        // height.
        EXPECT_LE (KitText::widthOf (fitted.font, fitted.text), c.width + 0.01f);
        EXPECT_LE (fitted.font.getHeight(), c.height);
        // The floor is the lesser of the two heights, because a font that is asked for below the
        // minimum must not be raised to it.
        EXPECT_GE (fitted.font.getHeight(), juce::jmin (c.height, KitText::minimumHeight));
    }
}

TEST (KitText, RecordsWhatWasDrawnOnlyWhileARecordingExists)
{
    // Drawn before a recording exists; the counts below would be one too high if it were noted
    // anyway.
    paintText ("before", testFont (12.0f), { 0, 0, 100, 20 }, juce::Justification::centred, true);
    {
        KitText::Recording outer;
        paintText ("outer", testFont (12.0f), { 0, 0, 100, 20 }, juce::Justification::centred, true);
        {
            // While the inner recording exists it alone takes the texts, and the outer one carries
            // on when it ends. So the outer holds "outer" and "again" but not "squeezed".
            KitText::Recording inner;
            // Too short a box even at the smallest height: drawn, and reported as not fitting.
            paintText ("squeezed", testFont (12.0f), { 4, 4, 100, 5 }, juce::Justification::centredLeft, true);
            ASSERT_EQ (inner.texts().size(), 1u);
            ASSERT_EQ (inner.overflowing().size(), 1u);
            EXPECT_EQ (inner.overflowing()[0].text, "squeezed");
            EXPECT_EQ (inner.overflowing()[0].box, juce::Rectangle<float> (4.0f, 4.0f, 100.0f, 5.0f));
            EXPECT_GT (inner.overflowing()[0].drawn.getHeight(), 5.0f);
        }
        paintText ("again", testFont (12.0f), { 0, 0, 100, 20 }, juce::Justification::centred, true);

        const auto texts = outer.texts();
        ASSERT_EQ (texts.size(), 2u);
        EXPECT_EQ (texts[0].text, "outer");
        EXPECT_EQ (texts[1].text, "again");
        EXPECT_TRUE (outer.overflowing().empty());
        // The clip is noted with each text. Nothing has reduced it here, so it is the whole image
        // of 200 x 40 and not the text's box.
        EXPECT_EQ (texts[1].clip, juce::Rectangle<float> (0.0f, 0.0f, 200.0f, 40.0f));
        outer.clear();
        EXPECT_TRUE (outer.texts().empty());
    }
}

TEST (KitText, DrawsAtTheBaselineWhereASingleLineWouldSit)
{
    juce::Image kit (juce::Image::RGB, 200, 40, true), plain (juce::Image::RGB, 200, 40, true);
    {
        juce::Graphics g (kit);
        g.setColour (juce::Colours::white);
        g.setFont (testFont (14.0f));
        // The 7 and 22 are the left end and the baseline, as in the plain call below; the 120 has
        // no counterpart there and must leave the pixels of this text as they are.
        KitText::drawAtBaseline (g, "Piano 1", 7, 22, 120);
    }
    {
        juce::Graphics g (plain);
        g.setColour (juce::Colours::white);
        g.setFont (testFont (14.0f));
        g.drawSingleLineText ("Piano 1", 7, 22);
    }
    EXPECT_TRUE (testsupport::samePixels (kit, plain));
}

TEST (KitText, TrailingSpacesNeitherShowNorMakeATextShrink)
{
    const juce::String padded ("700 EQ Wide 2           ");
    const auto inkWidth = KitText::widthOf (testFont (9.0f), padded.trimEnd());
    // Guards the fixture. The box below is less than 2 pixels wider than the visible text, so
    // spaces that add more than 4 would surely force a shrink if they were counted.
    ASSERT_GT (KitText::widthOf (testFont (9.0f), padded), inkWidth + 4.0f);

    KitText::Recording recording;
    const auto box = juce::Rectangle<int> (0, 10, (int) std::ceil (inkWidth) + 1, 13);
    const auto kit = paintText (padded, testFont (9.0f), box, juce::Justification::centredLeft, true);
    // The plain side gets the text already trimmed, so equal pixels show that the spaces changed
    // neither the size nor the place.
    EXPECT_TRUE (testsupport::samePixels (kit, paintText (padded.trimEnd(), testFont (9.0f), box, juce::Justification::centredLeft, false)));
    ASSERT_EQ (recording.texts().size(), 1u);
    EXPECT_EQ (recording.texts()[0].shown, padded.trimEnd());
    EXPECT_FLOAT_EQ (recording.texts()[0].fontHeight, 9.0f);
    EXPECT_TRUE (recording.texts()[0].fits());
}

TEST (KitText, ALowBoxGrowsToTheFontAroundItsCentreLine)
{
    const auto font = testFont (17.0f);
    // The box is 5 lower than the font, and half of that goes on each side: 55 - 2.5 = 52.5, so
    // the centre line stays at 61.
    EXPECT_EQ (KitText::asHighAsFont ({ 10.0f, 55.0f, 200.0f, 12.0f }, font), juce::Rectangle<float> (10.0f, 52.5f, 200.0f, 17.0f));
    // A box of 20 already holds the font's 17 and comes back as it was.
    EXPECT_EQ (KitText::asHighAsFont ({ 10.0f, 55.0f, 200.0f, 20.0f }, font), juce::Rectangle<float> (10.0f, 55.0f, 200.0f, 20.0f));

    // A centred line lands where the framework put it in the low box.
    juce::Image kit (juce::Image::RGB, 200, 40, true), plain (juce::Image::RGB, 200, 40, true);
    {
        juce::Graphics g (kit);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        // The box at 14 of height 12 becomes one at 11.5 of height 17, both centred on 20. In the
        // low box itself the kit would shrink the font, and the pixels could not match.
        KitText::draw (g, "ConcertoGrand", KitText::asHighAsFont ({ 4.0f, 14.0f, 190.0f, 12.0f }, font),
                       juce::Justification::centredLeft);
    }
    {
        juce::Graphics g (plain);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText ("ConcertoGrand", juce::Rectangle<float> (4.0f, 14.0f, 190.0f, 12.0f), juce::Justification::centredLeft, false);
    }
    EXPECT_TRUE (testsupport::samePixels (kit, plain));
}

TEST (KitText, RecordsWhichPartOfATextTheClipLetsThrough)
{
    // "ATTACK" in a box of its own that the clip around it cuts, or that an opaque neighbour covers.
    const juce::Rectangle<int> box (10, 10, 80, 14);
    const struct
    {
        const char* name;
        std::function<void (juce::Graphics&)> clip;
        // Counted within the 44 x 12 pixels the glyphs span, from 28 to 72 across and 11 to 23
        // down. A clip ending at 22 hides one row of 44, a neighbour from 45 to 55 hides 10 x 12,
        // and one starting at 68, 20 hides 4 x 3.
        int hiddenPixels;
        // The bounds of what is left to see, not its exact shape: a hole in the middle or a
        // missing corner leaves them as they were, while a lost bottom row takes the height from
        // 12 to 11.
        juce::Rectangle<float> visible;
        // Follows from the hidden pixels, which must therefore stay declared before it, unless a
        // case gives its own value. The last one does: it hides all 528 pixels just as the
        // scrolled one does, yet a text wholly under a neighbour counts as fitting.
        bool fits = hiddenPixels == 0;
    } cases[] = {
        { "whole", [] (juce::Graphics&) {}, 0, { 28.0f, 11.0f, 44.0f, 12.0f } },
        { "bottom cut by the component", [] (juce::Graphics& g) { g.reduceClipRegion (0, 0, 200, 22); }, 1 * 44, { 28.0f, 11.0f, 44.0f, 11.0f } },
        { "the middle under an opaque neighbour", [] (juce::Graphics& g) { g.excludeClipRegion ({ 45, 0, 10, 40 }); }, 10 * 12,
          { 28.0f, 11.0f, 44.0f, 12.0f } },
        { "a corner under a small opaque neighbour", [] (juce::Graphics& g) { g.excludeClipRegion ({ 68, 20, 20, 20 }); }, 4 * 3,
          { 28.0f, 11.0f, 44.0f, 12.0f } },
        { "a neighbour beside it", [] (juce::Graphics& g) { g.excludeClipRegion ({ 95, 0, 20, 40 }); }, 0, { 28.0f, 11.0f, 44.0f, 12.0f } },
        { "scrolled away", [] (juce::Graphics& g) { g.reduceClipRegion (0, 30, 200, 10); }, 44 * 12, {} },
        { "wholly under an opaque neighbour: hidden, not cut", [] (juce::Graphics& g) { g.excludeClipRegion ({ 20, 5, 60, 25 }); },
          44 * 12, {}, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        KitText::Recording recording;
        juce::Image image (juce::Image::RGB, 200, 40, true);
        juce::Graphics g (image);
        g.setFont (testFont (12.0f));
        // Has to come before the draw, because the text is judged by the clip in force when it is
        // drawn.
        c.clip (g);
        KitText::draw (g, "ATTACK", box, juce::Justification::centred);

        const auto texts = recording.texts();
        ASSERT_EQ (texts.size(), 1u);
        // The glyphs span 28.8 to 71.2 across, 11 to 23 down: 44 x 12 whole pixels.
        ASSERT_EQ (texts[0].drawn.getSmallestIntegerContainer(), juce::Rectangle<int> (28, 11, 44, 12));
        EXPECT_EQ (texts[0].hiddenPixels, c.hiddenPixels);
        EXPECT_EQ (texts[0].visible, c.visible);
        EXPECT_EQ (texts[0].fits(), c.fits);
        // A text counts as shown once some part of it is left to see, so the bounds of the visible
        // part decide this and not the fit.
        EXPECT_EQ (texts[0].showed(), ! c.visible.isEmpty());
    }
}

TEST (KitText, MeasuresALineToTheBitAsTheFrameworkLaysItOut)
{
    // The width decides between the font and a smaller one, so it must equal the width of the glyphs
    // the framework arranges, not come near it.
    const juce::String texts[] = {
        "PIANO", "A very long line of text", "1 1/3'", "  spaces round  ", "W", "", "Tab\tin it", "-64",
        juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 M\xc3\xbcller \xc2\xb0")),
        juce::String (juce::CharPointer_UTF8 ("\xe6\xbc\xa2\xe5\xad\x97 mixed")),
    };
    // Heights between whole numbers, bold, italic, a squeezed font and one with extra kerning are
    // included since each can change how far a glyph advances; a measure that left out the scale
    // or the kerning would still pass with plain fonts.
    const juce::Font fonts[] = {
        testFont (7.0f),
        testFont (8.875f),
        testFont (11.0f),
        testFont (12.3f),
        juce::Font ("Arial", 16.0f, juce::Font::bold),
        testFont (23.0f).withHorizontalScale (0.8f),
        testFont (13.0f).withExtraKerningFactor (0.07f),
        juce::Font (juce::Font::getDefaultMonospacedFontName(), 10.5f, juce::Font::italic),
    };
    for (const auto& font : fonts)
        for (const auto& text : texts)
        {
            SCOPED_TRACE (font.toString() + " / " + text);
            juce::GlyphArrangement glyphs;
            glyphs.addLineOfText (font, text, 0.0f, 0.0f);
            // Compared exactly, without the tolerance of a float check. The -1 takes in all glyphs
            // to the end, and true counts white space, so the spaces around a text belong to its
            // width here, unlike when it is drawn.
            EXPECT_EQ (KitText::widthOf (font, text), glyphs.getBoundingBox (0, -1, true).getWidth());
        }
}
