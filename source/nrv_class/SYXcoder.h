#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An older decoder of the same septet layout as nrvclass: whole groups of 8 septets only,
    with no tail and no end-byte handling. Kept for callers of that interface; nrvclass is the codec. */
class SYXcoder : public juce::Component
{
public:
    /** Decodes groups of 8 septets from start; a last group cut short by the block's end decodes
        only the bytes whose septets are present. */
    juce::Array<juce::uint8> Data_DeCode (juce::MemoryBlock& block, int start);
    /** The same as a MemoryBlock. */
    juce::MemoryBlock Data_DeCodeMem (juce::MemoryBlock& block, int start);
};
