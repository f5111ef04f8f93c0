#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class MidiCntrState;

/** One row of the step-sequencer grid: a value per step (up to 64), drawn as 54-pixel columns.

    Collapsed, the row shows only its value boxes (and the indicator strip of the duration and beat
    rows); a press on it asks the grid, by a change message, to expand it. Expanded, it is a bar
    graph: a press picks a step and each drag event sets that step from the mouse's distance to the
    press and sends it to the instrument at once (EditParameter, the step as index, the row's
    parameter number), in the arpeggiator context the engine held when the row was built. The four rows differ only in
    their Family (range, parameter, drag divisor, value font) and in how a step's graph and indicator
    are drawn; ArpSeq_Note, ArpSeq_Vel, ArpSeq_Dur and ArpSeq_Beat supply those.

    Message thread only.
*/
class ArpSeqRow : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** What tells the rows apart. */
    struct Family
    {
        int minimum, maximum; ///< value range
        int param;            ///< parameter number sent with each step
        int divisor;          ///< vertical drag divisor k
        float fontSize;       ///< value box font size
    };

    /** The most steps a row holds. */
    static constexpr int maxValues = 64;
    /** Width of one step's column. */
    static constexpr int columnWidth = 54;
    /** The data section an edit carries; it is never sent. */
    static constexpr int dataSection = 214;

    ~ArpSeqRow() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Nothing registers a row as a listener. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** The value a drag gives: from the step's value at the press, up by the vertical distance
        over ((height - 20) / range x divisor) and by one per full 4 pixels to the right, truncated
        toward zero (not yet clamped). */
    static int dragValue (int startValue, juce::Point<int> press, juce::Point<int> mouse, int height, int minimum, int maximum,
                          int divisor);

    /** Makes the row visible with every value 0. */
    void initializeRow();
    /** Sets the bounds and makes a new cleared column image of the height. */
    void SetPosition (int x, int y, int w, int h);
    /** The number of steps drawn and editable (held to 0..64); repaints. */
    void setNumberOfSteps (int n);
    /** Takes the first n values of the list (each clamped; steps the list lacks and steps from 64 on
        are left alone), then the step count n. Sends nothing. */
    void Update_ARR (int n, const juce::Array<int>& values);
    /** Clamps and stores a step's value; redraws its column when the value changed. */
    void setValue (int step, int v);
    /** Clamps the value; false when it equals the stored one, else stores it and gives true. */
    bool ValidateVal (int step, int v);
    /** Repaints a step's column when its value differs from what it showed last. */
    void redrawStep (int step);
    /** Stores the value when store is set, then sends the step's stored value to the instrument. */
    void sendStep (int step, int v, bool store);
    /** The step under row x (negative x counts as the first column); -1 past the last step. */
    int getCol (int x) const;
    /** Where step 0 lies: 0 (the grid scrolls by moving the row). */
    int getLeft() const { return -firstStep * columnWidth; }
    /** Draws every step. */
    void Re_Paint (juce::Graphics& g);
    /** Draws one step's column: graph (expanded only), indicator, value box. */
    void drawStep (juce::Graphics& g, int step);

    /** The step's stored value (0 outside the steps held). */
    int valueAt (int step) const;

    const Family family;
    MidiCntrState& engine;
    const bool setupContext;  ///< a setup zone's arpeggiator, else a channel's program's, taken when built
    const int contextIndex;   ///< the channel or the zone, taken when built
    bool editing = false;
    bool collapsed = false;
    int startValue = 0;
    int editedStep = 0;
    juce::Point<int> press;
    int stepCount = 1;
    int firstStep = 0;
    std::array<int, maxValues> values{};
    std::array<int, maxValues> drawnValues{};

protected:
    ArpSeqRow (MidiCntrState& engine, Family family);

    /** The bar graph of one step into the column image (expanded rows only). */
    virtual void drawGraph (juce::Graphics& g, int height, int v) const = 0;
    /** The strip above the value box; nothing by default. */
    virtual void drawIndicator (juce::Graphics& g, int height, int v) const { juce::ignoreUnused (g, height, v); }
    /** The text in the value box. */
    virtual juce::String valueText (int v) const { return juce::String (v); }

    /** Fills and outlines a rectangle in the column image. */
    static void filledBox (juce::Graphics& g, juce::Rectangle<int> r, juce::uint32 fill, juce::uint32 outline);
    /** Fills and outlines the duration and beat rows' bar from the value's height down to the strip. */
    static void drawBar (juce::Graphics& g, int height, int spare, int v, int minimum, int maximum);

private:
    juce::Image column;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeqRow)
};
