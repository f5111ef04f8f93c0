#pragma once

#include "ObjectIoMessage.h"
#include "SpoolClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <deque>

class ObjectTransfer;

/** The request and transfer class of the model store: it builds the dump requests and the object
    input and output messages the program sends, and it is the receive slot through which object
    messages pass from the MIDI input thread to the transfer on the message thread.

    Builders return a payload whose first four bytes are placeholders for the instrument header
    (MidiCntrState::SEND_quin_SYSEX writes it) and which ends with F7; they keep no state and send
    nothing. A builder refuses (returns an empty block, which is never sent) a number that does not
    fit its 7-bit bytes.

    The receive slot: RECEIVE_DATA (MIDI input thread) queues each message and sends a change message;
    the listener on the message thread takes them in order with takeReceived. Queued messages and
    RecvSlot are guarded by the slot's own lock; the other receive fields belong to the message thread.
    A component only by descent: it is never shown.
*/
class FIFO_Class : public juce::Component, public juce::ChangeBroadcaster
{
public:
    FIFO_Class();
    ~FIFO_Class() override;

    //==============================================================================================
    // Dump requests (payload: placeholders, type, id high, id low, slot, part, index, 0, F7)

    /** The 12-byte request of one part; empty for an id outside 0-16383 or a slot, part or index
        outside 0-127. */
    juce::MemoryBlock DUMP_REQUEST (int id, int type, int slot, int part, int index) const;
    juce::MemoryBlock ASK_PROGRAM_COMM (int id, int channel) const;
    juce::MemoryBlock ASK_PROGRAM_LAYER (int id, int channel, int layer) const;
    juce::MemoryBlock ASK_PROGRAM_HW7 (int id, int channel) const;
    juce::MemoryBlock ASK_SUMMARY_PROGRAM (int id, int channel) const;
    juce::MemoryBlock ASK_PROGRAM_INFO (int id, int channel) const;
    juce::MemoryBlock ASK_PROGRAM_ARP (int id, int channel) const;
    juce::MemoryBlock ASK_MASTER_MIDI () const;
    juce::MemoryBlock ASK_MASTER_FX () const;
    juce::MemoryBlock ASK_MASTER_EDIT () const;
    juce::MemoryBlock ASK_MASTER_VOLP () const;
    /** A stored algorithm (id 1 and above: slot 32, part 0) or an edit buffer's (slot, part 1, index). */
    juce::MemoryBlock ASK_ALG (int id, int slot, int index) const;
    juce::MemoryBlock ASK_SETUP_BASE (int id) const;
    juce::MemoryBlock ASK_SETUP_FX (int id) const;
    juce::MemoryBlock ASK_SETUP_ZONE (int id, int zone) const;
    juce::MemoryBlock ASK_SUMMARY_SETUP (int id) const;
    juce::MemoryBlock ASK_FX_PRESET (int id, int, int) const;
    juce::MemoryBlock ASK_FX_CHAIN (int id, int slot, int index) const;
    juce::MemoryBlock ASK_FX_CHAINBOX (int id, int slot, int box, int index) const;
    juce::MemoryBlock ASK_SONG (int id) const;
    juce::MemoryBlock ASK_PATTERN_SHIFT (int id) const;
    juce::MemoryBlock ASK_PATTERN_VEL (int id) const;
    juce::MemoryBlock ASK_PATTERN_INT (int id) const;

    /** Builders of the same family that build nothing: each returns an empty block and, for an id of
        1 or more, first calls the progress hook with its own code. */
    juce::MemoryBlock ASK_ROM_ALG (int id);
    juce::MemoryBlock ASK_ROM_FXCHAIN (int id);
    juce::MemoryBlock ASK_ROM_KEYMAP (int id);
    juce::MemoryBlock ASK_ROM_PATINT (int id);
    juce::MemoryBlock ASK_ROM_PATSHIFT (int id);
    juce::MemoryBlock ASK_ROM_PATVEL (int id);
    juce::MemoryBlock ASK_ROM_PROGRAM (int id);
    juce::MemoryBlock ASK_ROM_SAMPLE (int id);
    juce::MemoryBlock ASK_ROM_SETUP (int id);
    juce::MemoryBlock ASK_ROM_SONG (int id);
    /** An empty block. */
    juce::MemoryBlock ASK_ROM_FXCHAIN_WRITE (int) const { return {}; }
    /** The progress hook of the object transfer; it does nothing. */
    void M_BAR_PN_ShowRecR (int, int, int, int, int) {}
    /** The 8-byte block 04 00 00 00 00 00 11 F7 (no placeholders). */
    juce::MemoryBlock WRITE_MASTER () const;

    //==============================================================================================
    // Object input and output messages the program sends

    /** IOI_OPEN: placeholders, 5A 20 00, type(2), id(2), F7. */
    juce::MemoryBlock OPEN_OBJECT (int type, int id) const;
    /** IOI_READ: placeholders, 5A 00 00, type(2), id(2), offset(3), size(3), F7. */
    juce::MemoryBlock READ_OBJECT (int type, int id, int offset, int size) const;
    /** IOI_PREPARE, 33 bytes: placeholders, 5A 06 00, type(2), id(2), size(3), the 18-byte name field
        (for OBJ_ALG the name "Alg"), F7. */
    juce::MemoryBlock PREPARE_OBJECT (int type, int id, int size, const juce::String& name) const;
    /** IOI_DATA: placeholders, 5A 01 00, type(2), id(2), offset(3), the chunk's length(3), the chunk
        packed without F7, checksum (sum % 128, sum / 128), F7. */
    juce::MemoryBlock Format_Object (const juce::MemoryBlock& chunk, int offset, int type, int id) const;
    /** IOI_SAVE, 12 bytes: placeholders, 5A 21 00, type(2), id(2), F7. */
    juce::MemoryBlock SAVE_OBJECT (int type, int id) const;
    /** IOI_SAVE_AS: placeholders, 5A 22 00, type(2), id(2), the 18-byte name field, F7. */
    juce::MemoryBlock SAVE_OBJECT_as (int type, int id, const juce::String& name) const;
    /** Sets MODE_GET_DELETED and returns 5A 07 00 type(2) id(2) F7 (no placeholders). */
    juce::MemoryBlock DELETE_OBJECT (int type, int id);
    /** The 18-byte name field: the first 16 characters at most, each a printable 7-bit character
        (others become blanks), the rest 0. */
    static juce::MemoryBlock FixName (const juce::String& name);
    /** The sum of the bytes taken as 0-255, modulo 16384. */
    static int MakeCheckSum (const juce::MemoryBlock& packed);
    /** The messages that write a whole object: prepare, a data message per 1024-byte chunk (one for
        an object under 1024 bytes), save; out holds them back to back and ends the end offset of
        each. */
    void SPOOL_OBJECT (const juce::MemoryBlock& data, const juce::String& name, int type, int id, juce::MemoryBlock& out,
                       juce::Array<int>& ends) const;
    /** Bytes of an object chunk the program sends in one data message. */
    static constexpr int sendChunkSize = 1024;

    //==============================================================================================
    // Receive slot (RECEIVE_DATA on the MIDI input thread, the rest on the message thread)

    /** Queues a message (without F0, with F7), keeps it as RecvSlot, sets SlotEvent 2012 and sends a
        change message. When maxQueued messages wait, the oldest is dropped and counted. */
    void RECEIVE_DATA (const juce::MemoryBlock& message);
    /** Takes the oldest queued message; false when none waits. */
    bool takeReceived (juce::MemoryBlock& message);
    /** Drops every queued message. */
    void clearReceived ();
    /** Messages dropped because the queue was full, since the start. */
    int droppedMessages () const noexcept { return dropped.load(); }
    /** A copy of the last message handed over, under the slot's lock. */
    juce::MemoryBlock getRecvSlot () const;
    /** Messages kept at most while nobody takes them. */
    static constexpr int maxQueued = 256;

    /** Ends a receive: cancels the repeat, clears TransferOn and ObjectSize, sets SlotEvent 13 and
        sends a change message. */
    void STOP_RECEIVE ();
    /** Marks a request as waiting for its answer (the repeat hook is told unless RepeatHold). */
    void RepeatReqest ();
    /** Clears a waiting request. */
    void RepeatReqestCancel ();
    /** The repeat-timer hook; it does nothing: there is no time-out and no repeat. */
    void ClockWin_TimerRR_mode (int) {}
    /** Reads an acknowledgement; sends the next spooled message when DackSendsSpool is set. */
    void Resp_Dack (const juce::MemoryBlock& message);
    /** Clears ReceivedFlags 0 to count - 1. */
    void Reset_Data_ON (int count);
    /** The bytes of block from index from up to, not including, index to (clamped to the block). */
    juce::MemoryBlock GetArray (const juce::MemoryBlock& block, int from, int to) const;

    /** Empty operations and hooks of the older receive. */
    void SEND_ONE (juce::MemoryBlock, int, int, juce::String) {}
    void RequestOne (int, int) {}
    void Send_Sysex (juce::MemoryBlock) {}
    void PBAR (int) {}
    void PBARMaximum (int) {}
    void STAT (juce::String) {}
    void TIMER () {}

    //==============================================================================================
    // The older receive driven by dump messages (it imports nothing and sends nothing)

    /** A dump message that reached the slot during a transfer (slot byte 4 neither 5A nor 5B). */
    void Receive_Dump (const juce::MemoryBlock& message);
    /** A dump answer that is not data: the error text when the spool runs, or the pending
        acknowledgement. */
    void VQ5ERRORMESS (const juce::MemoryBlock& message);
    /** Takes and clears the pending acknowledgement code; no operation sets one. */
    void ACK_ACTION (int, int, int, int, int, int);
    void ReceiveBUFR_Program (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag);
    void ReceiveBUFR_Setup (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag);
    void ReceiveBUFR_Master (const juce::MemoryBlock& block, int part);
    /** A stored algorithm or FX chain: sets the id's ReceivedFlags entry (ids outside it are ignored). */
    void ReceiveROM (const juce::MemoryBlock& block, int id, int type, int part, int index, int flag);
    void ReceiveROMCur (const juce::MemoryBlock&, int, int, int, int, int) {}
    /** Toggles the re-ask flag; when it was clear, hands a copy of the last request to Send_Sysex. */
    void SendAgain (int, int, int, int, int, int, int);
    /** While enabled (never), builds a program-common request; above channel 14 disables itself. */
    void Request_Mixer (int channel);
    /** Clears the start mode and the status text and sets the stored-object switch. */
    void CloseMe (int, int, int);

    //==============================================================================================
    // Receive state (message thread)

    juce::MemoryBlock RecvSlot;      ///< the last message handed over (use getRecvSlot)
    int LastId = 0;                  ///< last id of the receive
    int FirstId = 0;                 ///< first id of the receive
    int TransferMode = 0;            ///< a TransferMode value
    bool TransferOn = false;         ///< a receive is active
    bool DackSendsSpool = false;     ///< every acknowledgement sends the next spooled message
    bool RepeatHold = false;         ///< cleared by every open
    bool RepeatPending = false;      ///< a request awaits its answer
    int CurrentId = 0;               ///< id of the object being read
    int CurrentType = 0;             ///< ObjTypeId of the object being read
    int LastSize = 0;                ///< size field of the last info or data message
    int ChunkOffset = 0;             ///< offset of the last read request or data message
    int ObjectSize = 0;              ///< size of the object being read; 0 when none is expected
    juce::MemoryBlock ObjectBuffer;  ///< the chunks read so far
    juce::Array<bool> ReceivedFlags; ///< one per object id 0-2559
    std::atomic<int> SlotEvent{ 0 }; ///< 2012 a message waits; 13 the receive stopped
    ObjectTransfer* Taker = nullptr; ///< the transfer that takes the slot's messages while it runs; null when free

    /** SlotEvent values. */
    static constexpr int slotMessageWaits = 2012, slotReceiveStopped = 13;
    /** Entries of ReceivedFlags. */
    static constexpr int receivedFlagCount = 2560;

    SpoolClass Spool; ///< messages stepped by acknowledgements (never started)

    // The older receive's state.
    juce::MemoryBlock LastMasterDump, LastRequest;
    int PendingAck = 0;
    bool ReAsk = false, StoredObjectSwitch = false, MixerRequests = false;
    int StartMode = 0;
    juce::String Status;

private:
    juce::MemoryBlock romRequest (int id, int code);

    mutable juce::CriticalSection slotLock;
    std::deque<juce::MemoryBlock> queued;
    std::atomic<int> dropped{ 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};
