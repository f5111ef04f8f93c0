#pragma once

#include <juce_core/juce_core.h>

/** The codec between 8-bit object bytes and the 7-bit units that SysEx messages carry.

    The packed form is one bit stream, least significant bit first, cut into septets: 7 bytes
    become 8 septets, and a tail of m bytes becomes m + 1 septets. Stateless: make a local
    instance and call it.
*/
class nrvclass
{
public:
    /** Packs bytes into septets, with a final F7 when addEndByte is set. */
    juce::MemoryBlock DATA_PACK (juce::MemoryBlock data, bool addEndByte);
    /** Unpacks septets (a final F7 is not data); a single left-over septet gives nothing. */
    juce::MemoryBlock DATA_UN_PACK (juce::MemoryBlock& septets);
    /** A copy of the block without its first n bytes. */
    juce::MemoryBlock memTrimLeft (int n, juce::MemoryBlock& block);
    /** The bytes from index n to the end. */
    juce::Array<juce::uint8> memToUint8 (int n, juce::MemoryBlock& block);

    /** Packs size bytes, appending the septets to out. */
    static void packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out);
    /** Unpacks count septets (without any F7), appending the bytes to out; septets are masked to 7 bits. */
    static void unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out);
    /** How many septets size bytes pack into. */
    static size_t packedSize (size_t size) noexcept;
};
