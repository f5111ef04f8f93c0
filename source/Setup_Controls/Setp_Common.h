#pragma once

#include "SetupTablePage.h"

/** The COMMON page of the setup editor: the setup's settings that belong to no zone, the AUX FX
    channel, the organ (HW7) channel, the clock source and, while the clock is internal, the tempo
    and its fraction (plus a mutes control that is read but never shown).

    The channels are read from the setup's base part and sent to the master domain (4); the tempo
    fields are read from zone 0's arpeggiator tempo. Tempo and Clock Source share one address: the
    engine sends "External" as tempo 0 and "Internal" as the master's base tempo (or 120).
*/
class Setp_Common : public SetupTablePage
{
public:
    /** Control indexes in the page's table. */
    enum Index
    {
        Mutes,
        AuxFxChannel,
        Hw7Channel,
        Tempo,
        ClockSource,
        Fraction,
        numControls
    };

    /** Builds the controls; no value is read yet. */
    explicit Setp_Common (MidiCntrState& engine);
    ~Setp_Common() override;

    /** Reads every value from the setup edit buffer without sending, then shows or hides the tempo. */
    void DisplayCommon();
    /** Shows Tempo and Fraction while the clock source is internal (0), hides them otherwise. */
    void HideTempo();
    /** After a Clock Source edit: the tempo follows the new source. */
    void SourceChanged (juce::ChangeBroadcaster* source) override;
    /** A click on the page outside the controls reads every value again. */
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    bool tempoShown = false; ///< Tempo and Fraction are visible

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Common)
};
