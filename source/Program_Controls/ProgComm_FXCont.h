#pragma once

#include "ControlTablePanel.h"

class ObjProgramEditClass;

/** The "Program FX" panel (944 x 106) of the program edit and organ pages: the Insert, Aux 1 and
    Aux 2 FX chains, the two aux sends with their type and pre/post switches, the two aux modulation
    amounts and the (off-panel) main/secondary output switches, as 14 parameter controls.

    Each control sends its own edits; the panel fills them from the channel's program edit buffer
    without sending, gives each send the range of its aux type (0-120 in dB for type 0, 0-100 % for
    type 1) and passes value-entry requests (word 19) up with the index of the control that asked;
    on the chain controls the page opens the FX-chain selector.
*/
class ProgComm_FXCont : public ControlTablePanel
{
public:
    /** Control indexes in the panel's table. */
    enum Index
    {
        InsertFX,
        Aux1Send,
        Aux2Send,
        Aux1Mod,
        Aux2Mod,
        Aux1FX,
        Aux2FX,
        Aux1Type,
        Aux2Type,
        InsertOut,
        Aux1Out,
        Aux2Out,
        Aux1PrePost,
        Aux2PrePost,
        numControls
    };

    /** Builds the table; the page places the panel, shows it and listens to it. */
    explicit ProgComm_FXCont (MidiCntrState& engine);
    ~ProgComm_FXCont() override;

    /** Shows the FX settings of a channel's program (0-15) from a snapshot of it, without sending. */
    void UpdateMe (int channelToShow, const ObjProgramEditClass& program);
    /** After a user edit: a type switch re-ranges its send and reloads the send from the buffer. */
    void SourceChanged (juce::ChangeBroadcaster* source) override;

private:
    /** Gives a send the range and value text of an aux type, then its value, and repaints it. */
    void applySendRule (Index send, int auxType, int sendValue);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
