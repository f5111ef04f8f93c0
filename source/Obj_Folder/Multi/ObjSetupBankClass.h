#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "DataMBHolderClass.h"
#include "ObjMultiClass.h"

/** The setup bank (OBJ_SETUP): every stored setup by id, with the setup layout and zone walk
    applied to the stored bytes.

    Its live uses are LoadFromRomToEdit and GETNAME; the field and section readers serve the setup
    sender. It never broadcasts. Every read stays within the setup's own payload: a missing setup
    gives 0, an empty text or an empty block.
*/
class ObjSetupBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ObjSetupBankClass() = default;
    ~ObjSetupBankClass() override = default;

    /** The bank the model store loads the setup bank image into. */
    DataMBHolderClass& getBank() noexcept { return bank; }
    const DataMBHolderClass& getBank() const noexcept { return bank; }

    /** Copies setup id into the buffer with its Set_Data (an empty block for a missing setup); the
        buffer announces nothing. */
    void LoadFromRomToEdit (int id, ObjMultiClass* buffer) const;
    /** The name: of the first 20 bytes those of value 1-127; empty for a missing setup. */
    juce::String GETNAME (int id) const;
    /** The first 20 bytes as text (as GETNAME). */
    juce::String getBase_Name (int id) const { return GETNAME (id); }
    /** Image position of the setup's payload; -1 for a missing setup or an id below 1. */
    int OFS_Setup (int id) const;

    /** Payload byte 53, unsigned, and its writer. */
    int getCategory (int id) const { return get_IntU8 (id, SetupLayout::categoryOffset); }
    void setCategory (int id, int value) { set_Int8 (id, SetupLayout::categoryOffset, value); }
    /** Writes the low 8 bits at a payload position. */
    void set_Int8 (int id, int position, int value) { bank.SetInt8 (id, position, value); }
    /** Writes a name by the setup name rule (cut or zero-extended to 20, zeros become spaces, in the
        block too) over payload bytes 0-19. */
    void SETNAME (int id, juce::MemoryBlock& name);

    /** The base section of the setup's layout, as importBASE takes it: payload bytes 23-67
        (45 bytes) in the new layout, 23-49 (27 bytes) in the old. */
    void GetBase (int id, juce::MemoryBlock& out) const;
    /** The FX section: 394 bytes from 68 in the new layout, 319 from 50 in the old. */
    void GetSFX (int id, juce::MemoryBlock& out) const;
    /** Zone index of setup id: Len_Zone bytes from OF_Zone; empty where it does not lie in the setup. */
    void GetZone (int id, int zoneIndex, juce::MemoryBlock& out);
    /** Where zone index begins in the payload: zone 0 at the first zone's place, the others from a walk. */
    int OF_Zone (int id, int zoneIndex);
    /** How long zone index is (from a walk). */
    int Len_Zone (int id, int zoneIndex);
    /** The zone count byte, read signed (a byte of 128 or more walks no zone). */
    int FUN_Zone_Count (int id) const;
    static int Offset_ZoneNo (bool newLayout) { return SetupLayout::zoneCountOffset (newLayout); }
    static int Offset_Zone_One (bool newLayout) { return SetupLayout::firstZoneOffset (newLayout); }
    /** True when setup id is in the new layout (byte 23 is 3 and byte 24 above 10). */
    bool Version_Multi (int id) const;

    /** The bank's payload readers for setup id. */
    int get_IntU8 (int id, int position) const { return bank.GetIntU8 (id, position); }
    int get_Int8 (int id, int position) const { return bank.GetInt8 (id, position); }
    int get_IntU16 (int id, int position) const { return bank.GetIntU16 (id, position); }
    int get_Int32 (int id, int position) const { return bank.GetInt32 (id, position); }

    /** Walks setup id's zones into the tables (at most 16, within its payload); a slot that is not
        OK leaves the tables at 0. */
    void Calculate_Offsets (int id);
    /** Sets the zone tables to 16 entries of 0. */
    void InitializeArrays() { zoneTable = {}; }
    /** The positions of zone index from the last walk (all 0 outside 0-15). */
    ZonePositions getZonePositions (int zoneIndex) const;

private:
    /** Where zone index begins: zone 0 at the first zone's place, the others from the last walk. */
    int walkedZoneStart (int id, int zoneIndex) const;

    DataMBHolderClass bank;
    SetupZoneTable zoneTable {};

    JUCE_LEAK_DETECTOR (ObjSetupBankClass)
};
