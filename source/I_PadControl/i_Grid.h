#pragma once

#include "EmbeddedImages.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The value list of the touch value entry: one row per named value (number and name) with a scroll
    strip on the right. A click selects a row and reports word 6, a double click reports word 13; each
    word carries the row's value and waits in the queue for the owner. */
class i_Grid : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    explicit i_Grid (MidiCntrState& engine);
    ~i_Grid() override = default;

    /** Row count and row height (the third number is kept and not read). */
    void InitializeProp (int rows, int rowHeight, int unused);
    /** Colour set 0; any other set changes nothing. */
    void LoadColorSet (int set);
    /** Stores the design rectangle and sets the bounds. */
    void setPosition (int x, int y, int w, int h);
    /** Replaces the rows, clears the selection, scrolls to the top and selects (without a word) the
        first row holding the current value. */
    void Populate (const juce::StringArray& names, const juce::Array<int>& values, int current);

    int getRow() const { return selectedRow; }
    /** Selects a row inside the list and scrolls it into view; with notify reports word 6. */
    void SelectItem (int row, bool notify);
    /** Repaints and, with notify, reports word 6 for the row already stored as selected. */
    void SelectRow (int row, bool notify);
    /** Selects the first row holding the value; false when none does. */
    bool EnterValue (int value, bool notify);
    /** Selects the row step away from the selected one, when it exists. */
    void Increment (int step, bool notify);

    /** Rows that fit in the height. */
    int visibleRows() const;
    /** The highest top row (0 when every row fits). */
    int getSuv_Max() const;
    /** The thumb's y in the scroll strip (off sight at -43 when the top cannot move). */
    int getSuv_Position() const;
    /** Scrolls so that the row is the top one, clamped. */
    void setRow_Position (int row);
    void IncrementSuv (int step);
    /** The thumb dragged to pointer height y. */
    void SuV_Drag (int y);
    /** Places the list at its design rectangle moved by the offset. */
    void MoveMe (int dx, int dy);
    /** Queues a word with the code and the selected row's value and announces it. */
    void Format_Message (int code);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    /** One autoscroll step. */
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState& engine;
    int rowCount = 0;
    juce::Array<int> values;
    juce::StringArray names;
    int selectedRow = -1;
    int lastValue = 0;
    int topRow = 0;
    /** Words for the owner, oldest first. */
    juce::Array<StateMessage64> messages;

    int rowHeight = 30;
    int spare = 0;
    static constexpr int listWidth = 204, thumbWidth = 36, thumbHeight = 43;
    juce::Rectangle<int> design;
    int width = 0, height = 0;

    int downX = 0, downY = 0, downThumbY = 0, dragTop = 0;
    bool listDrag = false, thumbDrag = false;
    /** Autoscroll direction: 0 down, 1 up. */
    int scrollDirection = 0;

    float numberFont = 10.0f, nameFont = 15.0f;
    juce::uint32 selectedBand = 0x55606060, numberColour = 0xffcccccc, selectedNumberColour = 0xffeeeeee,
                 nameColour = 0xffffffff, selectedNameColour = 0xffffffff;
    juce::Image background, thumb, track;

    ZQ8_PNG_RESOURCE (bankBkgrnd)
    ZQ8_PNG_RESOURCE (suvGridTmb)
    ZQ8_PNG_RESOURCE (suv_bkgrnd)

private:
    /** Scrolls one row in the direction and starts the autoscroll. */
    void startScroll (int direction);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Grid)
};
