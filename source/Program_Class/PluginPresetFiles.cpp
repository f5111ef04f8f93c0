#include "PluginPresetFiles.h"

#include "ArrangementBankChunk.h"
#include "ArrangementChunk.h"
#include "ArrangementRecord.h"
#include "Factory_Presets.h"
#include "FileMan.h"
#include "PlugBank.h"

namespace
{
    /** Where a file head holds the byte count of the rest of the file. */
    constexpr int byteCountOffset = 4;

    void putBigEndian (juce::MemoryBlock& block, size_t offset, juce::uint32 value)
    {
        for (size_t i = 0; i < 4; ++i)
            block[offset + i] = (char)(value >> (24 - 8 * i));
    }

    /** A file head: the template's first bytes with the byte count of the rest of the file, then
        the chunk size. */
    juce::MemoryBlock headOf (const char* stored, int templateBytes, int fileSize, int chunkSize)
    {
        juce::MemoryBlock head (stored, (size_t)templateBytes);
        putBigEndian (head, byteCountOffset, (juce::uint32) (fileSize - 8));
        head.setSize ((size_t)templateBytes + 4);
        putBigEndian (head, (size_t)templateBytes, (juce::uint32)chunkSize);
        return head;
    }

    /** The bytes that follow a tag found at the start positions 0 .. search - 1: length bytes from
        the tag's start plus skip, or an empty block when the tag is not there or the data ends
        before them. */
    juce::MemoryBlock afterTag (const juce::MemoryBlock& data, const char* tag, int search, int skip, int length)
    {
        const auto at = FileMan::findString (tag, data, 0, search);
        const auto start = (juce::int64)at + skip;
        if (at < 0 || start < 0 || start + length > (juce::int64)data.getSize())
            return {};

        return {static_cast<const char*> (data.getData()) + start, (size_t)length};
    }

    /** The stored template with the record (at most 300 bytes of it) written at the position. */
    juce::MemoryBlock templateWith (const char* stored, int storedSize, const juce::MemoryBlock& record, int position)
    {
        juce::MemoryBlock file (stored, (size_t)storedSize);
        file.copyFrom (record.getData(), position, juce::jmin (record.getSize(), (size_t)ArrangementRecord::size));
        return file;
    }
} // namespace

juce::MemoryBlock PluginPresetFiles::get_FXPreset_formFile (const juce::MemoryBlock& data)
{
    // A file under 300 bytes cannot hold the 330 bytes that follow the earliest tag.
    return afterTag (data, ArrangementChunk::tag, presetTagSearch, ArrangementChunk::recordOffset, ArrangementRecord::size);
}

juce::MemoryBlock PluginPresetFiles::get_FXbank_formFile (const juce::MemoryBlock& data, int offset)
{
    const auto length = offset == 0 ? ArrangementBankChunk::size : PlugBank::bankBytes;
    return afterTag (data, ArrangementBankChunk::tag, bankTagSearch, offset, length);
}

juce::MemoryBlock PluginPresetFiles::presetFileOf (const juce::MemoryBlock& record)
{
    auto file = headOf (Factory_Presets::FX_Preset_template_lmz, presetTemplateHead, presetFileSize, ArrangementChunk::size);
    const auto chunk = ArrangementChunk::make (record);
    file.append (chunk.getData(), chunk.getSize());
    return file;
}

juce::MemoryBlock PluginPresetFiles::bankFileOf (const juce::MemoryBlock& bankChunk)
{
    auto file = headOf (Factory_Presets::fxbank_lmz_fxb, bankTemplateHead, bankFileSize, ArrangementBankChunk::size);
    file.append (bankChunk.getData(), bankChunk.getSize());
    return file;
}

juce::MemoryBlock PluginPresetFiles::FXPreset_template()
{
    return {Factory_Presets::FX_Preset_template_lmz, (size_t)Factory_Presets::FX_Preset_template_lmzSize};
}

juce::MemoryBlock PluginPresetFiles::FXBank_template()
{
    return {Factory_Presets::fxbank_lmz_fxb, (size_t)Factory_Presets::fxbank_lmz_fxbSize};
}

juce::MemoryBlock PluginPresetFiles::Make_FXPreset_File (const juce::MemoryBlock& record)
{
    return templateWith (Factory_Presets::FX_Preset_template_lmz, Factory_Presets::FX_Preset_template_lmzSize, record,
                         presetTemplateRecord);
}

juce::MemoryBlock PluginPresetFiles::Make_FXBank_File (const juce::MemoryBlock& record)
{
    return templateWith (Factory_Presets::fxbank_lmz_fxb, Factory_Presets::fxbank_lmz_fxbSize, record, bankTemplateRecord);
}
