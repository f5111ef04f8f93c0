#include "LibClass.h"

#include "ArrangementChunk.h"
#include "EditrixAudioProcessor.h"
#include "LibraryPageLook.h"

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
    : processor (processorToUse), libraryFile (file)
{
    list = std::make_unique<NrvFile> (file);
    addAndMakeVisible (*list);
    list->addChangeListener (this);
    preview = std::make_unique<LibPreview>();
    addChildComponent (*preview);

    list->Initialize ({50, 180, 0, 0});
    list->InitializeProp (0, LibraryPageLook::rowHeight, 2);
    list->LoadColorSet (0);
    list->backgroundColour = LibraryPageLook::pageColour;
    list->onFileReport = [this] (const juce::String& words, bool gone)
    {
        if (gone)
            processor->engine.clearFileReport (words);
        else
            processor->engine.addFileReport (words);
    };
    list->Load_Lib_File (file, false);

    for (const auto& place : buttonPlaces)
    {
        auto* button = buttons.add (new LibBut (place.caption, place.code, 12.0f));
        addAndMakeVisible (button);
        button->addListener (this);
    }

    setSize (500, 600);
    Keep_Status();
}

LibClass::~LibClass()
{
    Function_SaveDefault();
    list->removeChangeListener (this);
    buttons.clear();
}

LibObj* LibClass::selectedEntry() const
{
    const auto row = list->getRow();
    return list->entries[row];
}

void LibClass::Keep_Status()
{
    const auto hasEntries = !list->entries.isEmpty();
    const auto selected = selectedEntry() != nullptr;
    const bool wanted[] = {true, hasEntries, hasEntries, selected, selected, selected, true};

    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isVisible() != wanted[i])
            buttons[i]->setVisible (wanted[i]);

    // The preview shows only the selected entry: none selected (or none left), nothing shown.
    if (!selected)
        preview->ShowMe ({}, true);
}

void LibClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != list.get())
        return;

    list->messages.clearQuick();
    Keep_Status();
    Function_Preview();
}

void LibClass::Function_Preview()
{
    auto* entry = selectedEntry();
    if (entry == nullptr)
        return;

    preview->setBounds (list->getX() + list->getWidth() + 10, list->getY(), 280, 520);
    const auto data = entry->get_DATA();
    preview->fillRows (LibPreview::setCurrentProgramStateInformation (data, data.getSize()), *processor->engine.VQ5.ProgramBank);
    preview->ShowMe (entry->NAME(), false);
}

void LibClass::getTextInput (const juce::String& title, const juce::String& text, const juce::String& cancelCaption,
                             const juce::String& okCaption, int context)
{
    TextInputCont::openOver (prompt, *this, *this, true).showTextInp (title, text, cancelCaption, okCaption, {}, context);
}

void LibClass::getMessBox (const juce::String& title, const juce::String& cancelCaption, const juce::String& okCaption,
                           const juce::String& noCaption, int context)
{
    TextInputCont::openOver (prompt, *this, *this, false).showTextInp (title, {}, cancelCaption, okCaption, noCaption, context);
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
    const auto hide = [this] { prompt->HideMe(); };

    if (context == okAnswer)
    {
        // No prompt of the page opens with this context; kept for the answers it would give.
        if (answer == okAnswer || answer == noAnswer)
            Function_Cancel();
        if (answer == cancelAnswer)
            hide();
        return;
    }

    if (answer == cancelAnswer)
    {
        hide();
        return;
    }

    switch (context)
    {
    case addCurrentCode:
        if (answer == okAnswer)
            Action_AddCurrent (prompt->textField.getText());
        hide();
        break;
    case renameCode:
        hide();
        if (answer == okAnswer)
            Action_Rename();
        break;
    case deleteCode:
        hide();
        if (answer == okAnswer)
            Action_Delete();
        break;
    case clearAllCode:
        hide();
        Action_New (answer == okAnswer);
        break;
    case loadCode:
        hide();
        Action_LoadAs (answer == okAnswer);
        break;
    default:
        hide();
        break;
    }
}

void LibClass::Function_LoadAs()
{
    if (!list->entries.isEmpty() && list->changed)
    {
        getMessBox ("Save changes?", "CANCEL", "YES", "NO", loadCode);
        Keep_Status();
        return;
    }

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
    if (list->entries.isEmpty())
        list->ClearAll();
    else
        getMessBox ("Save changes?", "CANCEL", "YES", "NO", clearAllCode);

    Keep_Status();
}

void LibClass::Function_Apply()
{
    if (auto* entry = selectedEntry())
    {
        const auto data = entry->get_DATA();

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
    return !record.isEmpty() && processor->arrangementFault (record).isEmpty();
}

void LibClass::Function_Rename()
{
    if (auto* entry = selectedEntry())
        getTextInput ("Rename " + entry->NAME() + ":", entry->NAME(), "CANCEL", "OK", renameCode);
}

void LibClass::Function_Delete()
{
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
    list->Load_Lib_File (libraryFile, false);
    if (auto* parent = getParentComponent())
        parent->repaint();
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
    Keep_Status();
}

void LibClass::Action_Rename()
{
    const auto text = prompt->textField.getText();

    if (auto* entry = selectedEntry(); entry != nullptr && text.isNotEmpty())
    {
        entry->Rename (text);
        list->changed = true;
        list->repaint();
    }

    Keep_Status();
    Function_Preview();
}

void LibClass::Action_Delete()
{
    if (selectedEntry() != nullptr)
        list->removeItem();

    Keep_Status();
}

void LibClass::Action_New (bool save)
{
    // A cancelled or failed save keeps the list as it is.
    if (save && !Function_SaveAs())
        return;

    list->ClearAll();
    Keep_Status();
}

void LibClass::Action_LoadAs (bool save)
{
    if (save && !list->SaveFileAs())
    {
        Keep_Status();
        return;
    }

    list->Load_LibFile_As (false);
    Keep_Status();

    // the manager's band names the edited file
    if (auto* parent = getParentComponent())
        parent->repaint();
}

void LibClass::resized()
{
    LibraryPageLook::layOut (*list, buttons, buttonPlaces, *preview, 280, getWidth(), getHeight());

    Keep_Status();
}

void LibClass::paint (juce::Graphics& g)
{
    LibraryPageLook::paintPage (g, getWidth());
}
