// The parameter table: its build and the small accessors over it.
#include "MidiCntrState.h"

namespace
{
    /** The 16 rows every channel carries, by channel parameter number. */
    struct ChannelRowSpec
    {
        // The position of an entry in the array is its channel parameter number, so the struct
        // does not carry it. There is no start value either: channel rows begin at 0.
        int kind, sub, min, max, format, caption;
    };

    // The order is fixed: other code reaches these rows by number, for example 0, 3 and 6 for the
    // chains, 9 for pan and 11 for the program. Moving an entry would redirect those reads and
    // writes.
    constexpr ChannelRowSpec channelRows[16] = {
        { ParamKind::InsertChain, 84, 0, 8192, 2200, 216 },
        { ParamKind::Qpn, 83, 0, 1, 778, 201 },
        { ParamKind::Qpn, 100, 0, 1, 778, 202 },
        { ParamKind::Aux1Chain, 96, 0, 8192, 2200, 216 },
        { ParamKind::Qpn, 86, 0, 100, 782, 204 },
        { ParamKind::Qpn, 95, 0, 1, 778, 205 },
        { ParamKind::Aux2Chain, 108, 0, 8192, 2200, 216 },
        { ParamKind::Qpn, 87, 0, 120, 118, 207 },
        { ParamKind::Qpn, 187, 0, 1, 778, 208 },
        { ParamKind::Qpn, 58, -64, 64, 107, 209 },
        { ParamKind::Qpn, 55, -96, 24, 108, 210 },
        { ParamKind::Program, 0, 1, 2048, 2100, 211 },
        { ParamKind::NotSent, 0, 0, 1, 778, 212 },
        { ParamKind::NotSent, 0, 0, 1, 778, 213 },
        { ParamKind::ProgramBank, 0, 0, 15, 744, 215 },
        { ParamKind::ProgramInBank, 0, 0, 127, 2102, 217 },
    };

    /** The ten global rows 2304-2313. */
    struct GlobalRowSpec
    {
        // Unlike a channel row, a global row brings its own start value.
        int kind, min, max, value, format, caption;
    };

    constexpr GlobalRowSpec globalRows[10] = {
        { ParamKind::SetupNumber, 1, 127, 1, 2800, 410 },
        { ParamKind::PlayMode, 1, 2, 1, 400, 400 },
        { ParamKind::Aux1Override, 1, 2048, 1, 2200, 402 },
        { ParamKind::Aux1OverrideOn, 0, 1, 0, 778, 403 },
        { ParamKind::Aux1OverrideMod, 0, 255, 0, 0, 404 },
        { ParamKind::Aux2Override, 1, 2048, 1, 2200, 405 },
        { ParamKind::Aux2OverrideOn, 0, 1, 0, 778, 406 },
        { ParamKind::Aux2OverrideMod, 0, 255, 0, 0, 407 },
        { ParamKind::SetupBank, 0, 15, 1, 744, 409 },
        { ParamKind::SetupInBank, 0, 127, 1, 2800, 408 },
    };

    /** The front-panel controllers whose rows the CONTROLS page and the drawbars show. */
    constexpr int panelControllers[12] = { 71, 72, 73, 79, 12, 13, 22, 23, 25, 26, 27, 28 };
}

// Builds the whole table in a local vector and hands it over in one step. A row's number is its
// position, so the three blocks must be added in this order: 16 * 16 = 256 channel rows, 16 * 128
// = 2048 controller rows, then the globals from 2304.
void MidiCntrState::SetAutoParam()
{
    std::vector<ParamRow> rows;
    rows.reserve ((size_t) ParamTable::numRows);

    for (int channel = 0; channel < 16; ++channel)
        for (int k = 0; k < 16; ++k)
        {
            const auto& spec = channelRows[k];
            rows.push_back ({ k, spec.kind, spec.sub, ParamGroup::Channel, channel, spec.min, spec.max, 0, spec.format,
                              juce::String (spec.caption), true });
        }

    // Controller rows start with their flag off; the loop over ControlRows below turns it on for
    // the panel controllers.
    for (int channel = 0; channel < 16; ++channel)
        for (int controller = 0; controller < 128; ++controller)
            rows.push_back ({ controller, ParamKind::MidiController, controller, ParamGroup::Controller, channel, 0, 127, 0, 0,
                              {}, false });

    // ControlRows keeps the rows of the first channel only and must not be longer than the 12
    // controllers listed above.
    for (size_t i = 0; i < ControlRows.size(); ++i)
        ControlRows[i] = ParamTable::controllerRow (0, panelControllers[i]);

    // Each channel's controller block is 128 rows long, so the same controller on channel index 2
    // lies 256 rows further on.
    for (int channel = 0; channel < 16; ++channel)
        for (auto row : ControlRows)
            rows[(size_t) (row + 128 * channel)].flag = true;

    for (int g = 0; g < 10; ++g)
    {
        const auto& spec = globalRows[g];
        rows.push_back ({ g, spec.kind, 84, ParamGroup::Global, 0, spec.min, spec.max, spec.value, spec.format,
                          juce::String (spec.caption), true });
    }

    Params.assign (rows);
}

void MidiCntrState::Program_Param_Set (int row, int value)
{
    // Writes the row alone: nothing is sent to the instrument and no view is told.
    Params.setValue (row, value);
}

int MidiCntrState::Program_Param_Get (int row) const
{
    // The result counts from the row's minimum, so a row with range 1 to 127 that holds 5 gives 4.
    // Program_Param_Set takes the plain value, so the two are not mirror images for such a row.
    return Params.value (row) - Params.min (row);
}

juce::String MidiCntrState::GetParDesCnt (int row, int value)
{
    // The text depends on the row's format and the value passed in, not on the value the row holds
    // now.
    return VQ5.GetParDes (Params.format (row), value);
}

int MidiCntrState::ParameterMenus (int row)
{
    return VQ5.ParameterMenus (Params.format (row), Params.min (row), Params.max (row));
}
