#pragma once

#include "MainPage.h"
#include "LCD_Comp.h"
#include "LaterDeleter.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "ObjectTransfer.h"
#include "ProgBar.h"
#include "RenameCnt.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The WRITE dialog: stores the program of a channel (kind 11) or the current setup (kind 114) in
    a slot of the instrument's USER bank under a name (and, for a program, a main and a sub
    category), then reads the stored object back so that the program's own bank holds what the
    instrument now holds.

    The display shows the destination and the name to store; the grid lists every USER id, the
    lowest free one preselected (a taken one may be chosen: the store overwrites without asking).
    WRITE sends the store and, 200 ms later, reads the object back through a transfer panel. Only
    when the transfer reports that this object reached the bank does the dialog queue word 26 for
    the main view, which then closes it and selects the new id; a refused, damaged or cancelled
    read-back leaves the dialog open, says the write was not confirmed, and hands the instrument's
    messages back to the dump decoder. CANCEL queues word 13. The variant of call type 21 sends a
    program's info, virtual-parameter table and common parts instead, and reads nothing back.
*/
class WriteSnd : public juce::Component,
                 public MainPage,
                 public juce::ChangeListener,
                 public nrvbutListener,
                 public juce::ChangeBroadcaster,
                 public juce::Timer,
                 private ObjectTransfer::Listener
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown over the call's area for the call type in the call's extra. */
    void showPage (const PageCall& call) override;
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    /** The kind of object written (11 program, 114 setup). */
    int pageCode() const override { return kind; }

    /** Button indexes in the button array. */
    enum ButtonIndex
    {
        WriteButton,
        CancelButton,
        RenameButton,
        MainCategoryButton,
        SubCategoryButton
    };

    /** Builds the dialog for an edit kind (11 or 114), the object id it was asked for and a channel
        (0-15); the display shows that object of the kind's bank. */
    WriteSnd (MidiCntrState& engine, int kind, int id, int channel);
    /** Stops the read-back timer and ends a running read-back as hideProgressBar does. */
    ~WriteSnd() override;

    void paint (juce::Graphics& g) override;
    /** Lays the children out for the width. */
    void resized() override;
    /** The grid's words, the display's presses. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** The dialog's buttons, the rename box's OK and Cancel, the progress panel's CANCEL. */
    void Action_Button (NrvBut* button, int id) override;
    /** The read-back, 200 ms after WRITE, once. */
    void timerCallback() override;

    /** Takes the given bounds and call type (20 write, 21 write with info), preselects the
        destination the first time and shows the dialog in front. */
    void ShowMe (int x, int y, int w, int h, int callType);
    /** Selects the lowest USER id (1025-2048) without an object in the kind's bank, or 1025 when
        all are taken, in the grid and on the display. */
    void selectNextAvailable();
    /** A grid word: chosen (7) or moved (14) sets the display's number. */
    void PrgSelMessage (StateMessage64 word);

    /** Opens the rename box on the first 16 characters of the name. */
    void ChangeName (juce::String name);
    /** The rename box's OK: the display takes the typed name (the one WRITE stores). */
    void Rename (juce::String text);
    /** The main-category menu; a choice goes on the display and at once to the instrument. */
    void Change_CategoryM();
    /** The sub-category menu of a main category; a choice likewise. */
    void Change_CategoryS (int mainCategory);
    /** Sends the store (or, call type 21, the info dumps) for the display's number and name. */
    void WriteObject();

    /** Routes the instrument's messages to the transfer and lets a one-object transfer panel
        follow the read-back the engine armed. */
    void showProgressBar (int objectType);
    /** Ends the read-back: the instrument's messages go to the dump decoder again and the panel
        is hidden at once and deleted later (it may be calling from its own button). */
    void hideProgressBar();

    /** Queues a word for the main view and sends the change message. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    MidiCntrState& engine;
    int kind;        ///< 11 program, 114 setup
    int objectId;    ///< the id the dialog was opened with
    int channel;     ///< 0-15
    int callType = 0;
    LCD_Comp display { -1, 216, 48 };
    std::unique_ptr<NrvGrid> grid;
    juce::OwnedArray<NrvBut> buttons;  ///< in ButtonIndex order (no category buttons for a setup)
    juce::Array<StateMessage64> messages;
    std::unique_ptr<RenameCnt> renameBox;
    bool renaming = false;
    juce::String nameText;                 ///< the text handed to the rename box
    std::unique_ptr<ProgBar> progress;     ///< while a read-back runs
    juce::String notice;                   ///< shown when a write was not confirmed

    /** The plate drawn round the display. */
    static constexpr int frameWidth = 320, frameHeight = 150;
    /** The display's top in the dialog. */
    static constexpr int displayTop = 120;

private:
    void objectStarted (int, int, const juce::String&) override {}
    void objectDone (const ObjectTransfer::Result&) override {}
    /** The read-back's end: word 26 only when this object reached the bank. */
    void transferEnded (bool completed) override;

    /** The button at an index, or nullptr when the dialog has none there. */
    NrvBut* button (ButtonIndex index) const { return buttons[(int) index]; }
    /** The object type of the kind's bank (programs or setups). */
    int objectType() const;
    void closeRenameBox();

    bool readingBack = false;
    bool destinationPreselected = false;
    int readBackId = 0;
    /** Closed children waiting for the message loop to delete them (they may be calling us). */
    LaterDeleter retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
