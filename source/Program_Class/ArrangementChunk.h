#pragma once

#include <juce_core/juce_core.h>

/** The tagged byte chunk that carries one arrangement: "ZQ8TonalDockSettings", "Version100" and the
    300-byte arrangement record (330 bytes). The version text is written but never checked. */
struct ArrangementChunk
{
    static constexpr int size = 330;
    static constexpr int recordOffset = 30;
    static const char* const tag;
    static const char* const version;

    /** The chunk of a record (its first 300 bytes; a shorter record is padded with zeros). */
    static juce::MemoryBlock make (const juce::MemoryBlock& record);
    /** The record of a chunk: the 300 bytes after the head when the data starts with the tag and
        holds all 330 bytes; otherwise an empty block. */
    static juce::MemoryBlock recordOf (const void* data, size_t size);
};
