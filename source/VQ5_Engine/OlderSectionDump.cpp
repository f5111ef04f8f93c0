/*
 * Turns the packed tail of a dump block into a byte list and reads single bytes from such a list.
 */
#include "OlderSectionDump.h"

#include "nrvclass.h"

juce::Array<juce::uint8> OlderSectionDump::unpack (const juce::MemoryBlock& block, int start)
{
    const auto size = block.getSize();
    // A start past the block is pulled back to its end, so size - from cannot wrap below zero.
    const auto from = (size_t)juce::jlimit ((juce::int64)0, (juce::int64)size, (juce::int64)start);

    juce::MemoryBlock bytes;
    nrvclass::unpackInto (static_cast<const juce::uint8*> (block.getData()) + from, size - from, bytes);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (bytes.getData()), (int)bytes.getSize());
}

int OlderSectionDump::byteAt (const juce::Array<juce::uint8>& bytes, int k)
{
    return juce::isPositiveAndBelow (k, bytes.size()) ? (int)bytes.getUnchecked (k) : 0;
}
