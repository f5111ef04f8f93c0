#pragma once

#include "FavouritesSelector.h"
#include "SelectorButtons.h"
#include "SelectorListeners.h"
#include "StpSelListener.h"
#include "ZonesArray.h"

/** The full-window setup selector (PanelCode 123).

    It lists the setup bank, filters it by FACTORY, USER or ALL, takes a typed setup number on its
    keypad, steps through the list with the data knob and the step keys, shows the chosen setup on
    an emulated display and its zones in a live zone preview, and offers EDIT and FAVORITES. Every
    choice goes at once to its listeners as a word (K_EDIT 114); the main view sends and loads the
    setup and calls UpdateMe. Only the zone preview's controls send edits to the instrument.

    Ids repeat across the button lists (0 and 200), so a press is resolved by the list that holds the
    button first. The lit bank button always names the list shown. The list, knob, keypad, display,
    bank buttons, USER list, show record and favourites are the part it shares with the program
    selector (FavouritesSelector).
*/
class StpSelClass : public FavouritesSelector
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown for the call's setup; shown again while up (a resize) it is only laid out again. */
    void showPage (const PageCall& call) override;
    void selectItem (const PageCall& call) override { UpdateMe (call.item); }
    /** A setup favourite of the program selector: shown among the favourites and chosen with its
        words, so that it is sent and loaded. */
    void pickFavourite (int setup) override;

    /** Builds the whole page hidden: keypad, knob, bank buttons, display, zone preview, list, EDIT
        and FAVORITES. */
    explicit StpSelClass (MidiCntrState& engine);
    ~StpSelClass() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The selector panel, the list and display frames and the buttons' shadows (while shown). */
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Bank filters, keypad, EDIT, FAVORITES and the overlay's CLOSE. */
    void Action_Button (NrvBut* button, int id) override;

    //==============================================================================================
    /** Registers a listener once; the last added hears each word first. */
    void addListener (StpSelListener* listener);
    /** Hands a word to every listener, the last added first. */
    void StpSelMessage (StateMessage64 word);

    /** Shows the page over the area, in front, and records PanelCode 123. */
    void StpShowMe (int x, int y, int width, int height);
    /** Places every child at its design position. */
    void MoveEverything();

    /** Filters the list (a BankListMode and its argument) and lights the bank button of that list. */
    void SortBank (int mode, int argument) override;
    /** Shows a setup on the display and the setup edit buffer's zones in the preview. */
    void UpdateMe (int setupId);
    /** EDIT: asks for the setup editor (word 15). */
    void command_EDIT();
    /** No button: nothing. */
    void command_COPY() {}
    void command_WRITE() {}

    /** Paints the selector panel over the page. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height);

    //==============================================================================================
    enum FunctionPlace
    {
        editPlace = 0,
        favoritesPlace = 1
    };

    static constexpr int panelCode = 123;
    static constexpr int editKind = 114;
    /** Where the selector's keypad and bank buttons lie. */
    static const SelectorButtons::Layout buttonLayout;

    SelectorListeners<StpSelListener> listeners;
    /** The live preview of the setup edit buffer's zones. */
    ZonesArray zones;
    int litBank = 0;
    juce::OwnedArray<NrvBut> functionButtons;
    juce::Rectangle<int> listFrame, displayFrame;

protected:
    void handOn (StateMessage64 word) override { StpSelMessage (word); }
    int wordChannel() const override { return list.channel; }

private:
    void InitNumericButtons();
    void InitBankButtons();
    void InitFunctionButtons();
    /** Lights the bank button at a place in the bank list alone. */
    void lightBank (int place);

    JUCE_LEAK_DETECTOR (StpSelClass)
};
