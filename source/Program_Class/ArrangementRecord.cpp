/*
 * Maps parameter-table rows to byte positions in an arrangement record through one table, and
 * reads or writes a single field by it. Reading and writing share the entries, so a changed offset
 * or width moves both together.
 */
#include "ArrangementRecord.h"

namespace
{
    // Channels count from 0 and lie 16 rows apart: channel 2 gives 2 * 16 + 11 = 43.
    constexpr int programRow (int channel) { return channel * 16 + 11; }
}

const std::array<ArrangementRecord::Field, 24> ArrangementRecord::fields { {
    { programRow (0), 24, 2 },  { programRow (1), 26, 2 },  { programRow (2), 28, 2 },  { programRow (3), 30, 2 },
    { programRow (4), 32, 2 },  { programRow (5), 34, 2 },  { programRow (6), 36, 2 },  { programRow (7), 38, 2 },
    { programRow (8), 40, 2 },  { programRow (9), 42, 2 },  { programRow (10), 44, 2 }, { programRow (11), 46, 2 },
    { programRow (12), 48, 2 }, { programRow (13), 50, 2 }, { programRow (14), 52, 2 }, { programRow (15), 54, 2 },
    { 2304, 56, 2 },            // setup number
    { 2305, 58, 1 },            // mode: 1 program, 2 multi
    { 2306, 59, 2 },            // FX chain
    { 2307, 61, 1 },
    { 2308, 62, 1 },
    { 2309, 63, 2 },            // FX chain
    { 2310, 65, 1 },
    { 2311, 66, 1 },
} };

int ArrangementRecord::read (const juce::MemoryBlock& record, const Field& field)
{
    if ((int) record.getSize() < field.offset + field.width)
        return 0;

    const auto* bytes = static_cast<const juce::uint8*> (record.getData()) + field.offset;
    // High byte first: bytes 1 and 44 give 1 * 256 + 44 = 300.
    return field.width == 2 ? (bytes[0] << 8) | bytes[1] : bytes[0];
}

void ArrangementRecord::write (juce::MemoryBlock& record, const Field& field, int value)
{
    // A record too short for the whole field stays untouched; it is never grown here.
    if ((int) record.getSize() < field.offset + field.width)
        return;

    auto* bytes = static_cast<juce::uint8*> (record.getData()) + field.offset;
    if (field.width == 2)
    {
        // 300 is stored as 1 and 44, while a one-byte field would keep just the 44.
        bytes[0] = (juce::uint8) (value >> 8);
        bytes[1] = (juce::uint8) value;
    }
    else
    {
        bytes[0] = (juce::uint8) value;
    }
}
