#pragma once

#include "NrvGrid.h"

class MidiCntrState;

/** The object grid over the arpeggiator-preset bank, with the preset's kind ("CLASSIC" or
    "STEP. SEQ: " and its step count) as the third text of a row, in orange.

    Everything else (rows, scrolling, the words it posts) is the object grid's.
*/
class ArpPGrid : public NrvGrid, public juce::ChangeListener
{
public:
    /** A grid on the engine's arpeggiator-preset bank. */
    explicit ArpPGrid (MidiCntrState& engine);
    ~ArpPGrid() override;

    /** Sets the row count, height and columns with the fonts 14, 15 and 12. */
    void InitializeProp (int rowCount, int newRowHeight, int newColumnCount);
    /** The object grid's colour set 0 with the kind text in orange; other sets change nothing. */
    void LoadColorSet (int set);
    /** The preset's kind. */
    juce::String rowThirdText (int objectNumber) const override;
    /** Nothing registers the grid as a listener. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** The colour of the kind text. */
    static constexpr juce::uint32 kindColour = 0xffff8000;

    /** Built-in pictures, drawn as the object grid draws its own. */
    ZQ8_PNG_RESOURCE (bankBkgrnd)
    ZQ8_PNG_RESOURCE (suvGridTmb)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPGrid)
};
