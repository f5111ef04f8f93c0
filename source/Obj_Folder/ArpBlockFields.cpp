/*
 * Decodes a raw arpeggiator block into plain integers in one pass. Two tables drive it: one maps
 * single-byte fields to offsets, the other places the four step lists, whose positions depend on
 * the step count. All reads go through one bounds-checked lambda, so a short block yields zeros
 * instead of failing.
 */
#include "ArpBlockFields.h"

namespace
{
    constexpr int skippedBytes = 4;

    struct ArpByteField
    {
        ArpBlockFields::Field field;
        int offset;
        bool isSigned;
    };

    constexpr ArpByteField byteFields[] = {
        {ArpBlockFields::keyZoneLow, 4, false},    {ArpBlockFields::keyZoneHigh, 5, false},
        {ArpBlockFields::state, 6, false},         {ArpBlockFields::latch, 7, false},
        {ArpBlockFields::playOrder, 8, false},     {ArpBlockFields::velocityPattern, 11, false},
        {ArpBlockFields::beats, 13, false},        {ArpBlockFields::duration, 15, false},
        {ArpBlockFields::velocity, 18, false},     {ArpBlockFields::fixedVelocity, 19, false},
        {ArpBlockFields::shiftAmount, 21, true},   {ArpBlockFields::shiftLimit, 22, false},
        {ArpBlockFields::limitOption, 23, false},  {ArpBlockFields::shiftMode, 26, false},
        {ArpBlockFields::durationMode, 37, false}, {ArpBlockFields::durationPattern, 39, false},
        {ArpBlockFields::mode, 41, false},         {ArpBlockFields::shiftPattern, 45, false},
    };

    constexpr int tempoOffset = 16, stepCountOffset = 51, stepDataStart = 52;
    constexpr juce::uint8 modeOffBit = 0x80;

    /** The step lists: first offset and lists before it (each n long), signed. */
    struct ArpStepListPlace
    {
        int base, listsBefore;
        bool isSigned;
    };
    // Indexed by StepList, so the rows must keep that enum's order.
    constexpr ArpStepListPlace stepPlaces[] = {{52, 0, true}, {58, 1, true}, {64, 2, false}, {74, 3, false}};
} // namespace

ArpBlockFields ArpBlockFields::decode (const juce::MemoryBlock& block)
{
    const auto size = juce::jmax (0, (int)block.getSize() - skippedBytes);
    // The skip is capped at the block's size, so the pointer stays within a block shorter than
    // four bytes.
    const auto* data = static_cast<const juce::uint8*> (block.getData()) + juce::jmin ((int)block.getSize(), skippedBytes);
    const auto byteAt = [size, data] (int offset) { return juce::isPositiveAndBelow (offset, size) ? (int)data[offset] : 0; };
    // A signed 0xFE becomes -2, an unsigned one stays 254.
    const auto valueAt = [&byteAt] (int offset, bool isSigned)
    { return isSigned ? (int)(juce::int8) (juce::uint8)byteAt (offset) : byteAt (offset); };

    ArpBlockFields f;
    for (const auto& b : byteFields)
        f.fields[(size_t)b.field] = valueAt (b.offset, b.isSigned);

    // Tested after the table pass, which stores the byte unsigned: 0x81 arrives as 129 and becomes
    // -1.
    const auto modeByte = f.fields[mode];
    if ((modeByte & modeOffBit) != 0)
        f.fields[mode] = -1;

    // Bytes 0x2E and 0xE0 give 46 * 256 + 224 = 12000.
    f.tempo = byteAt (tempoOffset) * 256 + byteAt (tempoOffset + 1);
    f.holdsSteps = size >= stepDataStart;
    if (!f.holdsSteps)
        return f;

    f.stepCount = byteAt (stepCountOffset);
    for (size_t list = 0; list < stepListCount; ++list)
    {
        const auto& place = stepPlaces[list];
        // With 4 steps the lists start at 52, 62, 72 and 86. Entries past the block's end are
        // stored as 0, so each list still gets stepCount values.
        for (int j = 0; j < f.stepCount; ++j)
            f.steps[list].push_back (valueAt (place.base + place.listsBefore * f.stepCount + j, place.isSigned));
    }
    return f;
}
