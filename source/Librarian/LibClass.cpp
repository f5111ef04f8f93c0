/*
 * Runs a page that edits a list of stored arrangements. A button code enters at LibBut_Clicked and
 * goes to a Function_ method, which either acts at once or opens a prompt that carries the same
 * code as its context. The answer comes back through Msg_Action, which closes the prompt and calls
 * the matching Action_ method. All of them work on the shared list and look up the selected entry
 * afresh, and Keep_Status then brings buttons and preview in line with it.
 */
#include "LibClass.h"

#include "ArrangementChunk.h"
#include "EditrixAudioProcessor.h"

namespace
{
    /** The page's buttons in their order, and where each sits: x from the right edge, y from the
        top (above 0) or from the bottom (0 or below). */
    struct ButtonPlace
    {
        const char* caption;
        int code;
        int y;
    };

    // The order matters: Keep_Status matches its flags to the buttons by position, so a row added
    // or moved here needs the same change there.
    const ButtonPlace buttonPlaces[] = {
        {"LOAD", LibClass::loadCode, 10},
        {"SAVE", LibClass::saveCode, 50},
        {"CLEAR ALL", LibClass::clearAllCode, 90},
        {"APPLY", LibClass::applyCode, -40},
        {"RENAME", LibClass::renameCode, -100},
        {"DELETE", LibClass::deleteCode, -140},
        {"ADD CURRENT", LibClass::addCurrentCode, -180},
    };

} // namespace

LibClass::LibClass (EditrixAudioProcessor* processorToUse, const juce::File& file)
    : LibraryPageFlow (280), processor (processorToUse), libraryFile (file)
{
    list = std::make_unique<NrvFile> (file);
    takeList (*list);
    // Set before the file is read, so that a report from that first read already reaches the
    // engine. The flag tells whether the words are withdrawn or added.
    list->onFileReport = [this] (const juce::String& words, bool gone)
    {
        if (gone)
            processor->engine.clearFileReport (words);
        else
            processor->engine.addFileReport (words);
    };
    list->Load_Lib_File (file, false);

    for (const auto& place : buttonPlaces)
        addButton (place.caption, place.code);

    // Comes after the list and buttons exist, because a size change runs resized, which uses both.
    setSize (500, 600);
    Keep_Status();
}

LibClass::~LibClass()
{
    Function_SaveDefault();
}

LibObj* LibClass::selectedEntry() const
{
    const auto row = list->getRow();
    // Gives nullptr when nothing is selected; callers test for that instead of checking the row.
    return list->entries[row];
}

void LibClass::Keep_Status()
{
    const auto hasEntries = !list->entries.isEmpty();
    const auto selected = selectedEntry() != nullptr;
    // One flag per row of buttonPlaces, in the same order. With entries but no selection, LOAD,
    // SAVE, CLEAR ALL and ADD CURRENT show. The loop below runs to the number of buttons, so there
    // must be at least as many flags.
    const bool wanted[] = {true, hasEntries, hasEntries, selected, selected, selected, true};

    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isVisible() != wanted[i])
            buttons[i]->setVisible (wanted[i]);

    // The preview shows only the selected entry: none selected (or none left), nothing shown.
    if (!selected)
        preview->ShowMe ({}, true);
}

void LibClass::Function_Preview()
{
    auto* entry = selectedEntry();
    // Nothing is hidden here when no entry is selected; Keep_Status does that.
    if (entry == nullptr)
        return;

    placePreview();
    const auto data = entry->get_DATA();
    preview->fillRows (LibPreview::setCurrentProgramStateInformation (data, data.getSize()), *processor->engine.VQ5.ProgramBank);
    preview->ShowMe (entry->NAME(), false);
}

void LibClass::LibBut_Clicked (LibBut*, int buttonCode)
{
    switch (buttonCode)
    {
    case loadCode:
        Function_LoadAs();
        break;
    case saveCode:
        Function_SaveAs();
        break;
    case clearAllCode:
        Function_New();
        break;
    case applyCode:
        Function_Apply();
        break;
    case renameCode:
        Function_Rename();
        break;
    case deleteCode:
        Function_Delete();
        break;
    case addCurrentCode:
        Function_AddCurrent();
        break;
    case okAnswer:
    case cancelAnswer:
        Function_Cancel();
        break;
    case saveDefaultCode:
        Function_SaveDefault();
        break;
    case previewCode:
        Function_Preview();
        break;
    default:
        break;
    }
}

void LibClass::Msg_Action (int context, int answer)
{
    if (context == okAnswer)
    {
        // No prompt of the page opens with this context; kept for the answers it would give.
        if (answer == okAnswer || answer == noAnswer)
            Function_Cancel();
        if (answer == cancelAnswer)
            closePrompt();
        return;
    }

    // The prompt is closed before the answer is looked at, so a cancel closes it too. Past this
    // line the answer is not a cancel.
    if (!closePrompt() || answer == cancelAnswer)
        return;

    switch (context)
    {
    case addCurrentCode:
        // The text is read after the prompt was closed, so closing must leave the prompt object
        // and its field intact.
        if (answer == okAnswer)
            Action_AddCurrent (prompt->textField.getText());
        break;
    case renameCode:
        if (answer == okAnswer)
            Action_Rename();
        break;
    case deleteCode:
        if (answer == okAnswer)
            Action_Delete();
        break;
    case clearAllCode:
        // OK means save first, and the other remaining answer means go on without saving. Cancel
        // has already returned above.
        Action_New (answer == okAnswer);
        break;
    case loadCode:
        Action_LoadAs (answer == okAnswer);
        break;
    // The message that an arrangement can not be applied ends here: its context is applyCode and
    // closing it is all it needs.
    default:
        break;
    }
}

void LibClass::Function_LoadAs()
{
    // When the question is opened, loading waits for Msg_Action with loadCode. An empty list has
    // nothing to save, so it loads at once even if marked as changed.
    if (!askToSaveFirst (!list->entries.isEmpty() && list->changed, loadCode))
        Action_LoadAs (false);
}

bool LibClass::Function_SaveAs()
{
    const auto written = list->SaveFileAs();
    Keep_Status();
    return written;
}

void LibClass::Function_New()
{
    // asked whenever there are entries, even unchanged ones: the clear drops them from the page
    if (!askToSaveFirst (!list->entries.isEmpty(), clearAllCode))
    {
        list->ClearAll();
        Keep_Status();
    }
}

void LibClass::Function_Apply()
{
    if (auto* entry = selectedEntry())
    {
        const auto data = entry->get_DATA();

        // Checked before the processor gets anything: an entry out of range changes no setting and
        // only brings up the message.
        if (arrangementInRange (data))
            processor->setCurrentProgramStateInformation (data.getData(), (int)data.getSize());
        else
            getMessBox ("Arrangement can not be applied: " + entry->NAME(), {}, "OK", {}, applyCode);
    }

    Keep_Status();
}

bool LibClass::arrangementInRange (const juce::MemoryBlock& chunk) const
{
    const auto record = ArrangementChunk::recordOf (chunk.getData(), chunk.getSize());
    // An empty record is refused before the processor looks at it. arrangementFault answers with
    // text, and empty text means that no fault was found.
    return !record.isEmpty() && processor->arrangementFault (record).isEmpty();
}

void LibClass::Function_Rename()
{
    if (auto* entry = selectedEntry())
        getTextInput ("Rename " + entry->NAME() + ":", entry->NAME(), "CANCEL", "OK", renameCode);
}

void LibClass::Function_Delete()
{
    // Only asks; the entry is removed in Action_Delete once OK comes back.
    if (auto* entry = selectedEntry())
        getMessBox ("Delete " + entry->NAME() + " ?", "CANCEL", "OK", {}, deleteCode);

    Keep_Status();
}

void LibClass::Function_AddCurrent()
{
    getTextInput ("Arrangement name:", "Untitled", "CANCEL", "OK", addCurrentCode);
}

void LibClass::Function_Cancel()
{
    // libraryFile never changes, so after LOAD has read another library this returns to the file
    // the page was built on.
    list->Load_Lib_File (libraryFile, false);
    if (auto* parent = getParentComponent())
        parent->repaint();
    // Set before the message is sent, since a listener reads it to learn what happened.
    code = closeCode;
    sendChangeMessage();
}

void LibClass::Function_SaveDefault()
{
    list->saveEdited();
}

void LibClass::Action_AddCurrent (const juce::String& name)
{
    juce::MemoryBlock chunk;
    processor->getCurrentProgramStateInformation (chunk);
    list->addItem (name.isEmpty() ? juce::String ("Untitled") : name, chunk);
    // The first entry added to an empty list makes SAVE and CLEAR ALL appear.
    Keep_Status();
}

void LibClass::Action_Rename()
{
    const auto text = prompt->textField.getText();

    if (auto* entry = selectedEntry(); entry != nullptr && text.isNotEmpty())
    {
        entry->Rename (text);
        // Marks the list for writing; without it the save on closing would take the list as
        // unchanged and the new name would be lost.
        list->changed = true;
        list->repaint();
    }

    followSelection();
}

void LibClass::Action_Delete()
{
    // Tested again because the selection may have changed while the question was open.
    if (selectedEntry() != nullptr)
        list->removeItem();

    Keep_Status();
}

void LibClass::Action_New (bool save)
{
    // Saving comes before clearing, so a cancelled dialog or a failed write leaves the entries in
    // place.
    if (!savedFirst (save, [this] { return list->SaveFileAs(); }))
        return;

    list->ClearAll();
    Keep_Status();
}

void LibClass::Action_LoadAs (bool save)
{
    if (!savedFirst (save, [this] { return list->SaveFileAs(); }))
        return;

    list->Load_LibFile_As (false);
    Keep_Status();

    // the manager's band names the edited file
    if (auto* parent = getParentComponent())
        parent->repaint();
}

void LibClass::resized()
{
    layOutPage (*list, buttonPlaces);
    Keep_Status();
}
