#pragma once

#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The core that the program's scrolling lists share (the object grid and its variants): rows of
    equal height, a selection, the image-based scroll bar with its draggable thumb and 200 ms track
    repeat, the mouse gestures, and the StateMessage64 words posted upward.

    A list reports every choice as a word queued in `messages` and announces it with a change
    message; its owner takes the words in order in its change callback and clears the queue.
    Words carry `kind` as K_INDEX and K_EDIT, `channel` as K_CHANNEL and the selected value as VALUE.

    Subclasses say what a row stands for (valueOfRow), paint the rows, and may change the codes
    they post. Nothing here divides by a row height, a visible-row count or a scroll track of 0:
    such a list simply has no scroll thumb.
*/
class ScrollingRowList : public juce::Component, public juce::Timer, public juce::ChangeBroadcaster
{
public:
    /** Word codes the lists post. */
    enum Code
    {
        chosen = CallType::Chosen,        ///< a row was chosen (press, Increment, SelectItem)
        doubleClickEnd = CallType::Close, ///< second word of a double click
        moved = CallType::Moved,          ///< the selection was moved from code
        doubleClicked = 72,  ///< first word of a double click
        popUpOnCategory = 88,
        popUpElsewhere = 91
    };

    ScrollingRowList();
    ~ScrollingRowList() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    /** Handles no key. */
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    /** The track repeat: one row per tick in the direction of the held press. */
    void timerCallback() override;

    //==============================================================================
    /** Sets the row count (replaced by the next fill), the row height and the column count. */
    void InitializeProp (int rowCount, int newRowHeight, int newColumnCount);
    /** Takes the column widths, clears the selection and scrolls to the top. */
    void Initialize (const juce::Array<int>& widths);
    /** Sets the kind and the channel stamped into every word. */
    void SetParams (int newKind, int newChannel);
    /** Stores the design rectangle and sets the bounds. */
    void setPosition (int x, int y, int w, int h);
    /** Places the list at the design rectangle moved by (dx, dy); the rectangle stays. */
    void MoveMe (int dx, int dy);

    //==============================================================================
    /** Selects a valid row from code: it becomes the first row shown, the list repaints and posts
        the moved code; an index outside the rows does nothing. The flag is not used. */
    void SetIndex (int index, bool flag = false);
    /** Moves the selection by step and posts 7 while a row of the current list is selected; a step
        past either end re-posts the current value. */
    void Increment (int step);
    /** Selects every row whose value is the given one (SetIndex) and, with send, posts 7 for each;
        an absent value changes nothing. */
    void SelectItem (int valueToFind, bool send);

    /** Scrolls so that the position (in rows, limited to the list) is the first shown; repaints. */
    void SuV_Move (int position);
    /** Scrolls to the position a thumb drag to y gives. */
    void SuV_Drag (int y);
    /** Makes the row the first shown, limited so that the list fills the view; a negative row is
        ignored. Neither repaints nor moves the scroll position. */
    void TopIndex (int row);

    /** Appends a word of the code (with the selected value) to the queue and sends a change message. */
    void Format_Message (int callType);
    /** Appends a word of the code with the given value. */
    void postWord (int callType, int value);

    //==============================================================================
    /** Rows that fit in the height; 0 when the row height is 0. */
    int visibleRows() const noexcept;
    /** True when the rows do not all fit, so the scroll bar has a thumb and takes presses. */
    bool hasScroll() const noexcept;
    /** Pixels the thumb can be dragged over: the height less the thumb and the part row below the
        last whole row; the thumb is drawn only when this is more than 0. */
    int dragTrack() const noexcept;
    /** The thumb's top in pixels for the current scroll position. */
    int thumbTop() const noexcept;
    /** The column under x: the j with x strictly inside its span, 0 when none. */
    int columnAt (int x) const noexcept;
    /** The row a press at y in the row area picks: limited to the rows; -1 for an empty list. */
    int rowAt (int y) const noexcept;
    /** Clears the selection and scrolls to the top, as every refill does. */
    void resetView();

    /** The value a row stands for (object number, entry index). */
    virtual int valueOfRow (int row) const = 0;
    /** The word a press with the pop-up modifier posts. */
    virtual int popUpCode (int x) const;

    /** The scroll bar: its rounded track, the track fill when trackFill is not 0, and the thumb
        when the rows do not all fit and it has room to move, drawn from a 36 x 43 source area
        clipped to the picture. */
    void Suv_Repaint (juce::Graphics& g, const juce::Image& thumb, juce::uint32 trackFill);

    //==============================================================================
    /** Words not yet taken by the owner. */
    juce::Array<StateMessage64> messages;
    int kind = 0;
    int channel = 0;
    /** Width of the row area; the scroll area begins 30 pixels before its end. */
    int listWidth = 242;
    /** Row of the chosen item; -1 none. */
    int selectedIndex = -1;
    int clickedColumn = 0;
    /** Number of rows. */
    int count = 0;
    int columnCount = 0;
    /** Value of the chosen row. */
    int selectedValue = 0;
    /** Row shown at the top. */
    int firstRow = 0;
    /** Scroll bar position in rows, 0 .. count - visible rows. */
    int scrollPosition = 0;
    /** Track repeat direction: 0 down, 1 up. */
    int repeatDirection = 0;
    int pressY = 0, pressX = 0;
    int thumbHeight = 43;
    int barWidth = 36;
    int designX = 0, designY = 0, designW = 0, designH = 0;
    int width = 0, height = 0;
    int rowHeight = 34;
    /** Rows per pixel of thumb travel, as last painted. */
    float scrollScale = 0.0f;
    int lastScrollPosition = 0;
    int numberSize = 14, nameSize = 15, categorySize = 11;
    juce::Array<int> columnWidths;
    bool listDrag = false, thumbDrag = false;
    /** Code posted when the selection is moved from code. */
    int movedCode = moved;

protected:
    /** Makes a valid row the selection and takes its value; false for an index outside the rows. */
    bool selectRow (int index);

private:
    void pressInRowArea (const juce::MouseEvent& e);
    void pressInScrollArea (int y);
    void stepScroll();

    JUCE_LEAK_DETECTOR (ScrollingRowList)
};
