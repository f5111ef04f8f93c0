#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The arrangement bank: 64 arrangement records (slots 0-63) held back to back in one block, and a
    scratch record that keeps the last record packed or unpacked. The engine owns it; it is a
    component only by descent and is never shown.

    Slots outside 0-63 read as empty and take nothing. The parameter values a record is packed from
    or unpacked into are reached through two small functions, so the bank needs no parameter table.
*/
class PlugBank : public juce::Component
{
public:
    static constexpr int numSlots = 64;
    /** Bytes of the 64 records. */
    static constexpr int bankBytes = 64 * 300;

    /** Reads a parameter row's value. */
    using RowReader = std::function<int (int row)>;
    /** Writes a parameter row's value. */
    using RowWriter = std::function<void (int row, int value)>;

    PlugBank();
    ~PlugBank() override;

    /** Fills every slot the bank does not hold whole with its factory record: all 64 on an empty
        bank, and the rest of a record a short bank chunk ended inside. */
    void initializeBank();
    /** The number of whole records the bank holds (64 once started). */
    int numRecords() const;
    /** The factory record of a slot: the three factory presets for slots 0-2, the blank record for
        the others; empty outside 0-63. */
    static juce::MemoryBlock Get_Factory_Preset (int slot);

    /** out becomes a copy of the slot's 300 bytes (empty for a slot the bank does not hold). */
    void get_Program_MB (int slot, juce::MemoryBlock& out) const;
    /** The slot's 300 bytes become the first 300 bytes of the record; a shorter record changes
        nothing. */
    void Set_Program_MB (int slot, const juce::MemoryBlock& record);
    /** The slot's name as 24 characters, one per byte (codes 0-255), blanks kept. */
    juce::String Get_Program_Name (int slot) const;
    /** Writes a name into the slot: cut to 24 characters, padded with blanks, each character through
        fromASC; an empty name gives 24 blanks. */
    void Set_Program_Name (int slot, const juce::String& name);
    /** The code of a one-character text when it is 20..159, otherwise 32 (a blank). */
    static int fromASC (const juce::String& character);

    /** Builds a record from the live values with the name: the scratch record (first filled from the
        slot when it is not a whole record) takes the name and the values and is copied to out. An
        empty name only blanks the scratch record's name and leaves out unchanged. */
    void Pack_Patch (juce::MemoryBlock& out, const RowReader& values, const juce::String& name, int slot);
    /** The scratch record becomes a copy of the record, and every row the record holds gets its value
        (the name is not read). A record shorter than 300 bytes changes nothing. */
    void UnPack_Patch (const juce::MemoryBlock& record, const RowWriter& values);

    /** Writes the values into the slot's record directly. */
    void Set_Program (int slot, const RowReader& values);
    /** Reads the slot's record into the values directly. */
    void Get_Program (int slot, const RowWriter& values) const;
    /** The file "OneProgram" + slot + ".dat" in the folder "Factory Programs" beside the program. */
    static juce::File programFile (int slot);
    /** Writes the slot's record to its program file; false when it could not be written. */
    bool Save_PROGRAM_file (int slot) const;
    /** Replaces the slot's record by its program file's first 300 bytes; false when the file is
        missing or too short. */
    bool Load_PROGRAM_file (int slot);

    /** A copy of the 64 records (what a bank chunk carries after its head). */
    juce::MemoryBlock getRecords() const;
    /** Copies records over the bank from slot 0 on: at most 64 records, a record cut short replacing
        only its start. Returns the number of whole records taken. */
    int takeRecords (const void* data, size_t size);

    /** The last record packed or unpacked (empty before the first). */
    const juce::MemoryBlock& getScratch() const noexcept { return scratch; }

private:
    static bool validSlot (int slot) noexcept { return juce::isPositiveAndBelow (slot, numSlots); }
    bool holdsSlot (int slot) const noexcept;
    juce::uint8* slotBytes (int slot) noexcept;

    juce::MemoryBlock bank;
    juce::MemoryBlock scratch;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};
