/*
 * Turns named arpeggiator values into the raw bytes of a block, and patches such bytes in place
 * when a numbered parameter is edited. Both directions share stepOffset and the offset constants,
 * while the single-byte offsets stand twice, in fields and in bytes(), and have to agree. The step
 * count decides where three of the four lists begin, so it must be known before a step is read or
 * written.
 */
#include "ArpBlock.h"

#include <algorithm>

namespace testsupport
{
    namespace
    {
        constexpr int lead = 4;
        constexpr int modeOffset = 41, stepCountOffset = 51, tempoOffset = 16;

        /** Single-byte fields by parameter number. */
        struct Field
        {
            int param, offset;
        };
        constexpr Field fields[] = {{0, 4},   {1, 5},   {2, 6},   {3, 7},   {4, 8},   {7, 11},  {8, 13},  {9, 15}, {11, 18},
                                    {12, 19}, {14, 21}, {15, 22}, {16, 23}, {18, 26}, {26, 37}, {27, 39}, {29, 45}};

        /** The four step lists: parameter, first offset, lists before it. */
        constexpr int stepBase[] = {52, 58, 64, 74};

        // Each list ahead pushes this one back by one byte per step: with 16 steps, velocity 2
        // lies at 58 + 16 + 2 = 76.
        int stepOffset (int list, int steps, int j)
        {
            return stepBase[list] + list * steps + j;
        }

        // A position outside the block reads as 0, so a block too short to hold a step count is
        // taken to have no steps.
        juce::uint8 byteAt (const juce::MemoryBlock& block, int position)
        {
            return juce::isPositiveAndBelow (position, (int)block.getSize()) ? (juce::uint8)block[(size_t)position] : 0;
        }

        // Keeps the low eight bits, so a note of -8 is stored as 0xF8; a position outside the
        // block changes nothing and gives false.
        bool put (juce::MemoryBlock& block, int position, int value)
        {
            if (!juce::isPositiveAndBelow (position, (int)block.getSize()))
                return false;
            block[(size_t)position] = (char)(juce::uint8)value;
            return true;
        }
    } // namespace

    ArpBlock ArpBlock::stepSequencer (int n)
    {
        ArpBlock b;
        b.mode = 1;
        for (int j = 0; j < n; ++j)
        {
            b.notes.push_back (j - 8);
            b.velocities.push_back (10 + j);
            b.durations.push_back (2 * j);
            b.beatsPerStep.push_back (1 + j % 16);
        }
        return b;
    }

    juce::MemoryBlock ArpBlock::bytes() const
    {
        const auto n = (int)notes.size();
        const auto countByte = stepCountByte >= 0 ? stepCountByte : n;
        // Sized from the count byte, not from the lists: 16 steps give 4 + 74 + 48 + 16 + 4 = 146
        // zeroed bytes.
        juce::MemoryBlock block ((size_t)(lead + stepOffset (3, countByte, countByte) + 4), true);
        const auto at = [&block] (int offset, int value) { put (block, lead + offset, value); };

        const std::pair<int, int> values[] = {
            {4, keyLow},           {5, keyHigh},       {6, state},        {7, latch},      {8, playOrder},
            {11, velocityPattern}, {13, beats},        {15, duration},    {18, velocity},  {19, fixedVelocity},
            {21, shiftAmount},     {22, shiftLimit},   {23, limitOption}, {26, shiftMode}, {37, durationMode},
            {39, durationPattern}, {45, shiftPattern}, {51, countByte}};
        for (const auto& [offset, value] : values)
            at (offset, value);
        at (modeOffset, mode < 0 ? 0x80 : mode);
        at (tempoOffset, tempo >> 8);
        at (tempoOffset + 1, tempo & 0xFF);

        const std::vector<int>* lists[] = {&notes, &velocities, &durations, &beatsPerStep};
        // Steps beyond the count byte are left out, and steps that a shorter list lacks stay zero.
        for (int list = 0; list < 4; ++list)
            for (int j = 0; j < (int)lists[list]->size() && j < countByte; ++j)
                at (stepOffset (list, countByte, j), (*lists[list])[(size_t)j]);
        return block;
    }

    bool ArpBlock::applyEdit (juce::MemoryBlock& block, int base, int param, int index, int value, bool stepCountMayChange)
    {
        if (const auto* f =
                std::find_if (std::begin (fields), std::end (fields), [param] (const Field& x) { return x.param == param; });
            f != std::end (fields))
            return put (block, base + f->offset, value);

        const auto tempo = byteAt (block, base + tempoOffset) * 256 + byteAt (block, base + tempoOffset + 1);
        const auto steps = (int)byteAt (block, base + stepCountOffset);
        switch (param)
        {
        case 24:
        case 25:
        {
            // The tempo is held in hundredths and each parameter replaces its own part: from
            // 12050, parameter 24 with 90 gives 9050, and parameter 25 with 25 gives 12025.
            const auto t = param == 24 ? value * 100 + tempo % 100 : tempo / 100 * 100 + value;
            return put (block, base + tempoOffset, t >> 8) && put (block, base + tempoOffset + 1, t & 0xFF);
        }
        case 28:
            return put (block, base + modeOffset, value < 0 ? 0x80 : value);
        case 33:
        {
            if (!stepCountMayChange || value < 0 || value > 255)
                return false;
            // Take the lists at the old count and lay them out again at the new one.
            std::vector<std::vector<int>> lists (4);
            // Must come before the resize and the new count, as both change where steps lie: going
            // from 2 to 3 steps moves the first velocity from 60 to 61. Added steps hold 0, but
            // added beats hold 4.
            for (int list = 0; list < 4; ++list)
                for (int j = 0; j < value; ++j)
                    lists[(size_t)list].push_back (j < steps   ? byteAt (block, base + stepOffset (list, steps, j))
                                                   : list == 3 ? 4
                                                               : 0);
            block.setSize ((size_t)(base + stepOffset (3, value, value) + 4), true);
            put (block, base + stepCountOffset, value);
            for (int list = 0; list < 4; ++list)
                for (int j = 0; j < value; ++j)
                    put (block, base + stepOffset (list, value, j), lists[(size_t)list][(size_t)j]);
            return true;
        }
        case 34:
        case 35:
        case 36:
        case 37:
            // Parameters 34 to 37 pick lists 0 to 3; an index at or past the stored step count is
            // refused, as it would land behind its list.
            return index < steps && put (block, base + stepOffset (param - 34, steps, index), value);
        default:
            return false;
        }
    }
} // namespace testsupport
