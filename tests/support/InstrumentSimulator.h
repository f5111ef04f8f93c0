#pragma once

#include "DataMBHolderClass.h"
#include "EditDataClass.h"
#include "SimulatorObjects.h"
#include "TestSupport.h"
#include <juce_audio_devices/juce_audio_devices.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace testsupport
{
    /** A stand-in for the instrument on a pair of virtual MIDI ports, for integration tests.

        It registers an output device (what the program sends there, the simulator hears) and an
        input device (what the simulator answers, the program hears), both under its name, and
        handles what it hears on a thread of its own, in order. It reassembles SysEx messages that
        arrive in pieces, answers the universal identity request as the instrument does, takes in
        parameter runs, program selects and channel changes, and keeps a log of what it heard and
        sent. Like the instrument it holds a program bank (the factory programs) and one program edit
        buffer per MIDI channel (program 1 at start): a program select loads the program into the
        channel's buffer, and a parameter run of a program parameter it knows (a field of the common
        block or of a layer) is written into the buffer of the run's channel. It can be told to stay silent, to answer late, to answer as another model, or to echo
        every message it hears (a loop or MIDI thru).

        Dump requests, dumps, store messages and object transfers are answered through its objects
        (SimulatorObjects: its other banks, the setup edit buffer, the master sections); they can be
        told to refuse, corrupt or oversize a chunk. Answers go out as a MIDI output sends them, in
        pieces of 256 bytes, and the next one can be torn by a channel message (tearNextAnswer).
    */
    class InstrumentSimulator
    {
    public:
        /** The model bytes of the identity reply (family and member codes, low byte first). */
        struct Identity
        {
            juce::uint8 familyLow = 0x44, familyHigh = 0x00, memberLow = 0x03, memberHigh = 0x00;
            juce::uint8 maker = 0x07;
        };

        /** One parameter edit taken from a run of controllers 110-114, 118 and 119. */
        struct ParameterEdit
        {
            int channel = 0; ///< 0-15
            int domain = 0, zone = 0, section = 0, index = 0, param = 0;
            int value = 0; ///< -8192..8191
            bool operator== (const ParameterEdit& other) const;
        };

        explicit InstrumentSimulator (const juce::String& name = "ZQ8 Simulator");
        /** Unregisters both devices and stops the thread. */
        ~InstrumentSimulator();

        /** The 1-based input port number under which the program hears the simulator. */
        int programInputPort() const;
        /** The 1-based output port number under which the program talks to the simulator. */
        int programOutputPort() const;

        /** Silent: nothing is answered (what is heard is still taken in). */
        void setSilent (bool silent);
        /** Every answer waits this long before it is sent. */
        void setReplyDelay (int milliseconds);
        /** The model the identity reply names. */
        void setIdentity (Identity identity);
        /** Echo: every message heard is sent back whole at once, silent or not, as a loop would. */
        void setEcho (bool echo);

        /** The whole messages heard so far, in order. */
        std::vector<std::vector<int>> heard() const;
        /** Waits until at least count whole messages have been heard and handled. */
        bool waitForHeard (size_t count, int timeoutMs = 5000) const;
        /** The messages sent to the program so far (answers and echoes). */
        std::vector<std::vector<int>> sent() const;
        bool waitForSent (size_t count, int timeoutMs = 5000) const;

        /** The parameter edits taken in so far. */
        std::vector<ParameterEdit> edits() const;
        /** The program last selected on a channel (0-15) by the program-select message, or -1. */
        int selectedProgram (int channel) const;
        /** The channel set by the last channel-change message, or -1. */
        int instrumentChannel() const;
        /** The setup number set by the last parameter-set message, or -1. */
        int selectedSetup() const;

        /** The last value of a controller (0-127) heard on a MIDI channel (0-15), or -1. */
        int controllerValue (int channel, int controller) const;
        /** The last pitch bend (0-16383) heard on a MIDI channel (0-15), or -1. */
        int pitchBend (int channel) const;
        /** Plays a channel message to the program, as a control moved on the instrument would. */
        void play (const juce::MidiMessage& message);

        /** A copy of the program edit buffer of a MIDI channel (0-15). */
        juce::MemoryBlock programEdit (int channel) const;
        /** A copy of a program of the simulator's bank (empty when it holds none). */
        juce::MemoryBlock storedProgram (int id) const;

        /** Runs a call on the simulator's objects (banks, edit buffers, master sections, faults of
            the object transfer) under its lock. */
        void withObjects (const std::function<void (SimulatorObjects&)>& call);
        /** Plays a controller on a channel (0-15), as a knob or drawbar of the instrument does. */
        void playController (int channel, int controller, int value);
        /** The next answer is torn: its first half, a note on, then the rest. */
        void tearNextAnswer();

        /** Starts a storm: from a thread of its own the simulator sends dumps of its edit buffers
            unasked, round after round until stopStorm, as an instrument being played from its
            panel does. Each round holds, for every MIDI channel, the program's common section, its
            first three layers, its organ, info and arpeggiator blocks; then the setup's base, FX
            section and every zone it has, the edited FX chain and the four master sections. Storm
            dumps are not logged as sent. */
        void startStorm();
        /** Ends a storm (nothing when none runs); returns how many dumps it sent. */
        int stopStorm();

        /** The identity reply the simulator gives for an identity. */
        static std::vector<int> identityReply (Identity identity);

        const int outputHandle; ///< the device the program sends to
        const int inputHandle;  ///< the device the program listens to

    private:
        using Bytes = std::vector<juce::uint8>;

        void hear (const juce::MidiMessage& piece);
        void run();
        void handle (const Bytes& message);
        void handleController (int channel, int controller, int value);
        /** Writes a parameter edit into the channel's program edit buffer when its address names a
            common or layer field the simulator knows (a layer edit only into a layer the program has). */
        void applyEdit (const ParameterEdit& edit);
        void handleInstrumentMessage (const Bytes& message);
        /** Sends an answer unless silent, after the reply delay. */
        void answer (const Bytes& message);
        /** Sends a message to the program at once. */
        void send (const Bytes& message);
        /** Sends a message as a MIDI output does: whole up to 256 bytes, else in pieces of 256. */
        void sendInPieces (const Bytes& message);
        /** Hands a message to the program's input in pieces of 256 bytes, unlogged; the pieces of
            one message are not mixed with those of another sent from another thread. */
        void injectInPieces (const Bytes& message);
        /** The storm's rounds, until stopStorm. */
        void storm();

        mutable std::mutex lock;
        std::condition_variable changed;
        std::deque<Bytes> incoming;
        Bytes gathering; // a SysEx message arriving in pieces
        bool stopping = false;

        bool silent = false;
        int replyDelayMs = 0;
        Identity identity;
        bool echo = false;

        std::vector<std::vector<int>> heardLog, sentLog;
        std::vector<ParameterEdit> editLog;
        std::array<std::array<int, 8>, 16> runs{}; // per channel: controllers 110-114, 118 as they came
        std::array<int, 16> programs;
        std::array<std::array<int, 128>, 16> controllers;
        std::array<int, 16> pitchBends;
        DataMBHolderClass programBank;
        std::array<EditDataClass, 16> programEdits;
        SimulatorObjects objects{programBank, programEdits};
        bool tearNext = false;
        int channel = -1;
        int setup = -1;

        std::thread thread;

        std::thread stormThread;
        std::atomic<bool> storming{false};
        std::atomic<int> stormDumps{0};
        std::mutex injecting; // held while a message's pieces go out
    };
} // namespace testsupport
