#pragma once

#include "NrvBut.h"
#include "ObjectTransfer.h"
#include "nrvclass.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The transfer panel: receives every object of one type within an id range from the instrument,
    and shows the type, the current id and name, a progress bar, the From and To ids, START and
    CANCEL.

    The receive itself is its ObjectTransfer's (open, info, reads of at most 2048 bytes; the banks
    change only when the whole range is done, so CANCEL, a silent instrument or deleting the panel
    leave them as they were). The panel is a view of it: it listens and draws, and its protocol
    operations (Open_Object, Resp_Info, Receive_Load, ...) are thin calls into the transfer. When a
    range is done it moves to the next type of the all-objects form or presses its own CANCEL to
    tell its owner.

    The transmit direction only shows its title.
*/
class ProgBar : public juce::Component,
                public juce::ChangeListener,
                public nrvbutListener,
                public juce::Timer,
                private ObjectTransfer::Listener
{
public:
    /** Builds the layout over (0, 0, width, height) and listens to the receive slot and its buttons. */
    ProgBar (MidiCntrState& engine, int width, int height);
    /** Stops a receive still running and leaves the receive slot's listeners. */
    ~ProgBar() override;

    void paint (juce::Graphics& g) override;
    /** Lets the transfer take the messages waiting in the receive slot, in order. */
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
    /** Ends the receive; once the range is done, moves to the next type of the all-objects form,
        or presses CANCEL to tell the owner. */
    void Stop_Receive();
    void Start_Transmit() {}
    void Stop_Transmit() {}
    void ValueChangedTrn (int) {}

    /** One message from the receive slot (without F0), handed to the transfer: object messages
        to its protocol, dump messages to the slot's own handling. */
    void RECEIVE_DATA (juce::MemoryBlock& message);
    /** An object message, dispatched by the transfer by its command byte. */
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
    /** The receive this panel shows. */
    ObjectTransfer transfer;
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

private:
    void objectStarted (int type, int id, const juce::String& name) override;
    void objectDone (const ObjectTransfer::Result& result) override;
    void transferEnded (bool completed) override;

    /** Moves to the next type of the all-objects form, or presses CANCEL. */
    void rangeDone();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
