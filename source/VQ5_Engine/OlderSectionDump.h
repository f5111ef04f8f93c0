#pragma once

#include <juce_core/juce_core.h>

/** Section dumps of the older decoders: packed septets, 8 for every 7 data bytes, read with the
    object model's codec. */
namespace OlderSectionDump
{
    /** The bytes unpacked from the septets at start and after (start below 0 counts from 0). A last
        group of k < 8 septets gives the k - 1 bytes it holds whole (a lone septet gives none), so
        nothing past the block is read. */
    juce::Array<juce::uint8> unpack (const juce::MemoryBlock& block, int start);

    /** Byte k of a decoded list, or 0 when the list does not hold it. */
    int byteAt (const juce::Array<juce::uint8>& bytes, int k);
} // namespace OlderSectionDump
