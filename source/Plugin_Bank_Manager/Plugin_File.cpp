#include "Plugin_File.h"

#include "ArrangementBankChunk.h"
#include "ArrangementChunk.h"
#include "ArrangementRecord.h"
#include "EditrixAudioProcessor.h"
#include "Factory_Presets.h"
#include "FileMan.h"
#include "NrvFile.h"

namespace
{
    constexpr int openMode = 98, saveMode = 99;
    constexpr int presetOpenDialog = 11, presetSaveDialog = 111, bankOpenDialog = 10, bankSaveDialog = 110;
    constexpr int bankForm = 0, bareChunkForm = 25;
    constexpr int selectedFromCode = 1215;
    /** The first column's right edge as the pop-up click tells its two codes apart. */
    constexpr int popUpSplitX = 180;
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

    Plugin_File::Outcome written (bool ok)
    {
        return ok ? Plugin_File::Outcome::done : Plugin_File::Outcome::notWritten;
    }
} // namespace

Plugin_File::Plugin_File (EditrixAudioProcessor* processorToUse)
    : processor (processorToUse),
      suvGridTmb (juce::ImageCache::getFromMemory (NrvFile::suvGridTmb_png, NrvFile::suvGridTmb_pngSize))
{
    selectedValue = -1;
    movedCode = selectedFromCode;
}

Plugin_File::~Plugin_File() = default;

//==============================================================================
void Plugin_File::Initialize (const juce::Array<int>& widths)
{
    ScrollingRowList::Initialize (widths);
    count = PlugBank::numSlots;
}

void Plugin_File::InitializeProp (int, int newRowHeight, int newColumnCount)
{
    ScrollingRowList::InitializeProp (count, newRowHeight, newColumnCount);
}

void Plugin_File::setPosition (int x, int y, int w, int h)
{
    listWidth = w - 32;
    ScrollingRowList::setPosition (x, y, w, h);
}

int Plugin_File::getRow() const
{
    return count > 0 ? selectedValue : -1;
}

void Plugin_File::Value_Changed (int row, bool notify)
{
    if (!selectRow (row))
        return;

    repaint();
    if (notify)
        Format_Message (chosen);
}

int Plugin_File::CategoryPopUp_M (juce::LookAndFeel*)
{
    return -1;
}

int Plugin_File::CategoryPopUp_S (int, juce::LookAndFeel*)
{
    return -1;
}

int Plugin_File::valueOfRow (int row) const
{
    return row;
}

int Plugin_File::popUpCode (int x) const
{
    return x < popUpSplitX ? popUpElsewhere : popUpOnCategory;
}

juce::Image Plugin_File::ROW_box (int row, bool selected) const
{
    return rowImage (listWidth, rowHeight, row, processor->engine.Arrangements.Get_Program_Name (row), selected);
}

void Plugin_File::paint (juce::Graphics& g)
{
    paintRows (g, *this, suvGridTmb, [this] (int row, bool selected) { return ROW_box (row, selected); });
}

juce::MemoryBlock Plugin_File::NumToMem (int number)
{
    return NrvFile::NumToMem (number);
}

int Plugin_File::MemToNum (const juce::MemoryBlock& block, int position)
{
    return NrvFile::MemToNum (block, position);
}

juce::MemoryBlock Plugin_File::setObjData (const juce::MemoryBlock& entry)
{
    return NrvFile::setObjData (entry);
}

juce::MemoryBlock Plugin_File::getObjData (const juce::MemoryBlock& image, int position)
{
    return NrvFile::getObjData (image, position);
}

//==============================================================================
juce::MemoryBlock Plugin_File::FXPreset_template()
{
    return {Factory_Presets::FX_Preset_template_lmz, (size_t)Factory_Presets::FX_Preset_template_lmzSize};
}

juce::MemoryBlock Plugin_File::FXBank_template()
{
    return {Factory_Presets::fxbank_lmz_fxb, (size_t)Factory_Presets::fxbank_lmz_fxbSize};
}

juce::MemoryBlock Plugin_File::Make_FXPreset_File (const juce::MemoryBlock& record)
{
    auto file = FXPreset_template();
    file.copyFrom (record.getData(), presetTemplateRecord, juce::jmin (record.getSize(), (size_t)ArrangementRecord::size));
    return file;
}

juce::MemoryBlock Plugin_File::Make_FXBank_File (const juce::MemoryBlock& record)
{
    auto file = FXBank_template();
    file.copyFrom (record.getData(), bankTemplateRecord, juce::jmin (record.getSize(), (size_t)ArrangementRecord::size));
    return file;
}

juce::MemoryBlock Plugin_File::presetFileOf (const juce::MemoryBlock& record)
{
    auto file = headOf (Factory_Presets::FX_Preset_template_lmz, presetTemplateHead, presetFileSize, ArrangementChunk::size);
    const auto chunk = ArrangementChunk::make (record);
    file.append (chunk.getData(), chunk.getSize());
    return file;
}

juce::MemoryBlock Plugin_File::bankFileOf (const juce::MemoryBlock& bankChunk)
{
    auto file = headOf (Factory_Presets::fxbank_lmz_fxb, bankTemplateHead, bankFileSize, ArrangementBankChunk::size);
    file.append (bankChunk.getData(), bankChunk.getSize());
    return file;
}

//==============================================================================
Plugin_File::Outcome Plugin_File::Save_PlugPreset_As (int slot)
{
    FileMan chooser;
    if (!chooser.ShowMeOpen (saveMode, presetSaveDialog, processor->engine.Arrangements.Get_Program_Name (slot).trim()))
        return Outcome::cancelled;

    return Save_PlugPreset_File (chooser.chosenFile, slot);
}

Plugin_File::Outcome Plugin_File::Save_PlugPreset_File (const juce::File& file, int slot)
{
    juce::MemoryBlock record;
    processor->engine.Arrangements.get_Program_MB (slot, record);
    if (record.getSize() != (size_t)ArrangementRecord::size)
        return Outcome::notWritten;

    return written (FileMan::SaveFileI (file, presetFileOf (record)));
}

Plugin_File::Outcome Plugin_File::Load_PlugPreset_As (int slot)
{
    FileMan chooser;
    if (!chooser.ShowMeOpen (openMode, presetOpenDialog, {}))
        return Outcome::cancelled;

    return Load_PlugPreset_File (chooser.chosenFile, slot);
}

Plugin_File::Outcome Plugin_File::Load_PlugPreset_File (const juce::File& file, int slot)
{
    return takePresetData (FileMan::readWholeFile (file), slot) ? Outcome::done : Outcome::refused;
}

juce::MemoryBlock Plugin_File::get_FXPreset_formFile (const juce::MemoryBlock& data)
{
    // A file under 300 bytes cannot hold the 330 bytes that follow the earliest tag.
    return afterTag (data, ArrangementChunk::tag, presetTagSearch, ArrangementChunk::recordOffset, ArrangementRecord::size);
}

bool Plugin_File::takePresetData (const juce::MemoryBlock& data, int slot)
{
    const auto record = get_FXPreset_formFile (data);
    if (record.isEmpty() || !juce::isPositiveAndBelow (slot, PlugBank::numSlots))
        return false;

    processor->engine.Arrangements.Set_Program_MB (slot, record);
    changed = true;
    repaint();
    return true;
}

Plugin_File::Outcome Plugin_File::SaveAs_FXBankFile()
{
    FileMan chooser;
    if (!chooser.ShowMeOpen (saveMode, bankSaveDialog, "Untitled"))
        return Outcome::cancelled;

    return Save_FXBankFile (chooser.chosenFile, bankForm);
}

Plugin_File::Outcome Plugin_File::Save_FXBankFile (const juce::File& file, int form)
{
    if (form != bankForm && form != bareChunkForm)
        return Outcome::cancelled;

    juce::MemoryBlock chunk;
    processor->getStateInformation (chunk);
    if (!FileMan::SaveFileI (file, form == bankForm ? bankFileOf (chunk) : chunk))
        return Outcome::notWritten;

    changed = false;
    return Outcome::done;
}

Plugin_File::Outcome Plugin_File::Load_PlugBank_As (bool flag)
{
    FileMan chooser;
    if (!chooser.ShowMeOpen (openMode, bankOpenDialog, {}))
        return Outcome::cancelled;

    return Load_PlugBank_File (chooser.chosenFile, flag);
}

Plugin_File::Outcome Plugin_File::Load_PlugBank_File (const juce::File& file, bool)
{
    return takeBankData (FileMan::readWholeFile (file)) ? Outcome::done : Outcome::refused;
}

juce::MemoryBlock Plugin_File::get_FXbank_formFile (const juce::MemoryBlock& data, int offset)
{
    const auto length = offset == 0 ? ArrangementBankChunk::size : PlugBank::bankBytes;
    return afterTag (data, ArrangementBankChunk::tag, bankTagSearch, offset, length);
}

bool Plugin_File::takeBankData (const juce::MemoryBlock& data)
{
    const auto chunk = get_FXbank_formFile (data, 0);
    if (chunk.isEmpty())
        return false;

    processor->setStateInformation (chunk.getData(), (int)chunk.getSize());
    changed = false;
    repaint();
    return true;
}
