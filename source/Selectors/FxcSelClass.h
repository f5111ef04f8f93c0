#pragma once

#include "MainPage.h"
#include "BigKnob.h"
#include "LCD_Comp.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "SelectorButtons.h"
#include "SelectorPage.h"

/** The full-window FX-chain browser for one FX slot (Insert 0, AUX 1 3, AUX 2 6) of one channel
    (PanelCode 117).

    It lists the FX-chain bank, narrows it to the chains holding an effect of a chosen type, takes a
    typed chain number, steps with the knob and the step keys, and shows the chain with the channel
    and slot. It applies nothing itself: every choice is queued as a word and announced; the owner
    drains the queue, applies and sends the chain and calls UpdateMe. SELECT NONE and CLOSE both have
    id 0 and are told apart by object. Owners make a selector per opening and delete it on close,
    never inside its own callback.
*/
class FxcSelClass : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown for the call's channel, slot (kind) and chain (item); shown again while up (a resize)
        it keeps its own channel, slot and chain over the new area. */
    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    void selectItem (const PageCall& call) override { UpdateMe (call.channel, call.kind, call.item); }

    /** Builds the page: display, keypad and knob, CLOSE and SELECT NONE, the type buttons. The edit
        flag is not kept: no EDIT button is built. */
    FxcSelClass (MidiCntrState& engine, bool edit);
    ~FxcSelClass() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The panel, frames and shadows (while shown). */
    void paint (juce::Graphics& g) override;
    /** CLOSE goes to the bottom right of the layout. */
    void resized() override;
    /** The list's words go to the queue; the knob steps the list. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Type filters, keypad, CLOSE and SELECT NONE. */
    void Action_Button (NrvBut* button, int id) override;

    /** Records the slot kind and builds a new list on the FX-chain bank. */
    void MakeBanks (int slotKind);
    /** Filters the list: a type (mode 2) lists the chains holding that effect type; the other modes
        are remembered and listed by the bank. The button of that filter alone is lit. */
    void SortBank (int mode, int argument);
    /** Typed numbers, Clear, Enter and the step keys (the browsers' shared rules). */
    void ManualEntry (int id);
    /** Shows the page for a channel's slot over the area, with the chain, and records PanelCode 117. */
    void FxcShowMe (int channel, int slotKind, int x, int y, int width, int height, int chainId);
    /** Hides the page and parks it. */
    void HideMe();
    /** Remembers the chain and, for the shown channel and slot, shows it with "Ch. n   <slot>". */
    void UpdateMe (int channel, int slotKind, int chainId);
    /** Places every child at the layout origin plus its design position. */
    void MoveEverything();
    /** Queues a word of the fields and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);
    /** No button reaches them: nothing. */
    void command_EDIT() {}
    void command_LIB() {}
    void command_WRITE() {}

    /** The slot line: "Ch. " + channel + 1 + "   Insert", "   AUX 1" or "   AUX 2"; empty for other kinds. */
    static juce::String slotText (int channel, int slotKind);

    enum FunctionPlace
    {
        closePlace = 0,
        selectNonePlace = 1
    };

    static constexpr int panelCode = 117;
    static constexpr int layoutWidth = 1010, layoutHeight = 660;
    static const SelectorButtons::Layout buttonLayout;

    MidiCntrState& engine;
    /** Words waiting for the owner, oldest first. */
    juce::Array<StateMessage64> messages;
    int channel = 0, slotKind = 0, chainId = 0;
    int gridKind = 0;
    bool editFlag = false;
    /** Shown flag, parking place and PanelCode. */
    SelectorPage visibility { *this, engine, panelCode, { -3200, -3000, 50, 50 } };
    std::unique_ptr<NrvGrid> list;
    LCD_Comp display { 2, 212, 103 };
    BigKnob wheel;
    juce::OwnedArray<NrvBut> keypad, functionButtons, typeButtons;
    juce::Point<int> origin;
    juce::Rectangle<int> listFrame, displayFrame;

private:
    JUCE_LEAK_DETECTOR (FxcSelClass)
};
