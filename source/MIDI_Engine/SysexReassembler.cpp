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

        if (! gathering && ! skipping)
            continue; // data with no message begun

        if (b < 0x80)
        {
            // The whole run of data bytes is taken at once: a dump is mostly such a run.
            // Eight bytes are tested at a time for a status byte among them.
            auto end = i + 1;
            for (juce::uint64 word; end + 8 <= size; end += 8)
            {
                std::memcpy (&word, data + end, sizeof (word));
                if ((word & 0x8080808080808080ull) != 0)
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
            buffer.insert (buffer.end(), data + end - run, data + end);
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
