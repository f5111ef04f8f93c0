#pragma once

#include "ArpSeqRow.h"

/** The step grid's beat row: 1 to 64 per step (parameter 37), shown as "1/" and the value, drawn
    as a bar down to the indicator strip, whose centred bar is 54 divided by half the value wide. */
class ArpSeq_Beat : public ArpSeqRow
{
public:
    explicit ArpSeq_Beat (MidiCntrState& engine);
    ~ArpSeq_Beat() override;

    /** Makes the row visible with every value 0 (shown as 1 once clamped by an update). */
    void InitializeBEAT() { initializeRow(); }
    /** Stores (when store is set) and sends a step's beat. */
    void sendBEAT (int step, int v, bool store) { sendStep (step, v, store); }
    /** Draws one step's column. */
    void drawBEAT (juce::Graphics& g, int step) { drawStep (g, step); }

    /** The indicator bar's width for a value: 54 div (v div 2), each at least 1. */
    static int indicatorWidth (int v);

private:
    void drawGraph (juce::Graphics& g, int height, int v) const override;
    void drawIndicator (juce::Graphics& g, int height, int v) const override;
    juce::String valueText (int v) const override { return "1/" + juce::String (v); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeq_Beat)
};
