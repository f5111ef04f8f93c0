#pragma once

#include <juce_core/juce_core.h>

namespace testsupport
{
    /** The factory arrangement records, written from the tables of the stored arrangement data:
        "EDM", "Hip Hop", "Rock" and the blank record (24 dashes), 300 bytes each. */
    juce::MemoryBlock factoryRecord (const juce::String& name);

    /** A 16-bit big-endian number at an offset of a block. */
    int bigEndian16 (const juce::MemoryBlock& block, int offset);
    /** A 32-bit big-endian number at an offset of a block. */
    juce::uint32 bigEndian32 (const juce::MemoryBlock& block, int offset);
    /** The bytes from an offset as text, one character per byte. */
    juce::String textAt (const juce::MemoryBlock& block, int offset, int length);
}
