/*
 * Hosts the table grid, its headers, a scroll bar and one hidden value-entry control that is
 * rebound to whichever cell is pressed. A press travels from the grid's queue to Select, which
 * binds the control and makes it ask for touch entry; the value then returns through the control's
 * change message to SourceChanged, which writes it through the grid. The control's address is the
 * link between the two halves, as it remembers row and parameter. Words for the main view collect
 * in messages.
 */
#include "VinfoPclass.h"
#include "ControlWords.h"
#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    /** The value-entry control's set-up for an editable column: caption, range, parameter. */
    struct EntryColumn
    {
        int column;
        const char* caption;
        int minimum, dataSection, param;
    };
    // The last two numbers form part of the cell's address, and SourceChanged tells the columns
    // apart by the final one: 2 is the MIDI controller, 1 the entry value. The minimum of -1 makes
    // one more setting available below 0 for the entry value.
    constexpr EntryColumn entryColumns[] = {{vptGrid::midiControllerColumn, "MIDI CC", 1, 2, 2},
                                            {vptGrid::entryValueColumn, "Entry Value", -1, 1, 1}};
    constexpr int entryDisplayId = 783, vpSection = 9;

    /** Column headers: text, column, width (0: the column's own width). */
    struct Header
    {
        const char* text;
        int column, width;
    };
    // Explicit widths let a header reach beyond its own column. "Assigned to:" is 220 wide because
    // it spans column 3 (160) and the MIDI controller column after it (60), which therefore has no
    // header of its own.
    constexpr Header headers[] = {{"Unique ID#", 0, 100},
                                  {"Virtual Parameter", 1, 0},
                                  {"Sub System", 2, 0},
                                  {"Assigned to:", 3, 220},
                                  {"Entry Value", 5, 80}};
} // namespace

VinfoPclass::VinfoPclass (MidiCntrState& engineToUse) : engine (engineToUse)
{
    grid = std::make_unique<vptGrid> (engine);
    addAndMakeVisible (*grid);
    grid->setPosition (84, 56, 774, 540);
    grid->addChangeListener (this);

    const std::tuple<const char*, int, int> buttonRows[] = {
        {"EDIT", editId, 685}, {"WRITE", writeId, 780}, {"CLOSE", closeId, 875}};
    for (const auto& [caption, id, x] : buttonRows)
    {
        auto* button = buttons.add (new NrvBut (caption, id, 6, false, 12.0f));
        button->setPosition (x, 620, 80, 32);
        button->textColour = 0xffffffff;
        button->ledFlag = false;
        addAndMakeVisible (button);
        button->addListener (this);
    }
    // Indexes follow the order of the table above: 0 is EDIT, 1 is WRITE. Reordering that table
    // would hide the wrong buttons.
    buttons[0]->setVisible (false);
    buttons[1]->setVisible (false);
    // An opaque component gets nothing painted behind it, so paint has to cover the full bounds,
    // which is why it begins with a panel of the window's full size.
    setOpaque (true);

    valueEntry = std::make_unique<QvtCont> (engine);
    addChildComponent (*valueEntry);
    valueEntry->addChangeListener (this);
    valueEntry->InitBounds (0, 0, 86, 40, 0);

    scrollBar = std::make_unique<LscrollClass>();
    addAndMakeVisible (*scrollBar);
    scrollBar->InitBounds (890, 56, 50, 540, 2, 0);
    scrollBar->maximum = 600;
    scrollBar->addChangeListener (this);
}

VinfoPclass::~VinfoPclass()
{
    buttons.clear();
}

void VinfoPclass::ShowMe (int newChannel, int x, int y, int w, int h)
{
    channel = newChannel;
    visibility.showing();
    setVisible (true);
    // Hands the channel to the grid, which takes a fresh snapshot, so reopening the window shows
    // the current program data.
    grid->SetMe (channel);
    setBounds (x, y, w, h);
    repaint();
}

void VinfoPclass::HideMe()
{
    visibility.hide();
}

void VinfoPclass::RestoreMe()
{
    // Relies on the bounds saved when the window was hidden, because hiding parks it elsewhere and
    // its present bounds are no use.
    const auto bounds = visibility.savedBounds;
    ShowMe (channel, bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

void VinfoPclass::Select (int row, int column)
{
    for (const auto& entry : entryColumns)
    {
        if (entry.column != column)
            continue;
        // Range and address are set before the touch entry is requested, so the answer already
        // belongs to this cell. A press on row 12 in the MIDI controller column, for example,
        // gives the range 1 to 127 and an address with section 9, index 12 and parameter 2. A
        // column missing from the table matches nothing, and the control keeps its former binding.
        valueEntry->InitParams (2, entry.caption, entry.minimum, 127, entryDisplayId);
        valueEntry->setDomainQPN (1, (juce::uint16)entry.dataSection, (juce::uint8)channel, 0, vpSection, (juce::uint8)row,
                                  (juce::uint8)entry.param);
        valueEntry->setiPadCntr();
    }
}

void VinfoPclass::SourceChanged (QvtCont& control)
{
    // The row is taken from the control's address and not from the grid's selection, so the value
    // lands in the cell the control was bound to.
    const auto row = control.address.index;
    if (control.address.param == 2)
        grid->set_VP_MidiCC (grid->channel, row, control.value);
    else if (control.address.param == 1)
        grid->set_VP_EntryValue (grid->channel, row, control.value);
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        // The word only says that an editable cell was pressed; row and column come from the
        // grid's current selection. The queue is emptied afterwards so that the next change
        // message doesn't handle the same press again.
        for (const auto word : grid->messages)
            if (MidiCntrState::get_iCALLTYPE (word) == vptGrid::editableCell)
                Select (grid->selectedIndex, grid->selectedColumn);
        grid->messages.clear();
    }
    else if (source == valueEntry.get())
    {
        // One write per callback, so that no value is applied twice or to a later selection: the
        // first edit ends the walk.
        ControlWords::relay (valueEntry->messages, messages, *this,
                             [this]
                             {
                                 SourceChanged (*valueEntry);
                                 valueEntry->messages.clear();
                             },
                             false);
    }
    else if (source == scrollBar.get())
    {
        SetGridScroll (scrollBar->position);
    }
}

void VinfoPclass::Action_Button (NrvBut* button, int id)
{
    // Ignores buttons that don't belong to this window.
    if (!buttons.contains (button))
        return;
    if (id == writeId)
        command_WRITE();
    else if (id == closeId)
        Format_Message (CallType::Close, 11, 0, channel, engine.Get_CUR_PROGRAM (channel));
}

void VinfoPclass::command_WRITE()
{
    engine.Send_PROGRAM_INFO (0, channel, 3);
}

void VinfoPclass::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // Index and edit arguments change places here: this method takes kEdit first, the word builder
    // takes kIndex first. CLOSE passes 11 and 0 and so builds a word with index 0 and edit 11.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

void VinfoPclass::paint (juce::Graphics& g)
{
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), getHeight(), 0xff000000);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    KitText::draw (g, title, 44, 16, 200, 14, juce::Justification::centredLeft);

    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::plain));
    // Column starts are relative to the grid, so its x is added. Column 3 starts at 45 + 340 + 100
    // = 485 in the grid and, with the grid at 84, its header at 569.
    const auto left = grid->getX();
    for (const auto& header : headers)
    {
        const auto w = header.width > 0 ? header.width : grid->columnWidths[header.column];
        KitText::draw (g, header.text, left + grid->columnStart (header.column), 36, w, 14, juce::Justification::centred);
    }
}

void VinfoPclass::showPage (const PageCall& call)
{
    const auto& a = call.area;
    ShowMe (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
}
