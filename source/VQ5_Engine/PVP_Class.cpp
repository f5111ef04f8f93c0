/*
 * Builds a row table from a program's virtual-parameter entries and answers controller lookups
 * from it. Set_Program copies counts, chain numbers and row data out of the program bank, then
 * Description_Infos matches each row's control id against the info items of the program and its
 * three chains. The lookups scan the stored rows, so they reflect the last Set_Program and not
 * later edits of the bank.
 */
#include "PVP_Class.h"

#include "VQ5Class.h"

namespace
{
    /** A row's entry of a list: replaced when the list holds the row, else added at its end. */
    template <typename List, typename Value> void setRow (List& list, int row, const Value& value)
    {
        // Rows must arrive in ascending order: one beyond the end lands at the end, whatever its
        // number.
        if (juce::isPositiveAndBelow (row, list.size()))
            list.set (row, value);
        else
            list.add (value);
    }

    /** A long description lists its texts joined by " + ". */
    void addText (juce::StringArray& descriptions, int row, const juce::String& text)
    {
        const auto old = descriptions[row];
        descriptions.set (row, old.isEmpty() ? text : old + " + " + text);
    }
} // namespace

PVP_Class::PVP_Class()
{
    Initialize();
}

void PVP_Class::Initialize()
{
    for (int i = 0; i < 39; ++i)
    {
        LongDescriptions.add ({});
        ShortDescriptions.add ({});
        ControlIds.add (0);
        Controllers.add (0);
        Subsystems.add (0);
        Values.add (0);
    }
}

void PVP_Class::Set_Program (VQ5Class& model, int programId)
{
    const auto& bank = *model.ProgramBank;
    RowCount = bank.VP_MostCount (programId, 0);
    ProgramItemCount = bank.VP_Item_Count_IP (programId, 0);
    ProgramVersion = bank.VP_Version_IP (programId, 0);
    VpEntryCount = bank.VP_Item_Count_VP (programId, 0);
    VpVersion = bank.VP_Version_VP (programId, 0);
    InsertChain = bank.Common_Insert_FXC (programId, 0);
    Aux1Chain = bank.Common_Aux_1_FXC (programId, 0);
    Aux2Chain = bank.Common_Aux_2_FXC (programId, 0);

    for (int n = 0; n < RowCount; ++n)
    {
        setRow (Subsystems, n, bank.VP_vp_subsystem (programId, 0, n));
        setRow (ControlIds, n, bank.VP_vp_control_id (programId, 0, n));
        setRow (Values, n, bank.VP_vp_value (programId, 0, n));
        // The mask keeps the low byte, so an entry of -1 is held as 255.
        setRow (Controllers, n, bank.VP_vp_midi_cc (programId, 0, n) & 0xff);
        setRow (LongDescriptions, n, juce::String());
        setRow (ShortDescriptions, n, juce::String());
    }

    // This comes last because the matching reads ControlIds, Subsystems and the three chain
    // numbers set above.
    Description_Infos (model, programId);
}

void PVP_Class::Description_Infos (VQ5Class& model, int programId)
{
    for (int row = 0; row < RowCount; ++row)
    {
        // addText appends, so without this reset a second pass would repeat the texts.
        LongDescriptions.set (row, {});
        ShortDescriptions.set (row, {});
        Description_PRG (model, programId, row);
        Description_FX (model, InsertChain, row, 4);
        Description_FX (model, Aux1Chain, row, 2);
        Description_FX (model, Aux2Chain, row, 3);
    }
}

void PVP_Class::Description_PRG (VQ5Class& model, int programId, int row)
{
    const auto& bank = *model.ProgramBank;
    // The loop does not stop at a match: several items with one control number all join the long
    // text, while the short text keeps the last.
    for (int k = 0; k < ProgramItemCount; ++k)
        if (bank.VP_ip_Cnt_No (programId, 0, k) == ControlIds[row])
        {
            const auto text = bank.VP_ip_String (programId, 0, k);
            ShortDescriptions.set (row, text);
            addText (LongDescriptions, row, text);
        }
}

void PVP_Class::Description_FX (VQ5Class& model, int chain, int row, int subsystem)
{
    // A skipped chain leaves FxItemCount and FxVersion at the figures of the chain described
    // before.
    if (chain < 1)
        return;

    auto& chains = *model.FXChain;
    FxItemCount = chains.VP_Item_Count_FX (chain);
    FxVersion = chains.VP_Version (chain);
    for (int k = 0; k < FxItemCount; ++k)
        if (chains.VP_fx_Cnt_No (chain, k) == ControlIds[row])
        {
            const auto text = chains.VP_fx_String (chain, k);
            addText (LongDescriptions, row, text);
            // Different chains can use the same control number, so the short text is taken from
            // the chain the row points to. It then replaces a text the program set earlier.
            if (Subsystems[row] == subsystem)
                ShortDescriptions.set (row, text);
        }
}

int PVP_Class::rowOfController (int cc) const
{
    for (int row = 0; row < juce::jmin (RowCount, Controllers.size()); ++row)
        if (Controllers.getUnchecked (row) == cc)
            return row;
    return -1;
}

juce::String PVP_Class::VP_DestinationLG (int cc) const
{
    // Without a match the row is -1, for which a StringArray gives an empty string.
    return LongDescriptions[rowOfController (cc)];
}

juce::String PVP_Class::VP_DestinationSH (int cc) const
{
    return ShortDescriptions[rowOfController (cc)];
}
