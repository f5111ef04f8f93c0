#pragma once

#include "ArpPGrid.h"

#include <memory>

/** The arpeggiator-preset chooser: a dark pop-up holding the list of every existing preset,
    centred, 360 x 544. A press beside the list sends the container's change message (its owner then
    closes it). */
class APC_Container : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Builds and fills the list: every existing preset, factory and user, nothing selected. */
    explicit APC_Container (MidiCntrState& engine);
    ~APC_Container() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    /** Centres the list (its offsets may be negative in a small container). */
    void resized() override;

    /** Width and height of the list. */
    static constexpr int listWidth = 360, rowsShown = 16;

    MidiCntrState& engine;
    int rowHeight = 34;
    std::unique_ptr<ArpPGrid> grid;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APC_Container)
};
