#pragma once

#include "ArpSeq_Beat.h"
#include "ArpSeq_Dur.h"
#include "ArpSeq_Note.h"
#include "ArpSeq_Vel.h"

#include <array>
#include <memory>

/** The step-sequencer grid: four step rows (note, velocity, duration, beat) of 54-pixel columns
    under a header of step numbers, one row expanded into a bar graph and the others collapsed.

    The arpeggiator page fills the rows, sets the step count (at most 48), places the grid and
    scrolls it; the rows send their own edits. A press on a collapsed row, in its label gap or (for
    the note row) in the header expands that row. Below the beat row lies the grid's own scroll
    strip, dragged relative to the press. The grid sends no change message of its own.

    Message thread only.
*/
class SeqArp_Cont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Bands getRow gives: the four rows, the scroll strip. */
    enum Band
    {
        noteBand = 4,
        velocityBand = 6,
        durationBand = 8,
        beatBand = 10,
        scrollBand = 12
    };

    /** The most steps the grid and the page take. */
    static constexpr int maxSteps = 48;
    static constexpr int columnWidth = ArpSeqRow::columnWidth;

    /** Builds the four rows, 48 steps, the note row expanded; visible. */
    explicit SeqArp_Cont (MidiCntrState& engine);
    ~SeqArp_Cont() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** A press on a collapsed row expands it. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Sets the step count (held to 0..48) and scrolls back to the first step. */
    void SetStepNum (int steps);
    /** Sets the grid's bounds in its parent. */
    void SetPosition (int x, int y, int w, int h);
    /** Shows the steps from the given one on at the left edge; not clamped (callers keep it within
        0 .. step count - visible columns). */
    void setScroll (int firstStep);
    /** Band 4, 6, 8 or 10 expands that row and collapses the others; any other collapses all. */
    void SetCntHeights (int band);
    /** The step under grid x (negative x counts as column 0), -1 past the last step. */
    int getCol (int x) const;
    /** The band under grid y (bounds inclusive, the first match wins), 0 for none; x is not used. */
    int getRow (int y, int x) const;
    /** The x at which step 0 lies. */
    int getLeft() const { return -scroll * columnWidth; }
    /** The thumb width of the grid's own scroll strip. */
    int get_ScrollThumbWidth() const;
    /** Scrolls by a drag on the grid's own strip to x (relative to the press). */
    void DragScroll (int x);

    MidiCntrState& engine;
    bool scrollArmed = false;
    std::unique_ptr<ArpSeq_Note> noteRow;
    std::unique_ptr<ArpSeq_Vel> velocityRow;
    std::unique_ptr<ArpSeq_Dur> durationRow;
    std::unique_ptr<ArpSeq_Beat> beatRow;
    int stepCount = maxSteps;
    std::array<int, 4> rowHeights{{20, 20, 40, 40}};
    int pressX = 0;
    int pressedBand = 0;
    int stripPosition = 0;
    int scroll = 0;
    /** y positions: header top and bottom (2, 3), each row's top and bottom (4-11), the scroll
        strip's top (12). */
    std::array<int, 13> layout{};

private:
    /** The four rows in band order. */
    std::array<ArpSeqRow*, 4> rows() const;
    /** Places every row at x, its top, the steps' width, its height. */
    void placeRows (int x);
    void drawHead (juce::Graphics& g, int step);
    void drawScroll (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqArp_Cont)
};
