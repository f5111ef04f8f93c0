#pragma once

#include "FavouritesSelector.h"
#include "KeptPaint.h"
#include "SelectorButtons.h"
#include "SelectorListeners.h"
#include "iPrgSelListener.h"

/** The full-window program selector of one MIDI channel (PanelCode 122).

    It lists the program bank, filters it by FACTORY, USER, ALL or one of ten categories, takes a
    typed program number on its keypad, steps through the list with the data wheel and the step
    keys, shows the channel's program on an emulated display and offers EDIT, INFO, PARAMETERS and
    FAVORITES. Every choice and request goes at once, without a queue, to its listeners as a word
    (K_EDIT 11); the main view selects and sends the program and opens what the words ask for. The
    page itself never sends anything to the instrument and never changes the object model.

    Function buttons share ids (EDIT, INFO and PARAMETERS 6; CLOSE and FAVORITES 0) and are told
    apart by their place in the function list. A number being typed lives in the display's insert
    mode: at most four digits, no leading 0, nothing chosen until Enter. The list, wheel, keypad,
    display, bank buttons, USER list, show record and favourites are the part it shares with the
    setup selector (FavouritesSelector).
*/
class iPrgSelClass : public FavouritesSelector
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown for the call's channel and program; shown again while up (a resize of the window) it is
        only laid out for the new area, so that the channel's program is not chosen once more. */
    void showPage (const PageCall& call) override;
    void selectItem (const PageCall& call) override { DisplayMe (call.channel, call.item); }
    void parameterChanged (int row, int value) override { Parameter_Change (row, value); }
    /** Shows the favourites and pushes the favourite button of that number. */
    void pickFavourite (int button) override;

    /** Builds the page hidden: list, function, bank, keypad and category buttons, display, wheel. */
    explicit iPrgSelClass (MidiCntrState& engine);
    ~iPrgSelClass() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The selector panel, the list frame, the category frame and the buttons' shadows (while
        shown), kept as painted once the page paints them again under the same clip. */
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** The display's press; the list, the wheel and the favourites as every favourites selector. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Bank and category filters, keypad, function buttons and the overlay's CLOSE. */
    void Action_Button (NrvBut* button, int id) override;

    //==============================================================================================
    /** Registers a listener once; the last added hears each word first. */
    void addListener (iPrgSelListener* listener);
    /** Hands a word to every listener, the last added first. */
    void PrgSelMessage (StateMessage64 word);

    /** Shows the page over the area for the channel, in front, and records PanelCode 122. */
    void ShowMe (int channel, int x, int y, int width, int height);
    /** Places the display, the list, the wheel and every button at its design position. */
    void PositionHor();

    /** Filters the list (a BankListMode and its argument) and lights the button of that filter
        alone; the selection and scrolling start afresh. */
    void SortBank (int mode, int argument) override;
    /** Shows a program on the display when the channel is the page's. */
    void DisplayMe (int channel, int program);
    /** Same as DisplayMe. */
    void UpdateMe (int channel, int program);
    /** A parameter-table row changed: the channel's program row updates the display. */
    void Parameter_Change (int row, int value);

    /** PARAMETERS: asks for the program view (word 25). */
    void ShowControllers();
    /** EDIT and INFO: words 15 and 16, only when the channel's program exists. */
    void command_EDIT();
    void command_INFO();
    /** Write and library have no button here: nothing. */
    void command_WRITE() {}
    void command_LIB() {}
    /** Word 15 under EDIT's condition; nothing calls it. */
    void command_ARP();

    /** Paints the selector panel over the page. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height);
    /** Paints the panel behind the data wheel. */
    void MakeRackPanelForKnob (juce::Graphics& g, int x, int y, int width, int height);

    //==============================================================================================
    /** Places of the function buttons in their list; WRITE and LIB have no button. */
    enum FunctionPlace
    {
        editPlace = 0,
        infoPlace = 1,
        closePlace = 2,
        favoritesPlace = 3,
        parametersPlace = 4,
        writePlace = 5,
        libPlace = 6
    };

    static constexpr int panelCode = 122;
    static constexpr int editKind = 11;
    /** Where the selector's keypad, bank and category buttons lie. */
    static const SelectorButtons::Layout buttonLayout;

    SelectorListeners<iPrgSelListener> listeners;
    int channel = 0;
    juce::OwnedArray<NrvBut> functionButtons, categoryButtons;
    juce::Rectangle<int> listFrame;

protected:
    void handOn (StateMessage64 word) override { PrgSelMessage (word); }
    int wordChannel() const override { return channel; }

private:
    void InitFunctionButtons();
    void InitBankButtons();
    void InitNumericButtons();
    void InitCategoryButtons();
    /** The channel's current program exists in the program bank. */
    bool currentProgramExists() const;
    /** The hidden CLOSE: word 13 with every other field 0. */
    void closeFromButton();
    /** What paint lays down: the panel, the frames and the shadows of the buttons shown. */
    void paintPanel (juce::Graphics& g);
    /** Which buttons are shown, in group order: a button shown or hidden adds or drops its shadow. */
    std::vector<bool> shownButtons() const;

    KeptPaint keptPanel { KeptPaint::Keeping::atRepeatedPaint };
    /** The buttons shown when the kept panel was painted. */
    std::vector<bool> keptPanelButtons;

    JUCE_LEAK_DETECTOR (iPrgSelClass)
};
