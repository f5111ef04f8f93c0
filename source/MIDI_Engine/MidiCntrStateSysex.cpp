// The instrument's SysEx frame, identification and the channel messages.
#include "IdentityReply.h"
#include "MidiCntrState.h"

namespace
{
    const juce::uint8 instrumentHeader[] = { 0xF0, 0x07, 0x44, 0x03 };
    constexpr juce::uint8 msgChannelQuery = 0x33, msgChannelSet = 0x40;

    constexpr int rowSentAfterReply = 250;
    /** Where a copied layer or zone goes in its dump: the program's layer part, the setup edit
        slot's zone part. */
    constexpr int programLayerPart = 1, setupEditSlot = 0, setupZonePart = 2;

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

bool MidiCntrState::hasOpenOutput() const
{
    return MidiOut != nullptr && MidiOut->isActive();
}

bool MidiCntrState::canSendEdit()
{
    static const juce::String notSent ("Edits not sent: no MIDI output is open");

    const auto open = hasOpenOutput();
    if (open == ! EditsRefused)
        return open;

    EditsRefused = ! open;
    if (open)
        clearFileReport (notSent);
    else
        addFileReport (notSent);
    return open;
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
    const auto reply = IdentityReply::read (static_cast<const juce::uint8*> (message.getData()), message.getSize());
    if (! reply.has_value())
        return false;

    if (reply->modelName.isNotEmpty())
        setConnectedModelName (reply->modelName);

    // Another member code marks the instrument as another model; only the ZQ8's whole identity
    // undoes that, so another maker's device with the same member code cannot switch sends back on.
    if (! reply->hasZQ8Member)
        WrongInstrumentFlag = true;
    else if (reply->isZQ8)
        WrongInstrumentFlag = false;

    // The reply is followed by one run of channel 16's level row, with the level the table holds.
    Send_PARAM (rowSentAfterReply, Params.value (rowSentAfterReply), 0, 0.0);

    AnsweredFlag = true;

    if (ScanningFlag)
    {
        {
            const juce::ScopedLock lock (EngineLock);
            setSettingsSlot (SettingsSlot::MidiInPort, juce::String (ScanInPort.load()));
            setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (ScanOutPort.load()));
        }
        // This runs on the MIDI input thread: the file is written on the message thread.
        SettingsWrite.request();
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

juce::MemoryBlock MidiCntrState::copyProgramEdit (int channel) const
{
    const juce::ScopedLock lock (EngineLock);
    return juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()) ? VQ5.ProgramEdit[channel]->Payload.GetData()
                                                                      : juce::MemoryBlock();
}

void MidiCntrState::editProgramEdit (int channel, const std::function<void (ObjProgramEditClass&)>& writer)
{
    const juce::ScopedLock lock (EngineLock);
    if (juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        writer (*VQ5.ProgramEdit[channel]);
}

juce::MemoryBlock MidiCntrState::copyProgramArp (int channel) const
{
    const juce::ScopedLock lock (EngineLock);
    return juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()) ? VQ5.ProgramEdit[channel]->ArpData : juce::MemoryBlock();
}

juce::MemoryBlock MidiCntrState::copySetupZoneArp (int zone) const
{
    const juce::ScopedLock lock (EngineLock);
    const auto* zoneObject = VQ5.SetupEdit != nullptr && juce::isPositiveAndBelow (zone, 16) ? VQ5.SetupEdit->getZone (zone) : nullptr;
    return zoneObject != nullptr ? zoneObject->Get_ARP() : juce::MemoryBlock();
}

MidiCntrState::ZoneCopy MidiCntrState::copyIntoSetupZone (const juce::MemoryBlock& zoneBytes, bool newLayout, int target)
{
    // A copy the instrument would not hear is not made: the editor would show a zone it does not play.
    if (! hasOpenOutput())
        return ZoneCopy::noOutput;

    juce::MemoryBlock copied;
    {
        const juce::ScopedLock lock (EngineLock);

        auto* setup = VQ5.SetupEdit.get();
        if (setup == nullptr || ! juce::isPositiveAndBelow (target, 16) || target > setup->read_ZONE_COUNT() + 1)
            return ZoneCopy::targetRefused;
        // The layouts differ in record sizes and switch widths: raw bytes would be read as other fields.
        if (newLayout != setup->Version_Multi())
            return ZoneCopy::otherLayout;

        auto& zone = *setup->getZone (target);
        const auto channel = zone.read_ZONE_Common_Channel();
        setup->importZONE (zoneBytes, target, true);
        zone.write_ZONE_Common_Channel (channel);
        setup->ExportZONE (target, copied);
    }

    juce::MemoryBlock dump;
    VQ5.Dump_Print (0, MSG_SETUP, setupEditSlot, setupZonePart, target, copied, DUMP_DATA, dump);
    SEND_quin_SYSEX (dump);
    return ZoneCopy::copied;
}

MidiCntrState::LayerCopy MidiCntrState::copyIntoProgramLayer (int channel, int layer, const juce::MemoryBlock& layerBytes)
{
    if (layerBytes.isEmpty() || ! juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        return LayerCopy::refused;
    // A copy the instrument would not hear is not made: the page would show a layer it does not play.
    if (! hasOpenOutput())
        return LayerCopy::noOutput;

    {
        const juce::ScopedLock lock (EngineLock);
        VQ5.ProgramEdit[channel]->importLAYER (layerBytes, layer, true);
    }

    juce::MemoryBlock dump;
    VQ5.Dump_Print (0, MSG_PROGRAM, channel, programLayerPart, layer, layerBytes, DUMP_DATA, dump);
    SEND_quin_SYSEX (dump);
    return LayerCopy::copied;
}

juce::String MidiCntrState::setupEditName() const
{
    const juce::ScopedLock lock (EngineLock);
    return VQ5.SetupEdit != nullptr ? VQ5.SetupEdit->GETNAME().trim() : juce::String();
}

std::vector<int> MidiCntrState::takeSetupChanges()
{
    const juce::ScopedLock lock (EngineLock);
    return VQ5.SetupEdit != nullptr ? VQ5.SetupEdit->takeChanges() : std::vector<int>();
}

void MidiCntrState::writeSetupValue (int dataSection, int zone, int dataId, int value)
{
    const juce::ScopedLock lock (EngineLock);
    if (VQ5.SetupEdit != nullptr)
        VQ5.SetupEdit->w_MULTI_PAR_VALUE (dataSection, zone, dataId, value);
}
