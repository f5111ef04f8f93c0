// Instrument SysEx from the input: routing of whole messages, on the MIDI input thread.
#include "MidiCntrState.h"

namespace
{
    constexpr int programRowOfChannel = 11;

    int byteOf (const juce::MemoryBlock& block, int i)
    {
        return juce::isPositiveAndBelow (i, (int) block.getSize()) ? (int) (juce::uint8) block[(size_t) i] : 0;
    }
}

void MidiCntrState::MIDIExclRec (const juce::MemoryBlock& message)
{
    // A universal identity reply: identification, then the master object's program of each channel.
    if (byteOf (message, 1) == 0x7E && byteOf (message, 3) == 0x06)
    {
        if (DeviceInq (message))
            SEND_quin_SYSEX (VQ5.Fifo->ASK_MASTER_VOLP());
        return;
    }

    const bool fromInstrument = byteOf (message, 1) == 0x07 && byteOf (message, 2) == 0x44 && byteOf (message, 3) == 0x03;
    if (! fromInstrument)
        return;

    // The message without its F0: what the transfer slot and the decoder take.
    juce::MemoryBlock block (static_cast<const char*> (message.getData()) + 1, message.getSize() - 1);

    if (TransferFlag)
    {
        VQ5.Fifo->RECEIVE_DATA (block);
        return;
    }

    bool imported;
    {
        const juce::ScopedLock lock (EngineLock);
        imported = VQ5.Receive (block);
    }

    // The master hooks follow master data dumps that were imported, never requests or refusals.
    if (! imported || byteOf (block, 4) != MSG_MASTER)
        return;

    switch (byteOf (block, 8))
    {
        case 0: Update_Master_MIDI(); break;
        case 1: Update_Master_FX(); break;
        case 2: Update_Master_Edit(); break;
        case 3: Update_Master_VolP(); break;
        default: break;
    }
}

void MidiCntrState::Update_Master_VolP()
{
    for (int channel = 0; channel < 16; ++channel)
    {
        int program;
        {
            const juce::ScopedLock lock (EngineLock);
            program = VQ5.Master->getMasterProgram (channel);
        }

        // A program of 0 names none: it would differ from the current program on every dump.
        if (program >= 1 && program != Get_CUR_PROGRAM (channel))
            PARAM_A_CHANGE (ParamTable::channelRow (channel, programRowOfChannel), program, false, false, false, true);
    }
}
