/*
 * Keeps the arrangement slots as one contiguous block of records and moves them to and from table
 * rows, files and chunk data. Slot access goes through holdsSlot, so a slot counts as present once
 * its whole record is in the block; initializeBank fills up what is absent. Packing and unpacking
 * share a scratch record, which carries the bytes that no row covers from one to the other.
 */
#include "PlugBank.h"

#include "ArrangementRecord.h"
#include "Factory_Presets.h"
#include "FileMan.h"

namespace
{
    constexpr auto recordSize = (size_t) ArrangementRecord::size;
}

PlugBank::PlugBank() = default;

PlugBank::~PlugBank() = default;

void PlugBank::initializeBank()
{
    // Tops up from wherever the bank ends and keeps what is there. With 700 bytes, slot is 2 and
    // offset 100, so the last 200 bytes of that factory record complete it; later passes add whole
    // records.
    while (bank.getSize() < (size_t) bankBytes)
    {
        const auto slot = (int) (bank.getSize() / recordSize);
        const auto offset = bank.getSize() % recordSize;
        const auto factory = Get_Factory_Preset (slot);
        bank.append (static_cast<const char*> (factory.getData()) + offset, recordSize - offset);
    }
}

int PlugBank::numRecords() const
{
    // A partial record at the end is not counted: 700 bytes give 2.
    return (int) juce::jmin ((size_t) numSlots, bank.getSize() / recordSize);
}

juce::MemoryBlock PlugBank::Get_Factory_Preset (int slot)
{
    static const char* const factoryPresets[] = { Factory_Presets::adm_lmz_fxp, Factory_Presets::hipHop_lmz_fxp,
                                                  Factory_Presets::rock_lmz_fxp };

    if (! validSlot (slot))
        return {};
    // The first three slots have presets of their own, whose record lies behind a chunk head; the
    // remaining slots share one bare record.
    if (slot < (int) std::size (factoryPresets))
        return { factoryPresets[slot] + Factory_Presets::presetRecordOffset, recordSize };
    return { Factory_Presets::oneProgram_dat, recordSize };
}

bool PlugBank::holdsSlot (int slot) const noexcept
{
    // Slot 2 needs 3 * 300 = 900 bytes. validSlot must be tested too: slot -1 would need 0 bytes
    // and pass.
    return validSlot (slot) && bank.getSize() >= (size_t) (slot + 1) * recordSize;
}

juce::uint8* PlugBank::slotBytes (int slot) noexcept
{
    // Does no check itself; callers test holdsSlot first.
    return static_cast<juce::uint8*> (bank.getData()) + (size_t) slot * recordSize;
}

void PlugBank::get_Program_MB (int slot, juce::MemoryBlock& out) const
{
    if (holdsSlot (slot))
        out.replaceAll (static_cast<const char*> (bank.getData()) + (size_t) slot * recordSize, recordSize);
    else
        out.reset();
}

void PlugBank::Set_Program_MB (int slot, const juce::MemoryBlock& record)
{
    if (holdsSlot (slot) && record.getSize() >= recordSize)
        std::memcpy (slotBytes (slot), record.getData(), recordSize);
}

juce::String PlugBank::Get_Program_Name (int slot) const
{
    if (! holdsSlot (slot))
        return {};

    juce::String name;
    const auto* bytes = static_cast<const juce::uint8*> (bank.getData()) + (size_t) slot * recordSize;
    // Trailing blanks are kept in the name.
    for (int i = 0; i < ArrangementRecord::nameLength; ++i)
        name += juce::String::charToString ((juce::juce_wchar) bytes[i]);
    return name;
}

namespace
{
    /** Writes a name into the first 24 bytes: cut, blank-padded, each character through fromASC. */
    void writeName (juce::uint8* bytes, const juce::String& name)
    {
        // "AB" becomes 65, 66 and 22 blanks. fromASC returns at most 159, so the cast to a byte
        // loses nothing.
        for (int i = 0; i < ArrangementRecord::nameLength; ++i)
            bytes[i] = i < name.length() ? (juce::uint8) PlugBank::fromASC (juce::String::charToString (name[i])) : (juce::uint8) ' ';
    }
}

void PlugBank::Set_Program_Name (int slot, const juce::String& name)
{
    if (holdsSlot (slot))
        writeName (slotBytes (slot), name);
}

int PlugBank::fromASC (const juce::String& character)
{
    const auto code = (int) character[0];
    return code >= 20 && code <= 159 ? code : 32;
}

void PlugBank::Pack_Patch (juce::MemoryBlock& out, const RowReader& values, const juce::String& name, int slot)
{
    // Scratch normally still holds the last unpacked record, whose uncovered bytes go into the new
    // one. Before any unpacking the slot's record serves as the base, or zeros when the slot is
    // not held.
    if (scratch.getSize() != recordSize)
    {
        get_Program_MB (slot, scratch);
        if (scratch.getSize() != recordSize)
            scratch.setSize (recordSize, true);
    }

    writeName (static_cast<juce::uint8*> (scratch.getData()), name);
    // With an empty name no row is read and out keeps its former content.
    if (name.isEmpty())
        return;

    for (const auto& field : ArrangementRecord::fields)
        ArrangementRecord::write (scratch, field, values (field.row));

    out = scratch;
}

void PlugBank::UnPack_Patch (const juce::MemoryBlock& record, const RowWriter& values)
{
    if (record.getSize() < recordSize)
        return;

    // Kept whole, not just its fields, so that a later Pack_Patch can return the bytes no row
    // covers.
    scratch.replaceAll (record.getData(), recordSize);
    for (const auto& field : ArrangementRecord::fields)
        values (field.row, ArrangementRecord::read (scratch, field));
}

void PlugBank::Set_Program (int slot, const RowReader& values)
{
    if (! holdsSlot (slot))
        return;

    juce::MemoryBlock record;
    // Starting from the stored record preserves the name and the uncovered bytes, since the fields
    // begin after the name.
    get_Program_MB (slot, record);
    for (const auto& field : ArrangementRecord::fields)
        ArrangementRecord::write (record, field, values (field.row));
    Set_Program_MB (slot, record);
}

void PlugBank::Get_Program (int slot, const RowWriter& values) const
{
    juce::MemoryBlock record;
    // Works on a local copy, so scratch and the next Pack_Patch are unaffected.
    get_Program_MB (slot, record);
    if (record.getSize() < recordSize)
        return;

    for (const auto& field : ArrangementRecord::fields)
        values (field.row, ArrangementRecord::read (record, field));
}

juce::File PlugBank::programFile (int slot)
{
    // Slot 5 gives "OneProgram5.dat" in the folder beside the application.
    return juce::File::getSpecialLocation (juce::File::currentApplicationFile)
        .getSiblingFile ("Factory Programs")
        .getChildFile ("OneProgram" + juce::String (slot) + ".dat");
}

bool PlugBank::Save_PROGRAM_file (int slot) const
{
    juce::MemoryBlock record;
    get_Program_MB (slot, record);
    // The size test stops a slot that is not held from writing an empty file.
    return record.getSize() == recordSize && FileMan::SaveFileI (programFile (slot), record);
}

bool PlugBank::Load_PROGRAM_file (int slot)
{
    juce::MemoryBlock record;
    // The slot changes only after all three tests pass; bytes beyond the first record are ignored.
    if (! holdsSlot (slot) || ! programFile (slot).loadFileAsData (record) || record.getSize() < recordSize)
        return false;

    Set_Program_MB (slot, record);
    return true;
}

juce::MemoryBlock PlugBank::getRecords() const
{
    return { bank.getData(), juce::jmin (bank.getSize(), (size_t) bankBytes) };
}

int PlugBank::takeRecords (const void* data, size_t size)
{
    if (data == nullptr)
        return 0;

    const auto taken = juce::jmin (size, (size_t) bankBytes);
    // The bank grows when needed but never shrinks, so records beyond the taken bytes stay as they
    // were.
    if (bank.getSize() < taken)
        bank.setSize (taken, true);
    bank.copyFrom (data, 0, taken);
    // Counts whole records, though a trailing part is copied as well: 700 bytes return 2.
    return (int) (taken / recordSize);
}
