#pragma once

#include "MidiOutputPort.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

/** Told about outgoing MIDI; registered by the engine, not called by the output. */
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void MidiOutMessageSend (juce::String message) = 0;
};

/** The open MIDI output port: every message the program sends to the instrument passes here.

    Channel messages and short SysEx messages go through the port's background thread, at once or at
    a buffer's time stamps; a SysEx message over 256 bytes goes out at once, after the messages still
    queued. Every message reaches the device whole, in the order it was sent.
    Nothing is sent while no port is open. Sends may come from the message thread and from the MIDI
    input thread; opening and closing the port is guarded against both.
    A component only by descent: it is never shown.
*/
class MIDI_OUT_Control : public juce::Component
{
public:
    /** Longest SysEx message sent through the background thread; a longer one goes out at once. */
    static constexpr int shortSysexLimit = 256;

    MIDI_OUT_Control() = default;
    /** Closes the port. */
    ~MIDI_OUT_Control() override;

    /** Closes the current port, then opens output port n (1-based; below 1 opens nothing) and starts
        its background thread. On failure the output stays closed. */
    void Activate_Port (int n);
    /** Stops the background thread (dropping messages not yet sent) and closes the port. */
    void Deactivate_Port (int unused = 0);
    /** Records n as the list index when it is below the port count, else -1. */
    void ListIndex (int n);

    /** Registers a listener unless it is already registered. */
    void addListener (MIDI_OUTListener* listener);

    /** Hands the buffer to the background thread starting now; positions count milliseconds. */
    void SEND_MIDI (const juce::MidiBuffer& buffer);
    /** Hands the buffer to the background thread starting delayMs from now at the given rate
        (positions per second). */
    void Send_BUFFER_AFTER (const juce::MidiBuffer& buffer, int delayMs, double rate);

    /** Channel messages on MIDI channels 1-16; any other channel sends nothing. Data bytes keep their
        low 7 bits (the pitch wheel value its low 14). */
    void Send_CC (int channel, int controller, int value);
    void Send_NoteOn (int channel, int note, juce::uint8 velocity);
    void Send_NoteOff (int channel, int note);
    void Send_PitchBend (int channel, int value);
    void Send_AfterTouch (int channel, int note, int value);
    void Send_ChannelPressure (int channel, int value);
    /** A MIDI program change; programs outside 0-127 send nothing. */
    void Send_PrCh (int channel, int program);

    /** Sends one complete SysEx message (F0 to F7) as one message: up to 256 bytes through the
        background thread; a longer one at once, right after the buffered messages not yet sent
        (none is dropped). */
    void Send_SYSEX (juce::MemoryBlock message);
    /** Sends F0 07 44 03, the device id, the body (message type first), F7. */
    void SEND_QVT_SYSEX (juce::MemoryBlock& body);
    /** The instrument's program select: F0 07 44 03 dev 20 channel high low F7. */
    void send_Program_Change (juce::uint8 channel, juce::uint8 high, juce::uint8 low);

    /** Forwards a message unless it is controller 6, 38, 98 or 99. */
    void Send_THRU (const juce::MidiMessage& message);
    /** Sends one message at the buffer position, starting now, or delayMs from now when the position
        is above 0. */
    void Send_MESSAGE_AFTER (const juce::MidiMessage& message, int position, int delayMs, double rate);

    /** True while a port is open and its background thread runs. */
    bool isActive() const noexcept { return active; }
    /** The device id byte of instrument SysEx headers. */
    int getDeviceId() const noexcept { return deviceId; }
    /** The name of the open port, or an empty text. */
    juce::String getPortName() const;

private:
    void sendBuffer (const juce::MidiBuffer& buffer, double startMs, double rate);
    void sendChannelMessage (int channel, const juce::MidiMessage& message);

    std::unique_ptr<MidiOutputPort> output;
    juce::Array<MIDI_OUTListener*> listeners;
    juce::CriticalSection lock;
    int deviceId = 0;
    std::atomic<bool> active { false };
    int listIndex = -1;
    int portCount = 0;

    // Guards the port against being closed or replaced while another thread sends through it.
    juce::CriticalSection portLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_OUT_Control)
};
