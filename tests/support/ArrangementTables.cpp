/*
 * Assembles 300-byte arrangement records from literal tables, and reads numbers and text back out
 * of raw blocks. A name selects a Table, which factoryRecord lays over a zeroed buffer: the name
 * at 0, sixteen programs at 24, eleven bytes at 56, then scattered single bytes from 67 on.
 * Offsets that no table mentions stay zero. The readers check no bounds, so callers must keep the
 * whole range inside the block.
 */
#include "ArrangementTables.h"

#include <map>
#include <vector>

namespace testsupport
{
    namespace
    {
        struct Table
        {
            std::vector<int> programs;
            std::vector<int> bytes56to66;
            // Maps an offset in the whole record, not in a part of it, to the byte stored there.
            std::map<int, int> carried;
        };

        std::map<int, int> sharedCarried()
        {
            return { { 69, 64 }, { 78, 111 }, { 79, 34 }, { 80, 101 }, { 82, 31 }, { 84, 20 },
                     { 191, 127 }, { 194, 64 }, { 207, 2 }, { 210, 45 }, { 212, 49 } };
        }

        std::map<int, int> edmCarried()
        {
            // Apart from the 1 at 118, these are the values of sharedCarried() 60 bytes further
            // on: 69 becomes 129 and 212 becomes 272.
            std::map<int, int> carried { { 118, 1 }, { 129, 64 }, { 138, 111 }, { 139, 34 }, { 140, 101 }, { 142, 31 },
                                         { 144, 20 }, { 251, 127 }, { 254, 64 }, { 267, 2 }, { 270, 45 }, { 272, 49 } };
            for (int i = 67; i <= 83; ++i)
                carried[i] = 32;
            for (int i = 85; i <= 117; i += 2)
                carried[i] = 1;
            return carried;
        }

        Table tableOf (const juce::String& name)
        {
            const std::vector<int> programMode { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
            if (name == "EDM")
                return { { 261, 99, 375, 330, 327, 124, 354, 112, 449, 239, 331, 182, 492, 102, 68, 74 }, programMode, edmCarried() };
            if (name == "Hip Hop")
                return { { 17, 206, 115, 69, 341, 135, 148, 193, 354, 229, 233, 11, 239, 289, 132, 244 }, programMode, sharedCarried() };
            if (name == "Rock")
                return { { 3, 277, 201, 449, 454, 56, 146, 300, 273, 225, 511, 195, 466, 141, 130, 331 }, programMode, sharedCarried() };
            // Any name not matched above ends here, not just "blank"; the comparisons are
            // case-sensitive.
            return { std::vector<int> (16, 1), { 0, 0, 0, 0, 0, 0, 0, 0x7f, 0, 0, 0x40 }, sharedCarried() };
        }
    }

    juce::MemoryBlock factoryRecord (const juce::String& name)
    {
        juce::MemoryBlock record (300, true);
        auto* bytes = static_cast<juce::uint8*> (record.getData());

        // Padding makes sure there are 24 characters to index, and the loop below cuts off a
        // longer name.
        const auto shownName = name == "blank" ? juce::String::repeatedString ("-", 24) : name.paddedRight (' ', 24);
        for (int i = 0; i < 24; ++i)
            bytes[i] = (juce::uint8) shownName[i];

        const auto table = tableOf (name);
        for (int k = 0; k < 16; ++k)
        {
            // High byte first: program 261 is stored as 1 and 5.
            bytes[24 + 2 * k] = (juce::uint8) (table.programs[(size_t) k] >> 8);
            bytes[25 + 2 * k] = (juce::uint8) table.programs[(size_t) k];
        }
        for (int i = 0; i < 11; ++i)
            bytes[56 + i] = (juce::uint8) table.bytes56to66[(size_t) i];
        for (const auto& [offset, value] : table.carried)
            bytes[offset] = (juce::uint8) value;
        return record;
    }

    int bigEndian16 (const juce::MemoryBlock& block, int offset)
    {
        // Without the casts, a byte of 0x80 or more could be sign-extended where char is signed
        // and spoil the upper bits.
        return ((juce::uint8) block[offset] << 8) | (juce::uint8) block[offset + 1];
    }

    juce::uint32 bigEndian32 (const juce::MemoryBlock& block, int offset)
    {
        // Widened to 32 unsigned bits before the shift, since a first byte of 0x80 or more moved
        // up by 24 does not fit an int.
        return ((juce::uint32) (juce::uint8) block[offset] << 24) | ((juce::uint32) (juce::uint8) block[offset + 1] << 16)
             | ((juce::uint32) (juce::uint8) block[offset + 2] << 8) | (juce::uint32) (juce::uint8) block[offset + 3];
    }

    juce::String textAt (const juce::MemoryBlock& block, int offset, int length)
    {
        juce::String text;
        // Each byte becomes the character with that number; UTF-8 sequences are not decoded.
        for (int i = 0; i < length; ++i)
            text += juce::String::charToString ((juce::juce_wchar) (juce::uint8) block[offset + i]);
        return text;
    }
}
