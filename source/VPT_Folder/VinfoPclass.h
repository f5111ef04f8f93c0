#pragma once

#include "MainPage.h"
#include "LscrollClass.h"
#include "NrvBut.h"
#include "QvtCont.h"
#include "SelectorPage.h"
#include "vptGrid.h"

#include <memory>

class MidiCntrState;

/** The "Virtual Parameter Table" window: the virtual parameter table of the program on one MIDI
    channel (the grid), with its column headers, a touch scroll bar and CLOSE.

    A press on an entry's MIDI controller or entry value binds the hidden value-entry control to
    that cell and asks the main view for the touch value entry (word 19); the value entered is sent
    by the control (a program parameter of section 9) and written into the VP entry of the channel's
    program edit buffer, whose cell then shows it. CLOSE queues word 13 for the main view. EDIT and
    WRITE are built hidden. Message thread only.
*/
class VinfoPclass : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    QvtCont* requestedControl() override { return valueEntry.get(); }

    explicit VinfoPclass (MidiCntrState& engine);
    ~VinfoPclass() override;

    /** Shows the window for a channel at the given bounds, in front. */
    void ShowMe (int channel, int x, int y, int w, int h);
    /** Saves the bounds, hides the window and parks it. */
    void HideMe();
    /** ShowMe with the last channel and the saved bounds. */
    void RestoreMe();

    /** A press on a cell: the MIDI controller (column 4) or entry value (5) binds the value-entry
        control to the row and asks for the touch entry; the description and other columns do
        nothing. */
    void Select (int row, int column);
    /** A value set in the value-entry control: written into the channel's VP entry. */
    void SourceChanged (QvtCont& control);
    /** Scrolls the grid by a scroll-bar value. */
    void SetGridScroll (int value) { grid->scroll_It (value); }
    /** Sends the channel's program info block to the instrument (WRITE, hidden). */
    void command_WRITE();
    /** Queues a word for the main view and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Action_Button (NrvBut* button, int id) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The window's title. */
    static constexpr const char* title = "Virtual Parameter Table";
    /** Button ids. */
    static constexpr int editId = 968, writeId = 969, closeId = 1111;

    MidiCntrState& engine;
    juce::Array<StateMessage64> messages; ///< words for the main view, oldest first
    int channel = 0;
    std::unique_ptr<QvtCont> valueEntry; ///< bound to the chosen cell; the main view's touch entry sets it
    std::unique_ptr<LscrollClass> scrollBar;
    juce::OwnedArray<NrvBut> buttons; ///< EDIT, WRITE, CLOSE
    float scale = 1.0f;
    std::unique_ptr<vptGrid> grid;
    /** Shown flag, saved bounds and parking place; the window records no PanelCode. */
    SelectorPage visibility { *this, engine, 0, { -4000, -3000, 50, 50 } };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
