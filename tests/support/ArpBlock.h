#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace testsupport
{
    /** An arpeggiator block as the instrument sends it (four leading bytes, then the fields at their
        offsets), made from named values, and the instrument's side of an arpeggiator edit.

        Offsets count from the fifth byte: key zone low 4 and high 5, state 6, latch 7, play order 8,
        velocity pattern 11, beats 13, duration 15, tempo x 100 + fraction 16-17 (big-endian),
        velocity 18, fixed velocity 19, shift amount 21 (signed), shift limit 22, limit option 23,
        shift mode 26, duration mode 37, duration pattern 39, mode 41 (0x80 for Off), shift pattern
        45, step count n 51, then the step notes from 52, velocities from 58 + n, durations from
        64 + 2n and beats from 74 + 3n, one byte each.
    */
    struct ArpBlock
    {
        int keyLow = 36, keyHigh = 96, state = 1, latch = 0, playOrder = 0, velocityPattern = 0, beats = 4;
        int duration = 50, tempo = 12000, velocity = 0, fixedVelocity = 100, shiftAmount = 0, shiftLimit = 0;
        int limitOption = 0, shiftMode = 0, durationMode = 0, durationPattern = 0;
        int mode = 0; ///< -1 Off, 0 Classic, 1 Step Sequencer
        int shiftPattern = 0;
        /** The step lists; their common length is the step count unless stepCountByte is 0 or more. */
        std::vector<int> notes, velocities, durations, beatsPerStep;
        int stepCountByte = -1;

        /** A step-sequencer block with n steps of distinct values (note j - 8, velocity 10 + j,
            duration 2j, beat 1 + j mod 16). */
        static ArpBlock stepSequencer (int n);

        /** The block's bytes: the fields, the step lists and four bytes after them. */
        juce::MemoryBlock bytes() const;

        /** Writes an arpeggiator edit (parameter number, step index, value) into a block whose
            offset 0 lies at base, as the instrument does; a new step count (parameter 33) moves the
            step lists, when allowed. Returns false for an edit it does not take. */
        static bool applyEdit (juce::MemoryBlock& block, int base, int param, int index, int value, bool stepCountMayChange);
    };
} // namespace testsupport
