/*
 * Runs the page by looking each button click up in one table, which gives the operation and says
 * whether it needs a selected slot. Operations that need an answer open a prompt and return; the
 * answer arrives later in Msg_Action, which continues by the context code. File work is left to
 * the list, whose outcome is turned into a message here, while slot records are read from and
 * written to the engine's bank. Storing and renaming set the list's unsaved mark, which makes
 * loading a bank ask first.
 */
#include "Plugin_Bank.h"

#include "EditrixAudioProcessor.h"

namespace
{
    /** Context of the failure messages: any answer only closes them. */
    constexpr int reportContext = 0;

    /** A button: its caption, its code, its place (y from the top above 0, from the bottom at 0 or
        below, x always 120 from the right edge), whether it needs a selected slot, and its operation. */
    struct ButtonPlace
    {
        const char* caption;
        int code;
        int y;
        bool needsSlot;
        void (Plugin_Bank::*operation)();
    };

    // The constructor adds the buttons in this order and Keep_Status pairs button i with entry i,
    // so the buttons and the entries must stay in step.
    const ButtonPlace buttonPlaces[] = {
        {"LOAD BANK", Plugin_Bank::loadBankCode, 10, false, &Plugin_Bank::Function_LoadAs},
        {"SAVE BANK", Plugin_Bank::saveBankCode, 50, false, &Plugin_Bank::Function_SaveAs},
        {"APPLY", Plugin_Bank::applyCode, -40, true, &Plugin_Bank::Function_Apply},
        {"RENAME", Plugin_Bank::renameCode, -100, true, &Plugin_Bank::Function_Rename},
        {"SET CURRENT", Plugin_Bank::setCurrentCode, -140, true, &Plugin_Bank::Function_SetCurrent},
        {"LOAD PRESET", Plugin_Bank::loadPresetCode, 90, true, &Plugin_Bank::Function_LoadPresetAs},
        {"SAVE PRESET", Plugin_Bank::savePresetCode, 130, true, &Plugin_Bank::Function_SavePresetAs},
    };

    /** The names the page gives a stored arrangement when none is typed or the slot is blank. */
    const juce::String untitled ("Untitled");
} // namespace

Plugin_Bank::Plugin_Bank (EditrixAudioProcessor* processorToUse) : LibraryPageFlow (340), processor (processorToUse)
{
    list = std::make_unique<Plugin_File> (processor);
    takeList (*list);

    for (const auto& place : buttonPlaces)
        addButton (place.caption, place.code);

    // Setting the size calls resized, which uses the list and lays out the buttons, so both have
    // to exist by now.
    setSize (500, 600);
    Keep_Status();
}

Plugin_Bank::~Plugin_Bank() = default;

int Plugin_Bank::selectedSlot() const
{
    return list->count > 0 ? list->getRow() : -1;
}

void Plugin_Bank::Keep_Status()
{
    const auto hasItems = list->count > 0;
    const auto selected = selectedSlot() >= 0;

    for (int i = 0; i < buttons.size(); ++i)
    {
        // Slot buttons follow the selection. Of the other two, LOAD BANK is shown even for an
        // empty list, while SAVE BANK needs rows.
        const auto wanted = buttonPlaces[i].needsSlot ? selected : (buttonPlaces[i].code == loadBankCode || hasItems);
        if (buttons[i]->isVisible() != wanted)
            buttons[i]->setVisible (wanted);
    }

    // Shown again by Function_Preview, after the slot it shows is read anew.
    preview->ShowMe ({}, true);
}

void Plugin_Bank::LibBut_Clicked (LibBut*, int buttonCode)
{
    if (buttonCode == previewCode)
    {
        Function_Preview();
        return;
    }

    // The slot condition is tested again at the click, so an operation marked as needing a slot
    // does not start with slot -1.
    for (const auto& place : buttonPlaces)
        if (place.code == buttonCode && (!place.needsSlot || selectedSlot() >= 0))
            (this->*place.operation)();
}

void Plugin_Bank::Msg_Action (int context, int answer)
{
    // A cancel ends here whatever was asked. Failure messages use context 0, which matches none of
    // the branches below, so answering them only closes the box.
    if (!closePrompt() || answer == cancelAnswer)
        return;

    const auto text = prompt->textField.getText();

    // For LOAD BANK the OK answer means save first and the NO answer means load without saving;
    // the other two contexts act on OK only.
    if (context == setCurrentCode && answer == okAnswer)
        Action_SetCurrent (text);
    else if (context == renameCode && answer == okAnswer)
        Action_Rename();
    else if (context == loadBankCode && (answer == okAnswer || answer == noAnswer))
        Action_LoadAs (answer == okAnswer);
}

void Plugin_Bank::report (Plugin_File::Outcome outcome, const juce::String& what)
{
    if (outcome == Plugin_File::Outcome::refused)
        getMessBox ("Not a ZQ8 " + what + " file: nothing loaded", {}, "OK", {}, reportContext);
    else if (outcome == Plugin_File::Outcome::notWritten)
        getMessBox ("The " + what + " file could not be written", {}, "OK", {}, reportContext);
}

//==============================================================================
void Plugin_Bank::Function_Preview()
{
    const auto slot = selectedSlot();
    if (slot < 0)
        return;

    placePreview();

    // Read without touching the bank's scratch record, which SET CURRENT fills from its own slot.
    auto& bank = processor->engine.Arrangements;
    juce::MemoryBlock record;
    bank.get_Program_MB (slot, record);
    juce::Array<int> programs;
    LibPreview::UnPack_Patch (record, programs);
    preview->fillRows (programs, *processor->engine.VQ5.ProgramBank);
    preview->ShowMe (bank.Get_Program_Name (slot), false);
}

void Plugin_Bank::Function_LoadAs()
{
    // If the question was put, the load continues from Msg_Action; otherwise it starts here, with
    // nothing to save.
    if (!askToSaveFirst (list->count > 0 && list->changed, loadBankCode))
        Action_LoadAs (false);
}

void Plugin_Bank::Action_LoadAs (bool save)
{
    // Only a finished write counts as saved: a cancelled save dialog shows no message but still
    // gives false, so the bank is not replaced.
    const auto saveBank = [this]
    {
        const auto saved = list->SaveAs_FXBankFile();
        report (saved, "bank");
        return saved == Plugin_File::Outcome::done;
    };
    if (!savedFirst (save, saveBank))
        return;

    report (list->Load_PlugBank_As (false), "bank");
    Keep_Status();
}

void Plugin_Bank::Function_SaveAs()
{
    report (list->SaveAs_FXBankFile(), "bank");
    Keep_Status();
}

void Plugin_Bank::Function_Apply()
{
    // The processor checks the slot's record before applying it; while the engine's HostUpdateFlag
    // is set it only records and announces the change.
    processor->setCurrentProgram (selectedSlot());
}

void Plugin_Bank::Function_Rename()
{
    const auto name = processor->engine.Arrangements.Get_Program_Name (selectedSlot()).trim();
    getTextInput ("Rename " + name + ":", name, "CANCEL", "OK", renameCode);
}

void Plugin_Bank::Function_SetCurrent()
{
    const auto name = processor->engine.Arrangements.Get_Program_Name (selectedSlot());
    // A blank name, or one beginning with three dashes, is not offered as a proposal: "--- 7"
    // gives "Untitled", "Strings" stays.
    const auto proposed = name.isEmpty() || name.startsWith ("---") ? untitled : name;
    getTextInput ("Arrangement name: ", proposed, "CANCEL", "OK", setCurrentCode);
}

void Plugin_Bank::Function_LoadPresetAs()
{
    report (list->Load_PlugPreset_As (selectedSlot()), "preset");
    // This also runs after a cancel or a refusal, when it simply shows the unchanged slot again.
    Function_Preview();
}

void Plugin_Bank::Function_SavePresetAs()
{
    report (list->Save_PlugPreset_As (selectedSlot()), "preset");
}

void Plugin_Bank::Action_SetCurrent (const juce::String& name)
{
    // The slot is the one selected when the answer arrives, not when the prompt was opened, hence
    // the new check for -1.
    const auto slot = selectedSlot();
    if (slot < 0)
        return;

    auto& bank = processor->engine.Arrangements;
    auto& params = processor->engine.Params;

    // The record is built on the slot's own: its carried bytes stay, the live values replace the rest.
    juce::MemoryBlock record;
    bank.get_Program_MB (slot, record);
    // The callback drops every value, so the live parameters stay as they are; the call is made to
    // fill the bank's scratch record from this slot before packing.
    bank.UnPack_Patch (record, [] (int, int) {});
    bank.Pack_Patch (
        record, [&params] (int row) { return params.value (row); }, name.isEmpty() ? untitled : name, slot);
    bank.Set_Program_MB (slot, record);

    list->changed = true;
    list->repaint();
    followSelection();
}

void Plugin_Bank::Action_Rename()
{
    const auto text = prompt->textField.getText();
    // An empty text leaves the name and the unsaved mark alone, yet followSelection below runs in
    // either case.
    if (const auto slot = selectedSlot(); slot >= 0 && text.isNotEmpty())
    {
        processor->engine.Arrangements.Set_Program_Name (slot, text);
        list->changed = true;
        list->repaint();
    }

    followSelection();
}

//==============================================================================
void Plugin_Bank::resized()
{
    layOutPage (*list, buttonPlaces);
    Keep_Status();
}
