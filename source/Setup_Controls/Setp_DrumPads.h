#pragma once

#include "SetupTablePage.h"

/** The drum pad page of the setup editor: a column of eight "Type" controls, one per drum pad of a
    zone. No tab of the editor offers it, and it is bound to nothing: its controls carry no address
    (an edit sends nothing) and it reads no values; showing a zone only readdresses the controls.
*/
class Setp_DrumPads : public SetupTablePage
{
public:
    static constexpr int numPads = 8;

    /** Builds the eight controls, visible at 0. */
    explicit Setp_DrumPads (MidiCntrState& engine);
    ~Setp_DrumPads() override;

    /** Shows a zone (0-15). */
    void setZone (int zone);
    /** Readdresses the controls to the zone; reads nothing. */
    void DisplayZone (int zone);
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_DrumPads)
};
