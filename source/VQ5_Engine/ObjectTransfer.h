#pragma once

#include "ObjectIoMessage.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

class FIFO_Class;
class VQ5Class;

/** Moves whole objects between the program's banks and the instrument with the object input and
    output protocol: the one state object that says what to answer to each message. The transfer
    panel is a view of it.

    Receiving (an id range of one type, or the one object armed by the engine's read-back): open,
    info, reads of at most 2048 bytes, data chunks, next id. The receive state is FIFO_Class's.
    Received objects and refusals reach the banks only when the whole range is done, so a receive
    that is cancelled, that the instrument stops answering, or whose owner is deleted leaves the
    banks as they were. Answers about another object, or a chunk at an offset that was not asked
    for, are ignored; a damaged chunk (checksum, size) is asked for again chunkRetries times, then
    that object is skipped; an object of size 0 has nothing to read and the next id is opened. Only a
    refusal saying that the instrument holds no such object removes the program's copy.

    Sending (an id range of one type): every object the bank holds is announced, sent in chunks of
    1024 bytes with their checksums and saved, each message after the acknowledgement of the last; a
    refusal ends that object and the transfer goes on with the next.

    There is no time-out: a transfer whose answer never comes waits until cancel(). Everything runs
    on the message thread: the transfer listens to FIFO_Class and takes the messages waiting in its
    receive slot, in order. One transfer at a time takes the slot: the one that started (or first
    took) a receive keeps it until the receive ends. Progress goes to Listeners, called with no lock
    held; a listener may delete the transfer's owner.
*/
class ObjectTransfer : private juce::ChangeListener
{
public:
    /** What a transfer needs of the program: the receive slot and the banks, the wire to the
        instrument, and the switch that routes instrument messages to the slot. The engine provides
        it; the transfer never reaches the engine itself. */
    class Link
    {
    public:
        virtual ~Link() = default;
        /** The model's receive slot and request builders (FIFO_Class). */
        virtual FIFO_Class& transferSlot() = 0;
        /** Sends a payload whose first four bytes are placeholders for the instrument header. */
        virtual void sendToInstrument (const juce::MemoryBlock& payload) = 0;
        /** Routes every instrument message to the receive slot (true) or to the dump decoder. */
        virtual void routeToTransfer (bool on) = 0;
        /** True while instrument messages go to the receive slot. */
        virtual bool routesToTransfer() const = 0;
        /** Runs a read or an edit of the model's banks under the lock that the MIDI input thread
            honours; the function must not call back into the transfer. */
        virtual void withBanks (const std::function<void (VQ5Class&)>& access) = 0;
    };

    /** How one object ended. */
    enum class Outcome
    {
        stored,    ///< received and stored in the bank
        removed,   ///< the instrument holds no such object: the program's copy was removed
        refused,   ///< the instrument refused it for another reason: the program's copy is kept
        damaged,   ///< its chunks stayed damaged after the retries: nothing of it was stored
        empty,     ///< the instrument announced it with size 0: nothing to read or store
        notStored, ///< received whole, but the bank of its type did not take it
        held,      ///< received or found absent, waiting for the range's end (a cancelled receive leaves it so)
        sent       ///< sent, saved and acknowledged by the instrument
    };

    /** One object's outcome, with a text for a status line. */
    struct Result
    {
        int type = 0, id = 0;
        Outcome outcome = Outcome::stored;
        juce::String text;
    };

    /** Told about a transfer's progress, on the message thread, with no lock held. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** An object is opened (name empty) or announced by its info answer (its 20-character name). */
        virtual void objectStarted (int type, int id, const juce::String& name) = 0;
        /** An object is done (held outcomes become final when the range is done). */
        virtual void objectDone (const Result& result) = 0;
        /** The transfer ended: completed when its range (or its one object) is done and the banks
            took what it read, not completed when it was cancelled. */
        virtual void transferEnded (bool completed) = 0;
    };

    /** Listens to the link's receive slot from now on. */
    explicit ObjectTransfer (Link& link);
    /** Cancels a transfer still running (the banks keep what they held) and stops listening. */
    ~ObjectTransfer() override;

    /** Reads the objects first..last of a type from the instrument: MODE_GET_BANK, or
        MODE_GET_BANK_NAMES / MODE_GET_ONE. */
    void startReceive (int type, int first, int last, int mode = MODE_GET_BANK);
    /** Sends the objects of the type's bank from first to last that it holds to the instrument. */
    void startSend (int type, int first, int last);
    /** Ends the transfer at once: held changes are dropped; answers still on their way are ignored. */
    void cancel ();
    /** True while a receive or send runs (a receive armed elsewhere counts as well). */
    bool isRunning () const;

    /** Handles one message of the receive slot (without F0): what the transfer does next. */
    void takeMessage (const juce::MemoryBlock& message);
    /** Handles every message waiting in the receive slot, in order, unless another transfer holds
        the slot. */
    void takeWaitingMessages ();

    /** Opens an object of the receive's type; past the last id the range is done. */
    void open (int id);
    /** Asks for size bytes of the object being read from offset. */
    void requestChunk (int offset, int size);
    /** The current object was refused for the reason: held for removal when the reason says that
        the instrument has no such object, then the next id. Returns the reason's text. */
    juce::String refuseCurrent (int reason);
    /** Keeps an object to be stored in the bank of its type when the range is done. */
    void keepObject (int type, int id, const juce::MemoryBlock& data, const juce::MemoryBlock& name);
    /** Keeps an id to be removed from the bank of its type when the range is done. */
    void keepRemoval (int type, int id);
    /** Builds the messages that would write the object id of a type from its bank; false when the
        bank has no such object. */
    bool spoolObject (int type, int id, juce::MemoryBlock& spool, juce::Array<int>& ends);

    /** Routes instrument messages to the receive slot (true) or back to the dump decoder. */
    void routeToTransfer (bool on) { link.routeToTransfer (on); }
    /** True while instrument messages go to the receive slot. */
    bool routesToTransfer() const { return link.routesToTransfer(); }

    /** The receive slot and its receive state. */
    FIFO_Class& slot () { return link.transferSlot(); }
    /** The outcome of every object since the last start. */
    const std::vector<Result>& results () const noexcept { return outcomes; }

    /** Times a damaged chunk is asked for again before its object is skipped. */
    static constexpr int chunkRetries = 3;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    /** A bank change kept until the range is done; result indexes its entry in outcomes. */
    struct HeldChange
    {
        int type, id;
        bool remove;
        juce::MemoryBlock data, name;
        int result;
    };

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void takeInfo (const ObjectIoMessage& info);
    void takeChunk (const ObjectIoMessage& chunk);
    void objectEnded (Outcome outcome, const juce::String& text);
    void commitHeldChanges ();
    bool ownsSlot () const;

    void sendNextObject ();
    void sendMessage (int index);
    void takeSendAnswer (const ObjectIoMessage& answer);

    void begin ();
    void finish (bool completed);
    bool isCurrent (const ObjectIoMessage& m) const;
    /** Calls the listeners; false when a listener deleted this transfer. */
    bool notify (const std::function<void (Listener&)>& call);

    Link& link;
    juce::ListenerList<Listener> listeners;
    std::vector<Result> outcomes;
    std::vector<HeldChange> held;
    bool ownsRouting = false;
    juce::MemoryBlock nameBlock;
    juce::String objectName;
    int chunkFailures = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    bool sending = false;
    int sendType = 0;
    juce::Array<int> sendIds;
    int sendIndex = 0;
    juce::MemoryBlock spool;
    juce::Array<int> spoolEnds;
    int spoolMessage = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectTransfer)
};
