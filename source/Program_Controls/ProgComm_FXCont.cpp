#include "ProgComm_FXCont.h"
#include "MidiCntrState.h"

namespace
{
    /** Channel and zone are written by UpdateMe. Every control draws its own caption. "Aux 2" is
        addressed like the channel's AUX 2 chain parameter; the Aux 2 "Mod:" has no address the
        instrument is known to take, so it is locked instead of showing edits that never leave. */
    const std::vector<QvtContSpec>& fxRows()
    {
        static const std::vector<QvtContSpec> rows {
            { 84, "Insert FX", 0, 8192, 2200, { 1, 122, 0, 0, 5, 0, 1 }, 0, 60, 30, 160, 38, 54, 1, true },
            { 86, "Send", 0, 120, 119, { 1, 122, 0, 0, 5, 0, 2 }, 1, 310, 10, 60, 80, 3, 99, true },
            { 87, "Send", 0, 120, 118, { 1, 122, 0, 0, 5, 0, 3 }, 1, 620, 10, 60, 80, 3, 99, true },
            { 90, "Mod:", 0, 1000, 381, { 1, 122, 0, 0, 5, 0, 6 }, 0, 425, 50, 110, 38, 0, 99, true },
            { 91, "Mod:", 0, 1000, 381, {}, 0, 735, 50, 110, 38, 0, 99, true, 0.0f, true },
            { 96, "Aux 1", 0, 8192, 2200, { 1, 122, 0, 0, 5, 1, 1 }, 0, 375, 10, 160, 38, 54, 1, true },
            { 108, "Aux 2", 0, 8192, 2200, { 1, 122, 0, 0, 5, 2, 1 }, 0, 685, 10, 160, 38, 54, 1, true },
            { 176, "Type", 0, 1, 126, { 1, 122, 0, 0, 5, 0, 0 }, 2, 375, 50, 40, 38, 50, 99, true },
            { 177, "Type", 0, 1, 126, { 1, 122, 0, 0, 5, 0, 0 }, 3, 685, 50, 40, 38, 50, 99, true },
            // The output switches lie off the panel: never seen or touched, still refreshed.
            { 83, "Insert Output Main/Sec.", 0, 1, 121, { 1, 122, 0, 0, 5, 0, 0 }, 0, -990, 50, 34, 11, 51, 99, true },
            { 95, "Aux 1 Output Main/Sec.", 0, 1, 121, { 1, 122, 0, 0, 5, 1, 0 }, 0, -930, 30, 34, 11, 51, 99, true },
            { 107, "Aux 2 Output Main/Sec.", 0, 1, 121, { 1, 122, 0, 0, 5, 2, 0 }, 0, -620, 30, 34, 11, 51, 99, true },
            { 186, "Aux 1 Output Pre/Post", 0, 1, 120, { 1, 122, 0, 0, 5, 0, 2 }, 2, 545, 50, 34, 11, 52, 99, true },
            { 187, "Aux 2 Output Pre/Post", 0, 1, 120, { 1, 122, 0, 0, 5, 0, 3 }, 2, 855, 50, 34, 11, 52, 99, true },
        };
        return rows;
    }

    /** The send scale of an aux type: maximum and display id. */
    struct SendScale
    {
        int maximum, displayId;
    };
    constexpr SendScale decibelSend { 120, 119 }, percentSend { 100, 782 };
}

ProgComm_FXCont::ProgComm_FXCont (MidiCntrState& engineToUse) : ControlTablePanel (engineToUse, "Program FX", 42)
{
    buildFromTable (fxRows());
}

ProgComm_FXCont::~ProgComm_FXCont() = default;

void ProgComm_FXCont::applySendRule (Index send, int auxType, int sendValue)
{
    auto& c = *controls[send];
    const auto scaleOfType = auxType == 1 ? percentSend : decibelSend;
    c.InitParams (c.controlId, "Send", 0, scaleOfType.maximum, scaleOfType.displayId);
    c.setMinMax (0, scaleOfType.maximum);
    c.ValueChanged (sendValue);
    c.repaint();  // the value text changes with the scale even when the value does not
}

void ProgComm_FXCont::UpdateMe (int channelToShow, const ObjProgramEditClass& program)
{
    showChannel (channelToShow);

    const auto set = [this] (Index i, int v) { controls[i]->ValueChanged (v); };

    set (InsertFX, program.Common_Insert_FXC());
    set (InsertOut, program.Common_Insert_Out());
    set (Aux1Type, program.Common_Aux_1_Type());
    applySendRule (Aux1Send, controls[Aux1Type]->value, program.Common_Aux_1_Send());
    set (Aux1PrePost, program.Common_Aux_1_PrePost());
    set (Aux1FX, program.Common_Aux_1_FXC());
    set (Aux1Mod, program.Common_Aux_1_Mod());
    set (Aux1Out, program.Common_Aux_1_Out());
    set (Aux2Type, program.Common_Aux_2_Type());
    applySendRule (Aux2Send, controls[Aux2Type]->value, program.Common_Aux_2_Send());
    set (Aux2PrePost, program.Common_Aux_2_PrePost());
    set (Aux2FX, program.Common_Aux_2_FXC());
    set (Aux2Mod, program.Common_Aux_2_Mod());
    set (Aux2Out, program.Common_Aux_2_Out());
}

void ProgComm_FXCont::SourceChanged (juce::ChangeBroadcaster* source)
{
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));
    if (index != Aux1Type && index != Aux2Type)
        return;

    const auto program = engine->programSnapshot (channel);
    if (index == Aux1Type)
        applySendRule (Aux1Send, controls[Aux1Type]->value, program->Common_Aux_1_Send());
    else
        applySendRule (Aux2Send, controls[Aux2Type]->value, program->Common_Aux_2_Send());
}
