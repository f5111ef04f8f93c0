#include "KitText.h"

#include "FittedTextCache.h"

std::atomic<KitText::Recording*> KitText::active { nullptr };

namespace
{
    /** The glyphs of the text laid into the box as juce::Graphics::drawText lays them (the text is
        known to fit, so nothing is curtailed), and the bounds the justification measures them by. */
    juce::Rectangle<float> arrangedBounds (const juce::Font& font, const juce::String& text, juce::Rectangle<float> box,
                                           juce::Justification justification)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, text, 0.0f, 0.0f);
        glyphs.justifyGlyphs (0, glyphs.getNumGlyphs(), box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                              justification);
        const bool withWhitespace =
            ! justification.testFlags (juce::Justification::horizontallyJustified | juce::Justification::horizontallyCentred);
        return glyphs.getBoundingBox (0, -1, withWhitespace);
    }

    /** What the context's clip lets through of the pixels an area touches: their bounds, and the
        number held back. */
    std::pair<juce::Rectangle<float>, int> visiblePart (juce::Graphics& g, juce::Rectangle<float> area)
    {
        if (area.isEmpty())
            return {};
        const auto pixels = area.getSmallestIntegerContainer();
        juce::Graphics::ScopedSaveState kept (g);
        if (! g.reduceClipRegion (pixels))
            return { {}, pixels.getWidth() * pixels.getHeight() };

        // The clip's bounds miss a hole that a component above cuts into the middle: every pixel is asked.
        int hidden = 0;
        for (int y = pixels.getY(); y < pixels.getBottom(); ++y)
            for (int x = pixels.getX(); x < pixels.getRight(); ++x)
                hidden += g.clipRegionIntersects ({ x, y, 1, 1 }) ? 0 : 1;
        return { g.getClipBounds().toFloat(), hidden };
    }

    const juce::String ellipsis ("...");

    /** Where a line of text's glyphs begin and end in a font's typeface at a height of one. Found once,
        they give the line's width at any height of the font (the typeface does not change with the
        height), to the last bit as wide as a juce::GlyphArrangement of the line measures it, without
        laying out the glyphs for every height tried. */
    class Advances
    {
    public:
        Advances (const juce::Font& font, const juce::String& text)
        {
            if (auto typeface = font.getTypefacePtr())
                typeface->getGlyphPositions (text, glyphs, offsets);
        }

        /** The width of the line in the font, whitespace included. The offsets are scaled as
            juce::Font::getGlyphPositions scales them, and the glyphs' bounds joined in order as
            juce::GlyphArrangement::getBoundingBox joins them, so that every rounding is the same. */
        float widthIn (const juce::Font& font) const
        {
            const auto scale = font.getHeight() * font.getHorizontalScale();
            const auto kerning = font.getExtraKerningFactor();
            const auto at = [&] (int i)
            {
                const auto x = offsets.getUnchecked (i);
                return kerning != 0.0f ? (x + (float) i * kerning) * scale : x * scale;
            };

            juce::Rectangle<float> bounds;
            for (int i = 0; i < glyphs.size(); ++i)
            {
                const auto left = at (i);
                bounds = bounds.getUnion ({ left, 0.0f, at (i + 1) - left, font.getHeight() });
            }
            return bounds.getWidth();
        }

    private:
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
    };

    /** The fraction of a pixel that a measured width or height may exceed its box by (float rounding). */
    constexpr float slack = 0.01f;
}

float KitText::widthOf (const juce::Font& font, const juce::String& text)
{
    return Advances (font, text).widthIn (font);
}

KitText::Fitted KitText::fit (const juce::Font& font, const juce::String& text, float width, float height)
{
    const float smallest = juce::jmin (font.getHeight(), minimumHeight);
    auto fitted = font;

    if (fitted.getHeight() > height + slack)
        fitted = fitted.withHeight (juce::jmax (smallest, height));

    // Widths grow in proportion to the height: scale once, then step down the last fraction.
    const Advances advances (font, text);
    float measured = advances.widthIn (fitted);
    for (int step = 0; measured > width + slack && fitted.getHeight() > smallest && step < 64; ++step)
    {
        auto next = juce::jmax (smallest, fitted.getHeight() * width / measured);
        if (next > fitted.getHeight() - 0.125f)
            next = juce::jmax (smallest, fitted.getHeight() - 0.125f);
        fitted = fitted.withHeight (next);
        measured = advances.widthIn (fitted);
    }
    if (measured <= width + slack)
        return { fitted, text };

    // Still too wide at the smallest height: the longest beginning of the text that fits before an ellipsis.
    for (int length = text.length() - 1; length > 0; --length)
    {
        const auto shortened = text.substring (0, length).trimEnd() + ellipsis;
        if (widthOf (fitted, shortened) <= width + slack)
            return { fitted, shortened };
    }
    return { fitted, widthOf (fitted, ellipsis) <= width + slack ? ellipsis : juce::String() };
}

void KitText::draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, juce::Justification justification)
{
    // Trailing spaces (names padded to their field's length) show nothing and must not make a text shrink.
    const auto shown = text.trimEnd();
    if (shown.isEmpty())
        return;

    const auto font = g.getCurrentFont();
    const auto fitted = FittedTextCache::getInstance()->fit (font, shown, box.getWidth(), box.getHeight());

    if (fitted.text == shown && fitted.font == font)
    {
        g.drawText (shown, box, justification, false);
    }
    else if (fitted.text.isNotEmpty())
    {
        juce::Graphics::ScopedSaveState kept (g);
        g.setFont (fitted.font);
        g.drawText (fitted.text, box, justification, false);
    }

    if (auto* recording = active.load())
    {
        const auto drawn =
            fitted.text.isEmpty() ? juce::Rectangle<float>() : arrangedBounds (fitted.font, fitted.text, box, justification);
        const auto [visible, hidden] = visiblePart (g, drawn);
        recording->add ({ text, fitted.text, box, drawn, g.getClipBounds().toFloat(), visible, hidden, fitted.font.getHeight() });
    }
}

void KitText::draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, juce::Justification justification)
{
    draw (g, text, box.toFloat(), justification);
}

void KitText::draw (juce::Graphics& g, const juce::String& text, int x, int y, int width, int height,
                    juce::Justification justification)
{
    draw (g, text, juce::Rectangle<int> (x, y, width, height).toFloat(), justification);
}

void KitText::drawAtBaseline (juce::Graphics& g, const juce::String& text, int x, int baselineY, int width)
{
    const auto font = g.getCurrentFont();
    draw (g, text, juce::Rectangle<float> ((float) x, (float) baselineY - font.getAscent(), (float) width, font.getHeight()),
          juce::Justification::centredLeft);
}

namespace
{
    bool within (juce::Rectangle<float> inner, juce::Rectangle<float> outer)
    {
        return inner.getX() >= outer.getX() - slack && inner.getRight() <= outer.getRight() + slack
            && inner.getY() >= outer.getY() - slack && inner.getBottom() <= outer.getBottom() + slack;
    }
}

juce::Rectangle<float> KitText::asHighAsFont (juce::Rectangle<float> box, const juce::Font& font)
{
    return box.withSizeKeepingCentre (box.getWidth(), juce::jmax (box.getHeight(), font.getHeight()));
}

bool KitText::Drawn::fits() const
{
    return drawn.isEmpty() || (within (drawn, box) && within (drawn, clip) && (hiddenPixels == 0 || ! showed()));
}

KitText::Recording::Recording() : outer (active.exchange (this)) {}

KitText::Recording::~Recording()
{
    active.store (outer);
}

std::vector<KitText::Drawn> KitText::Recording::texts() const
{
    const std::lock_guard<std::mutex> held (lock);
    return recorded;
}

std::vector<KitText::Drawn> KitText::Recording::overflowing() const
{
    std::vector<Drawn> result;
    for (auto& drawn : texts())
        if (! drawn.fits())
            result.push_back (drawn);
    return result;
}

void KitText::Recording::clear()
{
    const std::lock_guard<std::mutex> held (lock);
    recorded.clear();
}

void KitText::Recording::add (Drawn drawn)
{
    const std::lock_guard<std::mutex> held (lock);
    recorded.push_back (std::move (drawn));
}
