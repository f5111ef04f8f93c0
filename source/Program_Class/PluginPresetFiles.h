#pragma once

#include <juce_core/juce_core.h>

/** The VST preset (".fxp", one arrangement) and bank (".fxb", all 64 slots) files in their
    opaque-chunk form. The chunk inside is exactly the processor's program or bank state chunk. Files
    are outside input: the readers look only for the chunk's tag, at the start positions 0-299
    (preset) or 0-199 (bank), and take what follows it only when it lies wholly inside the file. */
class PluginPresetFiles
{
public:
    /** Sizes of the two file kinds and their parts. */
    static constexpr int presetFileSize = 390, presetHeadSize = 60, bankFileSize = 19386, bankHeadSize = 160;
    /** Bytes of the stored templates taken into a written head (before its chunk size). */
    static constexpr int presetTemplateHead = 56, bankTemplateHead = 156;
    /** Start positions searched for the chunk tags. */
    static constexpr int presetTagSearch = 300, bankTagSearch = 200;
    /** Where the first record sits in the stored (sibling-layout) templates. */
    static constexpr int presetTemplateRecord = 89, bankTemplateRecord = 185;

    /** The 300-byte record a preset file's data holds after its tag, or an empty block. */
    static juce::MemoryBlock get_FXPreset_formFile (const juce::MemoryBlock& data);
    /** The bank chunk (offset 0: 19226 bytes from the tag) or the records alone (offset 26: 19200
        bytes from there) of a bank file's data; empty when the tag is not found or the file ends
        before them. */
    static juce::MemoryBlock get_FXbank_formFile (const juce::MemoryBlock& data, int offset);

    /** The preset file bytes of a record, and the bank file bytes of a bank chunk. */
    static juce::MemoryBlock presetFileOf (const juce::MemoryBlock& record);
    static juce::MemoryBlock bankFileOf (const juce::MemoryBlock& bankChunk);

    /** Fresh copies of the stored preset and bank templates. */
    static juce::MemoryBlock FXPreset_template();
    static juce::MemoryBlock FXBank_template();
    /** The stored templates with the record written as their (first) record. */
    static juce::MemoryBlock Make_FXPreset_File (const juce::MemoryBlock& record);
    static juce::MemoryBlock Make_FXBank_File (const juce::MemoryBlock& record);
};
