#include "SysexReassembler.h"

void SysexReassembler::abandon()
{
    if (gathering || skipping)
        ++dropped;
    gathering = skipping = false;
    buffer.reset();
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
            buffer.append (&b, 1);
            continue;
        }

        if (! gathering && ! skipping)
            continue; // data with no message begun

        if (b < 0x80)
        {
            if (skipping)
                continue;
            if ((int) buffer.getSize() >= maxMessageSize - 1)
            {
                ++dropped;
                gathering = false;
                skipping = true;
                buffer.reset();
                continue;
            }
            buffer.append (&b, 1);
            continue;
        }

        if (b == 0xF7 && gathering)
        {
            buffer.append (&b, 1);
            const auto whole = std::move (buffer);
            buffer = juce::MemoryBlock();
            gathering = false;
            complete (whole);
            continue;
        }

        // F7 ending a skipped message, or another status byte tearing the message.
        if (gathering)
            ++dropped;
        gathering = skipping = false;
        buffer.reset();
    }
}
