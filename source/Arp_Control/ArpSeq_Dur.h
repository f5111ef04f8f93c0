#pragma once

#include "ArpSeqRow.h"

/** The step grid's duration row: 0 to 100 per step (parameter 36), drawn as a bar down to the
    indicator strip, whose ellipse widens with the value. */
class ArpSeq_Dur : public ArpSeqRow
{
public:
    explicit ArpSeq_Dur (MidiCntrState& engine);
    ~ArpSeq_Dur() override;

    /** Makes the row visible with every value 0. */
    void InitializeDUR() { initializeRow(); }
    /** Stores (when store is set) and sends a step's duration. */
    void sendDUR (int step, int v, bool store) { sendStep (step, v, store); }
    /** Draws one step's column. */
    void drawDUR (juce::Graphics& g, int step) { drawStep (g, step); }

    /** The indicator ellipse's width for a value: 54 - 52 / maximum x (maximum - v), within 2..50. */
    static int ellipseWidth (int v);

private:
    void drawGraph (juce::Graphics& g, int height, int v) const override;
    void drawIndicator (juce::Graphics& g, int height, int v) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeq_Dur)
};
