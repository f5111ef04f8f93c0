// Parameter edits as parameter runs, the values some edits send instead, and the plain channel
// messages of the keyboards and wheels.
#include "MidiCntrState.h"
#include "QpnRun.h"

namespace
{
    /** A packed byte of the program common block whose members are edited one at a time: the address
        of its edits (any zone when zoneAny), the member setter for each packed-member code 1-5 (none
        for codes naming no member) and the getter of the whole byte that is sent. */
    struct PackedByteRule
    {
        int domain, zone, section, index, param;
        bool zoneAny;
        void (ObjProgramEditClass::*members[5]) (int);
        int (ObjProgramEditClass::*wholeByte)() const;
    };

    using P = ObjProgramEditClass;
    // The addresses differ from one another, so at most one row matches an edit. The two auxiliary
    // send rows take any zone; the first two match zone 0 only. A nullptr marks a code that stores
    // nothing, though the whole byte is still sent for it.
    const PackedByteRule packedByteRules[] = {
        { 1, 0, 5, 0, 0, false, { &P::setCommon_Insert_Out, &P::setCommon_Aux_1_Type, &P::setCommon_Aux_2_Type, nullptr, nullptr },
          &P::GetCommon_FXoutputsByte },
        { 1, 0, 1, 0, 2, false, { &P::setCommon_MonoPhonic, &P::setCommon_Portamento, &P::setCommon_GlobalON, &P::setCommon_Attack,
                                  &P::setCommon_LegatoPlay },
          &P::GetCommon_GlobalByte },
        { 1, 0, 5, 0, 2, true, { &P::setCommon_Aux_1_Send, &P::setCommon_Aux_1_PrePost, nullptr, nullptr, nullptr },
          &P::GetCommon_Aux1Byte },
        { 1, 0, 5, 0, 3, true, { &P::setCommon_Aux_2_Send, &P::setCommon_Aux_2_PrePost, nullptr, nullptr, nullptr },
          &P::GetCommon_Aux2Byte },
    };

    /** GET_QPN's addresses of the channel parameters 0-10 (group 15): domain, zone, section, index, param. */
    constexpr int channelParamAddresses[11][5] = {
        { 1, 0, 5, 0, 1 }, { 1, 0, 5, 0, 0 }, { 15, 0, 1, 0, 0 }, { 1, 0, 5, 1, 1 }, { 1, 0, 5, 0, 2 }, { 1, 0, 5, 0, 2 },
        { 1, 0, 5, 2, 1 }, { 1, 0, 5, 0, 3 }, { 15, 0, 1, 0, 5 }, { 1, 0, 1, 0, 22 }, { 1, 0, 1, 0, 20 },
    };
    /** Parameter numbers of the EQ rows 0-14 (group 16). */
    constexpr int eqParams[15] = { 3, 6, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };

    // In the order domain, zone, section, index, param, which the address test in
    // Check_QPN_Exceptions relies on.
    constexpr int tempoSwitchAddress[5] = { 5, 0, 5, 0, 24 };
    constexpr int defaultTempo = 120;
}

// The third argument is ignored. Code 0 sends the value untouched; any other code first goes
// through Check_QPN_Exceptions, which may store the edit in the program's edit buffer and replace
// the value. That happens before the port is looked at, so the buffer follows the edit even when
// no output is open.
void MidiCntrState::EditParameter (juce::uint8 code, juce::uint8 domain, juce::uint8, juce::uint8 channel, juce::uint8 zone,
                                   juce::uint8 section, juce::uint8 index, juce::uint8 param, int value)
{
    if (code != 0)
        value = Check_QPN_Exceptions (code, channel, domain, zone, section, index, param, value);

    SEND_NRPN_ANY (channel, domain, zone, section, index, param, value);
}

void MidiCntrState::SEND_NRPN_ANY (juce::uint8 channel, juce::uint8 domain, juce::uint8 zone, juce::uint8 section,
                                   juce::uint8 index, juce::uint8 param, int value)
{
    if (MidiOut == nullptr)
        return;

    // The whole run goes into one buffer and out in one SEND_MIDI call, so its messages are handed
    // to the port together.
    juce::MidiBuffer buffer;
    QpnRun::addToBuffer (Send_QPN (channel, domain, zone, section, index, param, value), buffer);
    MidiOut->SEND_MIDI (buffer);
}

juce::Array<juce::uint8> MidiCntrState::Send_QPN (int channel, int domain, int zone, int section, int index, int param, int value)
{
    return QpnRun::build (channel, domain, zone, section, index, param, value);
}

// Turns a parameter table row into an address and builds its run without sending it. The value is
// used as given: Check_QPN_Exceptions is not called here, so for a packed byte, such as channel
// parameter 0 at 1, 0, 5, 0, 0, the caller must pass the complete byte.
juce::Array<juce::uint8> MidiCntrState::GET_QPN (int channel, int row, int value)
{
    const auto group = Params.group (row);
    const auto number = Params.number (row);
    int address[5] = { 0, 0, 0, 0, 0 };

    if (group == ParamGroup::Channel && juce::isPositiveAndBelow (number, 11))
    {
        std::copy (std::begin (channelParamAddresses[number]), std::end (channelParamAddresses[number]), address);
        if (address[0] == 15)
            channel = 0;  // global addresses go out on MIDI channel 1
    }
    else if (group == ParamGroup::Eq && juce::isPositiveAndBelow (number, 42))
    {
        // Numbers 0-14 take their parameter from eqParams in section 3, 15-39 become parameters
        // 3-27 of section 5, and 40 and 41 become parameters 8 and 9 of section 0. Number 20, for
        // example, gives section 5, parameter 8.
        const int param = number < 15 ? eqParams[number] : number < 40 ? number - 12 : number == 40 ? 8 : 9;
        const int section = number < 15 ? 3 : number < 40 ? 5 : 0;
        const int eqAddress[5] = { 15, 0, section, 0, param };
        std::copy (std::begin (eqAddress), std::end (eqAddress), address);
    }
    else if (group == ParamGroup::Eq && number == 42)
    {
        // This row has no address, so the caller gets an empty array instead of a run.
        return {};
    }
    else if (group == ParamGroup::Global && number == 0)
    {
        const int globalAddress[5] = { 12, 0, 0, 0, 11 };
        std::copy (std::begin (globalAddress), std::end (globalAddress), address);
    }

    return Send_QPN (channel, address[0], address[1], address[2], address[3], address[4], value);
}

// Returns the value to send in place of the edited one, or the same value when no exception
// applies. For packed bytes it also writes the edit buffer, so it is more than a lookup. The
// channel must be a valid index into VQ5.ProgramEdit.
int MidiCntrState::Check_QPN_Exceptions (juce::uint8 code, juce::uint8 channel, juce::uint8 domain, juce::uint8 zone,
                                         juce::uint8 section, juce::uint8 index, juce::uint8 param, int value)
{
    const auto is = [&] (const int (&a)[5], bool zoneAny)
    { return domain == a[0] && (zoneAny || zone == a[1]) && section == a[2] && index == a[3] && param == a[4]; };

    // Only code 6 flips the sign at this address: 5 is sent as -5. Other codes match nothing below
    // and return the value unchanged.
    if (code == 6 && is ({ 1, 0, 1, 0, 19 }, false))
        return -value;

    for (const auto& rule : packedByteRules)
    {
        if (! is ({ rule.domain, rule.zone, rule.section, rule.index, rule.param }, rule.zoneAny))
            continue;

        // The edit buffer is shared with the MIDI input thread, which imports dumps into it.
        const juce::ScopedLock lock (EngineLock);
        // The lock is held until the return, so no import can come between storing the member and
        // reading the whole byte. Without an edit buffer there is no byte to assemble, and the
        // plain value is sent.
        auto* program = VQ5.ProgramEdit[channel];
        if (program == nullptr)
            return value;

        // The member must be stored before the byte is read. The instrument's address covers the
        // whole byte, so sending the member's value alone would overwrite its neighbours. Code 2
        // at 1, 0, 5, 0, 2 stores the PrePost member, and the byte returned still carries the
        // current Send member.
        if (code >= 1 && code <= 5)
            if (auto setMember = rule.members[code - 1])
                (program->*setMember) (value);

        return (program->*rule.wholeByte)();
    }

    if (is (tempoSwitchAddress, false))
    {
        // The switch is inverted into a tempo: any non-zero value sends 0, while 0 sends the
        // master's base tempo.
        if (value != 0)
            return 0;
        int tempo = 0;
        {
            // The MIDI input thread replaces the master object's sections when a master dump comes.
            const juce::ScopedLock lock (EngineLock);
            tempo = VQ5.Master != nullptr ? VQ5.Master->Setup_Base_Tempo() : 0;
        }
        // A tempo of 0 means either no master object or none set in it; both give 120, since
        // sending 0 would mean the other switch position.
        return tempo != 0 ? tempo : defaultTempo;
    }

    return value;
}

//==================================================================================================

void MidiCntrState::Send_CC_Message (int channel, int controller, int value, bool toPort, bool toHost)
{
    // Port and host are independent destinations here and in the methods below: a missing port
    // does not stop the host's copy.
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_CC (channel, controller, value);
    if (toHost)
        SendH_ContCntr ((juce::uint8) channel, (juce::uint8) controller, (juce::uint8) value);
}

void MidiCntrState::Send_NoteOn_Message (int channel, int note, int velocity, bool toPort, bool toHost)
{
    // Checked before either destination, so a note outside 0-127 reaches neither and is not
    // wrapped to another key by the byte cast.
    if (! juce::isPositiveAndBelow (note, 128))
        return;
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_NoteOn (channel, note, (juce::uint8) juce::jlimit (0, 127, velocity));
    if (toHost)
        SendH_NoteOn ((juce::uint8) channel, (juce::uint8) note, (juce::uint8) velocity);
}

// Drops the same notes as Send_NoteOn_Message, so a note that was let through can also be
// released.
void MidiCntrState::Send_NoteOff_Message (int channel, int note, bool toPort, bool toHost)
{
    if (! juce::isPositiveAndBelow (note, 128))
        return;
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_NoteOff (channel, note);
    if (toHost)
        SendH_NoteOff ((juce::uint8) channel, (juce::uint8) note);
}

// The value stays an int on both paths: a pitch bend has 14 bits, and a byte would lose the upper
// ones.
void MidiCntrState::Send_PchBn_Message (int channel, int value, bool toPort, bool toHost)
{
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_PitchBend (channel, value);
    if (toHost)
        SendH_PitchBend ((juce::uint8) channel, value);
}

void MidiCntrState::Send_PC_Message (int channel, int program, bool toPort, bool toHost)
{
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_PrCh (channel, program);
    if (toHost)
        SendH_ProgChng ((juce::uint8) channel, (juce::uint8) program);
}

void MidiCntrState::Send_ChannelPressure_Message (int channel, int value, bool toPort, bool toHost)
{
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_ChannelPressure (channel, value);
    if (toHost)
        SendH_ChannelPressure ((juce::uint8) channel, value);
}

void MidiCntrState::Send_AfterTouch_Message (int channel, int note, int value, bool toPort, bool toHost)
{
    if (toPort && MidiOut != nullptr)
        MidiOut->Send_AfterTouch (channel, note, value);
    if (toHost)
        SendH_AfterTouch ((juce::uint8) channel, (juce::uint8) note, (juce::uint8) value);
}

void MidiCntrState::SEND_BNPR (int channel, int bank, int program, bool toPort, bool toHost)
{
    // The bank must go first, because a MIDI receiver applies a bank select at the next program
    // change. Only controller 32, the low bank byte, is sent; controller 0 is left as the receiver
    // has it.
    Send_CC_Message (channel, 32, bank, toPort, toHost);
    Send_PC_Message (channel, program, toPort, toHost);
}
