#pragma once

#include <juce_core/juce_core.h>

#include "SetupBuilder.h"

namespace setuptest
{
    inline juce::MemoryBlock toBlock (const SetupBuilder::Bytes& bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    /** A shape that gives the fourth zone of factory setup 123: 691 bytes, one full control, one
        full switch, eight 10-byte pads, four empty arpeggiator tables and eight entries. */
    inline SetupBuilder::ZoneShape shortZoneShape()
    {
        SetupBuilder::ZoneShape shape;
        shape.controls[3] = true;
        shape.switches[7] = true;
        shape.entries = { { 7, 100 }, { 10, 64 }, { 1, 0 }, { 11, 127 }, { 64, 0 }, { 66, 0 }, { 67, 0 }, { 71, 64 } };
        return shape;
    }
}
