#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

#include "EditDataClass.h"
#include "subObjMltCommon.h"
#include "subObjZone.h"

/** Change codes the setup edit buffer announces besides the zone index 0-15 of importZONE. */
enum MultiChangeCode
{
    CHG_MLT_BASE = 16, ///< name and base section (importBASE)
    CHG_MLT_FX = 17    ///< FX section (importFX)
};

/** The setup edit buffer: the setup being edited, kept twice.

    The setup image holds the payload as last given to Set_Data; the zone count, the layout and the
    zone positions come from it. The parts (the common part and 16 zones) hold every field value;
    the setup dumps of the instrument replace them section by section through the imports, which
    announce the section through ObjChangeCode and a change message. Set_Data and the field
    writers announce nothing.

    The buffer has no lock: the engine's lock guards the imports (made on the MIDI input thread)
    and the page reads that can run while a dump arrives.
*/
class ObjMultiClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ObjMultiClass();
    ~ObjMultiClass() override;

    /** Loads a whole setup: the image, the common part, and the zones below the zone count (at
        most 16; the other zones keep what they held). Announces nothing. */
    void Set_Data (const juce::MemoryBlock& payload);

    /** Becomes a copy of another setup edit buffer: its setup image, zone table, common part and
        zones (the codes it announced are not copied). The pages read such a copy, taken under the
        engine's lock, while dumps replace the parts of the buffer itself. */
    void copyFrom (const ObjMultiClass& other);

    /** The setup image's zone count byte, 0-255. */
    int read_ZONE_COUNT() const;
    /** Writes the low 8 bits of the setup image's zone count byte (and walks again). */
    void write_ZONE_COUNT (int value);
    /** True when the setup image is in the new layout. */
    bool Version_Multi() const;
    static int Offset_ZoneNo (bool newLayout) { return SetupLayout::zoneCountOffset (newLayout); }
    static int Offset_Zone_One (bool newLayout) { return SetupLayout::firstZoneOffset (newLayout); }

    /** The common part's category byte (53), unsigned, and its writer. */
    int getCategory() const { return common->getCategory(); }
    void setCategory (int value) { common->setCategory (value); }
    /** The common part's name (Latin-1, zero bytes left out). */
    juce::String GETNAME() const { return common->GETNAME(); }

    /** Takes a name and a 45-byte base section; with notify, announces CHG_MLT_BASE. */
    void importBASE (juce::MemoryBlock& name, const juce::MemoryBlock& base, bool notify);
    /** Takes an FX section of the common part's layout size; with notify, announces CHG_MLT_FX. */
    void importFX (const juce::MemoryBlock& fx, bool notify);
    /** Replaces zone index (0-15, at most the setup image's zone count + 1) with the bytes in the
        setup image's layout; with notify, announces the index. Other indexes change nothing. */
    void importZONE (const juce::MemoryBlock& zoneBytes, int zoneIndex, bool notify);
    /** out becomes a copy of a zone's bytes; empty for an index outside 0-15. */
    void ExportZONE (int zoneIndex, juce::MemoryBlock& out) const;

    /** out becomes the setup image up to the first zone (462 or 369 bytes), or all of a shorter one. */
    void GetCommon (juce::MemoryBlock& out) const;
    /** out becomes a zone of the setup image: Len_Zone bytes from OF_Zone, within the image. */
    void GetZone (int zoneIndex, juce::MemoryBlock& out) const;
    /** The common part's bytes 23-49. */
    void Get_Base (juce::MemoryBlock& out) const;
    /** The common part's FX section, by the setup image's layout (394 bytes from 68 or 319 from 50). */
    void GetSFX (juce::MemoryBlock& out) const;

    /** Where zone index begins in the setup image: zone 0 at the first zone's place, the others
        from the walk (0 for an index without an entry). */
    int OF_Zone (int zoneIndex) const;
    /** How long zone index is in the setup image (0 for an index without an entry). */
    int Len_Zone (int zoneIndex) const;
    /** Walks the setup image's zones again. The walk is bounded by the image's bytes and covers at
        most 16 zones; a setup without zones or too short for one leaves the tables at 0. */
    void Calculate_Offsets();
    /** Sets the zone tables to 16 entries of 0. */
    void InitializeArrays();
    /** The positions of zone index from the last walk (all 0 for an index outside 0-15). */
    ZonePositions getZonePositions (int zoneIndex) const;

    /** Edits of the setup image, as EditDataClass's (the zones are walked again). */
    void ReplaceSection (juce::MemoryBlock& block, int start, int count);
    void InsertSection (juce::MemoryBlock& block, int position);
    void RemoveSection (int start, int count);

    /** The value that a setup page's data section and data id name, from the parts: 3 base,
        4 tempo (always zone 0), 43 / controls / switches / 35 riff / 470 arpeggiator of the zone,
        FX and override sections of the common part; 0 for anything else or a zone index outside
        0-15 where a zone is needed. */
    int r_MULTI_PAR_VALUE (int dataSection, int zoneIndex, int dataId) const;
    /** The writer twin (no page calls it: edits go to the instrument, whose dump comes back). */
    void w_MULTI_PAR_VALUE (int dataSection, int zoneIndex, int dataId, int value);

    /** Zone index (0-15), or nullptr outside. */
    subObjZone* getZone (int zoneIndex) const { return zones[zoneIndex]; }
    /** The common part. */
    subObjMltCommon& getCommon() const { return *common; }

    /** The code of the last announced change: a zone index, CHG_MLT_BASE or CHG_MLT_FX. */
    int ObjChangeCode = 0;
    /** The codes announced since the last call, each once, in the order they first came: change
        messages coalesce, so a listener that must see every section reads them here (under the
        lock that guards the imports). */
    std::vector<int> takeChanges();

private:
    void announce (int code, bool notify);

    std::unique_ptr<subObjMltCommon> common;
    juce::OwnedArray<subObjZone> zones;
    EditDataClass setupImage;
    std::vector<int> pendingChanges;  // at most one entry per code
    SetupZoneTable zoneTable {};

    JUCE_LEAK_DETECTOR (ObjMultiClass)
};
