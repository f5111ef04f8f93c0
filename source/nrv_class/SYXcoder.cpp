/*
 * Skips to an offset and hands the remaining septets to nrvclass::unpackInto; ten of them give 7 +
 * 1 bytes.
 */
#include "SYXcoder.h"
#include "nrvclass.h"

juce::MemoryBlock SYXcoder::Data_DeCodeMem (juce::MemoryBlock& block, int start)
{
    const auto size = (int) block.getSize();
    // A negative start becomes 0, and one past the end gives an empty result.
    const auto from = juce::jlimit (0, size, start);
    juce::MemoryBlock out;
    nrvclass::unpackInto (static_cast<const juce::uint8*> (block.getData()) + from, (size_t) (size - from), out);
    return out;
}

juce::Array<juce::uint8> SYXcoder::Data_DeCode (juce::MemoryBlock& block, int start)
{
    const auto bytes = Data_DeCodeMem (block, start);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (bytes.getData()), (int) bytes.getSize());
}
