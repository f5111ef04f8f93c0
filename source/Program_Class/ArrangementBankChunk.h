#pragma once

#include <juce_core/juce_core.h>

/** The tagged byte chunk that carries the whole arrangement bank: "ZQ8TonalDockBank", "Version100" and
    the 64 arrangement records of slots 0-63 (19226 bytes). The version text is never checked. */
struct ArrangementBankChunk
{
    static constexpr int size = 19226;
    static constexpr int headSize = 26;
    static const char* const tag;
    static const char* const version;

    /** The chunk of the records (the bytes after the head). */
    static juce::MemoryBlock make (const juce::MemoryBlock& records);
    /** True when the data holds at least the 16 bytes of the tag and starts with it. */
    static bool hasTag (const void* data, size_t size);
};
