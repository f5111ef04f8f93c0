#include "FittedTextCache.h"

#include <gtest/gtest.h>

namespace
{
    juce::Font arial (float height) { return juce::Font ("Arial", height, juce::Font::plain); }

    struct Case
    {
        juce::String text;
        juce::Font font;
        float width, height;
    };

    /** Texts that fit as they are, shrink, shrink for a low box, end in an ellipsis, or show nothing. */
    std::vector<Case> cases()
    {
        return {
            { "PIANO", arial (11.0f), 74.0f, 20.0f },
            { "STRINGS / PADS", arial (11.0f), 60.0f, 40.0f },
            { "Drawbar", arial (14.0f), 200.0f, 10.0f },
            { "ConcertoGrand Piano", arial (12.0f), 50.0f, 14.0f },
            { "ConcertoGrand Piano", arial (12.0f), 200.0f, 14.0f },
            { "W", arial (12.0f), 3.0f, 12.0f },
            { "-64", arial (6.0f), 10.0f, 7.0f },
            { "0127", arial (16.0f), 122.5f, 30.0f },
            { "Bold Lead", juce::Font ("Arial", 16.0f, juce::Font::bold), 40.0f, 30.0f },
            { "Narrow", arial (16.0f).withHorizontalScale (0.7f), 30.0f, 30.0f },
        };
    }

    void expectSame (const KitText::Fitted& cached, const KitText::Fitted& fresh)
    {
        EXPECT_EQ (cached.text, fresh.text);
        EXPECT_EQ (cached.font, fresh.font);
        // Equal fonts may differ below the comparison's tolerance: the height must be the very same.
        EXPECT_EQ (cached.font.getHeight(), fresh.font.getHeight());
    }
} // namespace

TEST (FittedTextCache, GivesWhatAFreshFitGivesTheFirstTimeAndLater)
{
    FittedTextCache cache;
    for (int round = 0; round < 3; ++round)
        for (const auto& c : cases())
        {
            SCOPED_TRACE (c.text + " in " + juce::String (c.width) + " x " + juce::String (c.height));
            expectSame (cache.fit (c.font, c.text, c.width, c.height), KitText::fit (c.font, c.text, c.width, c.height));
        }
    EXPECT_EQ (cache.size(), cases().size());
}

TEST (FittedTextCache, AnotherFontOrBoxGetsItsOwnFit)
{
    // The same text asked for again in each way that changes its fit, one after the other, so that
    // every answer would be the kept one if the cache matched on the text alone.
    const juce::String text ("ConcertoGrand Piano");
    const struct
    {
        const char* change;
        juce::Font font;
        float width, height;
    } steps[] = {
        { "first", arial (12.0f), 200.0f, 20.0f },
        { "narrower box", arial (12.0f), 50.0f, 20.0f },
        { "lower box", arial (12.0f), 200.0f, 10.0f },
        { "larger font", arial (15.0f), 200.0f, 20.0f },
        { "bold font", juce::Font ("Arial", 12.0f, juce::Font::bold), 100.0f, 20.0f },
        { "other face", juce::Font (juce::Font::getDefaultMonospacedFontName(), 12.0f, juce::Font::plain), 100.0f, 20.0f },
        { "first again", arial (12.0f), 200.0f, 20.0f },
    };
    FittedTextCache cache;
    juce::String previous;
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.change);
        const auto cached = cache.fit (step.font, text, step.width, step.height);
        expectSame (cached, KitText::fit (step.font, text, step.width, step.height));
        const auto described = cached.font.getTypefaceName() + "|" + cached.font.getTypefaceStyle() + "|"
                               + juce::String (cached.font.getHeight(), 6) + "|" + cached.text;
        EXPECT_NE (described, previous);
        previous = described;
    }
}

TEST (FittedTextCache, KeepsNoMoreThanItsPlacesAndStaysRight)
{
    FittedTextCache cache;
    const auto count = (int) FittedTextCache::places * 3;
    const auto textOf = [] (int i) { return "Program " + juce::String (i); };

    for (int i = 0; i < count; ++i)
        cache.fit (arial (16.0f), textOf (i), 60.0f + (float) (i % 7), 30.0f);
    EXPECT_LE (cache.size(), FittedTextCache::places);
    // Spread over the places, not piled into a few.
    EXPECT_GT (cache.size(), FittedTextCache::places / 2);

    // Every one, kept or pushed out since, is answered as a fresh fit answers it.
    for (int i = 0; i < count; ++i)
    {
        const auto width = 60.0f + (float) (i % 7);
        const auto cached = cache.fit (arial (16.0f), textOf (i), width, 30.0f);
        const auto fresh = KitText::fit (arial (16.0f), textOf (i), width, 30.0f);
        ASSERT_EQ (cached.text, fresh.text) << textOf (i);
        ASSERT_EQ (cached.font.getHeight(), fresh.font.getHeight()) << textOf (i);
    }
    EXPECT_LE (cache.size(), FittedTextCache::places);
}
