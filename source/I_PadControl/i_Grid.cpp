/*
 * Shows numbered, named rows with a scroll strip on the right and reports the chosen value. Two
 * positions make up the state: selectedRow, which is -1 for none, and topRow, the first row drawn,
 * which setRow_Position keeps within the scroll range. Choices put a word in messages and send a
 * change message; the listener takes the words out. Scrolling by strip, wheel or drag moves topRow
 * alone and reports nothing. The bounds should be set before Populate, because the scroll range
 * depends on the height.
 */
#include "i_Grid.h"
#include "ImagePieces.h"

#include "KitText.h"

namespace
{
    constexpr int scrollMs = 200;
}

i_Grid::i_Grid (MidiCntrState& engineToUse)
    : engine (engineToUse),
      background (ImagePieces::decode (bankBkgrnd_png, bankBkgrnd_pngSize)),
      thumb (ImagePieces::decode (suvGridTmb_png, suvGridTmb_pngSize)),
      track (ImagePieces::decode (suv_bkgrnd_png, suv_bkgrnd_pngSize))
{
    // Holds because paint begins by filling the whole area with black.
    setOpaque (true);
}

void i_Grid::InitializeProp (int rows, int newRowHeight, int unused)
{
    rowCount = rows;
    // At least 1, because visibleRows and mouseDown divide by it.
    rowHeight = juce::jmax (1, newRowHeight);
    spare = unused;
    numberFont = 10.0f;
    nameFont = 15.0f;
}

void i_Grid::LoadColorSet (int set)
{
    if (set != 0)
        return;
    selectedBand = 0x55606060;
    numberColour = 0xffcccccc;
    selectedNumberColour = 0xffeeeeee;
    nameColour = selectedNameColour = 0xffffffff;
}

void i_Grid::setPosition (int x, int y, int w, int h)
{
    design = { x, y, w, h };
    setBounds (design);
}

void i_Grid::resized()
{
    width = getWidth();
    height = getHeight();
}

void i_Grid::Populate (const juce::StringArray& newNames, const juce::Array<int>& newValues, int current)
{
    names = newNames;
    values = newValues;
    rowCount = values.size();
    selectedRow = -1;
    topRow = 0;
    // rowCount and topRow are already reset here, as SelectItem checks the row against the new
    // count. Where a value occurs twice, the first row wins.
    const auto row = values.indexOf (current);
    if (row >= 0)
        SelectItem (row, false);
    repaint();
}

int i_Grid::visibleRows() const
{
    return height / rowHeight;
}

int i_Grid::getSuv_Max() const
{
    // The highest allowed topRow: 128 rows of height 30 in a height of 480 show 16, so it is 112.
    return rowCount > visibleRows() ? rowCount - visibleRows() : 0;
}

int i_Grid::getSuv_Position() const
{
    const auto maximum = getSuv_Max();
    // Places the thumb just above the visible area when there is nothing to scroll.
    if (maximum == 0)
        return -thumbHeight;
    return (int) ((float) topRow * (float) (height - thumbHeight) / (float) maximum);
}

void i_Grid::setRow_Position (int row)
{
    topRow = juce::jlimit (0, getSuv_Max(), row);
    repaint();
}

void i_Grid::IncrementSuv (int step)
{
    setRow_Position (topRow + step);
}

void i_Grid::SuV_Drag (int y)
{
    const auto maximum = getSuv_Max();
    const auto pixelsPerRow = (float) (height - thumbHeight) / (float) juce::jmax (1, maximum);
    if (maximum == 0 || pixelsPerRow <= 0.0f)
        return;
    // Counts from the press position and the top row at that moment, so rounding does not build up
    // over a drag. With 224 pixels of travel and a maximum of 112, a row takes 2 pixels: 50 pixels
    // down from top row 10 gives 35.
    setRow_Position ((int) ((float) (y - downY) / pixelsPerRow) + dragTop);
}

void i_Grid::SelectItem (int row, bool notify)
{
    if (! juce::isPositiveAndBelow (row, rowCount))
        return;
    selectedRow = row;
    // A row of the first page shows the list from its start; a later one goes to the top as far as
    // the range allows. With 16 visible rows of 128, row 5 gives top 0, row 40 gives 40 and row
    // 120 gives 112.
    setRow_Position (row < visibleRows() ? 0 : row);
    if (notify)
        Format_Message (6);
}

// Reports a selection without scrolling, so a clicked row stays under the pointer. It does not
// store the row: the caller has to set selectedRow first, since Format_Message reads the value
// from there.
void i_Grid::SelectRow (int row, bool notify)
{
    if (! juce::isPositiveAndBelow (row, rowCount))
        return;
    repaint();
    if (notify)
        Format_Message (6);
}

bool i_Grid::EnterValue (int value, bool notify)
{
    const auto row = values.indexOf (value);
    if (row < 0)
        return false;
    SelectItem (row, notify);
    return true;
}

void i_Grid::Increment (int step, bool notify)
{
    const auto row = selectedRow + step;
    if (juce::isPositiveAndBelow (row, rowCount))
        SelectItem (row, notify);
}

void i_Grid::MoveMe (int dx, int dy)
{
    // Offsets count from the design rectangle and not from the current bounds, so repeated calls
    // do not add up.
    setBounds (design.translated (dx, dy));
}

void i_Grid::Format_Message (int code)
{
    // Needs a valid selectedRow; the callers check it beforehand. Code 6 reports a selection, 13 a
    // double click.
    lastValue = values[selectedRow];
    messages.add (makeStateMessage64 (code, 0, 0, 0, lastValue));
    sendChangeMessage();
}

void i_Grid::startScroll (int direction)
{
    scrollDirection = direction;
    // The first step comes at once and the timer repeats it every 200 ms until mouseUp stops it.
    // Direction 1 scrolls towards the start, any other value towards the end.
    IncrementSuv (direction == 1 ? -1 : 1);
    startTimer (scrollMs);
}

void i_Grid::timerCallback()
{
    IncrementSuv (scrollDirection == 1 ? -1 : 1);
}

void i_Grid::mouseDown (const juce::MouseEvent& e)
{
    grabKeyboardFocus();
    listDrag = thumbDrag = false;
    downX = e.x;
    downY = e.y;
    downThumbY = getSuv_Position();

    if (e.x > 0 && e.x < listWidth)
    {
        listDrag = true;
        // A press in an empty list selects nothing.
        if (rowCount == 0)
            return;
        // The limit makes a press below the last row select the last row. With row height 30 and
        // top row 40, y 95 gives 95 / 30 + 40 = 43.
        selectedRow = juce::jlimit (0, rowCount - 1, e.y / rowHeight + topRow);
        SelectRow (selectedRow, true);
        return;
    }

    // The strip: only when the list can scroll (otherwise it shows no thumb).
    if (e.x <= listWidth || getSuv_Max() == 0)
        return;
    if (e.y > downThumbY && e.y < downThumbY + thumbHeight)
    {
        // Remembered together with downY as the fixed starting point for SuV_Drag.
        dragTop = topRow;
        thumbDrag = true;
    }
    else
    {
        startScroll (e.y <= downThumbY ? 1 : 0);
    }
}

void i_Grid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        SuV_Drag (e.y);
        return;
    }
    if (! listDrag)
        return;
    // Pulling the pointer out past the lower or upper edge scrolls one row per drag event; the
    // selection stays where the press put it.
    if (e.y > height)
        IncrementSuv (1);
    else if (e.y < 0)
        IncrementSuv (-1);
}

void i_Grid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void i_Grid::mouseDoubleClick (const juce::MouseEvent&)
{
    // Nothing selected (a double click in the strip or an empty list): nothing to report.
    if (juce::isPositiveAndBelow (selectedRow, rowCount))
        Format_Message (13);
}

void i_Grid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        IncrementSuv (-1);
    else if (wheel.deltaY < 0.0f)
        IncrementSuv (1);
}

void i_Grid::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setOpacity (0.9f);
    g.drawImage (background, getLocalBounds().toFloat());
    g.setOpacity (1.0f);

    // One row more than fits whole, so that a partly visible last row is drawn too.
    const auto shown = juce::jmin (visibleRows() + 1, rowCount - topRow);
    for (int i = 0; i < shown; ++i)
    {
        const auto row = topRow + i;
        const auto y = i * rowHeight;
        const bool selected = row == selectedRow;
        g.setColour (juce::Colour (0xff555555));
        g.fillRect (0, y, listWidth, 1);
        if (selected)
        {
            g.setColour (juce::Colour (selectedBand));
            // The band reaches 3 pixels into the next row, whose line and text are drawn
            // afterwards and so lie on top of it.
            g.fillRect (0, y, listWidth, rowHeight + 3);
        }
        const auto style = selected ? juce::Font::bold : juce::Font::plain;
        g.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
        g.setFont (juce::Font ("Arial", numberFont, style));
        KitText::drawAtBaseline (g, juce::String (values[row]), 7, y + 10, 31);
        g.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
        g.setFont (juce::Font ("Arial", nameFont, style));
        KitText::drawAtBaseline (g, names[row], 38, y + 20, listWidth - 38);
    }

    if (getSuv_Max() >= 1)
    {
        const juce::Rectangle<float> trackArea (215.0f, 0.0f, 24.0f, (float) height);
        g.setColour (juce::Colour (0x50323030));
        g.fillRoundedRectangle (trackArea, 3.0f);
        g.setColour (juce::Colour (0x5a4b4f57));
        g.drawRoundedRectangle (trackArea, 3.0f, 2.1f);
        g.drawImage (thumb, 214, getSuv_Position(), thumbWidth, thumbHeight, 0, 0, thumb.getWidth(), thumb.getHeight());
    }

    // Lays the background faintly over the finished rows and strip as a tint, so it has to come
    // last.
    g.setOpacity (0.25f);
    g.drawImage (background, getLocalBounds().toFloat());
}
