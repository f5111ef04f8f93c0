// Incoming MIDI, on the MIDI input thread.
#include "MidiCntrState.h"

namespace
{
    // Row 11 of a channel's 16 rows holds its program number. The status bytes below have a zero
    // channel nibble because the channel travels as a separate argument.
    constexpr int bankController = 32, modulationWheel = 1, inputProgramRowOfChannel = 11;
    constexpr juce::uint8 noteOnStatus = 0x90, noteOffStatus = 0x80, controllerStatus = 0xB0, pitchStatus = 0xE0;
}

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    // This test comes before all else, so a blocked message changes no bank, program or controller
    // row.
    if (InputBlockFlag)
    {
        // The rest of a message torn by the block must not later be joined to its start.
        SysexIn.abandon();
        return;
    }

    // Every message passes the reassembler: SysEx and its pieces are gathered, real-time bytes are
    // passed over, and any other message tears a SysEx message still being gathered.
    SysexIn.take (message.getRawData(), message.getRawDataSize(), [this] (const juce::MemoryBlock& whole) { MIDIExclRec (whole); });
    // SysEx also comes through here, but the filter turns it away at its first test. The result is
    // not needed, as there is nothing left to do with the message.
    Filter_MIDI_to_HOST (message);
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) { SysexIn.abandon(); }

// Returns false only for an empty message or one that starts a SysEx. True means the message
// belongs to this path, even when it was dropped as incomplete or has no handler.
bool MidiCntrState::Filter_MIDI_to_HOST (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    if (size < 1 || message.getRawData()[0] == 0xF0)
        return false;

    // A stray data byte, a lone end of exclusive or a channel message cut short carries no value to take.
    const auto status = message.getRawData()[0];
    // The length test keeps the handlers from reading past the data: a message starting 0x90 needs
    // three bytes, one starting 0xC0 only two.
    if (status < 0x80 || status == 0xF7 || size < juce::MidiMessage::getMessageLengthFromFirstByte (status))
        return true;

    // All-notes-off is controller 123, so it has to be tested before isController. In
    // process_MIDI_NOTES it matches neither branch, and so it never reaches a controller row.
    if (message.isNoteOnOrOff() || message.isAllNotesOff())
        process_MIDI_NOTES (message);
    else if (message.isController())
        process_MIDI_CONTROLLER (message);
    else if (message.isProgramChange())
        process_MIDI_PROGRAM (message);
    else if (message.isPitchWheel())
        process_MIDI_PITCHBEND (message);

    return true;
}

int MidiCntrState::MIDI_IN_SysexFilter (const juce::MemoryBlock& message) const
{
    // The first byte serves as the result, and an empty block gives 0 instead of a read outside
    // it.
    return message.isEmpty() ? 0 : (int) (juce::uint8) message[0];
}

void MidiCntrState::process_MIDI_NOTES (const juce::MidiMessage& message)
{
    const auto channel = (juce::uint8) (message.getChannel() - 1);
    // JUCE counts a note-on with velocity 0 as a note-off, so it takes the second branch. A
    // release velocity is not passed on; 0 goes in its place.
    if (message.isNoteOn())
        Internal_Update_MIDI_controls (noteOnStatus, channel, (juce::uint8) message.getNoteNumber(), message.getVelocity());
    else if (message.isNoteOff())
        Internal_Update_MIDI_controls (noteOffStatus, channel, (juce::uint8) message.getNoteNumber(), 0);
}

void MidiCntrState::process_MIDI_CONTROLLER (const juce::MidiMessage& message)
{
    const auto channel = message.getChannel() - 1;
    const auto controller = message.getControllerNumber();
    const auto value = message.getControllerValue();

    // Controller 0 is dropped, so only controller 32 sets the bank.
    if (controller == 0)
        return;

    if (controller == bankController)
    {
        // The bank is only stored here. It takes effect with the channel's next program change,
        // which combines the two.
        MidiBank[(size_t) channel] = (juce::uint8) value;
        return;
    }

    cc_MESSAGE (channel, controller, value);
    // The wheel is passed on even when cc_MESSAGE found its row unchanged and returned early.
    if (controller == modulationWheel)
        Internal_Update_MIDI_controls (controllerStatus, (juce::uint8) channel, modulationWheel, value);
}

void MidiCntrState::cc_MESSAGE (int channel, int controller, int value)
{
    if (controller == 0 || controller == bankController)
        return;

    const auto row = ParamTable::controllerRow (channel, controller);
    {
        // Compare and write share one lock, so no other holder of it can change the row in
        // between. An unchanged value ends here and causes no view update.
        const juce::ScopedLock lock (EngineLock);
        if (Params.value (row) == value)
            return;
        Params.setValue (row, value);
    }
    // The view is told after the lock is released, so the engine is not held up by it.
    Update_GUI_64 (1, row, value, true);
}

int MidiCntrState::get_MidiBankProgram (juce::uint8 channel) const
{
    // Bank 2 with program 5 gives 2 * 128 + 5 = 261. The largest result, 127 * 128 + 127 = 16383,
    // fits the 16-bit BankProgram entry.
    return channel < 16 ? MidiBank[channel] * 128 + MidiProgram[channel] : 0;
}

void MidiCntrState::process_MIDI_PROGRAM (const juce::MidiMessage& message)
{
    const auto channel = (juce::uint8) (message.getChannel() - 1);
    MidiProgram[channel] = (juce::uint8) message.getProgramChangeNumber();

    const auto bankProgram = get_MidiBankProgram (channel);
    // A repeat of the same bank and program stops here, so the channel is not set again.
    if (bankProgram == BankProgram[channel])
        return;

    BankProgram[channel] = (juce::uint16) bankProgram;
    Display_MIDI_PRG_NO (channel, bankProgram);
}

void MidiCntrState::Display_MIDI_PRG_NO (juce::uint8 channel, int bankProgram)
{
    const auto row = ParamTable::channelRow (channel, inputProgramRowOfChannel);
    // The comparison must come before the change, because PARAM_PRG_CHANGE overwrites the row. The
    // send argument is false, so a program change that came in is not sent out again.
    const auto changed = bankProgram != Params.value (row);
    PARAM_PRG_CHANGE (row, bankProgram, false, false, false, changed);
}

void MidiCntrState::process_MIDI_PITCHBEND (const juce::MidiMessage& message)
{
    // The wheel value keeps its full 14 bits, 0 to 16383 with 8192 at rest, in the value argument;
    // the data byte before it stays 0.
    Internal_Update_MIDI_controls (pitchStatus, (juce::uint8) (message.getChannel() - 1), 0, message.getPitchWheelValue());
}
