#include "EmbeddedImages.h"

#include "ImagePieces.h"

const EmbeddedImages::Entry* EmbeddedImages::get (int index) noexcept
{
    return juce::isPositiveAndBelow (index, numEntries) ? entries + index : nullptr;
}

const EmbeddedImages::Entry* EmbeddedImages::find (const juce::String& holder, const juce::String& name) noexcept
{
    for (int i = 0; i < numEntries; ++i)
        if (holder == entries[i].holder && name == entries[i].name)
            return entries + i;
    return nullptr;
}

juce::Image EmbeddedImages::decode (const Entry& entry)
{
    return ImagePieces::decode (entry.data, entry.size);
}
