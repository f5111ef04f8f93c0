#include "SysexReassembler.h"

#include <cstring>

namespace
{
    constexpr juce::uint64 topBits = 0x8080808080808080ull;

    /** The top bit of every byte of a word that is a real-time byte (F8-FF: its five top bits set). */
    juce::uint64 realTimeBytes (juce::uint64 word) noexcept { return word & (word << 1) & (word << 2) & (word << 3) & (word << 4) & topBits; }

    /** The top bit of every status byte of a word that is not real time (80-F7). */
    juce::uint64 tearingBytes (juce::uint64 word) noexcept { return word & topBits & ~realTimeBytes (word); }

    /** A run of data and real-time bytes: where it ends (the first other status byte, or the end
        of the input) and how many real-time bytes it holds. */
    struct Run
    {
        int end;
        int realTime;
    };

    Run runFrom (const juce::uint8* data, int from, int size) noexcept
    {
        // Thirty-two bytes, then eight, are tested at a time: a dump is mostly such a run.
        Run run { from, 0 };
        for (juce::uint64 words[4]; run.end + 32 <= size; run.end += 32)
        {
            std::memcpy (words, data + run.end, sizeof (words));
            if ((tearingBytes (words[0]) | tearingBytes (words[1]) | tearingBytes (words[2]) | tearingBytes (words[3])) != 0)
                break;
            run.realTime += juce::countNumberOfBits (realTimeBytes (words[0])) + juce::countNumberOfBits (realTimeBytes (words[1]))
                            + juce::countNumberOfBits (realTimeBytes (words[2])) + juce::countNumberOfBits (realTimeBytes (words[3]));
        }
        for (juce::uint64 word; run.end + 8 <= size; run.end += 8)
        {
            std::memcpy (&word, data + run.end, sizeof (word));
            if (tearingBytes (word) != 0)
                break;
            run.realTime += juce::countNumberOfBits (realTimeBytes (word));
        }
        for (; run.end < size && (data[run.end] < 0x80 || data[run.end] >= 0xF8); ++run.end)
            run.realTime += data[run.end] >= 0xF8 ? 1 : 0;
        return run;
    }
}

void SysexReassembler::abandon()
{
    if (gathering || skipping)
        ++dropped;
    gathering = skipping = false;
    buffer.clear();
}

void SysexReassembler::gather (const juce::uint8* run, int length, int dataBytes)
{
    const auto held = buffer.size();
    if ((size_t) dataBytes > (size_t) maxMessageSize - 1 - held)
    {
        ++dropped;
        gathering = false;
        skipping = true;
        buffer.clear();
        return;
    }

    if (dataBytes == length)
    {
        // Grown and copied into: a range insert tests its iterators and capacity at every step.
        buffer.resize (held + (size_t) length);
        std::memcpy (buffer.data() + held, run, (size_t) length);
        return;
    }

    // Eight bytes at a time: copied whole when they are all data, else their data bytes are packed
    // into one word in order. Each word is written whole, so the buffer has room for one behind
    // the last data byte.
    buffer.resize (held + (size_t) dataBytes + 8);
    auto* out = buffer.data() + held;
    size_t taken = 0;
    auto k = 0;
    for (; k + 8 <= length; k += 8)
    {
        const auto word = juce::ByteOrder::littleEndianInt64 (run + k);
        if ((word & topBits) == 0)
        {
            std::memcpy (out + taken, run + k, 8);
            taken += 8;
            continue;
        }

        juce::uint64 packed = 0;
        unsigned count = 0;
        for (unsigned j = 0; j < 8; ++j)
        {
            const auto byte = (word >> (8 * j)) & 0xFF;
            const auto isData = (unsigned) (byte >> 7) ^ 1u;
            packed |= (byte & (0 - (juce::uint64) isData)) << (8 * (count & 7));
            count += isData;
        }
        const auto bytes = juce::ByteOrder::swapIfBigEndian (packed);
        std::memcpy (out + taken, &bytes, 8);
        taken += count;
    }
    for (; k < length; ++k)
        if (run[k] < 0x80)
            out[taken++] = run[k];

    jassert (taken == (size_t) dataBytes);
    buffer.resize (held + taken);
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

        if (b == 0xF0)
        {
            abandon();
            gathering = true;
            buffer.push_back (b);
            continue;
        }

        if (b < 0x80 || b >= 0xF8)
        {
            // The whole run of data bytes is taken at once, real-time bytes among them passed over
            // (they are never part of a message): a dump is mostly such a run.
            const auto run = runFrom (data, i, size);
            if (! skipping)
                gather (data + i, run.end - i, run.end - i - run.realTime);
            i = run.end - 1;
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
