#pragma once

#include "MainPage.h"
#include "BigKnob.h"
#include "LCD_Comp.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "SelectorButtons.h"
#include "SelectorPage.h"

#include <vector>

/** The list page that the browsers of the smaller object banks share: shift patterns, intonation
    tables, velocity patterns, algorithms, key maps and songs.

    A page lists its bank's objects, filters them with one bank button (the factory range) and ALL,
    takes a typed number on its keypad, steps through the list with the knob and two step keys, shows
    the typed number on a small display and offers EDIT, LIBRARY and OK. Its words (the list's, and
    13 for OK) wait in its queue for the main view, which takes them and does nothing with them:
    nothing in this program opens these pages. The algorithm page has no list and skips every step
    that would address one.

    Each browser is a small class of its own that gives this page its Member description.
*/
class ObjectSelectorPage : public juce::Component,
                           public MainPage,
                           public nrvbutListener,
                           public juce::ChangeListener,
                           public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown for the call's channel and item (and kind, when the page takes its kind from the
        call); shown again while up it is only placed. */
    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    void restorePage (const PageCall&) override { RestoreMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }

    /** What tells one browser from another. */
    struct Member
    {
        int kind = 0;             ///< edit kind (the object type, 787 for algorithms)
        int objectType = 0;       ///< the listed bank's ObjTypeId; 0: no list
        int panelCode = 0;        ///< PanelCode recorded when shown
        int parkingX = 0;         ///< x of the parking place when hidden
        std::vector<int> bankIds; ///< the uncaptioned bank buttons; only the first is ever shown
        bool stepLamps = false;   ///< the step keys show their lamps
        bool kindFromCall = false; ///< the edit kind comes with each call that shows the page
    };

    /** Builds the page hidden: EDIT, LIBRARY, OK, keypad, knob, hidden bank buttons and display. */
    ObjectSelectorPage (MidiCntrState& engine, Member member);
    ~ObjectSelectorPage() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The panel, frames and shadows (while shown). */
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** The list's words go to the page's queue; the knob steps the list. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Bank row, keypad and OK. */
    void Action_Button (NrvBut* button, int id) override;

    /** Records the edit kind and, on the first call, builds the list and the bank row (the shown bank
        button, the bank-name button and ALL) and sets the display. */
    void MakeBanks();
    /** Filters the list by a BankListMode and its argument. */
    void SortBank (int mode, int argument);
    /** Typed numbers, Clear, Enter and the step keys (the browsers' shared rules). */
    void ManualEntry (int id);
    /** Queues a word of the fields and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    /** Lays the page out over the area (a 950-wide panel centred in it), in front, and records the
        member's PanelCode. */
    void ShowMe (int x, int y, int width, int height);
    /** Saves the bounds, hides the page and parks it. */
    void HideMe();
    /** Shows the page again at its saved bounds. */
    void RestoreMe();

    /** Paints the selector panel, the list frame, the display plate and the buttons' shadows. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height);
    /** Paints a selector panel for a knob backdrop. */
    void MakeRackPanelForKnob (juce::Graphics& g, int x, int y, int width, int height);
    /** No button reaches them: nothing. */
    void command_EDIT() {}
    void command_LIB() {}
    void command_WRITE() {}

    /** The uncaptioned bank buttons: ids 0-19, 25, 32 and 33, with categories also 100-120. */
    static std::vector<int> bankIds (bool withCategories);

    static constexpr int panelWidth = 950, panelHeight = 598;
    /** Where the keypad lies. */
    static const SelectorButtons::Layout buttonLayout;

    MidiCntrState& engine;
    const Member member;
    int editKind = 0;
    BigKnob wheel;
    int selectedBank = 0;
    /** The list; none for the algorithm page and before the first MakeBanks. */
    std::unique_ptr<NrvGrid> list;
    /** Shown flag, saved bounds, parking place and PanelCode. */
    SelectorPage visibility { *this, engine, member.panelCode, { member.parkingX, -3000, 50, 50 } };
    juce::Rectangle<int> frameBox, displayPlate, panel;
    juce::OwnedArray<NrvBut> bankButtons, keypad, commands;
    NrvBut* editButton = nullptr;
    NrvBut* libraryButton = nullptr;
    NrvBut* okButton = nullptr;
    LCD_Comp display { -1, 212, 103 };
    int listMode = 0, listArgument = 0;
    /** Words waiting for the main view, oldest first. */
    juce::Array<StateMessage64> messages;

private:
    /** Adds a hidden bank-list button. */
    NrvBut* addBankButton (const juce::String& caption, int id);

    JUCE_LEAK_DETECTOR (ObjectSelectorPage)
};
