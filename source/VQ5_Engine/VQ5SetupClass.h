#pragma once

#include "VQ5ZoneClass.h"

/** Decoder of an older setup dump: the base section (a 20-byte name, then packed septets) gives
    the name and the zone count; each of the sixteen zones unpacks its own block and names its
    program. Kept from an older build; nothing in this program uses it. Never shown.
*/
class VQ5SetupClass : public juce::Component
{
public:
    /** Sixteen empty zones, an empty name and a zone count of 0. */
    VQ5SetupClass();
    ~VQ5SetupClass() override;

    /** Keeps a copy of the dump, takes the name from its first 20 bytes and the zone count from
        byte 26 of the section unpacked from byte 20 on (0 when the dump is too short for it). */
    void SetBase (juce::MemoryBlock dump);
    /** Unpacks the kept base dump again and sets the zone count from it; the list is not used. */
    void Unpack_Base (const juce::Array<juce::uint8>& unused);
    /** Unpacks zone 0-15's raw block into its decoded bytes; the list is not used. Other numbers
        do nothing. */
    void Unpack_Zone (int zone, const juce::Array<juce::uint8>& unused);
    /** Program of zone 0-15: decoded bytes 493 (high) and 494 (low); 0 for bytes not decoded or
        another zone number. */
    int ZoneProgram (int zone) const;
    /** The bytes unpacked from the septets at start and after. */
    juce::Array<juce::uint8> Data_DeCode (juce::MemoryBlock block, int start) const;

    /** The base dump last handed to SetBase. */
    juce::MemoryBlock BaseDump;
    /** Zone count read from the base section. */
    int ZoneCount = 0;
    /** The zones 0-15. */
    juce::OwnedArray<VQ5ZoneClass> Zones;
    /** The setup's name, spaces kept. */
    juce::String Name;

private:
    void readZoneCount();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5SetupClass)
};
