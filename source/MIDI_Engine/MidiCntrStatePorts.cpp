// The MIDI ports: the output object and the one input, opened by 1-based port number.
#include "MidiCntrState.h"
#include "MidiPorts.h"

void MidiCntrState::ActivatePorts()
{
    MidiOut = std::make_unique<MIDI_OUT_Control>();
    Activate_MIDI_IN (getSettingsInt (SettingsSlot::MidiInPort));
    MidiOut->Activate_Port (getSettingsInt (SettingsSlot::MidiOutPort));
    GetSyncModes();
    MidiOut->addListener (this);
}

void MidiCntrState::Activate_MIDI_IN (int n)
{
    Deactivate_MIDI_IN();

    if (n < 1)
        return;

    MidiIn = MidiPorts::openInput (n, *this);
    if (MidiIn == nullptr)
        return;

    MidiIn->start();
    MidiInOpenFlag = true;
}

void MidiCntrState::Deactivate_MIDI_IN (int)
{
    // Stopping waits for a callback under way, so nothing reaches the engine from the old port.
    if (MidiIn != nullptr && MidiInOpenFlag)
        MidiIn->stop();

    MidiIn.reset();
    MidiInOpenFlag = false;
}

void MidiCntrState::MIDI_IN_index (int n)
{
    MidiInListIndex = n;
}
