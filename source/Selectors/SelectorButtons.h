#pragma once

#include "LCD_Comp.h"
#include "NrvBut.h"
#include "ScrollingRowList.h"

#include <functional>

/** Builds the keypad, bank buttons and category buttons that the browsers share, and holds their
    typed-number rules. The browsers lay the same buttons out in different places and sizes, so each
    passes a Layout; captions, ids and the order in the lists are the same.

    Every button has the layout's look (the rubber key, style 10, unless it says otherwise), acts on
    press, has a white caption and no lamp, is added as a child of the owner and to its list in place
    order, and is placed at its design position (its horizontal-layout origin). */
class SelectorButtons
{
public:
    /** Where the three button groups lie in one owner. */
    struct Layout
    {
        juce::Point<int> keypadOrigin;  ///< top-left of key "1"; rows 36 apart
        int keyColumnPitch = 62;        ///< keypad columns apart
        int keyWidth = 46;              ///< width of the digit, Clear and Enter keys
        int keyHeight = 37;             ///< height of every keypad key
        int stepWidth = 0;              ///< width of the step keys; 0: as the other keys
        bool stepDownFirst = false;     ///< the step-down key comes before step-up in the list
        int buttonStyle = 10;           ///< NrvBut style of every button (10 rubber key, 6 bar)
        int stepDownX = 0;              ///< the step-down key, on the keypad's last row
        int stepUpX = 0;                ///< the step-up key, on the keypad's last row
        const char* stepDownCaption = "";
        const char* stepUpCaption = "";
        juce::Point<int> bankOrigin;  ///< top-left of ALL; FACTORY and USER follow below it
        int bankPitch = 0;            ///< rows apart of ALL, FACTORY and USER
        int bankWidth = 0;
        juce::Point<int> categoryOrigin;      ///< top-left of category 1; 90 across, 50 down
        juce::Point<int> parkedCategory;      ///< where the unseen category 0 button is put
        bool parkedCategoryHidden = false;    ///< category 0 is hidden as well as put away
    };

    /** Ids of the keypad's Clear and Enter keys and of the two step keys. */
    enum KeyId
    {
        clearKey = 99,
        enterKey = 100,
        stepDownKey = 200,
        stepUpKey = 201
    };

    /** Ids of the bank buttons and of the first category button (category 0). */
    enum BankId
    {
        factoryBank = 0,
        userBank = 1,
        allBanks = 200,
        firstCategory = 100
    };

    static constexpr int groupButtonWidth = 74, groupButtonHeight = 40;

    /** The 14 keypad keys in place order: 1-9, Clear, 0, Enter, step up, step down. */
    static void InitNumericButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& keypad, const Layout& layout,
                                    nrvbutListener* listener);
    /** FACTORY, USER and ALL, in that order. */
    static void InitBankButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& banks, const Layout& layout,
                                 nrvbutListener* listener);
    /** Category buttons 100-110 with the program main-category captions; 100 reads "- - - - -" and
        is put away, 104 has a blue caption. */
    static void InitCategoryButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& categories, const Layout& layout,
                                     nrvbutListener* listener);

    /** The keypad's typed-number rules, shared by every browser. The number being typed lives in
        the display's insert mode: a digit starts it (a leading 0 is ignored) or is appended while
        it has fewer than four digits; Clear ends typing; Enter lists everything (listAll) and
        chooses the typed number in the list; the step keys move the list's choice by one row. */
    static void ManualEntry (int id, LCD_Comp& display, ScrollingRowList& list, const std::function<void()>& listAll);

    /** Lights the one button of the groups that names the list's filter (FACTORY or USER for
        BLM_BANK with that bank, ALL for BLM_EXISTING, the category's button for BLM_CATEGORY) and
        switches every other button of the groups off, so the lit button always tells which list
        is shown, however the list was chosen. A filter no button names leaves none lit. */
    static void lightFilter (std::initializer_list<juce::OwnedArray<NrvBut>*> groups, int mode, int argument);

    /** A browser button of the style, added to the list and the owner, placed and visible, without
        lamp. */
    static NrvBut* addButton (juce::Component& owner, juce::OwnedArray<NrvBut>& list, const juce::String& caption, int id,
                              float fontSize, juce::Rectangle<int> place, nrvbutListener* listener, int style = 10);
};
