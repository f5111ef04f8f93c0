/*
 * Shows the arrangement slots as a scrolling list and moves them to and from files. The dialog
 * methods ask for a path and hand it to a file method, which can also be called directly with a
 * path; imports have one more step that works on the bytes alone. Imported data must yield a
 * record or a bank chunk before the processor's slots are touched. Each operation returns an
 * outcome and shows no message itself, so telling the user is up to the caller.
 */
#include "Plugin_File.h"
#include "ImagePieces.h"

#include "ArrangementRecord.h"
#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "NrvFile.h"
#include "PluginPresetFiles.h"

namespace
{
    constexpr int openMode = 98, saveMode = 99;
    constexpr int presetOpenDialog = 11, presetSaveDialog = 111, bankOpenDialog = 10, bankSaveDialog = 110;
    constexpr int bankForm = 0, bareChunkForm = 25;
    constexpr int selectedFromCode = 1215;
    /** The first column's right edge as the pop-up click tells its two codes apart. */
    constexpr int popUpSplitX = 180;
    Plugin_File::Outcome written (bool ok)
    {
        return ok ? Plugin_File::Outcome::done : Plugin_File::Outcome::notWritten;
    }
} // namespace

Plugin_File::Plugin_File (EditrixAudioProcessor* processorToUse)
    : processor (processorToUse),
      suvGridTmb (ImagePieces::decode (NrvFile::suvGridTmb_png, NrvFile::suvGridTmb_pngSize))
{
    selectedValue = -1;
    movedCode = selectedFromCode;
}

Plugin_File::~Plugin_File() = default;

//==============================================================================
void Plugin_File::Initialize (const juce::Array<int>& widths)
{
    // The slot count is set after the base class's own set-up, so this value is the one that
    // stands.
    ScrollingRowList::Initialize (widths);
    count = PlugBank::numSlots;
}

void Plugin_File::InitializeProp (int, int newRowHeight, int newColumnCount)
{
    // The stored count goes on as the row count, so Initialize has to run first for the rows to be
    // the bank's slots.
    ScrollingRowList::InitializeProp (count, newRowHeight, newColumnCount);
}

void Plugin_File::setPosition (int x, int y, int w, int h)
{
    // A list 340 wide gets rows 308 wide.
    listWidth = w - 32;
    ScrollingRowList::setPosition (x, y, w, h);
}

int Plugin_File::getRow() const
{
    return count > 0 ? selectedValue : -1;
}

void Plugin_File::Value_Changed (int row, bool notify)
{
    // A row that is not accepted ends here, without a repaint or a message.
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
    // The split itself belongs to the right side: x 179 gives popUpElsewhere, x 180 gives
    // popUpOnCategory.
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
    // A record of any other size would not make a whole preset file, so it is reported as not
    // written before the target file is touched.
    if (record.getSize() != (size_t)ArrangementRecord::size)
        return Outcome::notWritten;

    return written (FileMan::SaveFileI (file, PluginPresetFiles::presetFileOf (record)));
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

bool Plugin_File::takePresetData (const juce::MemoryBlock& data, int slot)
{
    const auto record = PluginPresetFiles::get_FXPreset_formFile (data);
    // Both checks come before the write, so false means that the bank and the mark are unchanged.
    // Slot -1, which stands for no selection, is turned away here as well.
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
    // An unknown form is answered as cancelled, for which the page shows no message.
    if (form != bankForm && form != bareChunkForm)
        return Outcome::cancelled;

    // The chunk is the same one the host receives as the plugin's state, so a bank file and a
    // saved state carry the same slots. Form 0 wraps it in a bank file; form 25 writes it bare.
    juce::MemoryBlock chunk;
    processor->getStateInformation (chunk);
    if (!FileMan::SaveFileI (file, form == bankForm ? PluginPresetFiles::bankFileOf (chunk) : chunk))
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

bool Plugin_File::takeBankData (const juce::MemoryBlock& data)
{
    const auto chunk = PluginPresetFiles::get_FXbank_formFile (data, 0);
    if (chunk.isEmpty())
        return false;

    // The chunk takes the host's own route into the bank. No slot is applied afterwards, so the
    // loaded arrangements reach the instrument only when one is made current.
    processor->setStateInformation (chunk.getData(), (int)chunk.getSize());
    changed = false;
    repaint();
    return true;
}
