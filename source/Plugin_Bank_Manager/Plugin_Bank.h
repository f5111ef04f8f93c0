#pragma once

#include "LibraryPageFlow.h"
#include "Plugin_File.h"

class EditrixAudioProcessor;

/** The PRESET BANK page of the library manager window: the 64 slots of the engine's arrangement
    bank in a list, a preview of the selected slot and the buttons LOAD BANK, SAVE BANK, APPLY,
    RENAME, SET CURRENT, LOAD PRESET and SAVE PRESET. SET CURRENT stores the live arrangement into
    the selected slot under a name; APPLY makes the slot the current program, which sends it to the
    instrument; the file buttons exchange one slot or the whole bank with VST preset and bank files.
    Questions and failures go through the prompt box.

    The page keeps no file of its own: the bank lives in the engine and is written with the
    processor. SET CURRENT, RENAME and LOAD PRESET mark the slots changed, so LOAD BANK asks to save
    them first. */
class Plugin_Bank : public LibraryPageFlow
{
public:
    /** Button codes. */
    enum Code
    {
        renameCode = 1203,
        applyCode = 1206,
        saveBankCode = 1209,
        loadBankCode = 1211,
        previewCode = 1213,
        setCurrentCode = 1216,
        savePresetCode = 1220,
        loadPresetCode = 1222
    };

    /** Builds the page on the processor: the slot list, the hidden preview and the seven buttons. */
    explicit Plugin_Bank (EditrixAudioProcessor* processor);
    ~Plugin_Bank() override;

    /** Shows the buttons that apply and hides the others; hides the preview until the next
        Function_Preview. */
    void Keep_Status() override;
    void LibBut_Clicked (LibBut* button, int code) override;
    void Msg_Action (int context, int code) override;

    /** Previews the selected slot: its name and the number, name and category of each channel's program. */
    void Function_Preview() override;
    /** LOAD BANK: asks "Save changes?" first when the slots changed, else opens a bank file at once. */
    void Function_LoadAs();
    /** SAVE BANK: the bank's save dialog. */
    void Function_SaveAs();
    /** APPLY: makes the selected slot the current program. */
    void Function_Apply();
    /** RENAME: the rename prompt for the selected slot. */
    void Function_Rename();
    /** SET CURRENT: the name prompt for storing the live arrangement into the selected slot. */
    void Function_SetCurrent();
    /** LOAD PRESET: imports a preset file into the selected slot and previews it. */
    void Function_LoadPresetAs();
    /** SAVE PRESET: exports the selected slot as a preset file. */
    void Function_SavePresetAs();

    /** Stores the live arrangement into the selected slot under the name ("Untitled" when empty);
        the slot's own carried bytes are kept. */
    void Action_SetCurrent (const juce::String& name);
    /** Renames the selected slot to the prompt's text unless that is empty. */
    void Action_Rename();
    /** Opens a bank file; with save, only after the bank was saved (a cancel or failure stops). */
    void Action_LoadAs (bool save);

    void resized() override;

    EditrixAudioProcessor* processor;
    /** The slots; the page's buttons are LOAD BANK, SAVE BANK, APPLY, RENAME, SET CURRENT, LOAD
        PRESET, SAVE PRESET. */
    std::unique_ptr<Plugin_File> list;

private:
    /** The selected slot, or -1. */
    int selectedSlot() const;
    /** Tells the user about a file operation that failed; nothing for a cancel or success. */
    void report (Plugin_File::Outcome outcome, const juce::String& what);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
