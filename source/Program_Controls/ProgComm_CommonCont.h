#pragma once

#include "ControlTablePanel.h"

class ObjProgramEditClass;

/** The "Common" panel of the program edit page (944 x 106): pitch-bend ranges, output gain, pan and
    pan mode, drum remap, song, the monophonic, legato, portamento and attack switches with the
    portamento rate, the mono sample crossfade and the hidden global switch, as 14 parameter controls.

    Each control sends its own edits; the panel fills the controls from the channel's program edit
    buffer without sending, keeps the monophonic controls' visibility consistent and passes
    value-entry requests (word 19) up to its page with the index of the control that asked.
    Controls are told apart by index: two of them share data id 103.
*/
class ProgComm_CommonCont : public ControlTablePanel
{
public:
    /** Control indexes in the panel's table. */
    enum Index
    {
        PitchBendUp,
        PitchBendDown,
        Rate,
        OutGain,
        OutPanMode,
        OutPan,
        Globals,
        Monophonic,
        LegatoPlay,
        Portamento,
        Attack,
        DrumRemap,
        Song,
        MonoSampleXfade,
        numControls
    };

    /** Builds the table; the page places the panel, shows it and listens to it. */
    explicit ProgComm_CommonCont (MidiCntrState& engine);
    ~ProgComm_CommonCont() override;

    /** Shows a channel's program (0-15) from a snapshot of it: the controls' channel and values,
        then the monophonic rule. Nothing is sent. */
    void UpdateMe (int channelToShow, const ObjProgramEditClass& program);
    /** Shows the portamento controls only with "Monophonic" on, "Rate" and "Attack" only with
        "Portamento" on too. */
    void setMonolitic();

private:
    /** A user change of "Monophonic" or "Portamento" applies the monophonic rule. */
    void wordsTaken (int index) override;
    /** The captions of the controls that do not draw their own. */
    void paintOnBackdrop (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
