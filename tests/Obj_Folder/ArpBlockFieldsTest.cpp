/*
 * Encodes arpeggiator blocks from a fixture with named values, decodes the bytes and compares the
 * result. The single values come back in one array indexed by field, the tempo on its own, and the
 * four step lists beside a step count. A hand-made short block and two that are nearly or wholly
 * empty show how the decoder treats missing bytes.
 */
#include "ArpBlock.h"
#include "ArpBlockFields.h"

#include <gtest/gtest.h>

using testsupport::ArpBlock;
using ArpFields = ArpBlockFields;

namespace
{
    /** The named values of a fixture, field by field, as the decoder should give them back. */
    std::array<int, ArpFields::fieldCount> namedFields (const ArpBlock& b)
    {
        // Fields start at zero, so an index left out of the list below shows up as a mismatch as
        // soon as a block has another value there. The tempo has no place in the array and is
        // compared separately.
        std::array<int, ArpFields::fieldCount> f{};
        f[ArpFields::keyZoneLow] = b.keyLow;
        f[ArpFields::keyZoneHigh] = b.keyHigh;
        f[ArpFields::state] = b.state;
        f[ArpFields::latch] = b.latch;
        f[ArpFields::playOrder] = b.playOrder;
        f[ArpFields::velocityPattern] = b.velocityPattern;
        f[ArpFields::beats] = b.beats;
        f[ArpFields::duration] = b.duration;
        f[ArpFields::velocity] = b.velocity;
        f[ArpFields::fixedVelocity] = b.fixedVelocity;
        f[ArpFields::shiftAmount] = b.shiftAmount;
        f[ArpFields::shiftLimit] = b.shiftLimit;
        f[ArpFields::limitOption] = b.limitOption;
        f[ArpFields::shiftMode] = b.shiftMode;
        f[ArpFields::durationMode] = b.durationMode;
        f[ArpFields::durationPattern] = b.durationPattern;
        f[ArpFields::mode] = b.mode;
        f[ArpFields::shiftPattern] = b.shiftPattern;
        return f;
    }

    /** A block whose every field differs from its neighbours' (and from the fixture's defaults). */
    ArpBlock distinctFields (int mode)
    {
        // The values go past the simple cases: 200, 250 and 255 must come back positive, while
        // shiftAmount is -88 and needs its sign kept.
        ArpBlock b;
        b.keyLow = 21, b.keyHigh = 108, b.state = 1, b.latch = 7, b.playOrder = 5, b.velocityPattern = 200, b.beats = 129;
        b.duration = 77, b.tempo = 31999, b.velocity = 23, b.fixedVelocity = 99, b.shiftAmount = -88, b.shiftLimit = 60;
        b.limitOption = 6, b.shiftMode = 1, b.durationMode = 1, b.durationPattern = 250, b.mode = mode, b.shiftPattern = 255;
        return b;
    }
} // namespace

TEST (ArpBlockFields, EveryNamedFieldComesBack)
{
    for (const auto mode : {-1, 0, 1, 2})
    {
        auto b = distinctFields (mode);
        // Notes and velocities go below zero, while 255 and 200 in the other two lists must not
        // turn negative, so the lists cannot all be read with the same signedness. Modes -1 and 0
        // keep the lists the fixture starts with.
        if (mode > 0)
            b.notes = {-8, 127, -128}, b.velocities = {1, -1, 64}, b.durations = {0, 255, 9}, b.beatsPerStep = {16, 1, 200};

        const auto f = ArpFields::decode (b.bytes());
        EXPECT_EQ (f.fields, namedFields (b)) << "mode " << mode;
        EXPECT_EQ (f.tempo, 31999) << "mode " << mode;
        EXPECT_TRUE (f.holdsSteps);
        EXPECT_EQ (f.stepCount, (int)b.notes.size());
        EXPECT_EQ (f.steps[ArpFields::notes], b.notes);
        EXPECT_EQ (f.steps[ArpFields::velocities], b.velocities);
        EXPECT_EQ (f.steps[ArpFields::durations], b.durations);
        EXPECT_EQ (f.steps[ArpFields::beatsPerStep], b.beatsPerStep);
    }
}

TEST (ArpBlockFields, TheStepListsArePlacedByTheBlocksStepCount)
{
    // Sixty steps here against three above, so the lists come back whole only if the decoder works
    // with the block's own count.
    const auto b = ArpBlock::stepSequencer (60);
    const auto f = ArpFields::decode (b.bytes());
    ASSERT_EQ (f.stepCount, 60);
    EXPECT_EQ (f.steps[ArpFields::notes], b.notes);
    EXPECT_EQ (f.steps[ArpFields::velocities], b.velocities);
    EXPECT_EQ (f.steps[ArpFields::durations], b.durations);
    EXPECT_EQ (f.steps[ArpFields::beatsPerStep], b.beatsPerStep);
}

TEST (ArpBlockFields, BytesPastTheEndReadZero)
{
    // A hand-made block: four skipped bytes, key zone 40-50, the tempo's first byte, nothing more.
    const juce::uint8 bytes[] = {9, 9, 9, 9, 0, 0, 0, 0, 40, 50, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x30};
    // The block has 21 bytes, with 0x30 at offset 20. The tempo is read high byte first, so its
    // missing low byte counts as zero: 0x30 * 256 + 0 = 0x3000.
    const auto f = ArpFields::decode (juce::MemoryBlock (bytes, sizeof (bytes)));
    EXPECT_EQ (f.fields[ArpFields::keyZoneLow], 40);
    EXPECT_EQ (f.fields[ArpFields::keyZoneHigh], 50);
    EXPECT_EQ (f.fields[ArpFields::state], 1);
    EXPECT_EQ (f.tempo, 0x3000);
    EXPECT_EQ (f.fields[ArpFields::mode], 0);
    EXPECT_FALSE (f.holdsSteps);
    EXPECT_EQ (f.stepCount, 0);
    EXPECT_TRUE (f.steps[ArpFields::notes].empty());

    // Both sizes end before the four skipped bytes do, so even the first field starts past the
    // end.
    for (const auto size : {0, 3})
    {
        const auto empty = ArpFields::decode (juce::MemoryBlock (bytes, (size_t)size));
        EXPECT_EQ (empty.fields, (std::array<int, ArpFields::fieldCount>{})) << size;
        EXPECT_EQ (empty.tempo, 0) << size;
        EXPECT_FALSE (empty.holdsSteps) << size;
    }
}
