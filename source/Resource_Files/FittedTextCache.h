#pragma once

#include "KitText.h"

#include <juce_events/juce_events.h>

#include <array>
#include <mutex>
#include <optional>

/** The fits KitText made lately, so that a text painted again into a box of the same size in the
    same font is not measured again: every page paints the same labels, names and values over and
    over.

    Each (text, font, box size) has one of a fixed number of places, chosen by its hash; a newer one
    takes the place over, so the cache never holds more than that number. A kept fit is returned only
    for an equal text, font and box size, so it is always what KitText::fit gives.

    A place holds its texts in place, not on the heap, and the fonts are kept once each: keeping a new
    fit allocates nothing, so painting a page's changing texts allocates no more than it frees. Texts
    of more than placeBytes bytes, and fonts beyond the first maxFonts, are fitted afresh every time.

    Any thread may ask; a thread that finds the cache in use by another fits afresh instead of
    waiting. The shared cache is deleted with the framework's other shared objects at shutdown,
    before the fonts it holds lose their typefaces. */
class FittedTextCache : public juce::DeletedAtShutdown
{
public:
    /** How many fits are kept at most, how many fonts are told apart, and the longest text kept (in
        UTF-8 bytes). */
    static constexpr size_t places = 512, maxFonts = 64, placeBytes = 63;

    FittedTextCache();
    ~FittedTextCache() override;

    /** What KitText::fit gives for the text in the font and a box of width x height. */
    KitText::Fitted fit (const juce::Font& font, const juce::String& text, float width, float height);

    /** How many fits are kept. */
    size_t size() const;

    JUCE_DECLARE_SINGLETON (FittedTextCache, false)

private:
    /** A text of up to placeBytes UTF-8 bytes, NUL-terminated. */
    using Bytes = std::array<char, placeBytes + 1>;
    /** One kept fit: the font's index, the box size and the text asked about, and the fitted font's
        height and the text to show (the text asked about itself when whole). */
    struct Kept
    {
        int font = -1;
        float width = 0.0f, height = 0.0f, fittedHeight = 0.0f;
        bool whole = true;
        Bytes text {}, shown {};
    };

    /** The index of the font among the kept fonts, kept now if new; -1 when no room is left. */
    int indexOf (const juce::Font& font);

    mutable std::mutex lock;
    std::array<Kept, places> kept;
    std::array<std::optional<juce::Font>, maxFonts> fonts;

    JUCE_DECLARE_NON_COPYABLE (FittedTextCache)
};
