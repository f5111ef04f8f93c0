/*
 * Builds the view's popup menus, shows them and carries out what was chosen. The item lists are
 * built apart from the code that shows them; a shown list goes through showMenu, which waits for
 * the answer and gives 0 when nothing was picked. The arrangement menu moves a whole arrangement
 * between a file and the processor, with failures gathered in fileReports and shown by setStatus.
 * The velocity and key menus give a number back to their caller.
 */
#include "MainComp.h"

#include "ParDes.h"

namespace
{
    enum FileItem
    {
        loadItem = 1,
        saveItem = 2,
        aboutItem = 3
    };

    enum ArrangementItem
    {
        saveArrangement = 11,
        loadArrangement = 21
    };

    /** Shows a menu in the given look and gives the chosen id (0 when dismissed). */
    int showMenu (juce::PopupMenu menu, juce::LookAndFeel& look, juce::PopupMenu::Options options)
    {
        menu.setLookAndFeel (&look);
        return menu.showMenu (options);
    }
}

void MainComp::showHelpMenu()
{
    // Passing the flag negated lets the same call open the panel and close it again.
    SHOW_PANEL (102, ! aboutShown);
}

juce::PopupMenu MainComp::fileMenuItems()
{
    juce::PopupMenu menu;
    menu.addItem (loadItem, "Load Arrangement");
    menu.addItem (saveItem, "Save " + engine.Arrangements.Get_Program_Name (processor->getCurrentProgram()));
    menu.addSeparator();
    menu.addItem (aboutItem, "About");
    return menu;
}

void MainComp::showFileMenu()
{
    // Loading and saving here do nothing: the arrangement menu is the one that acts.
    const auto chosen = showMenu (fileMenuItems(), *menuLook, juce::PopupMenu::Options().withTargetComponent (topBar.get()));
    if (chosen == aboutItem)
        SHOW_PANEL (102, ! aboutShown);
}

juce::PopupMenu MainComp::arrangementMenuItems()
{
    juce::PopupMenu menu;
    menu.addItem (saveArrangement, "Save Current Arragement");
    menu.addItem (loadArrangement, "Load Arragement");
    return menu;
}

void MainComp::PopAppBarMenu()
{
    // A dismissed menu gives 0, which matches neither id, so nothing happens.
    arrangementMenuChoice (showMenu (arrangementMenuItems(), *menuLook, juce::PopupMenu::Options()));
}

void MainComp::arrangementMenuChoice (int id)
{
    if (id == loadArrangement)
    {
        // The file is tested only after ShowMeOpen has answered true, so a file left from an
        // earlier choice is not loaded when the dialog is refused.
        if (! files.ShowMeOpen (98, 8, "") || ! files.chosenFile.existsAsFile())
            return;
        // The processor's chunk reader takes only a whole arrangement chunk and ignores anything else;
        // an arrangement out of range is refused with a report, shown at once.
        const auto bytes = FileMan::readWholeFile (files.chosenFile);
        processor->setCurrentProgramStateInformation (bytes.getData(), (int) bytes.getSize());
        if (const auto reports = engine.takeFileReports(); !reports.isEmpty())
        {
            fileReports.addArray (reports);
            setStatus (statusText);
        }
        return;
    }

    if (id == saveArrangement)
    {
        if (! files.ShowMeOpen (99, 108, "Untitled"))
            return;
        juce::MemoryBlock block;
        processor->getCurrentProgramStateInformation (block);
        if (! MidiCntrState::SaveFiles (block, files.chosenFile))
        {
            // A repeated failure on the same path keeps a single line in the list.
            fileReports.addIfNotAlreadyThere ("Arrangement not saved: " + files.chosenFile.getFullPathName());
            setStatus (statusText);
        }
    }
}

void MainComp::showUPHOST_Act (int slot)
{
    // Slot -1 stores nothing, but the dialog is closed below either way.
    if (slot != -1 && hostUpdate.face != nullptr)
    {
        const auto name = hostUpdate.face->pageText();
        juce::MemoryBlock record;
        // The record is packed from the engine's current parameter rows, read through the
        // callback, and takes its name from the dialog's text.
        engine.Arrangements.Pack_Patch (record, [this] (int row) { return engine.Params.value (row); }, name, slot);
        engine.Arrangements.Set_Program_MB (slot, record);
    }
    show_UPDATEHOST (false, 0);
}

juce::PopupMenu MainComp::pianoVelItems()
{
    juce::PopupMenu menu;
    // Ids are one above the velocity because 0 means dismissed: picking 100 has id 101 and
    // PianoVelMenu gives 100, while a dismissed menu gives -1.
    for (const int velocity : { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 127 })
        menu.addItem (velocity + 1, juce::String (velocity));
    return menu;
}

int MainComp::PianoVelMenu()
{
    return showMenu (pianoVelItems(), *menuLook, juce::PopupMenu::Options()) - 1;
}

juce::PopupMenu MainComp::keyListItems()
{
    juce::PopupMenu menu;
    // Note 0 must be pickable, so the ids run from 1 to 128; KeyListMenu takes the one off again,
    // which leaves -1 for no choice.
    for (int note = 0; note < 128; ++note)
        menu.addItem (note + 1, ParDes::KeyListCol (note));
    return menu;
}

int MainComp::KeyListMenu()
{
    return showMenu (keyListItems(), *menuLook, juce::PopupMenu::Options()) - 1;
}

juce::PopupMenu MainComp::midiChannelItems()
{
    juce::PopupMenu menu;
    // Channels count from 1, so the number itself can be the id without touching the 0 of a
    // dismissed menu.
    for (int channel = 1; channel <= 16; ++channel)
        menu.addItem (channel, "Channel " + juce::String (channel));
    return menu;
}

void MainComp::MidiChannelMenu()
{
    // Built and never shown.
    midiChannelItems();
}
