#pragma once

#include "DeferredCall.h"
#include "EngineTransferLink.h"
#include "FavoriteSlot.h"
#include "FeelAndLook.h"
#include "MIDI_OUT_Control.h"
#include "MidiInputPort.h"
#include "NrvResor.h"
#include "ParamTable.h"
#include "PlugBank.h"
#include "QPN_Config.h"
#include "SettingsSlot.h"
#include "StateMessage64.h"
#include "Spool_Mem.h"
#include "SysexReassembler.h"
#include "VP_HolderClass.h"
#include "VQ5Class.h"
#include "stateListener.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>

/** The engine: the one object through which every page, the processor and the link reach the
    instrument.

    It owns the instrument model, the parameter table, the settings list, the per-channel MIDI
    state and the list of state listeners to which it posts its events. It is built (and reads its
    files) in its constructor and writes its files in its destructor; the processor opens the MIDI
    ports after it is built.

    Threads, and what the engine's lock guards:
    - The MIDI input thread (handleIncomingMidiMessage and what it calls: SysEx gathering, identity
      replies, dump decoding, the transfer slot) only gathers, decodes and hands over. It writes the
      model's edit buffers and the master object, the pending event lists, the settings list and the
      model name, each under EngineLock; it sends on the output port and wakes the view.
    - The message thread does everything else: pages, timers, change callbacks, object transfers,
      file writes. Every read of a buffer the input thread may replace (an edit buffer, the master
      object, the banks a transfer fills) takes EngineLock; flags both threads use are atomic.
    - EngineLock is the engine's own, re-entrant and private: other classes go through the engine's
      operations (an object transfer through its EngineTransferLink). Nothing waits while holding
      it: no listener is called under it (the list is copied under the lock and called outside), no
      file is written under it, and no port is opened or closed under it. A file write asked for on
      the input thread (the settings after a scan's identity reply) is handed to the message thread.
    Its operations live in several source files by concern: lifecycle (MidiCntrState.cpp), files
    (MidiCntrStateFiles.cpp), view events (MidiCntrStateEvents.cpp), parameter table
    (MidiCntrStateParams.cpp), input (MidiCntrStateInput.cpp).
*/
class MidiCntrState : public juce::MidiInputCallback,
                      public juce::Timer,
                      public MIDI_OUTListener
{
public:
    /** Builds every member and runs the start-up sequence (InitializeMe). */
    MidiCntrState();
    /** Writes the settings and user bank files, then releases everything. */
    ~MidiCntrState() override;

    /** The start-up sequence: settings, parameter table, banks, edit buffers. Called once, by the
        constructor. */
    void InitializeMe();

    //==============================================================================================
    // Input block (a one-shot timer during which all incoming MIDI is ignored)

    /** Ignores all incoming MIDI for the given time from now; a later call replaces the first. */
    void setBlockPrgChange (int milliseconds);
    /** Ends the input block. */
    void timerCallback() override;

    //==============================================================================================
    // Identity

    /** Clears AnsweredFlag, posts "off line" and sends the universal identity request. */
    void getPOLL();

    //==============================================================================================
    // Incoming MIDI (MIDI input thread)

    /** Receives one message from the open input; ignored while the input block is set (a SysEx
        message being gathered is then dropped). Channel messages become view events, controller
        values and program loads; SysEx is gathered whole and routed by MIDIExclRec. */
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    /** A SysEx message still incomplete: its bytes are not used, and a message being gathered is
        dropped, never routed as if it were whole. */
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data, int size, double time) override;
    /** Notes, all-notes-off: note on posts 0x90, note off (and note on with velocity 0) 0x80. */
    void process_MIDI_NOTES (const juce::MidiMessage& message);
    /** Controllers: 0 ignored, 32 the channel's bank, the others stored (1 also posted as 0xB0). */
    void process_MIDI_CONTROLLER (const juce::MidiMessage& message);
    /** Program changes: a new bank-program is taken into the channel's program row. */
    void process_MIDI_PROGRAM (const juce::MidiMessage& message);
    /** Pitch bend: posts 0xE0 with the 14-bit value. */
    void process_MIDI_PITCHBEND (const juce::MidiMessage& message);
    /** Stores a received controller value in its row and tells the view when it changed. */
    void cc_MESSAGE (int channel, int controller, int value);
    /** The channel's MIDI bank x 128 + its MIDI program. */
    int get_MidiBankProgram (juce::uint8 channel) const;
    /** Takes a received bank-program into the channel's program row (no message to the instrument). */
    void Display_MIDI_PRG_NO (juce::uint8 channel, int bankProgram);
    /** The channel-message dispatch of the plug-in build: false for SysEx, true otherwise. */
    bool Filter_MIDI_to_HOST (const juce::MidiMessage& message);
    /** The first byte of a message (0 for an empty one). */
    int MIDI_IN_SysexFilter (const juce::MemoryBlock& message) const;
    /** Does nothing. */
    void Receive_MIDI_NRPN_COMM (int) {}

    //==============================================================================================
    // Instrument SysEx from the input (MidiCntrStateExclusive.cpp; MIDI input thread)

    /** Routes one whole SysEx message (F0 to F7): instrument messages to the transfer slot while a
        transfer runs, otherwise to the dump decoder; after an imported master dump, its hook. */
    void MIDIExclRec (const juce::MemoryBlock& message);
    /** Writing objects to the instrument (MidiCntrStateObjects.cpp; message thread). */
    /** Asks the instrument to store the edit buffer of the slot (a program's channel, 0 for the
        setup) under the id with the name (31 bytes, flag 0x11); ids below 1 send nothing. */
    void Write_Obj (int type, int id, int slot, int part, int index, const juce::String& name);
    /** Reads a stored program (type 2) or setup (type 11) back through the object transfer: arms a
        one-object receive and opens the object. Other types and ids below 1 do nothing. */
    void Get_Written_Obj (int type, int id, int slot, int part, int index);
    /** Sends the info, virtual-parameter and common dumps of bank program id to the channel's edit
        buffer. */
    void Write_PROGRAM_INFOVPT (int id, int channel, const juce::String& name);
    /** For an id below 1, sends the info block of the channel's program edit buffer as an info dump
        to the instrument's edit buffer of that channel, with the flag; other ids send nothing. */
    void Send_PROGRAM_INFO (int id, int channel, int flag);

    /** Master hooks after a master dump of that part was imported: MIDI, FX and edit do nothing. */
    void Update_Master_MIDI() {}
    void Update_Master_FX() {}
    void Update_Master_Edit() {}
    /** After an imported master VOLP dump: every channel whose master program differs from its
        current program takes the master's program (nothing is sent; a program of 0 names none). */
    void Update_Master_VolP();

    //==============================================================================================
    // Settings file ("quinipZQ8.dat")

    /** 0 reads the file into the settings list, 1 writes the list to the file; any other mode
        only makes sure the file exists. A missing file is written with the defaults at once. */
    void ReadWriteIni (int mode);
    /** Reads the settings file as at start: the list filled up to its 82 slots, an instrument channel
        outside 1-16 replaced by 1. */
    void LoadSettings();
    /** Replaces the settings list by the 50 default strings. */
    void INI_Defaults();
    /** The file text of a list: "^|" + string + "|^" for every string. */
    static juce::String ArrayToString (const juce::StringArray& list);
    /** The list parsed from a file text. */
    static juce::StringArray StringToArray (const juce::String& text);
    /** Replaces a file by the text (UTF-8, no byte-order mark), through a temporary file beside
        it; false (and the old file intact) when it could not be written. */
    static bool SaveFileStr (const juce::File& file, const juce::String& text);
    /** A file's bytes as text: UTF-8 when they are clean UTF-8 without zero bytes, otherwise every
        byte outside 1-127 read as '?'. */
    static juce::String FileBytesToText (const char* data, size_t size);
    /** The whole text of a file when it holds at least 6 characters; otherwise an empty text. */
    static juce::String OpenFileStr (const juce::File& file);
    /** The settings read from a file text: the first 50 strings when the text holds more than 2,
        else the defaults; padded with "0" to 50. */
    static juce::StringArray SettingsFromText (const juce::String& text);
    /** The 50 default strings. */
    static juce::StringArray DefaultSettings();
    /** The software version, "1.0.4". */
    static juce::String SoftVersion();
    /** A system folder: 101 common application data, 104 this program's file, 105 documents. */
    static juce::String GetSystemPath (int code);
    /** The folder name beside the running program with a trailing separator, created when
        missing; an empty text when it cannot be created. */
    static juce::String CreateDirAppPath (const juce::String& name);
    /** A settings value read as an integer (empty or not a number gives 0; kept inside int). */
    static int settingsValueToInt (const juce::String& value) noexcept;

    /** A slot of the settings list (empty outside the list). */
    juce::String getSettingsSlot (int slot) const;
    /** A slot of the settings list read as an integer. */
    int getSettingsInt (int slot) const;
    /** Sets a slot of the settings list; a slot outside the list is ignored. */
    void setSettingsSlot (int slot, const juce::String& value);
    /** A copy of the whole settings list. */
    juce::StringArray getSettings() const;

    //==============================================================================================
    // User bank files and favourites

    /** Writes the user bank files of the banks loaded at start (at quit): programs, setups, FX
        chains, key maps, intonation tables, shift and velocity patterns. A user file that was
        refused at start is first kept beside it as "<name>.rejected". */
    void SaveAllData();
    /** The banks loaded at start, in loading order. */
    static constexpr int banksLoadedAtStart[8] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP,
                                                   OBJ_INTONATION, OBJ_SHIFTPATTERN, OBJ_VELPATTERN, OBJ_ARP };
    /** Replaces a file by the bytes through a temporary file beside it (folders created as
        needed); false, and the old file intact, when it could not be written. */
    static bool SaveFiles (const juce::MemoryBlock& bytes, const juce::File& file);
    /** Reads "Favorites.dat" into the favourites block, brought to 96 bytes; 96 zero bytes when
        the file is missing. */
    void Load_Favorites();
    /** Writes the favourites block to "Favorites.dat" when it holds exactly 96 bytes. */
    void Save_Favorites();
    /** The favourites block made from a file's bytes: the first 96 bytes, padded with zeros. */
    static juce::MemoryBlock FavoritesFromBytes (const void* data, size_t size);
    /** Writes the drum-kit block to "drumpad.settings". */
    void saveDrumKitArrangement();
    /** Replaces the drum-kit block by the content of "drumpad.settings" when it exists. */
    void loadDrumKitArrangement();
    /** An empty block. */
    juce::MemoryBlock CollectAllData();
    /** A block of the same bytes. */
    static juce::MemoryBlock FromArrToMem (const juce::Array<juce::uint8>& bytes);
    /** A block with one byte per character. */
    static juce::MemoryBlock FromStrToMem (const juce::String& text);

    /** Texts about damaged or unwritable files found since the last call (for the footer). */
    juce::StringArray takeFileReports();
    /** Adds a text about a damaged or unwritable file, unless the same text is waiting already. */
    void addFileReport (const juce::String& text);
    /** Withdraws the reports that begin with the words: the fault they tell of is gone. */
    void clearFileReport (const juce::String& words);
    /** The beginnings of reports withdrawn since the last call; they apply before the reports
        taken at the same time. */
    juce::StringArray takeClearedFileReports();

    //==============================================================================================
    // State messages and view events

    static juce::uint16 get_iCTIX (StateMessage64 word) noexcept { return (juce::uint16) (word >> 48); }
    static juce::uint16 get_iDMSG (StateMessage64 word) noexcept { return (juce::uint16) (word >> 32); }
    static juce::uint16 get_iPMCH (StateMessage64 word) noexcept { return (juce::uint16) (word >> 16); }
    static int get_iCALLTYPE (StateMessage64 word) noexcept { return get_iCTIX (word); }
    static int get_iK_INDEX (StateMessage64 word) noexcept { return get_iDMSG (word); }
    static int get_iK_EDIT (StateMessage64 word) noexcept { return get_iPMCH (word) / 16; }
    static int get_iK_CHANNEL (StateMessage64 word) noexcept { return get_iPMCH (word) % 16; }
    static int get_iVALUE (StateMessage64 word) noexcept { return (juce::int16) (juce::uint16) word; }

    /** Posts a StateMessage64 with CALLTYPE, K_INDEX and VALUE (K_EDIT and K_CHANNEL 0). */
    void Update_GUI_64 (int callType, int index, int value, bool queued);
    /** Posts a StateMessage32. Queued: appended to the pending list and every listener's
        update_GUI_asyn called; direct (message thread only): handed to every listener. */
    void Update_GUI_32 (StateMessage32 word, bool queued);
    /** Queues status << 24 | channel << 16 | data1 << 8, plus data2. */
    void Internal_Update_MIDI_controls (juce::uint8 status, juce::uint8 channel, juce::uint8 data1, int data2);
    void Internal_ControlChange (int channel, int controller, int value);
    void Internal_ProgramChange (int channel, int program);
    void Internal_NoteOn (int channel, int note, int velocity);
    void Internal_NoteOff (int channel, int note);
    void Internal_Pitch (int channel, int value);

    /** Registers a listener under the engine lock; one already there is not added twice. */
    void addListener (stateListener* listener);
    /** Takes a listener off the list; the view calls it before it is destroyed. */
    void removeListener (stateListener* listener);
    /** The view's hand-over: moves both pending lists into the arrays (posting order) and empties
        them, under the engine lock. Deliver the 32-bit words first. */
    void takePendingEvents (juce::Array<StateMessage32>& words32, juce::Array<StateMessage64>& words64);
    /** Words kept at most in each pending list while nothing takes them; older ones are dropped. */
    static constexpr int maxPendingEvents = 16384;

    /** The caption of a table row by its group: a mixer, EQ or system caption, a controller's
        assigned name or "MIDI " and its number; "N " and the row for any other group. */
    juce::String GetCapDescription (int row) const;
    /** The same, followed by " Ch." and the channel 1-16 for channel and controller rows. */
    juce::String GetCapDes (int row) const;

    //==============================================================================================
    // Parameter table

    /** Builds the parameter table and ControlRows; called once, at start. */
    void SetAutoParam();
    /** The display text of a value of a row (the row's format code through the value texts). */
    juce::String GetParDesCnt (int row, int value);
    /** Shows the value menu of a row's range and returns the value chosen, or -1000. */
    int ParameterMenus (int row);
    /** Stores a value in a row's value column, nothing else (host hook). */
    void Program_Param_Set (int row, int value);
    /** A row's value minus its minimum. */
    int Program_Param_Get (int row) const;
    /** Always -1. */
    int FromNRPNtoINDEX (int) const { return -1; }

    //==============================================================================================
    // Instrument channel, host hooks and inactive sync settings

    /** The instrument channel 0-15. */
    int QVT_CHANNEL() const noexcept { return QvtChannel.load() - 1; }
    /** Sets the instrument channel from 0-15. */
    void set_QVT_CHANNEL (int channel) noexcept { QvtChannel = channel + 1; }
    /** Under the engine lock: clears the held-note flags and the host MIDI buffer. */
    void Prepare_To_Play();
    /** As Prepare_To_Play. */
    void Release_Resources();
    /** Does nothing (the computer-keyboard player's navigation codes). */
    void KeyPlayCommand (int, int) {}
    /** Does nothing (the output listener callback). */
    void MidiOutMessageSend (juce::String) override {}
    /** The latency offset in milliseconds of the sync mode for a sample-rate index. */
    int GetOffSet (int index) const;
    /** While ClockSendFlag is set, hands the clock buffer to the output to be sent GetOffSet
        (LatencyIndex) milliseconds from now, positions read as samples at sampleRate; the block
        size is not used. */
    void SEND_CLOCK (const juce::MidiBuffer& buffer, int samples, int sampleRate);

    //==============================================================================================
    // MIDI ports (MidiCntrStatePorts.cpp)

    /** Creates the output object, opens the input and output ports whose 1-based numbers settings
        slots 1 and 2 hold (below 1 none), reads the latency settings and registers the engine as the
        output's listener. Called once, by the processor after the engine is built. */
    void ActivatePorts();
    /** Closes the current input, then opens input port n (1-based; below 1 none) with the engine as
        its callback and starts it; on failure the input stays closed. */
    void Activate_MIDI_IN (int n);
    /** Stops and closes the input port. */
    void Deactivate_MIDI_IN (int unused = 0);
    /** Records the input's list index; nothing reads it. */
    void MIDI_IN_index (int n);

    //==============================================================================================
    // Instrument SysEx messages and identification (MidiCntrStateSysex.cpp)

    /** A new block with the five header bytes F0 07 44 03 and the device id. */
    juce::MemoryBlock QHEAD() const;
    /** Sends a payload whose first four bytes are placeholders, whose byte 4 is the message type and
        which ends with its own F7: F0 and the header are put in front. Payloads under 5 bytes and
        sends before the ports are opened do nothing. */
    void SEND_quin_SYSEX (juce::MemoryBlock payload);
    /** True when an output port is open, so that what is sent can reach the instrument. */
    bool hasOpenOutput() const;
    /** True when an edit kept only by the instrument can be sent. Otherwise the footer says that
        edits are not sent, until an edit is sent again. Message thread. */
    bool canSendEdit();
    /** Takes in an identity reply (F0 included), on the MIDI input thread: names the model, sets or
        clears WrongInstrumentFlag by the member code, sends table row 250, sets AnsweredFlag, stores
        the scan's ports while scanning and posts "on line". A message that is not an identity reply
        (such as the program's own request heard back through a loop) changes nothing and gives
        false. */
    bool DeviceInq (const juce::MemoryBlock& message);
    /** Sends the instrument's channel-change message with the channel 0-15. */
    void COM_ChangeChannel (int channel);
    /** Sends the instrument's channel query; no answer is handled. */
    void COM_GetChannel();
    /** Sends the instrument's one-byte command message. */
    void Qvt_Sysex_Command (juce::uint8 command);
    /** No effect. */
    void COM_Mode (int) {}
    /** No effect. */
    void Rec_Sound_Dump (const juce::MemoryBlock&) {}
    /** Copies a program of the program bank into a channel's program edit buffer (ids below 1 and
        programs the bank does not hold change nothing). */
    void EDIT_Program_Load (int channel, int program);
    /** No effect (the main view calls it when an FX chain is chosen). */
    void EDIT_FXChain_Load (int, int, int, juce::MemoryBlock&) {}

    //==============================================================================================
    // Parameter edits and channel messages (MidiCntrStateEdits.cpp)

    /** Sends one edit of a parameter control as a parameter run on MIDI channel channel + 1; a
        non-zero packed-member code first lets Check_QPN_Exceptions rewrite the value. */
    void EditParameter (juce::uint8 code, juce::uint8 domain, juce::uint8 dataSection, juce::uint8 channel, juce::uint8 zone,
                        juce::uint8 section, juce::uint8 index, juce::uint8 param, int value);
    /** Sends the run of an explicit address, without exceptions. */
    void SEND_NRPN_ANY (juce::uint8 channel, juce::uint8 domain, juce::uint8 zone, juce::uint8 section, juce::uint8 index,
                        juce::uint8 param, int value);
    /** The 21 bytes of a run (channel, controller, data byte seven times). */
    juce::Array<juce::uint8> Send_QPN (int channel, int domain, int zone, int section, int index, int param, int value);
    /** The run of a parameter-table row by its group and number; empty for rows sent otherwise. */
    juce::Array<juce::uint8> GET_QPN (int channel, int row, int value);
    /** The value an edit sends: negated, a whole packed byte of the channel's program edit buffer with
        the member set, or the setup tempo; otherwise unchanged. */
    int Check_QPN_Exceptions (juce::uint8 code, juce::uint8 channel, juce::uint8 domain, juce::uint8 zone, juce::uint8 section,
                              juce::uint8 index, juce::uint8 param, int value);

    /** Channel messages on MIDI channels 1-16, to the output port (toPort) and to the host stream of
        the plug-in build (toHost; nothing in this program). Notes outside 0-127 send nothing. */
    void Send_CC_Message (int channel, int controller, int value, bool toPort, bool toHost);
    void Send_NoteOn_Message (int channel, int note, int velocity, bool toPort, bool toHost);
    void Send_NoteOff_Message (int channel, int note, bool toPort, bool toHost);
    void Send_PchBn_Message (int channel, int value, bool toPort, bool toHost);
    void Send_PC_Message (int channel, int program, bool toPort, bool toHost);
    void Send_ChannelPressure_Message (int channel, int value, bool toPort, bool toHost);
    void Send_AfterTouch_Message (int channel, int note, int value, bool toPort, bool toHost);
    /** Controller 32 with the bank, then the program change. */
    void SEND_BNPR (int channel, int bank, int program, bool toPort, bool toHost);

    //==============================================================================================
    // Parameter sends (MidiCntrStateSends.cpp)

    /** Sends a value as the value of a parameter-table row, in the form its kind requires; nothing
        while WrongInstrumentFlag is set. A delay above 0 sends that many milliseconds later with the
        rate as the buffer's sample rate. Does not store the value. */
    void Send_PARAM (int row, int value, int delayMs, double rate);
    /** Send_PARAM with the latency delay of LatencyIndex and the engine's sample rate. */
    void HOST_SEND_PARAM (int row, int value);
    /** Stores the instrument channel (0-15) and sends the channel-change message. */
    void ChangeChannelsOnVQ5 (int channel);
    /** Reads the latency settings from slots 10-18, writing their defaults when slot 10 is not 333. */
    void GetSyncModes();
    /** Sets the latency mode and offsets and writes them into slots 10-18. */
    void SetSyncModes (int mode, const juce::Array<int>& offsets);

    /** The host MIDI stream of the plug-in build: nothing in this program. */
    void SendH_Message (const juce::MidiMessage&) {}
    void SendH_ContCntr (juce::uint8, juce::uint8, juce::uint8) {}
    void SendH_NoteOn (juce::uint8, juce::uint8, juce::uint8) {}
    void SendH_NoteOff (juce::uint8, juce::uint8) {}
    void SendH_ProgChng (juce::uint8, juce::uint8) {}
    void SendH_PitchBend (juce::uint8, int) {}
    void SendH_ChannelPressure (juce::uint8, int) {}
    void SendH_AfterTouch (juce::uint8, juce::uint8, juce::uint8) {}

    //==============================================================================================
    // Channel program state (MidiCntrStateProgram.cpp)

    /** Takes a program into a channel: loads it into the channel's program edit buffer, gives the
        channel rows its common values and rebuilds the channel's controller lists. True when the
        channel holds the program afterwards; a program below 1 or one the bank does not hold is
        refused (false) and the channel keeps its program, rows and lists. */
    bool SetVSTPROG (int program, int channel);
    /** Program / 128 and program mod 128. */
    static int get_Bank_Value (int program) { return program / 128; }
    static int get_Prog_Value (int program) { return program % 128; }
    /** Rebuilds a channel's controller lists after its Insert (kind 12), AUX 1 (13) or AUX 2 (14)
        chain changed to chain; the caller stores the chain. */
    void SetVSTFXC (int chain, int kind, int channel);

    /** Takes a program into the row's channel, then sends the row (send) and posts its value to the
        view (notify); a refused program changes, sends and posts nothing. The channel changes under the engine lock; the send and the post follow outside it. */
    void PARAM_PRG_CHANGE (int row, int program, bool send, bool, bool, bool notify);
    /** Applies a table value: program rows as PARAM_PRG_CHANGE, chain rows first rebuild the
        controller lists; then store, send and post. The rows change under the engine lock; the send and the post follow outside it. */
    void PARAM_A_CHANGE (int row, int value, bool send, bool, bool, bool notify);
    /** Stores the setup number in row 2304, then sends and posts it. */
    void PARAM_MLT_CHANGE (int setup, bool send, bool, bool, bool notify);
    /** The same, always posting to the view. */
    void APPLY_CHANGE (int row, int value, bool send);
    void APPLY_PRG_CHANGE (int row, int program, bool send);
    void APPLY_MLT_CHANGE (int setup, bool send);

    /** The current choices of a channel and the current setup, each at least 1. */
    int Get_CUR_PROGRAM (int channel) const;
    int Get_CUR_INSERT (int channel) const;
    int Get_CUR_AUX_1 (int channel) const;
    int Get_CUR_AUX_2 (int channel) const;
    int Get_CUR_SETUP() const;

    /** Stores a chain as the Insert (slot 0), AUX 1 (3) or AUX 2 (6) chain of a channel's program
        edit buffer, under the engine lock; other slots and channels outside 0-15 change nothing. */
    void setProgramEditChain (int channel, int slot, int chain);

    /** The values of a channel's 16 rows. */
    juce::Array<int> GUI_Mixer (int channel) const;
    /** The arrangement name as 24 character codes. */
    juce::Array<int> PATCH_NAMEDATA_GET() const;
    juce::Array<int> PATCH_COPY_FROM() const;
    /** Writes the values into the value column from row 24 on. */
    void PATCH_DATA_SET (const juce::Array<int>& values);
    /** The arrangement name padded with blanks (or cut) to 24 characters. */
    juce::String PATCH_GETNAME() const;

    /** Decodes the info and VP blocks of a channel's program and the info blocks of its three
        chains into its lists (emptied first), then rebuilds the channel's controller lists. */
    void Prepare_VP_mods (int channel, int insertChain, int aux1Chain, int aux2Chain);
    /** Lists the controllers the channel's VP entries assign, first claim first, and gives their
        rows caption and value. */
    void Organize_VP (int channel);

    /** Copies a setup of the setup bank into the setup edit buffer (ids below 1 change nothing);
        the block is not used. */
    void EDIT_Setup_Load (int setup, juce::MemoryBlock& block);
    /** Writes a value of the setup edit buffer by data section, zone and data id, under the lock. */
    void writeSetupValue (int dataSection, int zone, int dataId, int value);
    /** What became of a zone offered to the setup edit buffer. */
    enum class ZoneCopy
    {
        copied,        ///< in the buffer, announced and sent to the instrument
        noOutput,      ///< no MIDI output is open: the instrument would not hear it
        targetRefused, ///< a target outside 0-15 or beyond the buffer's zone count + 1
        otherLayout    ///< the zone comes from a setup of the other layout: its fields lie elsewhere
    };
    /** Copies a zone (laid out as newLayout says) into the setup edit buffer as zone target,
        keeping the target's MIDI channel, and announces it, under the lock; then sends the zone as
        the buffer now holds it to the instrument as a zone dump. Anything but copied leaves the
        buffer unchanged and sends nothing. */
    ZoneCopy copyIntoSetupZone (const juce::MemoryBlock& zoneBytes, bool newLayout, int target);
    /** What became of a layer offered to a channel's program edit buffer. */
    enum class LayerCopy
    {
        copied,   ///< in the buffer, announced and sent to the instrument
        noOutput, ///< no MIDI output is open: the instrument would not hear it
        refused   ///< an empty layer, or a channel outside 0-15
    };
    /** Copies a layer's bytes into a channel's program edit buffer as layer 0-31 and announces it,
        under the lock (the change message is posted, not delivered); then sends the layer to the
        instrument as a layer dump. Anything but copied leaves the buffer unchanged and sends nothing. */
    LayerCopy copyIntoProgramLayer (int channel, int layer, const juce::MemoryBlock& layerBytes);
    /** The name of the setup in the setup edit buffer, trimmed, read under the lock. */
    juce::String setupEditName() const;
    /** The change codes the setup edit buffer announced since the last call, each once, in the
        order they first came (its change messages coalesce), taken under the lock. */
    std::vector<int> takeSetupChanges();
    /** A copy of the payload of a channel's program edit buffer (0-15; empty outside), taken under the
        engine lock, for pages that show the program while dumps may replace it. */
    juce::MemoryBlock copyProgramEdit (int channel) const;
    /** Runs the writer on a channel's program edit buffer (0-15; nothing outside) under the engine
        lock; the writer only changes the buffer. */
    void editProgramEdit (int channel, const std::function<void (ObjProgramEditClass&)>& writer);
    /** A copy of the arpeggiator block last received for a channel's program (0-15; empty outside),
        taken under the engine lock, for the arpeggiator page. */
    juce::MemoryBlock copyProgramArp (int channel) const;
    /** A copy of a setup zone's arpeggiator block (0-15; empty outside), taken under the engine lock. */
    juce::MemoryBlock copySetupZoneArp (int zone) const;

    //==============================================================================================
    // Snapshots for the pages (MidiCntrStateReads.cpp): each is copied at once under the engine
    // lock, so a page refresh that reads one snapshot and hands it down to its sections and rows
    // never mixes two versions of a buffer that a dump replaced in between.

    /** A copy of a channel's program edit buffer (0-15; an empty program outside): its payload
        (decoded into layers outside the lock), its decoded info and VP lists and its arpeggiator
        block. */
    std::unique_ptr<const ObjProgramEditClass> programSnapshot (int channel) const;
    /** A copy of the setup edit buffer: setup image, common part and zones. */
    std::unique_ptr<const ObjMultiClass> setupSnapshot() const;
    /** A copy of a channel's four controller lists (program, Insert, AUX 1, AUX 2; 0-15, empty
        lists outside), which a program change from the instrument rebuilds on the input thread. */
    std::array<juce::Array<int>, 4> controllerLists (int channel) const;
    /** The change messages of a channel's program edit buffer (0-15, held to that range) and of
        the setup edit buffer, for pages to listen to; the buffers are read through the snapshots. */
    juce::ChangeBroadcaster& programEditChanges (int channel);
    juce::ChangeBroadcaster& setupEditChanges();
    /** How often a channel's program edit buffer announced each section code (0-15; all 0
        outside), so that a page can answer every code of one message-loop turn. */
    std::array<juce::uint32, numProgramChangeCodes> programEditAnnouncements (int channel) const;

    //==============================================================================================
    // Members: public data, reached by pages through a reference to the engine (in the order they
    // are built)

    NrvResor Resor;  ///< the shared image set

    std::unique_ptr<MIDI_OUT_Control> MidiOut;  ///< the output port object, made when the ports open
    std::array<std::unique_ptr<Spool_Mem>, 2> SpoolLists;  ///< two spool lists, made at start; nothing fills them

    juce::MemoryBlock FavoritesBlock;  ///< 32 FavoriteSlot records once loaded

    bool KeyGlideFlag = false;   ///< an on-screen key is held by the mouse
    bool TouchModeFlag = false;  ///< on-screen keys play on hover

    std::atomic<int> QvtChannel { 1 };                ///< instrument channel 1-16
    std::atomic<bool> WrongInstrumentFlag { false };  ///< another model answered; table sends stop
    std::atomic<bool> TransferFlag { false };         ///< an object transfer runs
    std::atomic<bool> InputBlockFlag { false };       ///< all incoming MIDI is ignored
    int KeyboardOctave = 3;                           ///< octave of the on-screen keyboard

    ParamTable Params;                   ///< the parameter table (2314 rows after start)
    std::array<int, 12> ControlRows {};  ///< controller rows of channel 0 shown by the panels

    std::array<juce::uint8, 16> MidiBank {};      ///< last controller 32 per channel
    std::array<juce::uint8, 16> MidiProgram {};   ///< last program change per channel
    std::array<juce::uint16, 16> BankProgram {};  ///< bank x 128 + program last shown per channel
    std::array<int, 16> CurrentProgram {};        ///< program loaded into each channel's edit buffer

    VQ5Class VQ5;           ///< the instrument model: banks, edit buffers, value texts
    PlugBank Arrangements;  ///< the arrangement bank
    FeelAndLook Look;       ///< the shared panel painter

    std::atomic<bool> ScanningFlag { false };  ///< the connection-scan panel is open
    std::atomic<bool> AnsweredFlag { false };  ///< an identity reply came since the last request
    std::atomic<int> ScanInPort { 0 };         ///< input port the scan is trying (1-based)
    std::atomic<int> ScanOutPort { 0 };        ///< output port the scan is trying (1-based)

    QPN_Config QpnConfig;  ///< parameter-address object of another build; never used

    int FavoritesPosition = 0;       ///< the favourites overlay's remembered position
    juce::MemoryBlock DrumKitBlock;  ///< drum-pad arrangement of the inactive drum pads

    bool KeysOpenFlag = false;    ///< the on-screen keyboard is open
    bool SplashDoneFlag = false;  ///< the about splash has closed
    bool HostUpdateFlag = false;  ///< set by the host-update panel
    bool ClockSendFlag = false;   ///< host clock (inactive)
    int CurrentPanelCode = 0;     ///< PanelCode of the page shown
    int PreviousPanelCode = 0;    ///< PanelCode of the page shown before
    int PlayMode = 0;             ///< 1 program, 2 multi (written by the processor)
    int CurrentArrangementSlot = 0;
    juce::uint8 ArpContextKind = 0;   ///< 1 a channel's program, 13 a setup zone
    juce::uint8 ArpContextIndex = 0;  ///< the channel or the zone

    int SyncMode = 0;                    ///< below 100 the user table; 400-403 fixed tables
    std::array<int, 7> SyncOffsets {};   ///< user latency table in milliseconds
    int LatencyIndex = 0;                ///< sample-rate index 0-5
    double SampleRate = 44100.0;
    std::array<bool, 128> HeldNotes {};  ///< host only
    juce::MidiBuffer HostMidiBuffer;     ///< host only
    int BlockSize = 0;                   ///< host audio block size (host only)
    juce::Array<juce::uint8> HostEventBytes;  ///< host event queue: the processor appends, the plug-in editor empties
    juce::Array<int> HostEventValues;         ///< host event queue values, taken with HostEventBytes

    std::unique_ptr<MidiInputPort> MidiIn;       ///< the open input port
    std::atomic<bool> MidiInOpenFlag { false };  ///< the input port is open and started
    int MidiInListIndex = -1;                    ///< the input's list index; nothing reads it
    bool HostSyncFlag = false;                   ///< host clock sync of the plug-in build; nothing sets it
    VP_HolderClass VPH;                          ///< per channel, the controllers the program assigns
    juce::String ArrangementName;                ///< the arrangement name; nothing sets it

    SysexReassembler SysexIn;          ///< the SysEx message being gathered (MIDI input thread only)

    /** What an object transfer needs of the engine (receive slot, banks under the lock, SysEx send,
        TransferFlag); every ObjectTransfer is built on it. */
    ObjectTransfer::Link& getTransferLink() noexcept { return TransferLink; }

    /** The name of the instrument that answered the identity request (under the engine lock). */
    juce::String getConnectedModelName() const;
    void setConnectedModelName (const juce::String& name);

private:
    friend class EngineTransferLink;

    /** A row's value read as a current choice: at least 1. */
    int currentChoice (int row) const;
    /** Queues a word on its pending list and wakes the listeners, or hands it to them directly. */
    template <typename Word>
    void deliver (juce::Array<Word>& pending, Word word, bool queued);
    void notifyListeners (const std::function<void (stateListener&)>& call);

    juce::CriticalSection EngineLock;     // the one lock between the MIDI input and message threads
    juce::CriticalSection ListenerCalls;  // held while a thread other than the message thread calls listeners
    EngineTransferLink TransferLink { *this };
    DeferredCall SettingsWrite { [this] { ReadWriteIni (1); } };  // the settings file, written on the message thread

    juce::String ConnectedModelName;    // under EngineLock
    juce::StringArray SettingsStrings;  // under EngineLock
    juce::StringArray FileReports;      // under EngineLock
    juce::StringArray FileReportsGone;  // under EngineLock
    bool EditsRefused = false;          // message thread
    juce::Array<stateListener*> Listeners;
    juce::Array<StateMessage32> Pending32;
    juce::Array<StateMessage64> Pending64;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};
