#pragma once

#include "KeptPaint.h"
#include "ScrollingRowList.h"

#include <functional>
#include <memory>

class MidiCntrState;
class ObjProgramEditClass;

/** The table of the virtual parameter table window: one 36-pixel row per entry (39 rows) of the
    virtual parameter table of the program on one MIDI channel, in six columns: control id,
    description, subsystem, assignment, "# " and the MIDI controller, entry value.

    It shows a snapshot of the channel's program edit buffer and its decoded lists, taken from the
    engine when the channel is set, after each of the window's edits (which it writes into the
    buffer) and when the buffer announces a change; painting reads only the snapshot. A press on an editable cell (the MIDI
    controller or entry value of an entry, or the description of an entry that has an info item)
    selects it and queues word 6 for the window; a press with the pop-up modifier adds 91, a double
    click 72 and 13. The codes ride in the words' call type. Message thread only.
*/
class vptGrid : public ScrollingRowList, public juce::ChangeListener
{
public:
    /** Columns of the table. */
    enum Column
    {
        idColumn,
        descriptionColumn,
        subsystemColumn,
        assignmentColumn,
        midiControllerColumn,
        entryValueColumn
    };
    /** The word a press on an editable cell queues. */
    static constexpr int editableCell = 6;
    static constexpr int rowCount = 39, rowPixels = 36;
    /** Width of the cells; presses right of it do nothing. */
    static constexpr int contentWidth = 775;

    explicit vptGrid (MidiCntrState& engine);
    ~vptGrid() override;

    /** Selected row -1, top row 0, the columns, 39 rows of 36 pixels, font size 15. */
    void Initialize();
    /** The channel whose program the grid shows. */
    void SetMe (int channel);
    /** Writes entry row's MIDI controller or entry value into the channel's edit buffer and
        repaints; the lists are decoded again, so the cell shows the new value. */
    void set_VP_MidiCC (int channel, int row, int value);
    void set_VP_EntryValue (int channel, int row, int value);
    /** Scrolls by a value of the window's scroll bar. */
    void scroll_It (int value) { SuV_Drag (value); }

    /** The start of a column (the sum of the widths before it). */
    int columnStart (int column) const;
    /** The texts of entry n's six cells (empty past the entry count). */
    juce::StringArray cellTexts (int n) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    /** The channel's buffer announced a change: the snapshot is taken again. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    int valueOfRow (int row) const override { return row; }

    MidiCntrState& engine;
    int selectedColumn = 0;
    juce::uint32 selectedFill = 0x22606060, textColour = 0xffaaaaaa, selectedTextColour = 0xffffffff;
    float fontSize = 15.0f;
    juce::Image background;

private:
    /** Stores the selection and queues 6 when the cell is editable. */
    void Value_Changed (int row, int column);
    /** Writes a VP entry byte of the channel's buffer and decodes its lists again. */
    void writeEntry (int channel, const std::function<void (ObjProgramEditClass&)>& write);
    /** Takes the snapshot of the channel's program again. */
    void takeSnapshot();
    /** Lays the background picture, stretched over the whole table, at the opacity. */
    void drawBackground (juce::Graphics& g, KeptPaint& kept, float opacity);

    /** The stretched background as kept under the cells and over them. */
    KeptPaint backgroundUnder, backgroundOver;

    std::unique_ptr<const ObjProgramEditClass> program; ///< the shown program

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
