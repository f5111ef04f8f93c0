// Parameter-table rows sent to the instrument, the instrument channel and the latency settings.
#include "MidiCntrState.h"
#include "QpnRun.h"

namespace
{
    // The first byte of the setup message body, ahead of the two number bytes.
    constexpr juce::uint8 msgParamSet = 0x11;
    constexpr int panNumber = 9;
    // The pan row runs from -64 to 64, and 63 is added before it is held to 0-127: -64 gives 0, 0
    // gives 63 and 64 gives 127.
    constexpr int panController = 10;
    /** Channel parameters that are never sent: FX Alloc, AUX 1 Out, AUX 2 Out. */
    constexpr int unsentChannelParams[] = { 2, 5, 8 };

    /** A program or setup number as two 7-bit bytes, high first; numbers outside 0-16383 are held
        to that range so that no byte of the message can reach 128. */
    std::pair<juce::uint8, juce::uint8> sevenBitPair (int value)
    {
        // 300 gives 2 and 44, as 2 * 128 + 44 = 300. A negative value gives 0 and 0, and one above
        // the range gives 127 and 127.
        const auto v = juce::jlimit (0, 16383, value);
        return { (juce::uint8) (v / 128), (juce::uint8) (v % 128) };
    }
}

// Turns one row into the message its kind calls for. The value comes from the argument, not from
// the table, and the row is not changed, so callers store it themselves.
void MidiCntrState::Send_PARAM (int row, int value, int delayMs, double rate)
{
    // Nothing is sent to the wrong instrument or before ActivatePorts has made the output object.
    if (WrongInstrumentFlag || MidiOut == nullptr)
        return;

    const auto kind = Params.kind (row);
    const auto channel = Params.channel (row);
    const auto sub = Params.sub (row);
    const auto group = Params.group (row);
    const auto number = Params.number (row);
    juce::MidiBuffer buffer;

    // The pan row is the one row that goes out twice: as controller 10 and as its run.
    if (group == ParamGroup::Channel && number == panNumber)
        buffer.addEvent (juce::MidiMessage::controllerEvent (channel + 1, panController, juce::jlimit (0, 127, value + 63)), 0);

    // These rows have the same kind as rows that are sent, so they must be stopped by number
    // before the switch.
    if (group == ParamGroup::Channel && std::find (std::begin (unsentChannelParams), std::end (unsentChannelParams), number)
                                            != std::end (unsentChannelParams))
        return;

    // Cases that break leave their events in the buffer for the end of the method. Cases that
    // return have sent their own message at once, so the delay does not apply to them.
    switch (kind)
    {
        case ParamKind::Qpn:
        case ParamKind::InsertChain:
        case ParamKind::Aux1Chain:
        case ParamKind::Aux2Chain:
        {
            const auto run = GET_QPN (channel, row, value);
            // An empty run ends the call, which for the pan row also drops the controller event
            // already in the buffer.
            if (run.isEmpty())
                return;
            QpnRun::addToBuffer (run, buffer);
            break;
        }
        case ParamKind::Program:
        {
            const auto [high, low] = sevenBitPair (value);
            MidiOut->send_Program_Change ((juce::uint8) channel, high, low);
            return;
        }
        case ParamKind::SetupNumber:
        {
            const auto [high, low] = sevenBitPair (value);
            juce::MemoryBlock body;
            for (const auto b : { msgParamSet, high, low })
                body.append (&b, 1);
            MidiOut->SEND_QVT_SYSEX (body);
            return;
        }
        case ParamKind::PlayMode:
            // Only 1 and 2 are play modes; other values send nothing.
            if (value == 1 || value == 2)
                EditParameter (0, 12, 0, 0, 0, 0, 0, 11, value);
            return;
        case ParamKind::Controller:
        case ParamKind::MidiController:
            // The masks keep both data bytes within seven bits: 200 would go out as 72.
            buffer.addEvent (juce::MidiMessage::controllerEvent (channel + 1, sub & 127, value & 127), 0);
            break;
        default:
            break;
    }

    // A zero or negative delay sends at once, and the rate then has no use.
    if (delayMs > 0)
        MidiOut->Send_BUFFER_AFTER (buffer, delayMs, rate);
    else
        MidiOut->SEND_MIDI (buffer);
}

void MidiCntrState::HOST_SEND_PARAM (int row, int value)
{
    // Host changes go out later by the current latency offset, with the sample rate passed along
    // for the timing.
    Send_PARAM (row, value, GetOffSet (LatencyIndex), SampleRate);
}

void MidiCntrState::ChangeChannelsOnVQ5 (int channel)
{
    set_QVT_CHANNEL (channel);
    // The channel announced is the one read back from the stored setting, not the argument.
    COM_ChangeChannel (QVT_CHANNEL());
}

void MidiCntrState::GetSyncModes()
{
    HostSyncFlag = false;

    // The marker 333 shows that the latency slots have been written. Without it they are filled
    // with defaults first, so the reads below do not pick up unset slots.
    if (getSettingsInt (SettingsSlot::LatencyMarker) != 333)
    {
        setSettingsSlot (SettingsSlot::LatencyMarker, "333");
        for (int slot = SettingsSlot::FirstLatencyOffset; slot < SettingsSlot::LatencyMode; ++slot)
            setSettingsSlot (slot, "0");
        setSettingsSlot (SettingsSlot::LatencyMode, "402");
        setSettingsSlot (SettingsSlot::SeventhLatencyOffset, "0");
    }

    // Entries 0-5 from slots 11-16, entry 6 from slot 18.
    for (int i = 0; i < 6; ++i)
        SyncOffsets[(size_t) i] = getSettingsInt (SettingsSlot::FirstLatencyOffset + i);
    // The seventh offset is read by itself because its slot does not follow on from the first six;
    // the loop that writes defaults stops at the mode slot between them.
    SyncOffsets[6] = getSettingsInt (SettingsSlot::SeventhLatencyOffset);

    SyncMode = getSettingsInt (SettingsSlot::LatencyMode);
    if (! HostSyncFlag)
        SyncMode = 0;
}

void MidiCntrState::SetSyncModes (int mode, const juce::Array<int>& offsets)
{
    SyncMode = mode;
    for (int i = 0; i < (int) SyncOffsets.size(); ++i)
        SyncOffsets[(size_t) i] = offsets[i];  // a missing entry reads 0

    // Writing the marker keeps the next GetSyncModes from replacing the values saved here with its
    // defaults.
    setSettingsSlot (SettingsSlot::LatencyMarker, "333");
    for (int i = 0; i < 6; ++i)
        setSettingsSlot (SettingsSlot::FirstLatencyOffset + i, juce::String (SyncOffsets[(size_t) i]));
    setSettingsSlot (SettingsSlot::LatencyMode, juce::String (mode));
    setSettingsSlot (SettingsSlot::SeventhLatencyOffset, juce::String (SyncOffsets[6]));
}
