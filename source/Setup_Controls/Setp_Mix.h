#pragma once

#include "SetupTablePage.h"

/** The MIX page of the setup editor (840 x 500): a mixer over zones 1 to 4, one strip per zone
    with its status, assigned program, volume, pan and transpose.

    Each strip reads its zone from the setup edit buffer and addresses its edits to that zone,
    whatever zone the editor shows. Strips of zones the setup does not have are hidden, so that no
    edit goes to a zone that does not exist.
*/
class Setp_Mix : public SetupTablePage
{
public:
    /** Controls per strip, in this order within strip k (indexes 5k to 5k + 4). */
    enum StripControl
    {
        Status,
        ProgramAssign,
        Volume,
        Pan,
        Transpose,
        controlsPerStrip
    };
    static constexpr int numStrips = 4;

    /** Builds the 20 controls; no value is read yet. */
    explicit Setp_Mix (MidiCntrState& engine);
    ~Setp_Mix() override;

    /** Reads the four strips from the setup edit buffer, shows the strips of the zones the setup
        has and repaints. */
    void setZones();
    /** Reads the strip of a zone (0-3) from a snapshot of the setup without sending. */
    void DisplayZone (const ObjMultiClass& setup, int zone);
    void paint (juce::Graphics& g) override;
    /** The 840 x 500 backdrop: panel, a frame and a title per shown strip, the captions the page draws. */
    juce::Image SetBackDrop();

    /** The control of a strip. */
    QvtCont& control (int strip, StripControl which) const { return *controls[strip * controlsPerStrip + which]; }

    int shownStrips = numStrips; ///< strips 0 up to this one are shown

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Mix)
};
