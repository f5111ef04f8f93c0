/*
 * Owns one output port and turns requests for channel messages, SysEx and thru traffic into sends
 * on it. Channel messages pass through sendChannelMessage, which drops channels outside 1-16, and
 * like the other buffered sends they end in sendBuffer, where the port is checked and used under
 * portLock. Only a long SysEx message leaves that path: Send_SYSEX hands it to the port directly.
 * Activate_Port must have opened a port first, since until then a send is silently dropped.
 */
#include "MIDI_OUT_Control.h"
#include "MidiPorts.h"

MIDI_OUT_Control::~MIDI_OUT_Control()
{
    Deactivate_Port();
}

void MIDI_OUT_Control::Activate_Port (int n)
{
    // The lock is re-entrant, so Deactivate_Port may take it again. Holding it over the whole swap
    // makes sendBuffer wait until the new port is ready or known to be closed.
    const juce::ScopedLock sl (portLock);
    Deactivate_Port();

    if (n < 1)
        return;

    output = MidiPorts::openOutput (n);
    if (output == nullptr)
        return;

    output->startBackgroundThread();
    // Set only once the port is open and its thread started: sendBuffer takes active as proof that
    // output is not null.
    active = true;
    ListIndex (n - 1);
}

void MIDI_OUT_Control::Deactivate_Port (int)
{
    const juce::ScopedLock sl (portLock);

    if (output != nullptr)
        output->stopBackgroundThread();

    output.reset();
    active = false;
}

void MIDI_OUT_Control::ListIndex (int n)
{
    listIndex = n < portCount ? n : -1;
}

void MIDI_OUT_Control::addListener (MIDI_OUTListener* listener)
{
    const juce::ScopedLock sl (lock);
    listeners.addIfNotAlreadyThere (listener);
}

juce::String MIDI_OUT_Control::getPortName() const
{
    const juce::ScopedLock sl (portLock);
    return output != nullptr ? output->getName() : juce::String();
}

// An event at position p is due at startMs + p * 1000 / rate: at rate 48000, position 480 falls 10
// ms after startMs.
void MIDI_OUT_Control::sendBuffer (const juce::MidiBuffer& buffer, double startMs, double rate)
{
    const juce::ScopedLock sl (portLock);

    if (active)
        output->sendBlockOfMessages (buffer, startMs, rate);
}

void MIDI_OUT_Control::SEND_MIDI (const juce::MidiBuffer& buffer)
{
    sendBuffer (buffer, juce::Time::getMillisecondCounter(), 1000.0);
}

void MIDI_OUT_Control::Send_BUFFER_AFTER (const juce::MidiBuffer& buffer, int delayMs, double rate)
{
    sendBuffer (buffer, juce::Time::getMillisecondCounterHiRes() + delayMs, rate);
}

void MIDI_OUT_Control::sendChannelMessage (int channel, const juce::MidiMessage& message)
{
    // Testing active here is just an early way out, read without the lock; sendBuffer tests it
    // again under portLock in case the port closes in between.
    if (! active || channel < 1 || channel > 16)
        return;

    juce::MidiBuffer buffer;
    buffer.addEvent (message, 0);
    SEND_MIDI (buffer);
}

// The factories below only see channels 1-16 (checked before the message is sent) and data
// reduced to its bits, so the framework's range checks never fire.
namespace
{
    // Clamps only what the factories get, while the senders pass the raw channel on. Channel 17
    // builds a message for 16, then sendChannelMessage sees 17 and drops it.
    int validChannel (int channel) { return juce::jlimit (1, 16, channel); }
}

void MIDI_OUT_Control::Send_CC (int channel, int controller, int value)
{
    sendChannelMessage (channel, juce::MidiMessage::controllerEvent (validChannel (channel), controller & 127, value & 127));
}

void MIDI_OUT_Control::Send_NoteOn (int channel, int note, juce::uint8 velocity)
{
    sendChannelMessage (channel, juce::MidiMessage::noteOn (validChannel (channel), note & 127, velocity));
}

void MIDI_OUT_Control::Send_NoteOff (int channel, int note)
{
    sendChannelMessage (channel, juce::MidiMessage::noteOff (validChannel (channel), note & 127, (juce::uint8) 0));
}

void MIDI_OUT_Control::Send_PitchBend (int channel, int value)
{
    // The mask wraps instead of clamping: 16384 becomes 0 and -1 becomes 16383, so callers must
    // stay within 0-16383, where 8192 is the centre.
    sendChannelMessage (channel, juce::MidiMessage::pitchWheel (validChannel (channel), value & 0x3FFF));
}

void MIDI_OUT_Control::Send_AfterTouch (int channel, int note, int value)
{
    sendChannelMessage (channel, juce::MidiMessage::aftertouchChange (validChannel (channel), note & 127, value & 127));
}

void MIDI_OUT_Control::Send_ChannelPressure (int channel, int value)
{
    sendChannelMessage (channel, juce::MidiMessage::channelPressureChange (validChannel (channel), value & 127));
}

void MIDI_OUT_Control::Send_PrCh (int channel, int program)
{
    // Rejected instead of masked, because 128 & 127 would select program 0.
    if (program >= 0 && program <= 127)
        sendChannelMessage (channel, juce::MidiMessage::programChange (validChannel (channel), program));
}

void MIDI_OUT_Control::Send_SYSEX (juce::MemoryBlock message)
{
    // Held from the check to the send so that the port cannot close in between; sendBuffer takes
    // it again on the same thread.
    const juce::ScopedLock sl (portLock);

    if (! active || message.isEmpty())
        return;

    // Always one whole message, never pieces: the framework's output backends take a SysEx message
    // of any length in one call (sizing their encoders or packet lists to it), and some drop a piece
    // that does not end in F7. No platform needs it cut here.
    const juce::MidiMessage whole (message.getData(), (int) message.getSize());

    if (message.getSize() <= (size_t) shortSysexLimit)
    {
        juce::MidiBuffer buffer;
        buffer.addEvent (whole, 0);
        SEND_MIDI (buffer);
        return;
    }

    // A long message (an object chunk, a dump) goes out at once, after whatever is still queued:
    // nothing sent before it is dropped or comes after it.
    output->sendNowAfterPending (whole);
}

// Framing adds six bytes, so a body of 250 makes 256 and still uses the background thread, while
// 251 takes the direct path.
void MIDI_OUT_Control::SEND_QVT_SYSEX (juce::MemoryBlock& body)
{
    const juce::uint8 header[] = { 0xF0, 0x07, 0x44, 0x03, (juce::uint8) (deviceId & 0xFF) };
    const juce::uint8 end = 0xF7;

    juce::MemoryBlock message (header, sizeof (header));
    message.append (body.getData(), body.getSize());
    message.append (&end, 1);
    Send_SYSEX (message);
}

void MIDI_OUT_Control::send_Program_Change (juce::uint8 channel, juce::uint8 high, juce::uint8 low)
{
    const juce::uint8 bytes[] = { 0x20, channel, high, low };
    juce::MemoryBlock body (bytes, sizeof (bytes));
    SEND_QVT_SYSEX (body);
}

void MIDI_OUT_Control::Send_THRU (const juce::MidiMessage& message)
{
    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        // In the MIDI standard 98 and 99 select a non-registered parameter, and 6 and 38 carry
        // data entry.
        if (controller == 6 || controller == 38 || controller == 98 || controller == 99)
            return;
    }

    juce::MidiBuffer buffer;
    buffer.addEvent (message, 0);
    SEND_MIDI (buffer);
}

// delayMs counts only above position 0: position 480 at rate 48000 with delayMs 5 is due 15 ms
// from now, while position 0 ignores the delay.
void MIDI_OUT_Control::Send_MESSAGE_AFTER (const juce::MidiMessage& message, int position, int delayMs, double rate)
{
    juce::MidiBuffer buffer;
    buffer.addEvent (message, position);

    if (position > 0)
        Send_BUFFER_AFTER (buffer, delayMs, rate);
    else
        sendBuffer (buffer, juce::Time::getMillisecondCounter(), rate);
}
