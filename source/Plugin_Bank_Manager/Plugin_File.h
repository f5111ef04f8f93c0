#pragma once

#include "LibraryRowLook.h"
#include "ScrollingRowList.h"

class EditrixAudioProcessor;

/** The arrangement slot list of the PRESET BANK page: the 64 slots of the engine's arrangement bank
    as rows of slot number and 24-character name (blanks kept), read from the bank on every paint,
    with the library list's look, scrolling and words (7 a row chosen, 91 or 88 after a pop-up-menu
    click left or right of x 180, 72 then 13 on a double click, 1215 a row selected from code; VALUE
    is the selected slot, -1 before the first selection).

    It also carries the exchange of arrangements with VST preset (".fxp", one slot) and bank (".fxb",
    all 64 slots) files, in the forms PluginPresetFiles reads and writes: a file that holds no whole
    chunk changes nothing. Every file is written whole through a temporary file.

    The unsaved-changes mark tells the page that the slots changed since the last bank file was
    written or read. */
class Plugin_File : public ScrollingRowList, public juce::ChangeListener, public LibraryRowLook
{
public:
    /** What a file operation came to, for the page's messages. */
    enum class Outcome
    {
        cancelled, ///< the dialog was cancelled: nothing happened
        done,      ///< written, or taken into the bank
        refused,   ///< the file is missing or holds no whole arrangement chunk of this program
        notWritten ///< the file could not be written; the old one is as it was
    };

    /** A list of the 64 slots of the processor's arrangement bank; nothing selected. */
    explicit Plugin_File (EditrixAudioProcessor* processor);
    ~Plugin_File() override;

    void paint (juce::Graphics& g) override;
    /** Hears nothing: nothing registers the list. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    //==============================================================================
    /** Takes the column widths and shows the 64 slots from the top, none selected. */
    void Initialize (const juce::Array<int>& widths);
    /** Sets the row height and the column count; the first value is not used (the list always
        holds the 64 slots). */
    void InitializeProp (int unused, int newRowHeight, int newColumnCount);
    /** Stores the design rectangle, sets the bounds and makes the rows 32 pixels narrower than the list. */
    void setPosition (int x, int y, int w, int h);
    /** The selected slot, or -1 when none is selected. */
    int getRow() const;
    /** Selects a row (ignored outside the rows); with notify posts 7. */
    void Value_Changed (int row, bool notify);
    /** The list has no category menus: -1. */
    int CategoryPopUp_M (juce::LookAndFeel* look);
    int CategoryPopUp_S (int mainCategory, juce::LookAndFeel* look);

    int valueOfRow (int row) const override;
    /** 91 left of x 180, 88 from there on. */
    int popUpCode (int x) const override;

    /** The image of one row: its box, slot number and the slot's untrimmed name. */
    juce::Image ROW_box (int row, bool selected) const;

    //==============================================================================
    /** Asks for a preset file name (dialog 111, the slot's name trimmed) and writes the slot there. */
    Outcome Save_PlugPreset_As (int slot);
    /** Writes the 390-byte preset file of the slot. */
    Outcome Save_PlugPreset_File (const juce::File& file, int slot);
    /** Asks for a preset file (dialog 11) and imports it into the slot. */
    Outcome Load_PlugPreset_As (int slot);
    /** Imports the arrangement of a preset file into the slot, name and every byte as the file has
        them; sets the unsaved-changes mark. A refused file changes nothing. */
    Outcome Load_PlugPreset_File (const juce::File& file, int slot);
    /** Takes the record of a preset file's data into the slot; false (nothing changed) when the data
        holds none. */
    bool takePresetData (const juce::MemoryBlock& data, int slot);

    /** Asks for a bank file name (dialog 110, "Untitled") and writes the bank there (form 0). */
    Outcome SaveAs_FXBankFile();
    /** Form 0 writes the 19386-byte bank file, form 25 the bare bank chunk; any other form writes
        nothing. A written file clears the unsaved-changes mark; a failure keeps it. */
    Outcome Save_FXBankFile (const juce::File& file, int form);
    /** Asks for a bank file (dialog 10) and imports it. The flag is not used. */
    Outcome Load_PlugBank_As (bool flag);
    /** Imports a bank file (or a bare bank chunk) into all 64 slots and clears the unsaved-changes
        mark. A refused file changes nothing, the mark included. The flag is not used. */
    Outcome Load_PlugBank_File (const juce::File& file, bool flag);
    /** Takes the bank chunk of a bank file's data into the processor's bank; false (nothing changed)
        when the data holds none. */
    bool takeBankData (const juce::MemoryBlock& data);

    //==============================================================================
    EditrixAudioProcessor* processor;
    /** True when the slots changed since a bank file was last written or read. */
    bool changed = false;
    /** The scroll thumb. */
    juce::Image suvGridTmb;

private:
    JUCE_LEAK_DETECTOR (Plugin_File)
};
