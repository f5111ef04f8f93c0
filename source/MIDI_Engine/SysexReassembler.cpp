#include "SysexReassembler.h"

#include <cstring>

void SysexReassembler::abandon()
{
    if (gathering || skipping)
        ++dropped;
    gathering = skipping = false;
    buffer.clear();
}

void SysexReassembler::take (const juce::uint8* data, int size, const std::function<void (const juce::MemoryBlock&)>& complete)
{
    for (int i = 0; i < size; ++i)
    {
        if (! gathering && ! skipping)
        {
            // With no message begun only F0 counts: what lies before it is passed over at once.
            const auto* start = static_cast<const juce::uint8*> (std::memchr (data + i, 0xF0, (size_t) (size - i)));
            if (start == nullptr)
                return;
            i = (int) (start - data);
        }

        const auto b = data[i];

        if (b >= 0xF8)
            continue; // real time: never part of a message

        if (b == 0xF0)
        {
            abandon();
            gathering = true;
            buffer.push_back (b);
            continue;
        }

        if (b < 0x80)
        {
            // The whole run of data bytes is taken at once: a dump is mostly such a run.
            // Thirty-two bytes, then eight, are tested at a time for a status byte among them.
            constexpr juce::uint64 topBits = 0x8080808080808080ull;
            auto end = i + 1;
            for (juce::uint64 words[4]; end + 32 <= size; end += 32)
            {
                std::memcpy (words, data + end, sizeof (words));
                if (((words[0] | words[1] | words[2] | words[3]) & topBits) != 0)
                    break;
            }
            for (juce::uint64 word; end + 8 <= size; end += 8)
            {
                std::memcpy (&word, data + end, sizeof (word));
                if ((word & topBits) != 0)
                    break;
            }
            while (end < size && data[end] < 0x80)
                ++end;
            const auto run = end - i;
            i = end - 1;

            if (skipping)
                continue;
            if (run > maxMessageSize - 1 - (int)buffer.size())
            {
                ++dropped;
                gathering = false;
                skipping = true;
                buffer.clear();
                continue;
            }
            // Grown and copied into: a range insert tests its iterators and capacity at every step.
            const auto held = buffer.size();
            buffer.resize (held + (size_t) run);
            std::memcpy (buffer.data() + held, data + end - run, (size_t) run);
            continue;
        }

        if (b == 0xF7 && gathering)
        {
            buffer.push_back (b);
            const juce::MemoryBlock whole (buffer.data(), buffer.size());
            buffer.clear();
            gathering = false;
            complete (whole);
            continue;
        }

        // F7 ending a skipped message, or another status byte tearing the message.
        if (gathering)
            ++dropped;
        gathering = skipping = false;
        buffer.clear();
    }
}
