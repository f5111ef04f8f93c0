/*
 * Applies the setup layout to payloads stored in the bank, addressed by id. Each reader first
 * takes the layout from the setup's own bytes and then picks its offsets. Zone positions go
 * through one shared table that holds the last walked setup only, so a walk for the same id has to
 * come before the table is read.
 */
#include "ObjSetupBankClass.h"

namespace
{
    /** Reads one setup of the bank the way the zone walk expects (0 outside its payload). */
    struct BankSetupReader
    {
        // The reader refers to the bank and copies nothing, so it must not outlive it; it is made
        // for one walk.
        const DataMBHolderClass& bank;
        int id;

        int size() const { return bank.getObjectSize (id); }
        int u8 (int p) const { return bank.GetIntU8 (id, p); }
        int s8 (int p) const { return bank.GetInt8 (id, p); }
        int u16 (int p) const { return bank.GetIntU16 (id, p); }
        int s32 (int p) const { return bank.GetInt32 (id, p); }
    };
}

void ObjSetupBankClass::LoadFromRomToEdit (int id, ObjMultiClass* buffer) const
{
    if (buffer != nullptr)
        buffer->Set_Data (bank.GetItem (id));
}

juce::String ObjSetupBankClass::GETNAME (int id) const
{
    if (! bank.ItemExists (id))
        return {};

    // One string made from the whole run: appending the characters one at a time reallocates.
    char name[SetupLayout::nameLength];
    // The buffer gets no terminating zero, so the length travels with it. Skipped bytes close up:
    // 65, 0, 66 gives "AB".
    size_t length = 0;
    for (int i = 0; i < SetupLayout::nameLength; ++i)
        if (const auto code = get_IntU8 (id, i); code >= 1 && code <= 127)
            name[length++] = (char) code;
    return juce::String (name, length);
}

// Ids below 1 are answered here and never reach the bank.
int ObjSetupBankClass::OFS_Setup (int id) const { return id < 1 ? -1 : bank.GetOffset (id); }

void ObjSetupBankClass::SETNAME (int id, juce::MemoryBlock& name)
{
    // Preparing first brings the block to exactly 20 bytes, which the loop relies on when it
    // indexes name.
    subObjMltCommon::PrepareName (name);
    for (int i = 0; i < SetupLayout::nameLength; ++i)
        set_Int8 (id, i, (juce::uint8) name[i]);
}

void ObjSetupBankClass::GetBase (int id, juce::MemoryBlock& out) const
{
    const auto size = Version_Multi (id) ? SetupLayout::baseSizeNew : SetupLayout::baseSizeOld;
    out = bank.GetChunk (id, SetupLayout::baseStart, size);
}

void ObjSetupBankClass::GetSFX (int id, juce::MemoryBlock& out) const
{
    const auto newLayout = Version_Multi (id);
    out = bank.GetChunk (id, SetupLayout::fxStart (newLayout), SetupLayout::fxSize (newLayout));
}

void ObjSetupBankClass::GetZone (int id, int zoneIndex, juce::MemoryBlock& out)
{
    // One walk serves both the place and the length (OF_Zone and Len_Zone would walk once each).
    Calculate_Offsets (id);
    out = bank.GetChunk (id, walkedZoneStart (id, zoneIndex), getZonePositions (zoneIndex).length);
}

int ObjSetupBankClass::OF_Zone (int id, int zoneIndex)
{
    // The place of zone 0 needs only the layout, so no walk is made and the table still describes
    // the setup walked before.
    if (zoneIndex != 0)
        Calculate_Offsets (id);
    return walkedZoneStart (id, zoneIndex);
}

int ObjSetupBankClass::walkedZoneStart (int id, int zoneIndex) const
{
    // Calculate_Offsets must have run for this same id, or a zone above 0 gets the place it has in
    // another setup.
    return zoneIndex == 0 ? SetupLayout::firstZoneOffset (Version_Multi (id)) : getZonePositions (zoneIndex).start;
}

int ObjSetupBankClass::Len_Zone (int id, int zoneIndex)
{
    Calculate_Offsets (id);
    return getZonePositions (zoneIndex).length;
}

int ObjSetupBankClass::FUN_Zone_Count (int id) const
{
    return get_Int8 (id, SetupLayout::zoneCountOffset (Version_Multi (id)));
}

bool ObjSetupBankClass::Version_Multi (int id) const
{
    // A missing setup reads as 0 in both bytes and so counts as the old layout.
    return SetupLayout::isNewLayout (get_IntU8 (id, 23), get_IntU8 (id, 24));
}

void ObjSetupBankClass::Calculate_Offsets (int id)
{
    // Clearing comes before the check so that a rejected id does not leave the previous setup's
    // zones in the table.
    InitializeArrays();
    if (! bank.isOK (id))
        return;

    const BankSetupReader reader { bank, id };
    zoneTable = ZoneLayoutWalk<BankSetupReader> (reader, Version_Multi (id)).walkSetup (FUN_Zone_Count (id));
}

ZonePositions ObjSetupBankClass::getZonePositions (int zoneIndex) const
{
    return zoneTableEntry (zoneTable, zoneIndex);
}
