#pragma once

#include "ArpSeqRow.h"

/** The step grid's note row: a note offset of -127 to 127 per step (parameter 34), drawn as a
    10-pixel block at the value's height. */
class ArpSeq_Note : public ArpSeqRow
{
public:
    explicit ArpSeq_Note (MidiCntrState& engine);
    ~ArpSeq_Note() override;

    /** Makes the row visible with every value 0. */
    void InitializeNOTE() { initializeRow(); }
    /** Stores (when store is set) and sends a step's note. */
    void sendNOTE (int step, int v, bool store) { sendStep (step, v, store); }
    /** Draws one step's column. */
    void drawNOTE (juce::Graphics& g, int step) { drawStep (g, step); }

private:
    void drawGraph (juce::Graphics& g, int height, int v) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeq_Note)
};
