#pragma once

#include "MidiCntrState.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "SelectorButtons.h"
#include "SelectorPage.h"

/** The program list panel inside the program view: a list of the program bank with FACTORY, USER
    and ALL, ten category buttons, a keypad with "+" and "-" and CLOSE.

    A passive panel: it builds and lays out its widgets and filters its list; the program view
    registers itself on every button and on the list and handles them. The program view builds it
    hidden and nothing in this program opens it; it is complete for a view that does.
*/
class ProgPanel : public juce::Component
{
public:
    /** Builds the panel hidden: list, CLOSE, keypad, bank and category buttons. */
    explicit ProgPanel (MidiCntrState& engine);
    ~ProgPanel() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The background, the keypad's shadows, the list frame and the BANK and CATEGORY frames (while shown). */
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The 14 keypad keys in place order: 1-9, Clear, 0, Enter, "+", "-". */
    void InitNumericButtons();
    /** FACTORY, USER and ALL. */
    void InitBankButtons();
    /** Category buttons 100-110; 100 is hidden. */
    void InitCategoryButtons();

    /** Filters the list by a BankListMode and its argument. */
    void SortBank (int mode, int argument);
    /** Shows the panel over the area for the channel, in front, and records PanelCode 122. */
    void PrgShowMe (int channel, int x, int y, int width, int height);
    /** Saves the bounds, hides the panel and parks it far outside. */
    void HideMe();
    /** Shows the panel again at its saved bounds and records PanelCode 122. */
    void RestoreMe();
    /** The list and every button at the layout origin plus its design position. */
    void MoveEverything();
    /** Fills the panel's background. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height);
    /** Nothing to update: the program view fills the list. */
    void UpdateMe (int, int) {}

    /** Where the panel's keypad, bank and category buttons lie. */
    static const SelectorButtons::Layout buttonLayout;
    static constexpr int editKind = 11;
    static constexpr int panelCode = 122;
    static constexpr int layoutHeight = 598;

    MidiCntrState& engine;
    /** Shown flag, saved bounds, parking place and PanelCode. */
    SelectorPage visibility { *this, engine, panelCode, { -3600, -3000, 50, 50 } };
    juce::OwnedArray<NrvBut> bankButtons, categoryButtons, keypad;
    /** Indexes of the lit bank and category buttons; the program view keeps them. */
    int litBank = 0, litCategory = 0;
    NrvGrid list;
    NrvBut closeButton { "CLOSE", 0, 7, false, 12.0f };
    const int kind = editKind;
    int channel = 0;
    int listMode = BLM_EXISTING, listArgument = 0;
    juce::Point<int> origin;
    int layoutWidth = 0;
    juce::Rectangle<int> listFrame;

private:
    JUCE_LEAK_DETECTOR (ProgPanel)
};
