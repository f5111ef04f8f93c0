#pragma once

#include "ArpSeqRow.h"

/** The step grid's velocity row: -128 to 127 per step (parameter 35), drawn as a bar from the
    centre line up (0 and above) or down (below 0). */
class ArpSeq_Vel : public ArpSeqRow
{
public:
    explicit ArpSeq_Vel (MidiCntrState& engine);
    ~ArpSeq_Vel() override;

    /** Makes the row visible with every value 0. */
    void InitializeVEL() { initializeRow(); }
    /** Stores (when store is set) and sends a step's velocity. */
    void sendVEL (int step, int v, bool store) { sendStep (step, v, store); }
    /** Draws one step's column. */
    void drawVEL (juce::Graphics& g, int step) { drawStep (g, step); }

private:
    void drawGraph (juce::Graphics& g, int height, int v) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeq_Vel)
};
