/*
 * Draws the virtual parameter table of one channel from a snapshot of that channel's program, so
 * painting never reads the edit buffer directly. Edits go the other way: a setter changes the
 * engine's buffer through writeEntry, which then takes a new snapshot. Changes made elsewhere
 * arrive as broadcasts and renew the snapshot too. A mouse press stores the selection first and
 * then posts a word, so a listener can read row and column from the grid.
 */
#include "vptGrid.h"
#include "ImagePieces.h"

#include "KitText.h"
#include "MidiCntrState.h"
#include "NrvGrid.h"

namespace
{
    // The seventh column has no width and no text; its start marks the right edge of the table,
    // 765, where the horizontal lines end. Both arrays are indexed by column and have to stay the
    // same length.
    constexpr int widths[] = {45, 340, 100, 160, 60, 60, 0};
    /** Left columns are drawn 7 pixels in, the others centred. */
    constexpr bool leftAligned[] = {false, true, false, true, false, false, true};
    constexpr int vptChannelCount = 16;
} // namespace

vptGrid::vptGrid (MidiCntrState& engineToUse)
    : engine (engineToUse), background (ImagePieces::decode (NrvGrid::bankBkgrnd_png, NrvGrid::bankBkgrnd_pngSize))
{
    Initialize();
    // Taken before the first paint, because cellTexts dereferences the snapshot without a null
    // check.
    takeSnapshot();
    // Listens to all sixteen channels for its whole life, so SetMe can switch channels without
    // moving listeners; the callback filters out the others.
    for (int c = 0; c < vptChannelCount; ++c)
        engine.programEditChanges (c).addChangeListener (this);
}

vptGrid::~vptGrid()
{
    for (int c = 0; c < vptChannelCount; ++c)
        engine.programEditChanges (c).removeChangeListener (this);
}

void vptGrid::takeSnapshot()
{
    program = engine.programSnapshot (channel);
}

void vptGrid::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Compares with the channel shown at the moment, so a change to another channel's program
    // costs nothing here.
    if (source == &engine.programEditChanges (channel))
        takeSnapshot();
}

void vptGrid::Initialize()
{
    selectedIndex = -1;
    firstRow = 0;
    scrollPosition = 0;
    columnWidths = juce::Array<int> (widths, (int)std::size (widths));
    columnCount = (int)std::size (widths);
    count = rowCount;
    rowHeight = rowPixels;
    listWidth = contentWidth;
    fontSize = 15.0f;
}

void vptGrid::SetMe (int newChannel)
{
    channel = newChannel;
    takeSnapshot();
    repaint();
}

int vptGrid::columnStart (int column) const
{
    int start = 0;
    // A column number past the end yields the full width instead of reading outside the array.
    for (int j = 0; j < column && j < columnWidths.size(); ++j)
        start += columnWidths[j];
    return start;
}

juce::StringArray vptGrid::cellTexts (int n) const
{
    // Returns no texts for a row past the last entry or a program without its lists, and paint
    // then leaves that row blank.
    if (!juce::isPositiveAndBelow (n, program->get_Item_Count_VP()) || program->Vinfo == nullptr)
        return {};
    const auto& lists = *program->Vinfo;
    // The casts show a byte as signed, so 255 reads as -1. The order of the six texts has to match
    // the column order, since paint uses the position as the column number.
    return {juce::String ((juce::int8)program->get_vp_control_id (n)),
            lists.Description_Info (n),
            lists.Get_SubSystem (n),
            lists.Description_CntAssign (n),
            "# " + juce::String ((juce::int8)program->get_vp_midi_cc (n)),
            lists.Description_Value (n)};
}

void vptGrid::writeEntry (int channelToWrite, const std::function<void (ObjProgramEditClass&)>& write)
{
    // The callback holds write by reference, so it depends on being run before this call returns.
    // Decoding belongs to the same edit: the description texts come from the program's lists, and
    // the snapshot taken afterwards should already contain the decoded result.
    engine.editProgramEdit (channelToWrite,
                            [&] (ObjProgramEditClass& program)
                            {
                                write (program);
                                program.DECODE_IPVP();
                            });
    // Refreshes the shown channel, which need not be the one written to.
    takeSnapshot();
    repaint();
}

void vptGrid::set_VP_MidiCC (int channelToWrite, int row, int value)
{
    writeEntry (channelToWrite, [row, value] (ObjProgramEditClass& program) { program.set_vp_midi_cc (row, value); });
}

void vptGrid::set_VP_EntryValue (int channelToWrite, int row, int value)
{
    writeEntry (channelToWrite, [row, value] (ObjProgramEditClass& program) { program.set_vp_value (row, value); });
}

void vptGrid::Value_Changed (int row, int column)
{
    // Set even for a blank row, so such a row can be highlighted although it posts no word.
    selectedIndex = row;
    selectedValue = row;
    selectedColumn = column;

    const bool entry = row < program->get_Item_Count_VP();
    // The description needs a row below the second, separate count as well. With 20 VP and 8 IP
    // entries, a press on row 10 posts a word in the entry value column but not in the description
    // column.
    const bool editable = entry && (column == midiControllerColumn || column == entryValueColumn ||
                                    (column == descriptionColumn && row < program->get_Item_Count_IP()));
    if (editable)
        postWord (editableCell, row);
}

void vptGrid::mouseDown (const juce::MouseEvent& e)
{
    listDrag = false;
    grabKeyboardFocus();
    pressX = e.x;
    pressY = e.y;
    clickedColumn = columnAt (e.x);

    // Outside the table's width the press only takes focus and records its position; the old
    // selection stays and no word is posted.
    if (e.x <= 0 || e.x >= contentWidth)
        return;

    listDrag = true;
    Value_Changed (rowAt (e.y), clickedColumn);
    repaint();
    // Comes after Value_Changed because it sends the row stored there. A popup click on an
    // editable cell therefore posts two words, the editable one first.
    if (e.mods.isPopupMenu())
        postWord (popUpElsewhere, selectedValue);
}

void vptGrid::paint (juce::Graphics& g)
{
    // The same picture is drawn twice: nearly solid below the lines and text, and faintly above
    // them at the end, which tints the finished table.
    drawBackground (g, backgroundUnder, 0.9f);

    g.setColour (juce::Colours::white);
    for (int j = 0; j < columnCount; ++j)
        g.drawVerticalLine (columnStart (j), 0.0f, (float)getHeight());
    for (int k = 0; k < rowCount; ++k)
        g.drawHorizontalLine (k * rowPixels, 0.0f, (float)columnStart (columnCount - 1));

    g.setFont (juce::Font ("Arial", fontSize, juce::Font::bold));
    for (int r = 0; r < visibleRows() && r < rowCount; ++r)
    {
        const auto n = firstRow + r;
        const auto y = r * rowPixels;
        // Compares table rows, not screen rows, so the highlight scrolls along with its entry:
        // with firstRow 10, entry 12 is marked on the third visible row.
        const bool selected = n == selectedIndex;
        if (selected)
        {
            g.setColour (juce::Colour (selectedFill));
            g.fillRect (0, y, contentWidth, 38);
        }
        g.setColour (juce::Colour (selected ? selectedTextColour : textColour));
        const auto texts = cellTexts (n);
        for (int j = 0; j < texts.size(); ++j)
        {
            const auto x = columnStart (j) + (leftAligned[j] ? 7 : 0);
            // The inset is taken off the width as well, so the right edge stays put: column 1
            // draws from 52 with width 333 and still ends at 385.
            const auto w = columnWidths[j] - (leftAligned[j] ? 7 : 0);
            KitText::draw (g, texts[j], x, y, w, rowPixels,
                           leftAligned[j] ? juce::Justification::centredLeft : juce::Justification::centred);
        }
    }

    drawBackground (g, backgroundOver, 0.25f);
}

void vptGrid::drawBackground (juce::Graphics& g, KeptPaint& kept, float opacity)
{
    // The picture is stretched to the grid's full size without keeping its proportions. The
    // callback draws it at full strength; the opacity is passed separately.
    kept.draw (g, getLocalBounds(), opacity,
                         [this] (juce::Graphics& k) { k.drawImage (background, getLocalBounds().toFloat()); });
}
