#pragma once

#include "MainPage.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "ObjMultiClass.h"
#include "ZonesArray.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The copy-zone dialog: copies one zone of a stored setup into a zone of the setup being edited
    (the target zone), keeping the target's MIDI channel, and sends the copy to the instrument as a
    zone dump.

    A grid lists the stored setups; choosing one loads a private copy of it and shows its zones in
    a zone strip in select mode; a click on a zone there copies it at once. A copy the setup edit
    buffer refuses (a target beyond its zone count + 1) is neither sent nor reported as copied.
    CLOSE (and the hidden CANCEL) post word 13 for the main view, which deletes the dialog.
*/
class Stp_Copy : public juce::Component, public MainPage, public nrvbutListener, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Lists the existing setups for the call's kind and channel and shows the dialog. */
    void showPage (const PageCall& call) override;
    juce::Array<StateMessage64>* pageWords() override { return &messages; }

    /** The engine, the target zone (0-15) and the mode (kept; nothing depends on it). */
    Stp_Copy (MidiCntrState& engine, int targetZone, int mode);
    ~Stp_Copy() override;

    /** Lists the stored setups of a BankListMode and its argument in the grid. */
    void SortBank (int mode, int argument);
    /** Shows the dialog over the area; the grid is placed by the content offset. */
    void ShowMe (int x, int y, int width, int height);
    /** Loads a stored setup into the private setup and shows its zones. */
    void Select_STP (int id);
    /** Copies a zone of the chosen setup into the target zone and sends it. */
    void ApplyZone (int zone);
    /** One word of the grid: clears the strip's selection; 7 or 14 choose the setup in VALUE. */
    void StpSelMessage (StateMessage64 word);
    /** The status text: the chosen setup, the selected zone and its program; empty without a selection. */
    juce::String CapStr() const;
    /** Appends a word to the queue and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);
    /** The heading: the setup being edited (its name as the dialog was shown) and the target zone. */
    juce::String Heading() const;
    /** Hands a setup to the zone strip. */
    void UpdateMe (ObjMultiClass* setupToShow);

    void Action_Button (NrvBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

    const int targetZone;
    MidiCntrState& engine;
    const int mode;
    static constexpr int kind = 114;  ///< a setup
    juce::OwnedArray<NrvBut> buttons; ///< 0 CLOSE (1111), 1 CANCEL (1113)
    bool shown = false;
    int listMode = 0, listArgument = 0;
    juce::String editedName; ///< the setup edit buffer's name, read when the dialog is shown
    NrvGrid grid;
    juce::Array<StateMessage64> messages; ///< words for the main view
    ZonesArray strip;
    juce::String chosenName;
    int chosenId = -1;
    bool stripShown = false;
    ObjMultiClass chosenSetup; ///< the chosen setup, private to the dialog
    juce::Label status;
    int offsetX = 0;
    juce::Rectangle<int> gridBounds;

private:
    /** The strip's height for the chosen setup: 28 a zone and 20, at least 136. */
    int stripHeight() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
