#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A queue of prepared instrument messages, each with a caption and a kind, sent one at a time.

    The model store fills one with the dumps of a whole program or setup, and the object transfer
    keeps another. Its send, status and progress hooks do nothing in this program, so a started queue
    only walks its messages. A component only by descent: it is never shown.
*/
class SpoolClass : public juce::Component
{
public:
    SpoolClass() = default;
    ~SpoolClass() override = default;

    /** Queues a message with its caption and kind; an empty message is ignored. */
    void ADD (const juce::MemoryBlock& message, const juce::String& caption, int kind);
    /** Empties the queue; the next message becomes 0. */
    void RESET ();
    /** Sends the first message (with its caption as status) and resets the queue; nothing when empty. */
    void Start ();
    /** As Start, without the status text. */
    void StartSmall ();
    /** Sends the next message unless flag D holds it back; after the last one, Finish. */
    void Send ();
    /** Clears flags A and D, then Send. */
    void Contin ();
    /** Ends the run and resets the queue. */
    void Finish ();
    /** Reads message n's head, then copies flag A into D and B into C. */
    void Update (int n);
    /** The same for an object message. */
    void UpdateOBJ (int n);
    /** The bytes of the block from index from up to, not including, index to (clamped to the block). */
    juce::MemoryBlock GetArray (const juce::MemoryBlock& block, int from, int to) const;
    /** The error text of a refused dump: "Error  ID#" and the head's fields, handed to STAT. */
    void VQ5ERRORMESS (const juce::MemoryBlock& message);

    /** Hooks for sending a message, the status line and the progress bar; they do nothing. */
    void Send_Sysex (int) {}
    void STAT (const juce::String& text) { LastStatus = text; }
    void PBAR (int) {}
    void PBARMaximum (int) {}

    /** Message n of the queue, or an empty block. */
    juce::MemoryBlock getMessage (int n) const;

    int Count = 0;              ///< queued messages
    juce::MemoryBlock Messages; ///< the queued messages back to back
    juce::Array<int> Starts;    ///< start of each message in Messages
    juce::Array<int> Sizes;     ///< length of each message
    juce::StringArray Captions; ///< caption of each message
    juce::Array<int> Kinds;     ///< 0 common or base, 1 layer or FX, 2 zone or organ, 4 info, 5 VP table, -1 zero block
    bool FlagA = false, FlagB = false, FlagC = false, FlagD = false;
    int Next = -1;           ///< the next message to send
    bool Running = false;    ///< set while Start or StartSmall runs
    juce::String LastStatus; ///< the last text handed to STAT

    /** The head of the message read by the last Update (type, id, slot, part, index). */
    int HeadType = 0, HeadId = 0, HeadSlot = 0, HeadPart = 0, HeadIndex = 0;

private:
    void start (bool withStatus);
    void readHead (int n, bool objectMessage);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpoolClass)
};
