#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace olderdumps
{
    /** Septets of bytes, 8 for every 7: the bytes as one stream, least significant bit first, cut
        into 7-bit units (a short last group gives one septet more than its bytes). */
    inline juce::MemoryBlock pack (const std::vector<int>& bytes)
    {
        juce::MemoryBlock out;
        for (size_t group = 0; group < bytes.size(); group += 7)
        {
            const auto count = std::min<size_t> (7, bytes.size() - group);
            juce::uint64 stream = 0;
            for (size_t k = 0; k < count; ++k)
                stream |= (juce::uint64) (bytes[group + k] & 0xff) << (8 * k);
            for (size_t s = 0; s <= count; ++s)
            {
                const auto septet = (char)((stream >> (7 * s)) & 0x7f);
                out.append (&septet, 1);
            }
        }
        return out;
    }

    /** A section dump: the name padded to 20 bytes, then the bytes packed. */
    inline juce::MemoryBlock dump (const std::string& name, const std::vector<int>& bytes)
    {
        auto padded = name;
        padded.resize (20, ' ');
        juce::MemoryBlock out (padded.data(), 20);
        const auto septets = pack (bytes);
        out.append (septets.getData(), septets.getSize());
        return out;
    }
} // namespace olderdumps
