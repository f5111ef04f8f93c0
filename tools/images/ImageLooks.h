#pragma once

#include "ImageManifest.h"

#include <juce_graphics/juce_graphics.h>

/** Draws the picture of one manifest entry; the result depends on the look and size only, so
    the same picture listed under two holders comes out byte for byte alike. Returns a null image
    and sets error when the look is unknown. */
juce::Image drawManifestPicture (const ManifestEntry& entry, juce::String& error);
