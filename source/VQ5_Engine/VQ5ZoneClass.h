#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One zone of an older setup dump: the zone's packed bytes and what unpacking them gave. Owned by
    a VQ5SetupClass, which does the unpacking; never shown.
*/
class VQ5ZoneClass : public juce::Component
{
public:
    /** An empty decoded list and a raw block of 1000 zero bytes. */
    VQ5ZoneClass();
    ~VQ5ZoneClass() override;

    /** The zone's decoded bytes; empty until the zone is unpacked. */
    juce::Array<juce::uint8> Decoded;
    /** The zone's packed bytes, 1000 long: 125 groups of 8 septets that unpack to 875 bytes. The
        decoders only read it; whoever owns the setup fills it. */
    juce::MemoryBlock RawZone;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5ZoneClass)
};
