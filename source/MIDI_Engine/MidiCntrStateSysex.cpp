// The instrument's SysEx frame, identification and the channel messages.
#include "MidiCntrState.h"

namespace
{
    const juce::uint8 instrumentHeader[] = { 0xF0, 0x07, 0x44, 0x03 };
    constexpr juce::uint8 msgChannelQuery = 0x33, msgChannelSet = 0x40;

    /** One step of naming the model from the identity reply: when the family byte holds the value,
        the member byte picks the name ("Connected - Device Unknown" for members not listed). */
    struct ModelNameRule
    {
        int familyByte, familyValue, memberByte;
        std::vector<std::pair<int, const char*>> members;
    };

    // In this order: each step that matches overwrites the text of an earlier one.
    const ModelNameRule modelNameRules[] = {
        { 7, 0x40, 9, { { 0x0A, "QUINTREL VQ5DX" }, { 0x0B, "QUINTREL ZQ2" }, { 0x0F, "QUINTREL VQ5W" },
                        { 0x10, "QUINTREL ZQ3" }, { 0x13, "QUINTREL ODRIN" }, { 0x40, "QUINTREL VQ5" } } },
        { 6, 0x41, 8, { { 0x01, "QUINTREL LUMAR" } } },
        { 6, 0x42, 8, { { 0x01, "QUINTREL LUMAR SE" } } },
        { 6, 0x44, 8, { { 0x03, "QUINTREL ZQ8" } } },
    };

    constexpr int zq8MemberCode = 3;
    constexpr int rowSentAfterReply = 250;

    juce::MemoryBlock bodyOf (std::initializer_list<juce::uint8> bytes)
    {
        return juce::MemoryBlock (bytes.begin(), bytes.size());
    }
}

juce::MemoryBlock MidiCntrState::QHEAD() const
{
    juce::MemoryBlock header (instrumentHeader, sizeof (instrumentHeader));
    const auto deviceId = (juce::uint8) (MidiOut != nullptr ? MidiOut->getDeviceId() : 0);
    header.append (&deviceId, 1);
    return header;
}

void MidiCntrState::SEND_quin_SYSEX (juce::MemoryBlock payload)
{
    if (payload.getSize() < 5 || MidiOut == nullptr)
        return;

    auto message = QHEAD();
    message.append (payload.begin() + 4, payload.getSize() - 4);
    MidiOut->Send_SYSEX (message);
}

bool MidiCntrState::DeviceInq (const juce::MemoryBlock& message)
{
    const auto size = (int) message.getSize();
    const auto byteAt = [&message, size] (int i) { return i < size ? (int) (juce::uint8) message[(size_t) i] : 0; };

    // Only the reply form counts: F0 7E, device, 06 02, manufacturer, family and member codes, ..., F7.
    // The request (06 01) heard back through a loop or MIDI thru is not a reply.
    if (size < 11 || byteAt (0) != 0xF0 || byteAt (1) != 0x7E || byteAt (3) != 0x06 || byteAt (4) != 0x02
        || byteAt (size - 1) != 0xF7)
        return false;

    {
        const juce::ScopedLock lock (EngineLock);
        for (const auto& rule : modelNameRules)
        {
            if (byteAt (rule.familyByte) != rule.familyValue)
                continue;

            ConnectedModelName = "Connected - Device Unknown";
            for (const auto& [member, name] : rule.members)
                if (byteAt (rule.memberByte) == member)
                    ConnectedModelName = name;
        }
    }

    // A good reply clears the flag an earlier reply of another model set.
    WrongInstrumentFlag = byteAt (8) != zq8MemberCode;

    // The reply is followed by one run of channel 16's level row, with the level the table holds.
    Send_PARAM (rowSentAfterReply, Params.value (rowSentAfterReply), 0, 0.0);

    AnsweredFlag = true;

    if (ScanningFlag)
    {
        const juce::ScopedLock lock (EngineLock);
        setSettingsSlot (SettingsSlot::MidiInPort, juce::String (ScanInPort.load()));
        setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (ScanOutPort.load()));
        ReadWriteIni (1);
    }

    Update_GUI_32 (StateCode::OnLine, true);
    return true;
}

void MidiCntrState::COM_ChangeChannel (int channel)
{
    if (MidiOut == nullptr)
        return;

    auto body = bodyOf ({ msgChannelSet, (juce::uint8) (channel & 0x7F) });
    MidiOut->SEND_QVT_SYSEX (body);
}

void MidiCntrState::COM_GetChannel()
{
    Qvt_Sysex_Command (msgChannelQuery);
}

void MidiCntrState::Qvt_Sysex_Command (juce::uint8 command)
{
    if (MidiOut == nullptr)
        return;

    auto body = bodyOf ({ (juce::uint8) (command & 0x7F) });
    MidiOut->SEND_QVT_SYSEX (body);
}

void MidiCntrState::EDIT_Program_Load (int channel, int program)
{
    const juce::ScopedLock lock (EngineLock);
    const auto* bank = VQ5.getBank (OBJ_PROGRAM);

    if (program < 1 || bank == nullptr || ! bank->ItemExists (program) || ! juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        return;

    VQ5.ProgramEdit[channel]->SetProgram (bank->GetItem (program));
}

void MidiCntrState::EDIT_Setup_Load (int setup, juce::MemoryBlock&)
{
    const juce::ScopedLock lock (EngineLock);

    if (setup >= 1 && VQ5.SetupBank != nullptr)
        VQ5.SetupBank->LoadFromRomToEdit (setup, VQ5.SetupEdit.get());
}
