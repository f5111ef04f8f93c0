#include "SysexReassembler.h"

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
            if (skipping)
                continue;
            if ((int) buffer.size() >= maxMessageSize - 1)
            {
                ++dropped;
                gathering = false;
                skipping = true;
                buffer.clear();
                continue;
            }
            buffer.push_back (b);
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
