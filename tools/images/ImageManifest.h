#pragma once

#include <juce_core/juce_core.h>

/** One picture of tools/images/manifest.txt. */
struct ManifestEntry
{
    juce::String holder, name;
    int width = 0, height = 0;
    bool hasAlpha = false;
    juce::String kind;              ///< "plain", "filmstrip" or "atlas"
    juce::String look;              ///< drawing recipe with its arguments after colons
    int frames = 1, pitch = 0, offset = 0, frameWidth = 0, frameHeight = 0;
    int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
    int line = 0;                   ///< line number in the manifest, for messages
};

/** Reads the manifest; on a malformed line returns false and describes it in error. */
bool readManifest (const juce::File& file, juce::Array<ManifestEntry>& entries, juce::String& error);
