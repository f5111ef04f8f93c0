#pragma once

#include "SetupTablePage.h"

/** The MULTI FX page of the setup editor (840 x 500): the setup's FX section. One column per zone
    with its FX allocation and its AUX 1 and AUX 2 send levels and send points, and for AUX 1 and
    AUX 2 an override with its FX chain and modulation source; 86 parameter controls in the setup
    FX domain (6).

    Columns of zones the setup does not have are hidden; with more than ten zones the columns close
    up so that all sixteen fit the page. A chain and its modulation are shown while their override
    is on. The data id does not tell the controls apart, so a value-entry request goes up with the
    control's index.
*/
class Setp_FX : public SetupTablePage
{
public:
    /** The five column rows and the six override controls: first array index of each. */
    static constexpr int allocationFirst = 0, aux1LevelFirst = 16, aux1PointFirst = 32, aux2LevelFirst = 51, aux2PointFirst = 67;
    static constexpr int override1 = 48, chain1 = 49, modulation1 = 50, override2 = 83, chain2 = 84, modulation2 = 85;
    static constexpr int numColumns = 16, numControls = 86;

    /** Builds the controls and applies the column visibility; no value is read yet. */
    explicit Setp_FX (MidiCntrState& engine);
    ~Setp_FX() override;

    /** Shows the columns of a setup's zones, laid out to fit the page, and repaints. */
    void Change_Sets (const ObjMultiClass& setup);
    /** Reads the overrides and the shown columns from the setup edit buffer without sending;
        the column visibility follows the loaded setup. */
    void DisplayFXPar();
    /** Shows chain and modulation of an override while it is on. */
    void HideOVR_1();
    void HideOVR_2();
    void paint (juce::Graphics& g) override;

    /** The first array index of each column row, in reading order: allocation, AUX 1 level, AUX 2
        level, AUX 1 point, AUX 2 point. */
    static constexpr int columnRows[] = {allocationFirst, aux1LevelFirst, aux2LevelFirst, aux1PointFirst, aux2PointFirst};

    bool override1On = false, override2On = false; ///< set by HideOVR_1 and HideOVR_2

private:
    void wordsTaken (int index) override;
    /** Shows the chain and modulation controls of an override by its value; true when shown. */
    bool showOverride (int overrideIndex, int chainIndex, int modulationIndex);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_FX)
};
