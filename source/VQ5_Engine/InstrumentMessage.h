#pragma once

#include <juce_core/juce_core.h>

/** What an instrument SysEx message is: the byte after the header F0 07 44 03 and the device id. */
enum InstrumentMessageType
{
    MSG_PROGRAM = 2,
    MSG_MASTER = 4,
    MSG_ALG = 5,
    MSG_SONG = 8,
    MSG_SHIFTPATTERN = 9,
    MSG_VELPATTERN = 10,
    MSG_SETUP = 11,
    MSG_FXPRESET = 12,
    MSG_FXCHAIN = 13,
    MSG_INTONATION = 14,
    MSG_PARAM_SET = 0x11,
    MSG_PROGRAM_SELECT = 0x20,
    MSG_CHANNEL_QUERY = 0x33,
    MSG_CHANNEL_SET = 0x40,
    MSG_OBJECT_IO = 0x5A,
    MSG_OBJECT_IO_OTHER = 0x5B
};

/** The flag byte of a dump head: what the dump asks or carries. */
enum DumpFlag
{
    DUMP_REQUEST_FLAG = 0,
    DUMP_DATA = 1,
    DUMP_DATA_SENT = 3,
    DUMP_STORE = 0x11
};

/** The slot byte of a dump head that addresses a stored object rather than an edit buffer. */
constexpr int storedObjectSlot = 32;

/** The largest object id a dump head or object message can carry (two 7-bit bytes). */
constexpr int largestMessageId = 16383;

/** Numbers inside instrument messages: 7-bit bytes, so every data byte stays below 0x80. */
namespace SevenBit
{
    /** Appends n as (n / 128, n % 128): the id bytes of a dump head, high first. */
    inline void appendHighFirst (juce::MemoryBlock& block, int n)
    {
        const juce::uint8 b[] = { (juce::uint8) ((n >> 7) & 0x7F), (juce::uint8) (n & 0x7F) };
        block.append (b, 2);
    }

    /** Appends n as count 7-bit groups, low group first (count 2 for types and ids, 3 for offsets
        and sizes). */
    inline void appendLowFirst (juce::MemoryBlock& block, int n, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const auto b = (juce::uint8) ((n >> (7 * i)) & 0x7F);
            block.append (&b, 1);
        }
    }

    /** Reads count 7-bit groups, low group first, from position; -1 when they are not all inside
        the block or one of them is not a 7-bit byte. */
    inline int readLowFirst (const juce::MemoryBlock& block, int position, int count)
    {
        if (position < 0 || position + count > (int) block.getSize())
            return -1;

        int n = 0;
        for (int i = count - 1; i >= 0; --i)
        {
            const auto b = (juce::uint8) block[(size_t) (position + i)];
            if (b > 0x7F)
                return -1;
            n = (n << 7) | b;
        }
        return n;
    }
} // namespace SevenBit
