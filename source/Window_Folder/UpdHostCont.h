#pragma once

#include "MainPage.h"
#include "NrvBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The dialog that asks which of the processor's 64 host program slots to overwrite with the live
    arrangement: the slot it shows, a name field and CANCEL and OK. It dims the whole main view and
    shows a 500 x 200 box in its middle.

    The dialog acts on nothing itself: the main view listens to both buttons (both carry id 999, so
    they are told apart by the button) and stores or cancels. While it is open, the host's program
    changes are only reported, and SetPatchIndex makes the dialog follow them.
*/
class UpdHostCont : public juce::Component, public MainPage, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Fills the call's area from the view's corner. */
    void showPage (const PageCall& call) override;
    juce::String pageText() const override { return nameField.getText(); }
    int pageCode() const override { return slotIndex; }
    /** Both buttons carry id 999: OK answers the slot shown, CANCEL -1. */
    int answerOf (NrvBut* button) override { return button == &okButton ? slotIndex : -1; }

    /** Builds the dialog for a slot (0-63) and its name over a main view of the given size. */
    UpdHostCont (int slot, juce::String name, int width, int height);
    ~UpdHostCont() override;

    /** The veil, the box with its shadow and outline, and the two texts. */
    void paint (juce::Graphics& g) override;

    /** Shows another slot: the label its index followed by ": ", the field its name as given. */
    void SetPatchIndex (int slot, juce::String name);

    int slotIndex;         ///< the slot shown (0-63)
    int boxX, boxY;        ///< top left of the 500 x 200 box
    juce::Label slotLabel;
    juce::TextEditor nameField;
    NrvBut cancelButton { "CANCEL", 999, 140, false, 12.0f };
    NrvBut okButton { "OK", 999, 140, false, 12.0f };

    static constexpr int boxWidth = 500, boxHeight = 200;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdHostCont)
};
