#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The fields of an arpeggiator block: the program edit buffer's arpeggiator block of a channel,
    or a setup zone's arpeggiator section as the zone hands it out.

    The first four bytes are skipped; offsets count from the fifth byte. Bytes past the end of the
    block read as 0; numbers of two bytes are big-endian; a signed byte is its value up to 127,
    else the value less 256. Single-byte fields: key zone low 4 and high 5, state 6, latch 7,
    play order 8, velocity pattern 11, beats 13, duration 15, velocity 18, fixed velocity 19,
    shift amount 21 (signed), shift limit 22, limit option 23, shift mode 26, duration mode 37,
    duration pattern 39, mode 41 (bit 7 set: Off, -1), shift pattern 45; tempo x 100 + fraction
    at 16-17; the step count n at 51, then the n step notes from 52 (signed), velocities from
    58 + n (signed), durations from 64 + 2n and beats from 74 + 3n.
*/
struct ArpBlockFields
{
    /** The single-byte fields. */
    enum Field
    {
        keyZoneLow,
        keyZoneHigh,
        state,
        latch,
        playOrder,
        velocityPattern,
        beats,
        duration,
        velocity,
        fixedVelocity,
        shiftAmount,
        shiftLimit,
        limitOption,
        shiftMode,
        durationMode,
        durationPattern,
        mode,
        shiftPattern,
        fieldCount
    };

    /** The step lists, in the block's order. */
    enum StepList
    {
        notes,
        velocities,
        durations,
        beatsPerStep,
        stepListCount
    };

    std::array<int, fieldCount> fields{};              ///< by Field; mode -1 Off, 0 Classic, above 0 Step Sequencer
    int tempo = 0;                                     ///< tempo x 100 + fraction
    bool holdsSteps = false;                           ///< the block reaches the step lists' start (offset 52)
    int stepCount = 0;                                 ///< the block's step count n
    std::array<std::vector<int>, stepListCount> steps; ///< n values each when the block holds steps

    /** The fields of a block (its first four bytes skipped). */
    static ArpBlockFields decode (const juce::MemoryBlock& block);
};
