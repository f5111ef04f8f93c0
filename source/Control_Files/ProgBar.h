#pragma once

#include "NrvBut.h"
#include "nrvclass.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class FIFO_Class;

/** The transfer panel: receives every object of one type within an id range from the instrument
    with the object input and output protocol (open, info, reads of at most 2048 bytes), and shows
    the type, the current id and name, a progress bar, the From and To ids, START and CANCEL.

    It is the one listener that turns the messages of the receive slot (FIFO_Class) into steps;
    every step runs on the message thread. Received objects and refusals change the banks only when
    the whole range has been read: a receive that is cancelled, or that the instrument stops
    answering, leaves the banks as they were. Only a refusal saying that the instrument holds no
    such object removes the program's copy; an answer that does not belong to the request under way
    is ignored, and a damaged chunk is asked for again a few times before the object is skipped.

    The transmit direction only shows its title.
*/
class ProgBar : public juce::Component, public juce::ChangeListener, public nrvbutListener, public juce::Timer
{
public:
    /** Builds the layout over (0, 0, width, height) and listens to the receive slot and its buttons. */
    ProgBar (MidiCntrState& engine, int width, int height);
    /** Stops a receive still running and leaves the receive slot's listeners. */
    ~ProgBar() override;

    void paint (juce::Graphics& g) override;
    /** Takes the messages waiting in the receive slot, in order. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** START begins the receive (or the empty transmit); CANCEL ends a running receive. */
    void Action_Button (NrvBut* button, int id) override;
    /** The timer is never started. */
    void timerCallback() override {}

    /** Prepares the panel for a type (999: all objects), a direction (2012 receive, 2013
        transmit), an id (single form) and the single flag (1: one object, no fields or buttons). */
    void ShowMe (int type, int direction, int id, int single);

    /** Reads the range from the fields, limits it, and opens the first id. */
    void Start_Receive();
    /** The range is done: stores what was read, then moves to the next type of the all-objects
        form, or presses CANCEL to tell the owner. */
    void Stop_Receive();
    void Start_Transmit() {}
    void Stop_Transmit() {}
    void ValueChangedTrn (int) {}

    /** One message from the receive slot (without F0): object messages to I_O_I_Receive, dump
        messages to the slot's own handling. */
    void RECEIVE_DATA (juce::MemoryBlock& message);
    /** Dispatches an object message by its command byte. */
    void I_O_I_Receive (juce::MemoryBlock& message);

    /** Arms a bank receive (mode 786) and opens the first id. */
    void IOI_REQUEST_ROM_BANK (int type, int first, int last, int offset, int hint);
    /** Arms a receive of names only (mode 784) and opens the first id. */
    void REQUEST_ROM_BANK_NAME (int type, int first, int last, int offset, int hint);
    /** Arms a receive of one object (mode 787) and opens it. */
    void REQUEST_ROM_ONE (int type, int first, int last, int offset, int hint);

    /** Opens an object; past the last id the receive ends. */
    void Open_Object (int type, int id);
    /** Asks for size bytes of the opened object from offset. */
    void Get_Opened_Obj (int offset, int size);
    /** An info answer: the object's size and name; starts reading it. */
    void Resp_Info (juce::MemoryBlock& message);
    /** A data answer: one chunk of the object. */
    void Receive_Load (juce::MemoryBlock& message);
    /** A refusal of the current id; returns the reason's text. */
    juce::String Resp_Nack (int reason);

    /** Keeps an object to be stored in the bank of its type when the range is done. */
    void Object_Update (int type, int id, juce::MemoryBlock& data, juce::MemoryBlock& name);
    /** Keeps an id to be removed from the bank of its type when the range is done. */
    void Object_Delete (int type, int id);

    /** Progress bar and status line for the current id. */
    void ValueChangedRec (int value);

    /** The name of an object type ("Programs", "Multi", ...); empty for other types. */
    static juce::String Object_Name (int type);
    /** The first id of a type's default range. */
    static int GetObjRange_Min (int type);
    /** The last id of the default range of the panel's object type (the argument is not used). */
    int GetObjRange_Max (int type) const;
    /** The display name of an object command or a transfer mode; empty for other codes. */
    static juce::String Object_Action (int code);
    /** The last id the fields may ask for a type. */
    static int lastAllowedId (int type);

    /** Builds the messages that would write object id of a type from its bank (nothing sends them);
        false when the bank has no such object. */
    bool Get_Spool (int type, int id);
    /** Records n + 1 as the next message and copies message n out of the spool when the spool holds
        exactly one message; false otherwise. */
    bool Send_Object (int id, int n);

    /** Object types in the order of the all-objects form; 0 ends it. */
    static int nextTypeOfAll (int type);

    MidiCntrState& engine;
    nrvclass codec;
    juce::TextButton focusHolder { "new button" };
    int singleFlag = 0;
    juce::String objectName;
    juce::MemoryBlock nameBlock;
    int direction = 2012;
    int objectType = 0;
    bool allFlag = false;
    int startId = 0, firstId = 0, lastId = 0;
    NrvBut cancelButton { "CANCEL", 999, 140, false, 16.0f };
    NrvBut startButton { "START", 999, 140, false, 16.0f };
    const int barWidth = 384;
    const int barX = 400, barY = 300;
    juce::Label statusLine;
    juce::TextButton barBackground, barFill;
    juce::TextEditor fromField, toField;
    juce::Label fromCaption, toCaption;
    juce::Label title;

    /** The progress value of the last ValueChangedRec, limited to the range. */
    int progressValue = 0;
    /** The spool of Get_Spool: messages back to back, and the end offset of each. */
    juce::MemoryBlock spool;
    juce::Array<int> spoolEnds;
    int nextSpoolMessage = 0;
    juce::MemoryBlock lastSpoolMessage;

    /** Times a damaged chunk is asked for again before the object is skipped. */
    static constexpr int chunkRetries = 3;

private:
    /** A bank change kept until the range is done. */
    struct PendingChange
    {
        int type, id;
        bool remove;
        juce::MemoryBlock data, name;
    };

    FIFO_Class& fifo();
    /** Arms the receive slot's state for a range and a mode, then opens the first id. */
    void armReceive (int type, int first, int last, int offset, int mode);
    /** Applies every kept change to the banks (under the engine lock) and forgets them. */
    void commitChanges();
    /** Ends a receive without touching the banks. */
    void abandonReceive();
    /** The current object is done (stored, skipped or empty): the next id, or the end of a one-object
        receive. */
    void finishObject();
    /** Asks for the next missing part of the object being read. */
    void requestNextChunk();
    /** Sends a payload with its placeholders through the engine. */
    void send (const juce::MemoryBlock& payload);

    juce::Array<PendingChange> pending;
    int chunkFailures = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
