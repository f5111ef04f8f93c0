#pragma once

#include "ButtonLayerSm.h"

/** The layer column of the import-layer dialog: 32 small rows (row j for layer j, at a 40-pixel
    pitch) of a stored program; a click on a row selects and highlights it and announces the list. */
class LayerSumSm : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int numRows = 32;

    /** The rows, hidden until UpdateMe; the flag is not used. */
    LayerSumSm (MidiCntrState& engine, bool unused);
    ~LayerSumSm() override;

    /** Shows a row for each layer of a stored program (at most 32); the other rows are hidden. */
    void UpdateMe (int programId, int unused);
    /** Places the rows offset pixels up. */
    void ScrollMe (int offset);

    void paint (juce::Graphics& g) override;
    /** The highlight of the selected row, unless it is off. */
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override {}
    /** A row was clicked: it becomes the selected row, highlighted, and the list announces it. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState& engine;
    bool highlightOff = true;
    int selectedRow = 0;  ///< -1: none
    int layerCount = 0;
    int offset = 0;
    juce::OwnedArray<ButtonLayerSm> rows;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumSm)
};
