#pragma once

#include "ObjectIoMessage.h"

#include <juce_events/juce_events.h>

class MidiCntrState;

/** Moves whole objects between the program's banks and the instrument with the object input and
    output protocol: the state object that says what to answer to each message.

    Receiving (an id range of one type, or the one object armed by MidiCntrState::Get_Written_Obj):
    open, info, reads of at most 2048 bytes, data chunks, store in the bank, next id. The receive state
    is FIFO_Class's. Every number an answer carries is checked against the object being read: a
    stray answer (another type or id) is ignored, a chunk whose checksum, size or offset is wrong is
    refused and nothing of that object is stored, and a refusal removes the program's copy of the
    object only when it says that the instrument holds no such object.

    Sending (an id range of one type): every object the bank holds is announced, sent in chunks of
    1024 bytes with their checksums and saved, each message after the acknowledgement of the last; a
    refusal ends that object and the transfer goes on with the next.

    There is no time-out and no retry: a transfer whose answer never comes waits until cancel().
    Everything runs on the message thread: the transfer listens to FIFO_Class and takes every message
    waiting in its receive slot, in order. Progress goes to Listeners.
*/
class ObjectTransfer : private juce::ChangeListener
{
public:
    /** How one object ended. */
    enum class Outcome
    {
        stored,    ///< received and stored in the bank
        removed,   ///< the instrument holds no such object: the program's copy was removed
        refused,   ///< the instrument refused it for another reason: the program's copy is kept
        damaged,   ///< a chunk or the size was wrong: nothing of it was stored
        notStored, ///< received whole, but the bank of its type did not take it
        sent       ///< sent, saved and acknowledged by the instrument
    };

    /** One object's outcome, with a text for a status line. */
    struct Result
    {
        int type = 0, id = 0;
        Outcome outcome = Outcome::stored;
        juce::String text;
    };

    /** Told about a transfer's progress, on the message thread. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** An object is opened or announced (name empty until its info answer). */
        virtual void objectStarted (int type, int id, const juce::String& name) = 0;
        /** An object is done. */
        virtual void objectDone (const Result& result) = 0;
        /** The transfer ended (the last id passed, the one object read, or cancelled). */
        virtual void transferEnded () = 0;
    };

    /** Listens to the engine's FIFO_Class from now on. */
    explicit ObjectTransfer (MidiCntrState& engine);
    ~ObjectTransfer() override;

    /** Reads the objects first..last of a type from the instrument into its bank (MODE_GET_BANK). */
    void startReceive (int type, int first, int last);
    /** Sends the objects of the type's bank from first to last that it holds to the instrument. */
    void startSend (int type, int first, int last);
    /** Ends the transfer at once; answers still on their way are ignored. */
    void cancel ();
    /** True while a receive or send runs (a receive armed elsewhere counts as well). */
    bool isRunning () const;

    /** Handles one message of the receive slot (without F0): what the transfer does next. */
    void takeMessage (const juce::MemoryBlock& message);
    /** Handles every message waiting in the receive slot, in order. */
    void takeWaitingMessages ();

    /** The outcome of every object since the last start. */
    const std::vector<Result>& results () const noexcept { return outcomes; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void open (int id);
    void requestChunk (int offset, int size);
    void takeInfo (const ObjectIoMessage& info);
    void takeChunk (const ObjectIoMessage& chunk);
    void takeRefusal (const ObjectIoMessage& refusal);
    void objectEnded (Outcome outcome, const juce::String& text);
    bool storeObject (const juce::MemoryBlock& data);

    void sendNextObject ();
    void sendMessage (int index);
    void takeSendAnswer (const ObjectIoMessage& answer);

    void begin ();
    void finish ();
    bool isCurrent (const ObjectIoMessage& m) const;

    MidiCntrState& engine;
    juce::ListenerList<Listener> listeners;
    std::vector<Result> outcomes;
    bool ownsTransferFlag = false;
    juce::MemoryBlock nameBlock;
    juce::String objectName;

    bool sending = false;
    int sendType = 0;
    juce::Array<int> sendIds;
    int sendIndex = 0;
    juce::MemoryBlock spool;
    juce::Array<int> spoolEnds;
    int spoolMessage = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectTransfer)
};
