/*
 * Builds the bank chunk by appending tag, version and records, and recognises one by its tag
 * alone.
 */
#include "ArrangementBankChunk.h"

const char* const ArrangementBankChunk::tag = "ZQ8TonalDockBank";
const char* const ArrangementBankChunk::version = "Version100";

juce::MemoryBlock ArrangementBankChunk::make (const juce::MemoryBlock& records)
{
    juce::MemoryBlock chunk;
    chunk.append (tag, std::strlen (tag));
    chunk.append (version, std::strlen (version));
    chunk.append (records.getData(), records.getSize());
    return chunk;
}

bool ArrangementBankChunk::hasTag (const void* data, size_t dataSize)
{
    const auto tagLength = std::strlen (tag);
    // The length test comes before memcmp, which would otherwise read past the end of short data.
    return data != nullptr && dataSize >= tagLength && std::memcmp (data, tag, tagLength) == 0;
}
