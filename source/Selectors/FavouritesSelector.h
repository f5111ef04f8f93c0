#pragma once

#include "MainPage.h"
#include "BigKnob.h"
#include "FavoriteCont.h"
#include "LCD_Comp.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "SelectorPage.h"

/** What the program and setup selectors share: their bank list and its wheel, the keypad and the
    display a typed number shows on, the FACTORY, USER and ALL buttons with the USER list a written
    object is chosen in, the record of how the page is shown, and the favourites overlay with the
    words its slots and assign control give.

    The list's words go to the selector's listeners at once, without a queue. A tap on a favourite of
    the selector's own kind lists ALL and chooses it; a tap on the other kind hands it upward (word
    24, the slot as K_INDEX and the id as VALUE); a long press asks for the touch value entry (19),
    whose answer is stored in the slot. An assigned favourite of the own kind is then shown in the ALL
    list, chosen with its words or not as the selector says.

    The selector builds and places its children itself; this part only listens to the list and the
    wheel and builds the overlay when it is first asked for.
*/
class FavouritesSelector : public juce::Component, public MainPage, public nrvbutListener, public juce::ChangeListener
{
public:
    /** What tells the two selectors apart here. */
    struct Member
    {
        ObjTypeId listedType;         ///< the bank the list shows
        int editKind;                 ///< K_EDIT of the selector's own words
        int favouriteKind;            ///< FavoriteCont::programKind or setupKind
        bool assignmentChooses;       ///< an assigned favourite is chosen (with its words), not only shown
        int panelCode;                ///< PanelCode recorded when shown
        juce::Rectangle<int> parking; ///< where the page waits while hidden
        int displayMode;              ///< the display's mode: 0 program, 1 setup
    };

    FavouritesSelector (MidiCntrState& engine, Member member);
    ~FavouritesSelector() override;

    void hidePage() override { HideMe(); }
    void restorePage (const PageCall&) override { RestoreMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    void selectUserItem (int id) override { SelectUserItem (id); }
    /** The favourites' assign control, when the favourites are built. */
    QvtCont* requestedControl() override;

    /** The list's words, the wheel's step, the favourites' slots and assign control. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Filters the list (a BankListMode and its argument) and lights the button of that list. */
    virtual void SortBank (int mode, int argument) = 0;
    /** Builds a word of the fields and hands it on at once. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    /** Saves the bounds, hides the page and parks it far outside. */
    void HideMe();
    /** Shows the page again at its saved bounds and records its PanelCode. */
    void RestoreMe();
    /** Typed numbers, Clear, Enter and the step keys (the browsers' shared rules). */
    void ManualEntry (int id);

    /** Lists USER and chooses the id there (a written object); no row stays highlighted. */
    void SelectUserItem (int id);
    /** Builds the favourites overlay on first use and shows it over the whole page. */
    void ShowFavorites();
    /** Builds the favourites overlay and listens to its CLOSE, slots and assign control. */
    void InitFavorites();
    /** Stores a favourite; one of the selector's own kind (id above 0) is then shown in the ALL
        list, chosen or not as the member says. */
    void SetFavorites (int slot, int kind, int id);

    static constexpr int displayWidth = 280, displayHeight = 150;

    MidiCntrState& engine;
    const Member member;
    /** Shown flag, saved bounds, parking place and PanelCode. */
    SelectorPage visibility { *this, engine, member.panelCode, member.parking };
    BigKnob wheel;
    /** The bank list; the main view calls its SetParams and SelectItem directly. */
    NrvGrid list;
    LCD_Comp display { member.displayMode, displayWidth, displayHeight };
    /** The 14 keys of SelectorButtons::InitNumericButtons. */
    juce::OwnedArray<NrvBut> keypad;
    /** FACTORY, USER and ALL, in that order. */
    juce::OwnedArray<NrvBut> bankButtons;
    /** Places of FACTORY, USER and ALL in bankButtons. */
    enum BankPlace
    {
        factoryPlace = 0,
        userPlace = 1,
        allPlace = 2
    };
    /** Built on the first request for favourites; the main view reaches its assign control. */
    std::unique_ptr<FavoriteCont> favorites;
    int listMode = BLM_EXISTING, listArgument = 0;

protected:
    /** A press of a bank button (FACTORY and USER list their bank, ALL everything) or of the overlay's
        CLOSE; false for any other button. */
    bool takeBankOrClosePress (NrvBut* button, int id);
    /** Hands a word to every listener of the selector. */
    virtual void handOn (StateMessage64 word) = 0;
    /** The channel the favourites' words carry. */
    virtual int wordChannel() const = 0;

private:
    void favouriteSlotChanged (juce::ChangeBroadcaster* source);

    JUCE_LEAK_DETECTOR (FavouritesSelector)
};
