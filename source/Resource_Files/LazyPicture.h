#pragma once

#include <juce_graphics/juce_graphics.h>

/** A built-in picture decoded when it is first drawn, not when its holder is built: a widget built
    hidden (the keyboard drawer's wheels) costs no decoding and no memory for its picture until it
    is shown. Decoding goes through the framework's image cache, so the holders of one picture share
    one copy. */
class LazyPicture
{
public:
    /** The picture of these PNG bytes (the static pair of a built-in picture). */
    LazyPicture (const char* pngData, int pngSize) noexcept : data (pngData), size (pngSize) {}

    /** The picture, decoded on the first call. */
    const juce::Image& get() const;

private:
    const char* data;
    int size;
    mutable juce::Image picture;
};
