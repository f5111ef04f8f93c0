#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Decoder of an older program common-section dump (a 20-byte name, then packed septets): keeps
    the unpacked section and spreads it into a 200-entry parameter table, with the category, layer
    count and the global and organ flags beside it. Kept from an older build; nothing in this
    program uses it. Never shown.
*/
class VQ5ProgClass : public juce::Component
{
public:
    /** A table of 200 zeros, both flags false. */
    VQ5ProgClass();
    ~VQ5ProgClass() override;

    /** Keeps a copy of the dump, unpacks it from byte 20, reads the category, layer count and
        organ flag, and fills the table entries the section sets (the others keep their values)
        and the global flag. */
    void SetCommon (juce::MemoryBlock dump);
    /** Keeps a copy of the dump, unpacks it from byte 20 and reads the category, second category,
        layer count and organ flag; the table and the global flag are left as they are. */
    void SetCommonR (const juce::MemoryBlock& dump);
    /** The bytes unpacked from the septets at start and after. */
    juce::Array<juce::uint8> Data_DeCode (juce::MemoryBlock block, int start) const;

    /** The unpacked common section. */
    juce::Array<juce::uint8> Decoded;
    /** The parameter table, 200 entries. */
    juce::Array<int> Parameters;
    /** The dump last handed to SetCommon or SetCommonR. */
    juce::MemoryBlock RawDump;
    /** Set when the table's global entry (100) is not 0. */
    bool Global = false;
    /** Set when the section's organ marker is "x". */
    bool Organ = false;
    /** Category, layer count and second category. */
    int Category = 0, LayerCount = 0, Category2 = 0;

private:
    void readSection (const juce::MemoryBlock& dump);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5ProgClass)
};
