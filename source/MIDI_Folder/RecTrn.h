#pragma once

#include "MainPage.h"
#include "NrvBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ProgBar;

/** The RECEIVE/TRANSMIT DATA window: one button per kind of data opens the transfer panel
    (ProgBar) modally over the window and, through the panel's transfer, routes every instrument
    message to the receive slot (the engine's TransferFlag) while the panel is up. When the panel ends or is cancelled the
    window removes it 200 ms later and clears the flag. CLOSE sets the close code 1111 and asks the
    owner (change message) to close the window.
*/
class RecTrn : public juce::Component, public MainPage, public nrvbutListener, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shows the window over the call's area for the direction in the call's kind. */
    void showPage (const PageCall& call) override { ShowMe (call.area.getWidth(), call.area.getHeight(), call.kind); }
    int pageCode() const override { return closeCode; }

    /** Builds CLOSE and the data-kind buttons; no panel. */
    explicit RecTrn (MidiCntrState& engine);
    /** Deletes a panel still up (clearing the flag) and the buttons. */
    ~RecTrn() override;

    void paint (juce::Graphics& g) override;

    /** Stores the direction (2012 receive, 2013 transmit), sets the bounds below the top bar and shows
        the window. */
    void ShowMe (int width, int height, int newDirection);
    void Action_Button (NrvBut* button, int id) override;
    /** Shows the panel for a type and direction, or (show false) removes it 200 ms later. */
    void showProgressBar (bool show, int type, int newDirection, int);
    /** Clears TransferFlag, shows CLOSE and deletes the panel. */
    void hideProgressBar();
    /** The 200 ms after the panel's CANCEL: removes the panel. */
    void timerCallback() override;

    MidiCntrState& engine;
    int direction = 2012;
    std::unique_ptr<ProgBar> panel;
    juce::OwnedArray<NrvBut> buttons;
    int closeCode = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
