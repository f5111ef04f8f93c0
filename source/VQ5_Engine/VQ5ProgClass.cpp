/*
 * Turns a dump into an unpacked section and a table of plain numbers. Both entry points go through
 * readSection, which refills RawDump and Decoded and sets the category, layer count and organ
 * flag. SetCommon then walks the list from commonEntries and lets valueOf compute each table value
 * from Decoded. SetCommonR skips the table and reads a second category instead.
 */
#include "VQ5ProgClass.h"

#include "OlderSectionDump.h"

#include <vector>

namespace
{
    /** How a table entry is made from the section's bytes. */
    enum class Read
    {
        byte,       // the byte
        signedByte, // the byte as -128..127
        word,       // the byte * 256 + the next byte
        bit,        // one bit of the byte
        clearBit,   // 1 when the bit is 0, else 0
        low7        // bits 0-6
    };

    struct Entry
    {
        // The first number is an index in Parameters, the second an index in Decoded. They often
        // match, but a byte holding several fields feeds several entries.
        int entry, byte;
        Read read;
        int bit;
    };

    // The list is built once, on the first call, and shared afterwards. Byte 86 shows a split:
    // 0x85 gives entry 86 the value 5 and entry 186 the value 1.
    const std::vector<Entry>& commonEntries()
    {
        static const std::vector<Entry> entries = []
        {
            std::vector<Entry> e{
                {8, 7, Read::word, 0},        {37, 37, Read::signedByte, 0}, {38, 38, Read::byte, 0},
                {52, 52, Read::bit, 0},       {53, 53, Read::signedByte, 0}, {55, 55, Read::signedByte, 0},
                {57, 57, Read::byte, 0},      {58, 58, Read::signedByte, 0}, {83, 83, Read::bit, 0},
                {176, 83, Read::bit, 1},      {177, 83, Read::bit, 2},       {84, 84, Read::word, 0},
                {86, 86, Read::low7, 0},      {186, 86, Read::bit, 7},       {87, 87, Read::low7, 0},
                {187, 87, Read::bit, 7},      {90, 90, Read::byte, 0},       {91, 91, Read::byte, 0},
                {95, 95, Read::bit, 0},       {96, 96, Read::word, 0},       {107, 107, Read::bit, 0},
                {108, 108, Read::word, 0},    {100, 36, Read::bit, 2},       {102, 36, Read::bit, 0},
                {103, 36, Read::clearBit, 4}, {104, 36, Read::bit, 1},       {105, 36, Read::clearBit, 3},
            };
            for (int k = 40; k <= 51; ++k)
                e.push_back ({k, k, Read::byte, 0});
            for (int k = 61; k <= 79; ++k)
                e.push_back ({k, k, Read::byte, 0});
            return e;
        }();
        return entries;
    }

    // Worked values: a signedByte of 0xFE gives -2, and a word of bytes 1 and 4 gives 260.
    int valueOf (const juce::Array<juce::uint8>& bytes, const Entry& e)
    {
        const auto b = OlderSectionDump::byteAt (bytes, e.byte);
        switch (e.read)
        {
        case Read::byte:
            return b;
        case Read::signedByte:
            return (juce::int8)b;
        case Read::word:
            return b * 256 + OlderSectionDump::byteAt (bytes, e.byte + 1);
        case Read::bit:
            return (b >> e.bit) & 1;
        case Read::clearBit:
            return ((b >> e.bit) & 1) == 0 ? 1 : 0;
        case Read::low7:
            return b & 0x7f;
        }
        return 0;
    }

    // Places in the unpacked common section.
    constexpr int categoryByte = 5, category2Byte = 6, layerCountByte = 35, organMarkerByte = 132, globalEntry = 100;
} // namespace

VQ5ProgClass::VQ5ProgClass()
{
    // All 200 slots must exist before SetCommon runs, because Array::set appends when the index
    // lies past the end.
    Parameters.insertMultiple (0, 0, 200);
}

VQ5ProgClass::~VQ5ProgClass() = default;

void VQ5ProgClass::readSection (const juce::MemoryBlock& dump)
{
    RawDump.replaceAll (dump.getData(), dump.getSize()); // (copying an empty block by assignment passes null to memcpy)
    Decoded = OlderSectionDump::unpack (RawDump, 20);
    Category = OlderSectionDump::byteAt (Decoded, categoryByte);
    LayerCount = OlderSectionDump::byteAt (Decoded, layerCountByte);
    Organ = OlderSectionDump::byteAt (Decoded, organMarkerByte) == 'x';
}

void VQ5ProgClass::SetCommon (juce::MemoryBlock dump)
{
    readSection (dump);
    for (const auto& e : commonEntries())
        Parameters.set (e.entry, valueOf (Decoded, e));
    // Must follow the loop, which fills entry 100 from bit 2 of byte 36: a byte of 0x04 sets the
    // flag.
    Global = Parameters[globalEntry] != 0;
}

void VQ5ProgClass::SetCommonR (const juce::MemoryBlock& dump)
{
    // Decoded now belongs to this dump, while Parameters and Global still describe the last
    // SetCommon.
    readSection (dump);
    Category2 = OlderSectionDump::byteAt (Decoded, category2Byte);
}

juce::Array<juce::uint8> VQ5ProgClass::Data_DeCode (juce::MemoryBlock block, int start) const
{
    return OlderSectionDump::unpack (block, start);
}
