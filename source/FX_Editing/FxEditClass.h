#pragma once

#include "MainPage.h"
#include "LCD_Comp.h"
#include "NrvBut.h"
#include "SelectorPage.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The frame of the FX-chain editor: a full-window page with an emulated display and CLOSE, opened
    from the FX-chain selector's edit mode for one channel and FX slot. It edits nothing; CLOSE asks
    the main view (word 13) to close it.
*/
class FxEditClass : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shows the frame for the call's channel, slot (kind) and chain (item). */
    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }

    /** The PanelCode of the shown frame. */
    static constexpr int panelCode = 1171;

    /** Builds the display and CLOSE; the main view adds the frame and listens to it. */
    explicit FxEditClass (MidiCntrState& engine);
    ~FxEditClass() override;

    /** Builds CLOSE (id 0) and makes the frame its listener. */
    void InitFunctionButtons();

    /** Shows the frame for a channel, slot (0 Insert, 3 AUX 1, 6 AUX 2) and chain in the bounds
        (x, y, w, h), in front, and records its PanelCode. */
    void FxEditShowMe (int channel, int slot, int x, int y, int w, int h, int chain);
    /** Hides the frame and parks it off the window. */
    void HideMe();
    /** Stores the chain and, for the shown channel and slot, fills the display from the FX-chain
        bank: the chain's number, categories and name, and the channel with the slot. */
    void UpdateMe (int channel, int slot, int chain);

    void paint (juce::Graphics& g) override;
    /** CLOSE 70 pixels from the right and 50 from the bottom of the frame. */
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    /** CLOSE queues word 13 and announces it. */
    void Action_Button (NrvBut* button, int id) override;

    MidiCntrState* engine;
    int channel = 0, slot = 0, chain = 0;
    juce::Array<StateMessage64> messages; ///< words for the main view, oldest first
    LCD_Comp display;
    juce::OwnedArray<NrvBut> buttons; ///< CLOSE only
    int closeIndex = 0;
    /** Shown flag, parking place and PanelCode. */
    SelectorPage visibility { *this, *engine, panelCode, { -3200, -3000, 50, 50 } };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
