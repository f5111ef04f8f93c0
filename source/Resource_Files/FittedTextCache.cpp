/*
 * Each request hashes to a single place: a match there rebuilds the answer from the kept bytes and
 * height, while a mismatch measures through KitText::fit and overwrites the place. One lock guards
 * both the font table and the places until fit returns, and indexOf relies on its caller holding
 * it. Fonts are never removed from the table, so an index stored in a place keeps naming the same
 * font.
 */
#include "FittedTextCache.h"

#include <algorithm>
#include <cstring>
#include <functional>

JUCE_IMPLEMENT_SINGLETON (FittedTextCache)

namespace
{
    /** Copies the text's UTF-8 bytes into the array; false (and the array unchanged) when they do
        not fit with their terminating NUL. */
    template <size_t size>
    bool copyInto (std::array<char, size>& bytes, const juce::String& text)
    {
        const auto* raw = text.toRawUTF8();
        const auto length = std::strlen (raw);
        // The terminating NUL needs a byte too: with a size of 64, 63 bytes fit and 64 do not.
        if (length >= size)
            return false;
        std::memcpy (bytes.data(), raw, length + 1);
        return true;
    }
} // namespace

FittedTextCache::FittedTextCache() = default;

FittedTextCache::~FittedTextCache()
{
    // Resets the singleton's pointer, which would otherwise still point at the deleted object.
    clearSingletonInstance();
}

int FittedTextCache::indexOf (const juce::Font& font)
{
    for (size_t i = 0; i < fonts.size(); ++i)
    {
        // Slots fill from the front, so reaching an empty one proves the font is new.
        if (! fonts[i].has_value())
        {
            fonts[i] = font;
            return (int) i;
        }
        if (*fonts[i] == font)
            return (int) i;
    }
    return -1;
}

KitText::Fitted FittedTextCache::fit (const juce::Font& font, const juce::String& text, float width, float height)
{
    const std::unique_lock<std::mutex> held (lock, std::try_to_lock);
    const auto fontIndex = held.owns_lock() ? indexOf (font) : -1;
    if (fontIndex < 0 || text.getNumBytesAsUTF8() > placeBytes)
        return KitText::fit (font, text, width, height);

    auto hash = (size_t) text.hashCode64();
    for (const auto value : { (float) fontIndex, width, height })
        hash = hash * 31 + std::hash<float>() (value);
    auto& place = kept[hash % places];

    // An unused place has font -1, which never equals fontIndex here, so it counts as a mismatch.
    if (place.font != fontIndex || place.width != width || place.height != height
        || std::strcmp (place.text.data(), text.toRawUTF8()) != 0)
    {
        const auto fitted = KitText::fit (font, text, width, height);
        Kept fresh;
        fresh.whole = fitted.text == text;
        // The fit is built aside, so a text that does not fit leaves the old place intact.
        if (! copyInto (fresh.text, text) || ! copyInto (fresh.shown, fresh.whole ? juce::String() : fitted.text))
            return fitted;
        fresh.font = fontIndex;
        fresh.width = width;
        fresh.height = height;
        fresh.fittedHeight = fitted.font.getHeight();
        place = fresh;
        return fitted;
    }

    return { place.fittedHeight == font.getHeight() ? font : font.withHeight (place.fittedHeight),
             place.whole ? text : juce::String::fromUTF8 (place.shown.data()) };
}

size_t FittedTextCache::size() const
{
    const std::lock_guard<std::mutex> held (lock);
    return (size_t) std::count_if (kept.begin(), kept.end(), [] (const Kept& place) { return place.font >= 0; });
}
