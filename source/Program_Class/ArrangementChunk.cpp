/*
 * Wraps one arrangement record in a fixed-size tagged chunk and takes it out again, both at the
 * same record offset: 20 tag bytes plus 10 version bytes give 30.
 */
#include "ArrangementChunk.h"

#include "ArrangementRecord.h"

const char* const ArrangementChunk::tag = "ZQ8TonalDockSettings";
const char* const ArrangementChunk::version = "Version100";

juce::MemoryBlock ArrangementChunk::make (const juce::MemoryBlock& record)
{
    // Starts zeroed, so the bytes a short record leaves uncovered are defined.
    juce::MemoryBlock chunk ((size_t) size, true);
    chunk.copyFrom (tag, 0, std::strlen (tag));
    chunk.copyFrom (version, (int) std::strlen (tag), std::strlen (version));
    chunk.copyFrom (record.getData(), recordOffset, juce::jmin (record.getSize(), (size_t) ArrangementRecord::size));
    return chunk;
}

juce::MemoryBlock ArrangementChunk::recordOf (const void* data, size_t dataSize)
{
    if (data == nullptr || dataSize < (size_t) size || std::memcmp (data, tag, std::strlen (tag)) != 0)
        return {};

    return { static_cast<const char*> (data) + recordOffset, (size_t) ArrangementRecord::size };
}
