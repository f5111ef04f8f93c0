// Channel program state: each channel's program, its FX chains and its controller lists in step
// with the channel's program edit buffer and rows of the parameter table.
#include "MidiCntrState.h"

#include <map>

namespace
{
    /** How a channel row takes its value from the program common block (element k of GetCommonU16). */
    enum class CommonRead
    {
        Word,        ///< index x 256 + index + 1, unsigned bytes
        Bit0,        ///< bit 0 of the byte
        Low7,        ///< bits 0-6
        Bit7,        ///< bit 7
        SignedByte   ///< the byte as -128..127
    };

    // Ties channel row k to the byte at index in the common block and to the way that byte is
    // read.
    struct ChannelRowSource
    {
        int k;
        int index;
        CommonRead read;
    };

    // Bytes 86 and 87 each feed two rows: the low seven bits give a number and bit 7 a switch. A
    // byte of 228 at 86 puts 100 in row 4 and 1 in row 5. Rows 2, 12 and 13 have no source here
    // and keep their values on a program change; rows 11, 14 and 15 are set from the program
    // number instead.
    constexpr ChannelRowSource channelRowSources[] = {
        { 0, 84, CommonRead::Word },  { 1, 83, CommonRead::Bit0 },  { 3, 96, CommonRead::Word },
        { 4, 86, CommonRead::Low7 },  { 5, 86, CommonRead::Bit7 },  { 6, 108, CommonRead::Word },
        { 7, 87, CommonRead::Low7 },  { 8, 87, CommonRead::Bit7 },  { 9, 58, CommonRead::SignedByte },
        { 10, 55, CommonRead::SignedByte },
    };

    int readCommon (const juce::Array<juce::uint8>& common, const ChannelRowSource& source)
    {
        const int byte = common[source.index];  // 0 outside the block
        switch (source.read)
        {
            // High byte first: bytes 2 and 5 give 2 * 256 + 5 = 517.
            case CommonRead::Word: return byte * 256 + common[source.index + 1];
            case CommonRead::Bit0: return byte & 1;
            case CommonRead::Low7: return byte & 0x7F;
            case CommonRead::Bit7: return (byte >> 7) & 1;
            // The cast brings the sign back: 192 becomes -64, while 24 stays 24.
            case CommonRead::SignedByte: return (int) (juce::int8) byte;
        }
        return 0;
    }

    // These numbers must match the order of the channel rows in the parameter table.
    constexpr int programRowK = 11, bankRowK = 14, programInBankRowK = 15;
    constexpr int insertRowK = 0, aux1RowK = 3, aux2RowK = 6;
    constexpr int setupRow = 2304;
    constexpr int nameLength = 24;

    /** Subsystems of a VP entry whose controller the lists take: program, Insert, AUX 1, AUX 2. */
    constexpr int subsystemProgram = 1, subsystemAux1 = 2, subsystemAux2 = 3, subsystemInsert = 4;
}

// Makes a program current on a channel: loads the edit buffer, copies its common block into the
// channel's rows and rebuilds the controller lists. Returns true when the channel has the program,
// also when it had it already, and false when the number or channel is out of range or the bank
// lacks the program. It neither sends nor updates a view; PARAM_PRG_CHANGE does both after it.
bool MidiCntrState::SetVSTPROG (int program, int channel)
{
    const juce::ScopedLock lock (EngineLock);

    if (program < 1 || ! juce::isPositiveAndBelow (channel, 16))
        return false;
    // Choosing the current program again does not reload it, so the edit buffer stays as it is.
    if (program == CurrentProgram[(size_t) channel])
        return true;

    // A program the bank does not hold is refused: the channel keeps the program it has, and its
    // current id and rows keep describing that program.
    if (VQ5.ProgramBank == nullptr || ! VQ5.ProgramBank->exists (program))
        return false;

    CurrentProgram[(size_t) channel] = program;
    EDIT_Program_Load (channel, program);

    // The block must be fetched after the load, or the rows would describe the program before it.
    const auto common = VQ5.ProgramEdit[channel]->GetCommonU16();
    if (common.size() <= 29)
        return true;

    // The rows are written straight into the table, so a program load does not send each of these
    // parameters to the instrument.
    for (const auto& source : channelRowSources)
        Params.setValue (ParamTable::channelRow (channel, source.k), readCommon (common, source));
    // These three rows show one number in two ways: whole, and split into bank and place in the
    // bank. They have to change together.
    Params.setValue (ParamTable::channelRow (channel, programRowK), program);
    Params.setValue (ParamTable::channelRow (channel, bankRowK), get_Bank_Value (program));
    Params.setValue (ParamTable::channelRow (channel, programInBankRowK), get_Prog_Value (program));

    // The chains are read back from the rows that the loop has just filled, so this call has to
    // stay after it.
    Prepare_VP_mods (channel, Params.value (ParamTable::channelRow (channel, insertRowK)),
                     Params.value (ParamTable::channelRow (channel, aux1RowK)), Params.value (ParamTable::channelRow (channel, aux2RowK)));
    return true;
}

// Rebuilds the controller lists as if one chain were replaced, with the other two taken from their
// rows. The row of the changed chain is not written here; PARAM_A_CHANGE does that next. Other
// kinds are ignored.
void MidiCntrState::SetVSTFXC (int chain, int kind, int channel)
{
    if (kind != ParamKind::InsertChain && kind != ParamKind::Aux1Chain && kind != ParamKind::Aux2Chain)
        return;

    const juce::ScopedLock lock (EngineLock);
    int chains[3] = { Params.value (ParamTable::channelRow (channel, insertRowK)), Params.value (ParamTable::channelRow (channel, aux1RowK)),
                      Params.value (ParamTable::channelRow (channel, aux2RowK)) };
    // The index relies on the three chain kinds being consecutive numbers in the order Insert, AUX
    // 1, AUX 2, as in the array above.
    chains[kind - ParamKind::InsertChain] = chain;
    Prepare_VP_mods (channel, chains[0], chains[1], chains[2]);
}

// A refused program ends the call at once, so neither the instrument nor the view hears of a
// program the channel did not take.
void MidiCntrState::PARAM_PRG_CHANGE (int row, int program, bool send, bool, bool, bool notify)
{
    // SetVSTPROG changes the channel under the lock; the send and the view are told outside it.
    if (! SetVSTPROG (program, Params.channel (row)))
        return;
    if (send)
        Send_PARAM (row, program, 0, 0.0);
    if (notify)
        Update_GUI_64 (1, row, program, true);
}

// The general way to change a row: update the model under the lock, then send and notify as asked.
// The value is stored as given, without a range check here.
void MidiCntrState::PARAM_A_CHANGE (int row, int value, bool send, bool flag1, bool flag2, bool notify)
{
    const auto kind = Params.kind (row);

    // Program rows take their own path because SetVSTPROG writes the row itself, and only when it
    // accepts the program. Storing the value here would leave a refused number in the row.
    if (kind == ParamKind::Program)
    {
        PARAM_PRG_CHANGE (row, value, send, flag1, flag2, notify);
        return;
    }

    {
        // SetVSTFXC takes this lock again, which works because a juce::CriticalSection may be
        // re-entered by the thread that holds it. Holding it throughout keeps the lists and the
        // row in step for other users of the lock.
        const juce::ScopedLock lock (EngineLock);
        if (kind == ParamKind::InsertChain || kind == ParamKind::Aux1Chain || kind == ParamKind::Aux2Chain)
            SetVSTFXC (value, kind, Params.channel (row));
        Params.setValue (row, value);
    }
    if (send)
        Send_PARAM (row, value, 0, 0.0);
    if (notify)
        Update_GUI_64 (1, row, value, true);
}

void MidiCntrState::PARAM_MLT_CHANGE (int setup, bool send, bool, bool, bool notify)
{
    // Only the row that holds the setup number changes here; no setup is loaded.
    Params.setValue (setupRow, setup);
    if (send)
        Send_PARAM (setupRow, setup, 0, 0.0);
    if (notify)
        Update_GUI_64 (1, setupRow, setup, true);
}

void MidiCntrState::APPLY_CHANGE (int row, int value, bool send)
{
    // The APPLY calls always notify the view and leave only the sending to the caller.
    PARAM_A_CHANGE (row, value, send, false, false, true);
}

void MidiCntrState::APPLY_PRG_CHANGE (int row, int program, bool send)
{
    PARAM_PRG_CHANGE (row, program, send, false, false, true);
}

void MidiCntrState::APPLY_MLT_CHANGE (int setup, bool send)
{
    PARAM_MLT_CHANGE (setup, send, false, false, true);
}

int MidiCntrState::currentChoice (int row) const
{
    // Choices are counted from 1, so a row still at 0 is reported as 1.
    return juce::jmax (1, Params.value (row));
}

int MidiCntrState::Get_CUR_PROGRAM (int channel) const { return currentChoice (ParamTable::channelRow (channel, programRowK)); }
int MidiCntrState::Get_CUR_INSERT (int channel) const { return currentChoice (ParamTable::channelRow (channel, insertRowK)); }
int MidiCntrState::Get_CUR_AUX_1 (int channel) const { return currentChoice (ParamTable::channelRow (channel, aux1RowK)); }
int MidiCntrState::Get_CUR_AUX_2 (int channel) const { return currentChoice (ParamTable::channelRow (channel, aux2RowK)); }
int MidiCntrState::Get_CUR_SETUP() const { return currentChoice (setupRow); }

// The values come in channel parameter order, so element 9 is the pan row and element 11 the
// program.
juce::Array<int> MidiCntrState::GUI_Mixer (int channel) const
{
    juce::Array<int> values;
    for (int k = 0; k < 16; ++k)
        values.add (Params.value (ParamTable::channelRow (channel, k)));
    return values;
}

juce::Array<int> MidiCntrState::PATCH_NAMEDATA_GET() const
{
    juce::Array<int> codes;
    const auto name = PATCH_GETNAME();
    // PATCH_GETNAME pads the name, so there are always 24 codes and the one-character substring is
    // never empty.
    for (int i = 0; i < nameLength; ++i)
        codes.add (PlugBank::fromASC (name.substring (i, i + 1)));
    return codes;
}

juce::Array<int> MidiCntrState::PATCH_COPY_FROM() const
{
    return PATCH_NAMEDATA_GET();
}

void MidiCntrState::PATCH_DATA_SET (const juce::Array<int>& values)
{
    for (int i = 0; i < values.size(); ++i)
        Params.setValue (24 + i, values[i]);
}

juce::String MidiCntrState::PATCH_GETNAME() const
{
    // Cutting and padding give exactly 24 characters: a longer name loses its end and an empty one
    // becomes 24 spaces.
    return ArrangementName.substring (0, nameLength).paddedRight (' ', nameLength);
}

//==================================================================================================

void MidiCntrState::Prepare_VP_mods (int channel, int insertChain, int aux1Chain, int aux2Chain)
{
    const juce::ScopedLock lock (EngineLock);
    auto* program = VQ5.ProgramEdit[channel];
    if (program == nullptr)
        return;

    // The lists are emptied first, so that a program or chain without an info block never keeps
    // the lists of the one before it.
    program->Vinfo->Initialize();
    // The program's own block is decoded first and without FXChain, so its controllers can be
    // listed even when no chains are loaded.
    program->DECODE_IPVP();

    if (VQ5.FXChain != nullptr)
    {
        auto insert = VQ5.FXChain->GET_INFO (insertChain, channel);
        program->DECODE_ins_FPVP (insert);
        auto aux1 = VQ5.FXChain->GET_INFO (aux1Chain, channel);
        program->DECODE_Aux1_FPVP (aux1);
        auto aux2 = VQ5.FXChain->GET_INFO (aux2Chain, channel);
        program->DECODE_Aux2_FPVP (aux2);
    }

    // The decoded entries do not reach the channel's lists until this call, so it must follow all
    // the decoding.
    Organize_VP (channel);
}

// Sorts the decoded entries into the channel's four lists, one for each subsystem. A controller
// goes into one list only, and the entry with the lowest index wins: if entries 3 and 7 both use
// controller 74, entry 7 is skipped.
void MidiCntrState::Organize_VP (int channel)
{
    const juce::ScopedLock lock (EngineLock);
    auto* program = VQ5.ProgramEdit[channel];
    if (program == nullptr)
        return;

    // The row of controller 0 on this channel; adding a controller number to it gives that
    // controller's row.
    const auto base = ParamTable::controllerRow (channel, 0);
    std::array<bool, 128> taken {};
    taken[0] = taken[32] = true;  // bank select is never listed
    // The old lists are cleared before the loop, so a channel with no entries ends up with empty
    // lists.
    VPH.clearChannel (channel);

    const auto& vinfo = *program->Vinfo;
    for (int i = 0; i < vinfo.Count_VP; ++i)
    {
        const auto controller = vinfo.MidiCC_VP[i];
        // The range test must come first, as it guards the index into taken.
        if (! juce::isPositiveAndBelow (controller, 128) || taken[(size_t) controller])
            continue;

        const auto caption = vinfo.Description_Info (i);
        const auto value = vinfo.Parameter_Value (i);

        switch (vinfo.SubSystem_VP[i])
        {
            case subsystemProgram: VPH.add_vpPRG (channel, controller, value, caption, Params, base); break;
            case subsystemInsert: VPH.add_vpINS (channel, controller, value, caption, Params, base); break;
            case subsystemAux1: VPH.add_vpAX1 (channel, controller, value, caption, Params, base); break;
            case subsystemAux2: VPH.add_vpAX2 (channel, controller, value, caption, Params, base); break;
            // Inside the switch, continue moves on to the next entry of the loop and so skips the
            // line that marks the controller as taken. A later entry can still claim it.
            default: continue;  // other subsystems leave the controller free
        }
        taken[(size_t) controller] = true;
    }
}

// Puts a chain number into the channel's edit buffer. The slots are the row numbers of the three
// chains, 0, 3 and 6; any other slot or a channel out of range changes nothing. The parameter row
// and the controller lists are left to other calls.
void MidiCntrState::setProgramEditChain (int channel, int slot, int chain)
{
    using Setter = void (ObjProgramEditClass::*) (int);
    static const std::map<int, Setter> bySlot { { 0, &ObjProgramEditClass::setCommon_Insert_FXC },
                                                { 3, &ObjProgramEditClass::setCommon_Aux_1_FXC },
                                                { 6, &ObjProgramEditClass::setCommon_Aux_2_FXC } };
    const auto setter = bySlot.find (slot);
    const juce::ScopedLock lock (EngineLock);
    if (setter != bySlot.end() && juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        (VQ5.ProgramEdit[channel]->*setter->second) (chain);
}
