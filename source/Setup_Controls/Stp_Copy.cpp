/*
 * Copies a zone of a stored setup into one zone of the setup being edited. A choice in the grid
 * passes through StpSelMessage to Select_STP, which loads that setup into chosenSetup and lists
 * its zones in the strip. Picking a row of the strip runs ApplyZone, which hands the exported zone
 * to the engine and reports the outcome in the status line. The target zone is given at
 * construction.
 */
#include "Stp_Copy.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int closeId = 1111, cancelId = 1113;
    constexpr int stripX = 342, stripY = 124, stripWidth = 594, smallestStrip = 136;
} // namespace

Stp_Copy::Stp_Copy (MidiCntrState& engineToUse, int target, int modeToKeep)
    : targetZone (target), engine (engineToUse), mode (modeToKeep), grid (engineToUse.VQ5.SetupBank->getBank()),
      strip (engineToUse, true)
{
    for (const auto& [caption, id] : {std::pair<const char*, int>{"CLOSE", closeId}, {"CANCEL", cancelId}})
    {
        auto* b = buttons.add (new NrvBut (caption, id, 7, false, 12.0f));
        b->textColour = 0xffffffff;
        b->ledFlag = false;
        addChildComponent (b);
        b->addListener (this);
    }
    buttons[0]->setPosition (860, 600, 60, 36);
    buttons[1]->setPosition (860, 550, 60, 36);
    buttons[0]->setVisible (true);

    // The strip and the status line stay hidden until Select_STP has a setup to show in them.
    addChildComponent (strip);
    strip.addChangeListener (this);
    strip.setPosition (stripX, stripY, stripWidth, smallestStrip);
    strip.SetMe();

    addChildComponent (grid);
    grid.Initialize ({50, 180, 0, 0});
    grid.InitializeProp (128, 34, 2);
    grid.LoadColorSet (0);
    grid.setVisible (true);
    grid.setPosition (0, 0, 274, 544);
    grid.addChangeListener (this);

    status.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    status.setJustificationType (juce::Justification::centredLeft);
    status.setEditable (false);
    status.setColour (juce::Label::textColourId, juce::Colours::gainsboro);
    status.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    status.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    addChildComponent (status);
    status.setBounds (stripX + 20, 606, 439, 24);
}

Stp_Copy::~Stp_Copy()
{
    strip.removeChangeListener (this);
    grid.removeChangeListener (this);
}

void Stp_Copy::SortBank (int modeToUse, int argument)
{
    listMode = modeToUse;
    listArgument = argument;
    grid.Populate (modeToUse, argument);
}

void Stp_Copy::ShowMe (int x, int y, int width, int height)
{
    // Read anew at each showing, so the heading names the setup under edit at that time.
    editedName = engine.setupEditName();
    // paint() draws nothing before this is set, because the grid's bounds that it frames are only
    // stored further down.
    shown = true;
    // Off and on again, so that the page comes to the front even if an earlier showing left the
    // flag set.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    // Centres a layout 950 wide: a width of 1050 gives an offset of 50 and puts the grid at x 80.
    offsetX = (width - 950) / 2;
    grid.setPosition (offsetX + 30, 120, grid.getWidth(), grid.getHeight());
    gridBounds = grid.getBounds();
    setBounds (x, y, width, height);
    repaint();
}

int Stp_Copy::stripHeight() const
{
    // Each zone takes 28 pixels, plus 20 in all: 4 zones give 132, which is raised to 136, and 5
    // zones give 160.
    return juce::jmax (smallestStrip, chosenSetup.read_ZONE_COUNT() * 28 + 20);
}

void Stp_Copy::Select_STP (int id)
{
    if (!stripShown)
    {
        strip.setVisible (true);
        status.setVisible (true);
        stripShown = true;
        repaint();
    }

    chosenId = id;
    // Has to come before the lines below, as the strip, the name and the strip's height are all
    // taken from chosenSetup.
    engine.VQ5.SetupBank->LoadFromRomToEdit (id, &chosenSetup);
    strip.UpdateMe (&chosenSetup);
    chosenName = chosenSetup.GETNAME().trim();
    // StpSelMessage has cleared the selected row, so CapStr() is empty here and the report of the
    // previous copy disappears.
    status.setText (CapStr(), juce::dontSendNotification);
    strip.setPosition (stripX, stripY, stripWidth, stripHeight());
}

void Stp_Copy::ApplyZone (int zone)
{
    // A negative chosenId counts as no setup chosen.
    if (chosenId < 0 || !juce::isPositiveAndBelow (zone, 16))
        return;

    juce::MemoryBlock source;
    chosenSetup.ExportZONE (zone, source);
    // Nothing to copy: the status line keeps the caption that the caller has just set.
    if (source.isEmpty())
        return;

    // The buffer refuses a target beyond its zone count + 1: nothing is then sent or reported.
    const auto outcome = engine.copyIntoSetupZone (source, chosenSetup.Version_Multi(), targetZone);
    // An outcome not listed here, such as a refused target, also leaves that plain caption
    // standing.
    if (outcome == MidiCntrState::ZoneCopy::noOutput)
        status.setText (CapStr() + " - Not copied: no MIDI output is open.", juce::dontSendNotification);
    else if (outcome == MidiCntrState::ZoneCopy::otherLayout)
        status.setText (CapStr() + " - Not copied: that setup's zones are laid out differently.", juce::dontSendNotification);
    else if (outcome == MidiCntrState::ZoneCopy::copied)
        status.setText (CapStr() + " - Copied.", juce::dontSendNotification);
}

void Stp_Copy::StpSelMessage (StateMessage64 word)
{
    // Cleared for every word from the grid, or the old row would be captioned with the new setup's
    // name.
    strip.selectedRow = -1;
    strip.repaint();

    const auto callType = MidiCntrState::get_iCALLTYPE (word);
    if (callType == CallType::Chosen || callType == CallType::Moved)
        Select_STP (MidiCntrState::get_iVALUE (word));
}

juce::String Stp_Copy::CapStr() const
{
    const auto row = strip.selectedRow;
    // Guards the index into programAssign below; without a selected row the caption is empty.
    if (!juce::isPositiveAndBelow (row, ZonesArray::numRows))
        return {};

    // Rows count from 0 but the text from 1, so row 2 reads as zone 3, followed by the caption of
    // its program.
    return chosenName + ": zone " + juce::String (row + 1) + ": " + strip.programAssign[row]->ValCap();
}

void Stp_Copy::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // The index goes before the edit kind here, unlike in the parameter list.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

void Stp_Copy::UpdateMe (ObjMultiClass* setupToShow)
{
    strip.UpdateMe (setupToShow);
}

void Stp_Copy::Action_Button (NrvBut*, int id)
{
    // Both buttons send the same word: a copy is made as soon as a row is picked, and CANCEL takes
    // nothing back.
    if (id == closeId || id == cancelId)
        Format_Message (CallType::Close, 0, 0, 0, 0);
}

void Stp_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        // The queue is copied and emptied before its words are handled, so a word added meanwhile
        // is neither lost nor able to disturb the loop.
        const auto words = grid.messages;
        grid.messages.clear();
        for (const auto word : words)
            StpSelMessage (word);
    }
    else if (source == &strip && strip.selectedRow >= 0)
    {
        // Set first, because ApplyZone builds on this caption or leaves it as it is.
        status.setText (CapStr(), juce::dontSendNotification);
        ApplyZone (strip.selectedRow);
    }
}

void Stp_Copy::paint (juce::Graphics& g)
{
    if (!shown)
        return;

    g.fillAll (juce::Colour (0xff161616));
    engine.Look.MakeRamka (g, gridBounds.getX(), gridBounds.getY(), gridBounds.getWidth(), gridBounds.getHeight());

    // The heading names the setup being edited, into which the zone is copied.
    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    KitText::draw (g, Heading(), 60, 90, 400, 14, juce::Justification::centredLeft);
}

juce::String Stp_Copy::Heading() const
{
    // The target is an index from 0: 4 is shown as Zone 5.
    return "Copy to " + editedName + " Zone " + juce::String (targetZone + 1) + " From:";
}

void Stp_Copy::showPage (const PageCall& call)
{
    grid.SetParams (call.kind, call.channel);
    // The grid is filled before ShowMe makes the page visible.
    SortBank (BLM_EXISTING, 0);
    const auto& a = call.area;
    ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
}
