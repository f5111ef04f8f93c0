#pragma once

#include <juce_core/juce_core.h>

/** The codec between 8-bit object bytes and the 7-bit units that SysEx messages carry.

    The packed form is one bit stream, least significant bit first, cut into septets: 7 bytes
    become 8 septets, and a tail of m bytes becomes m + 1 septets. Stateless: make a local
    instance and call it.

    Seven bytes are moved as one 64-bit word. The fastest way this processor has is chosen once at
    run time: eight groups at a time in one vector register with byte permutes and multi-shifts,
    else one group at a time with the bit deposit and extract instructions, else a portable path of
    shifts and masks. Every way gives the same bytes.
*/
class nrvclass
{
public:
    /** Packs bytes into septets, with a final F7 when addEndByte is set. */
    juce::MemoryBlock DATA_PACK (const juce::MemoryBlock& data, bool addEndByte);
    /** Unpacks septets (a final F7 is not data); a single left-over septet gives nothing. */
    juce::MemoryBlock DATA_UN_PACK (juce::MemoryBlock& septets);
    /** A copy of the block without its first n bytes. */
    juce::MemoryBlock memTrimLeft (int n, juce::MemoryBlock& block);
    /** The bytes from index n to the end. */
    juce::Array<juce::uint8> memToUint8 (int n, juce::MemoryBlock& block);

    /** How the codec moves the bits of a group. */
    enum class Method
    {
        portable,
        bitDeposit,
        vectorShuffle
    };
    /** True when this processor can run the method (the portable one runs everywhere). */
    static bool isAvailable (Method method) noexcept;
    /** The method the codec uses on this processor. */
    static Method fastestMethod() noexcept;

    /** Packs size bytes, appending the septets to out. */
    static void packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out);
    /** Unpacks count septets (without any F7), appending the bytes to out; septets are masked to 7 bits. */
    static void unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out);
    /** The same with a chosen method (one that isAvailable). */
    static void packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out, Method method);
    static void unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out, Method method);
    /** How many septets size bytes pack into. */
    static size_t packedSize (size_t size) noexcept;

private:
    /** Packs into dest, which has room for at least the packed size (more room lets the last
        groups be written as whole words). */
    static void packTo (const juce::uint8* data, size_t size, juce::uint8* dest, size_t room, Method method);
};
