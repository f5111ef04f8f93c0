/*
 * Reads a setup in two independent steps. SetBase keeps the base dump and takes the name and zone
 * count from it, while Unpack_Zone decodes one zone's raw block, which must be filled first.
 * ZoneProgram reads only decoded bytes, so it follows Unpack_Zone.
 */
#include "VQ5SetupClass.h"

#include "OlderSectionDump.h"

namespace
{
    /** Byte of the unpacked base section that holds the zone count. */
    constexpr int zoneCountByte = 26;
    /** Decoded zone bytes of the zone's program, high then low. */
    constexpr int programByte = 493;
    /** Packed sections begin after the 20-byte name. */
    constexpr int nameLength = 20;
} // namespace

VQ5SetupClass::VQ5SetupClass()
{
    for (int zone = 0; zone < 16; ++zone)
        Zones.add (new VQ5ZoneClass());
}

VQ5SetupClass::~VQ5SetupClass() = default;

void VQ5SetupClass::SetBase (juce::MemoryBlock dump)
{
    // Stored first, because the name loop and readZoneCount both read BaseDump.
    BaseDump = std::move (dump);

    Name.clear();
    const auto* bytes = static_cast<const juce::uint8*> (BaseDump.getData());
    for (int i = 0; i < juce::jmin (nameLength, (int)BaseDump.getSize()); ++i)
        if (bytes[i] >= 1 && bytes[i] <= 127)
            Name += (juce::juce_wchar)bytes[i];

    readZoneCount();
}

void VQ5SetupClass::Unpack_Base (const juce::Array<juce::uint8>&)
{
    readZoneCount();
}

void VQ5SetupClass::readZoneCount()
{
    // Byte 26 is counted in the unpacked bytes, not in the dump.
    ZoneCount = OlderSectionDump::byteAt (OlderSectionDump::unpack (BaseDump, nameLength), zoneCountByte);
}

void VQ5SetupClass::Unpack_Zone (int zone, const juce::Array<juce::uint8>&)
{
    // OwnedArray gives null for an index out of range.
    if (auto* z = Zones[zone])
        z->Decoded = OlderSectionDump::unpack (z->RawZone, 0);
}

int VQ5SetupClass::ZoneProgram (int zone) const
{
    const auto* z = Zones[zone];
    if (z == nullptr)
        return 0;
    // High byte 1 and low byte 5 give program 261.
    return OlderSectionDump::byteAt (z->Decoded, programByte) * 256 + OlderSectionDump::byteAt (z->Decoded, programByte + 1);
}

juce::Array<juce::uint8> VQ5SetupClass::Data_DeCode (juce::MemoryBlock block, int start) const
{
    return OlderSectionDump::unpack (block, start);
}
