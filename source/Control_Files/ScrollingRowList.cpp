/*
 * Runs the selection, scrolling and mouse handling of a row list, leaving the rows' values and
 * painting to subclasses. Row presses go through selectRow and queue words for the owner; the
 * wheel, the thumb and the track repeat go through SuV_Move. Two scroll states exist: firstRow
 * says which rows are shown, scrollPosition places the thumb. TopIndex changes firstRow alone, so
 * selecting from code or dragging over the rows leaves the thumb where it was. Row count, row
 * height and bounds must be set before positions are worked out.
 */
#include "ScrollingRowList.h"
#include "ImagePieces.h"

namespace
{
    constexpr int repeatMs = 200;
    /** Width of the strip left of the list's edge that already counts as the scroll area. */
    constexpr int scrollAreaReach = 30;
}

ScrollingRowList::ScrollingRowList()
{
    setOpaque (true);
}

ScrollingRowList::~ScrollingRowList()
{
    stopTimer();
}

//==============================================================================
void ScrollingRowList::InitializeProp (int rowCount, int newRowHeight, int newColumnCount)
{
    count = rowCount;
    rowHeight = newRowHeight;
    columnCount = newColumnCount;
    numberSize = 14;
    nameSize = 15;
    categorySize = 11;
}

void ScrollingRowList::Initialize (const juce::Array<int>& widths)
{
    columnWidths = widths;
    // Replaces the column count given to InitializeProp, so columnCount matches the widths when
    // Initialize comes last.
    columnCount = widths.size();
    resetView();
}

void ScrollingRowList::SetParams (int newKind, int newChannel)
{
    kind = newKind;
    channel = newChannel;
}

void ScrollingRowList::setPosition (int x, int y, int w, int h)
{
    designX = x;
    designY = y;
    designW = w;
    designH = h;
    setBounds (x, y, w, h);
}

void ScrollingRowList::MoveMe (int dx, int dy)
{
    setBounds (designX + dx, designY + dy, designW, designH);
}

void ScrollingRowList::resized()
{
    width = getWidth();
    height = getHeight();
}

void ScrollingRowList::resetView()
{
    // selectedValue is not cleared, so until the next selection it still holds the value of the
    // old row.
    selectedIndex = -1;
    firstRow = 0;
    scrollPosition = 0;
    lastScrollPosition = 0;
}

//==============================================================================
int ScrollingRowList::visibleRows() const noexcept
{
    return rowHeight > 0 ? height / rowHeight : 0;
}

bool ScrollingRowList::hasScroll() const noexcept
{
    return rowHeight > 0 && count > visibleRows();
}

int ScrollingRowList::thumbTop() const noexcept
{
    const auto travel = height - thumbHeight;
    const auto spare = count - visibleRows();
    if (travel <= 0 || spare <= 0)
        return 0;

    // With height 340, row height 34 and 40 rows, travel is 297 and spare is 30, so position 15
    // gives 15 / (30 / 297), which truncates to 148.
    return (int) ((float) scrollPosition / ((float) spare / (float) travel));
}

int ScrollingRowList::columnAt (int x) const noexcept
{
    int left = 0;
    for (int j = 0; j < juce::jmin (columnCount, columnWidths.size()); ++j)
    {
        const auto right = left + columnWidths[j];
        // A border pixel belongs to no column: with widths 40 and 100, x = 40 falls back to column
        // 0 while x = 41 gives column 1.
        if (x > left && x < right)
            return j;
        left = right;
    }
    return 0;
}

int ScrollingRowList::rowAt (int y) const noexcept
{
    if (count <= 0 || rowHeight <= 0)
        return -1;

    // A press below the last row picks that row: with 3 rows of 34 pixels, y = 200 gives 5,
    // limited to 2.
    return juce::jlimit (0, count - 1, y / rowHeight + firstRow);
}

int ScrollingRowList::popUpCode (int) const
{
    // Uses the column that mouseDown stored, not the argument, so the press must be recorded
    // before this is called.
    return clickedColumn == 2 ? popUpOnCategory : popUpElsewhere;
}

//==============================================================================
bool ScrollingRowList::selectRow (int index)
{
    if (index < 0 || index >= count)
        return false;

    selectedIndex = index;
    selectedValue = valueOfRow (index);
    return true;
}

void ScrollingRowList::SetIndex (int index, bool)
{
    if (!selectRow (index))
        return;

    TopIndex (index);
    repaint();
    Format_Message (movedCode);
}

// A step that lands on a row queues two words, movedCode and then chosen. With nothing selected, a
// step of 1 picks row 0, because -1 + 1 = 0.
void ScrollingRowList::Increment (int step)
{
    SetIndex (selectedIndex + step);

    // After a refill nothing is selected: the old value names an object the list may not show.
    if (selectedIndex >= 0 && selectedIndex < count)
        Format_Message (chosen);
}

void ScrollingRowList::SelectItem (int valueToFind, bool send)
{
    // The search does not stop at the first match, so when rows share a value the last of them
    // stays selected.
    for (int row = 0; row < count; ++row)
    {
        if (valueOfRow (row) != valueToFind)
            continue;

        SetIndex (row);
        if (send)
            Format_Message (chosen);
    }
}

//==============================================================================
void ScrollingRowList::SuV_Move (int position)
{
    // The position is limited before it is compared with the last one, so steps held past either
    // end leave it at the end instead of parking it outside the list (and the thumb outside the track).
    const auto limited = juce::jmax (0, juce::jmin (position, count - visibleRows()));
    scrollPosition = limited;
    if (limited == lastScrollPosition)
        return;

    lastScrollPosition = limited;
    TopIndex (limited);
    repaint();
}

int ScrollingRowList::dragTrack() const noexcept
{
    const auto remainder = rowHeight > 0 ? height % rowHeight : 0;
    return height - thumbHeight - remainder;
}

void ScrollingRowList::SuV_Drag (int y)
{
    const auto track = dragTrack();
    if (track <= 0)
        return;

    const auto scale = (float) (count - visibleRows()) / (float) track;
    auto t = juce::jmax (0, y - thumbHeight);
    // The extra pixel makes up for truncation, so a drag past the end reaches the last position:
    // with track 297 and 30 spare rows, 298 * 30 / 297 = 30.1 becomes 30. SuV_Move limits any
    // overshoot.
    if (t > track)
        t = 1 + track;

    SuV_Move ((int) ((float) t * scale));
}

void ScrollingRowList::TopIndex (int row)
{
    if (row < 0)
        return;

    // With 40 rows and 10 visible, row 35 gives 30, the start of the last full view. When all rows
    // fit, the difference is 0 or less and the result is 0.
    firstRow = juce::jmax (0, juce::jmin (juce::jmin (row, count - 1), count - visibleRows()));
}

//==============================================================================
void ScrollingRowList::Format_Message (int callType)
{
    postWord (callType, selectedValue);
}

void ScrollingRowList::postWord (int callType, int value)
{
    messages.add (makeStateMessage64 (callType, kind, kind, channel, value));
    sendChangeMessage();
}

//==============================================================================
void ScrollingRowList::mouseDown (const juce::MouseEvent& e)
{
    listDrag = false;
    thumbDrag = false;
    grabKeyboardFocus();
    pressX = e.x;
    pressY = e.y;
    clickedColumn = columnAt (e.x);

    // With listWidth 242 the row area ends before x = 212 and the scroll area starts after it; x =
    // 212 itself belongs to neither.
    if (e.x > 0 && e.x < listWidth - scrollAreaReach)
        pressInRowArea (e);
    else if (e.x > listWidth - scrollAreaReach && hasScroll())
        pressInScrollArea (e.y);
}

void ScrollingRowList::pressInRowArea (const juce::MouseEvent& e)
{
    listDrag = true;

    if (selectRow (rowAt (e.y)))
    {
        repaint();
        Format_Message (chosen);
    }

    // The chosen word is queued first, so an owner taking the words in order sees the new row
    // before the pop-up word. On an empty list only the pop-up word goes out.
    if (e.mods.isPopupMenu())
        Format_Message (popUpCode (e.x));
}

void ScrollingRowList::pressInScrollArea (int y)
{
    const auto top = thumbTop();

    if (y > top && y < top + thumbHeight)
    {
        thumbDrag = true;
        return;
    }

    // The thumb's edge pixels count as track: with its top at 148, y = 148 steps up and y = 191
    // steps down. One step happens at once, then the timer repeats it until mouseUp, without
    // checking where the thumb is relative to the pointer.
    repeatDirection = y <= top ? 1 : 0;
    stepScroll();
    startTimer (repeatMs);
}

void ScrollingRowList::stepScroll()
{
    SuV_Move (scrollPosition + (repeatDirection == 1 ? -1 : 1));
}

void ScrollingRowList::timerCallback()
{
    stepScroll();
}

void ScrollingRowList::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        // SuV_Drag subtracts the thumb height of 43, so adding 20 keeps the thumb's top about 23
        // pixels above the pointer, wherever the thumb was grabbed.
        SuV_Drag (e.y + 20);
    }
    else if (listDrag)
    {
        // Scrolls one row per drag event, so the pointer has to keep moving outside the list; at
        // the top, TopIndex ignores the resulting -1.
        if (e.y > height)
            TopIndex (firstRow + 1);
        else if (e.y < 0)
            TopIndex (firstRow - 1);
        repaint();
    }
}

void ScrollingRowList::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void ScrollingRowList::mouseDoubleClick (const juce::MouseEvent&)
{
    // The second press has already passed through mouseDown, so in the row area selectedValue is
    // that of the row under it.
    Format_Message (doubleClicked);
    Format_Message (doubleClickEnd);
}

void ScrollingRowList::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the sign counts: each event moves one row however large the delta is.
    if (wheel.deltaY > 0.0f)
        SuV_Move (scrollPosition - 1);
    else if (wheel.deltaY < 0.0f)
        SuV_Move (scrollPosition + 1);
}

bool ScrollingRowList::keyPressed (const juce::KeyPress&)
{
    return false;
}

//==============================================================================
void ScrollingRowList::Suv_Repaint (juce::Graphics& g, const juce::Image& thumb, juce::uint32 trackFill)
{
    const auto remainder = rowHeight > 0 ? height % rowHeight : 0;
    const auto barX = listWidth + barWidth / 18;

    const auto track = juce::Rectangle<float> ((float) barX + 1.0f, 0.0f, (float) barWidth - 12.0f, (float) height);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const auto travel = height - thumbHeight;
    scrollScale = travel != 0 ? (float) (count - visibleRows()) / (float) travel : 0.0f;

    if (trackFill != 0)
    {
        g.setColour (juce::Colour (trackFill));
        // Stops at the last whole row: with height 350 and rows of 34, the remainder is 10 and the
        // fill ends at 340.
        g.fillRect (listWidth, 0, barWidth - 2, height - remainder);
    }

    if (hasScroll() && visibleRows() > 0 && dragTrack() > 0 && travel > 0)
        ImagePieces::drawClipped (g, thumb, barX, thumbTop(), barWidth, thumbHeight, 0, 0, 36, 43);
}
