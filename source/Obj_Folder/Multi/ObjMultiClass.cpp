/*
 * Keeps a setup both as one raw image and as separate parts, and moves bytes between them.
 * Set_Data fills the image first, because the layout and zone table drawn from it decide how the
 * bytes are cut up for the common part and the zones. Imports then change the parts alone, while
 * section edits and write_ZONE_COUNT change the image alone, so the two can differ until the next
 * Set_Data. Field access by data section goes to the parts.
 */
#include "ObjMultiClass.h"

namespace
{
    constexpr int baseSection = 3;
    constexpr int tempoSection = 4;
    constexpr int arpSection = 470;

    /** Data ids are 16-bit; anything wider names no field (and must not overflow a code). */
    bool isDataId (int id) { return id >= -65536 && id <= 65535; }
}

ObjMultiClass::ObjMultiClass() : common (std::make_unique<subObjMltCommon>())
{
    // The 16 zones are built once and refilled by later loads and imports, so zones[0] exists for
    // the tempo reads even when the setup has no zones.
    for (int i = 0; i < SetupLayout::maxZones; ++i)
        zones.add (new subObjZone());
}

ObjMultiClass::~ObjMultiClass() = default;

//==============================================================================
void ObjMultiClass::Set_Data (const juce::MemoryBlock& payload)
{
    setupImage.SetData (payload);
    // The walk reads the new image and GetZone below reads the new table, so this has to stand
    // between the two.
    Calculate_Offsets();

    const auto newLayout = Version_Multi();
    juce::MemoryBlock part;
    GetCommon (part);
    common->SetCommon (part, newLayout);

    // The count byte can reach 255 but only 16 zone objects exist: a count of 20 loads 16.
    const auto count = juce::jmin (read_ZONE_COUNT(), SetupLayout::maxZones);
    for (int i = 0; i < count; ++i)
    {
        GetZone (i, part);
        zones[i]->SetZone (part, newLayout);
    }
}

void ObjMultiClass::copyFrom (const ObjMultiClass& other)
{
    setupImage = EditDataClass (other.setupImage); // built, not assigned: an empty block assigned copies from null
    zoneTable = other.zoneTable;

    juce::MemoryBlock part;
    // The common part carries its own layout flag, so the copy takes the flag from the part and
    // not from the image.
    other.common->Export (part);
    common->SetCommon (part, other.common->isNewLayout());

    for (int i = 0; i < SetupLayout::maxZones; ++i)
        zones[i]->copyFrom (*other.zones[i]);
}

int ObjMultiClass::read_ZONE_COUNT() const
{
    return setupImage.Get_IntU8 (SetupLayout::zoneCountOffset (Version_Multi()));
}

void ObjMultiClass::write_ZONE_COUNT (int value)
{
    setupImage.Set_Int8 (SetupLayout::zoneCountOffset (Version_Multi()), value);
    // The count decides how many zones the walk covers, so the old table no longer fits. The zone
    // parts are left as they are.
    Calculate_Offsets();
}

bool ObjMultiClass::Version_Multi() const
{
    // Bytes 23 and 24 sit at the same place in both layouts, so the layout can be settled before
    // any offset that depends on it is used.
    return SetupLayout::isNewLayout (setupImage.Get_IntU8 (23), setupImage.Get_IntU8 (24));
}

//==============================================================================
void ObjMultiClass::announce (int code, bool notify)
{
    if (! notify)
        return;

    ObjChangeCode = code;
    // A code already waiting is not queued twice: imports of zone 2, the FX section and zone 2
    // again leave 2, 17.
    if (std::find (pendingChanges.begin(), pendingChanges.end(), code) == pendingChanges.end())
        pendingChanges.push_back (code);
    // The message is delivered later and several can merge into one, so the code is queued before
    // it is sent.
    sendChangeMessage();
}

std::vector<int> ObjMultiClass::takeChanges()
{
    std::vector<int> taken;
    // The swap hands over the whole list and leaves the queue empty, so a second call with no
    // import between returns nothing.
    taken.swap (pendingChanges);
    return taken;
}

void ObjMultiClass::importBASE (juce::MemoryBlock& name, const juce::MemoryBlock& base, bool notify)
{
    // Only the common part changes. GetCommon, Version_Multi and the zone count still answer from
    // the image.
    common->SetBase (name, base);
    announce (CHG_MLT_BASE, notify);
}

void ObjMultiClass::importFX (const juce::MemoryBlock& fx, bool notify)
{
    common->SetFX (fx);
    announce (CHG_MLT_FX, notify);
}

void ObjMultiClass::importZONE (const juce::MemoryBlock& zoneBytes, int zoneIndex, bool notify)
{
    // With a zone count of 3, indexes 0 to 4 are accepted and 5 is dropped without an
    // announcement.
    if (zoneIndex < 0 || zoneIndex >= SetupLayout::maxZones || zoneIndex > read_ZONE_COUNT() + 1)
        return;

    zones[zoneIndex]->SetZone (zoneBytes, Version_Multi());
    announce (zoneIndex, notify);
}

void ObjMultiClass::ExportZONE (int zoneIndex, juce::MemoryBlock& out) const
{
    // Clearing first makes an index without a zone give an empty block. The bytes come from the
    // zone part, so they include imports, unlike those of GetZone.
    out.reset();
    if (auto* zone = getZone (zoneIndex))
        zone->Export (out);
}

//==============================================================================
void ObjMultiClass::GetCommon (juce::MemoryBlock& out) const
{
    out = setupImage.GetChunk (0, SetupLayout::firstZoneOffset (Version_Multi()));
}

void ObjMultiClass::GetZone (int zoneIndex, juce::MemoryBlock& out) const
{
    out = setupImage.GetChunk (OF_Zone (zoneIndex), Len_Zone (zoneIndex));
}

void ObjMultiClass::Get_Base (juce::MemoryBlock& out) const
{
    out = common->getChunk (SetupLayout::baseStart, SetupLayout::baseSizeOld);
}

void ObjMultiClass::GetSFX (juce::MemoryBlock& out) const
{
    const auto newLayout = Version_Multi();
    out = common->getChunk (SetupLayout::fxStart (newLayout), SetupLayout::fxSize (newLayout));
}

//==============================================================================
int ObjMultiClass::OF_Zone (int zoneIndex) const
{
    // The place of zone 0 depends on the layout alone. In an old-layout setup without zones this
    // gives 369 while Len_Zone gives 0, so GetZone asks for no bytes.
    if (zoneIndex == 0)
        return SetupLayout::firstZoneOffset (Version_Multi());
    return getZonePositions (zoneIndex).start;
}

int ObjMultiClass::Len_Zone (int zoneIndex) const { return getZonePositions (zoneIndex).length; }

ZonePositions ObjMultiClass::getZonePositions (int zoneIndex) const
{
    return zoneTableEntry (zoneTable, zoneIndex);
}

// Has to run after every change to the image, since OF_Zone, Len_Zone and GetZone use the stored
// table without checking that it is current.
void ObjMultiClass::Calculate_Offsets()
{
    const EditDataReader reader { setupImage };
    zoneTable = ZoneLayoutWalk<EditDataReader> (reader, Version_Multi()).walkSetup (read_ZONE_COUNT());
}

void ObjMultiClass::InitializeArrays() { zoneTable = {}; }

// This and the two edits below may shift later bytes or touch the count, hence the new walk after
// each. The parts are not reloaded.
void ObjMultiClass::ReplaceSection (juce::MemoryBlock& block, int start, int count)
{
    setupImage.replaceSection (block, start, count);
    Calculate_Offsets();
}

void ObjMultiClass::InsertSection (juce::MemoryBlock& block, int position)
{
    setupImage.insertSection (block, position);
    Calculate_Offsets();
}

void ObjMultiClass::RemoveSection (int start, int count)
{
    setupImage.removeSection (start, count);
    Calculate_Offsets();
}

//==============================================================================
int ObjMultiClass::r_MULTI_PAR_VALUE (int dataSection, int zoneIndex, int dataId) const
{
    if (dataSection == baseSection)
        return common->r_MULTI_PAR_VALUE_base (dataId);
    if (dataSection == tempoSection)
        return zones[0]->r_MULTI_PAR_VALUE_Zone_Tempo (dataId);
    // A negative base means the section is not an FX one; 0 is a valid base. The id is checked
    // before the addition so that the sum cannot overflow.
    if (const auto codeBase = subObjMltCommon::fxCodeBase (dataSection); codeBase >= 0)
        return isDataId (dataId) ? common->r_MULTI_PAR_VALUE_fx (codeBase + dataId) : 0;
    if (const auto code = subObjMltCommon::overrideCode (dataSection); code != 0)
        return common->r_MULTI_PAR_VALUE_fx (code);

    // The sections above answer without using zoneIndex, so an index outside 0-15 matters only
    // from here on.
    auto* zone = getZone (zoneIndex);
    return zone != nullptr ? zone->r_MULTI_PAR_VALUE (dataSection, dataId) : 0;
}

void ObjMultiClass::w_MULTI_PAR_VALUE (int dataSection, int zoneIndex, int dataId, int value)
{
    // A null zone is tolerated at this point because base, override and FX writes do not use it.
    auto* zone = getZone (zoneIndex);

    if (dataSection == baseSection || subObjMltCommon::overrideCode (dataSection) != 0)
    {
        common->w_MULTI_PAR_VALUE (dataSection, dataId, value);
    }
    else if (const auto codeBase = subObjMltCommon::fxCodeBase (dataSection); codeBase >= 0)
    {
        // The writer side adds nothing for the send points (19 and 25).
        const auto writerBase = (dataSection == 19 || dataSection == 25) ? 0 : codeBase;
        if (isDataId (dataId))
            common->w_MULTI_PAR_VALUE_fx (writerBase + dataId, value);
    }
    else if (zone == nullptr || dataSection == arpSection)
    {
        // Zone sections need a zone, and section 470 can be read through r_MULTI_PAR_VALUE but is
        // left unchanged here.
        return;
    }
    else if (dataSection == tempoSection)
    {
        zone->w_MULTI_PAR_VALUE_Zone_Tempo (dataId, value);
    }
    else
    {
        zone->w_MULTI_PAR_VALUE (dataSection, dataId, value);
    }
}
