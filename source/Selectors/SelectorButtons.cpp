/*
 * Creates the browsers' keypad, bank and category buttons from a Layout, and turns key ids into
 * typed numbers and list moves. The three Init methods work out ids and places and leave the
 * creation to addButton. No state is kept here: the typed number lives in the display, the choice
 * in the list, and the lamps follow from the filter passed in. Ids overlap between groups (200 is
 * both step down and ALL, 100 both Enter and category 0), so a caller must know a button's group
 * before passing its id to ManualEntry.
 */
#include "SelectorButtons.h"

#include "DataMBHolderClass.h"

namespace
{
    struct KeySpec
    {
        const char* caption;
        int id;
    };

    /** The keypad's twelve keys in place order, three to a row. */
    constexpr KeySpec keypadKeys[] = { { "1", 1 }, { "2", 2 }, { "3", 3 },      { "4", 4 },
                                       { "5", 5 }, { "6", 6 }, { "7", 7 },      { "8", 8 },
                                       { "9", 9 }, { "Clear", SelectorButtons::clearKey }, { "0", 0 },
                                       { "Enter", SelectorButtons::enterKey } };

    constexpr int keyRowPitch = 36, keyColumns = 3;
    constexpr int categoryColumnPitch = 90, categoryRowPitch = 50, categoryColumns = 3;
    // Compared with the button's id, not the category number: 104 is category 4.
    constexpr int blueCategory = 104;
    constexpr juce::uint32 blueCaption = 0xff00abdf;
}

NrvBut* SelectorButtons::addButton (juce::Component& owner, juce::OwnedArray<NrvBut>& list, const juce::String& caption,
                                    int id, float fontSize, juce::Rectangle<int> place, nrvbutListener* listener,
                                    int style)
{
    // The array owns the button; the owner component only holds it as a child, and the returned
    // pointer is for further setup.
    auto* button = list.add (new NrvBut (caption, id, style, false, fontSize));
    owner.addChildComponent (button);
    button->textColour = 0xffffffff;
    button->ledFlag = false;
    // The layout origin has to be stored before Move_H, which places the button relative to it.
    button->layoutXH = place.getX();
    button->layoutYH = place.getY();
    button->setPosition (place.getX(), place.getY(), place.getWidth(), place.getHeight());
    button->Move_H (0, 0);
    if (listener != nullptr)
        button->addListener (listener);
    button->setVisible (true);
    return button;
}

void SelectorButtons::InitNumericButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& keypad, const Layout& layout,
                                          nrvbutListener* listener)
{
    int place = 0;
    for (const auto& key : keypadKeys)
    {
        // The index gives column and row: "0" is place 10, so column 1 and row 3, which with
        // origin 786, 17 and pitch 62 is x 848, y 125.
        const auto x = layout.keypadOrigin.x + layout.keyColumnPitch * (place % keyColumns);
        const auto y = layout.keypadOrigin.y + keyRowPitch * (place / keyColumns);
        addButton (owner, keypad, key.caption, key.id, 12.0f, { x, y, layout.keyWidth, layout.keyHeight }, listener,
                   layout.buttonStyle);
        ++place;
    }

    // Row 3 is the row of Clear, 0 and Enter, so the step keys line up with them.
    const auto stepRowY = layout.keypadOrigin.y + keyRowPitch * 3;
    const auto stepWidth = layout.stepWidth > 0 ? layout.stepWidth : layout.keyWidth;
    const auto addStep = [&] (const char* caption, int id, int x)
    {
        addButton (owner, keypad, caption, id, 15.0f, { x, stepRowY, stepWidth, layout.keyHeight }, listener,
                   layout.buttonStyle);
    };
    const auto addStepUp = [&] { addStep (layout.stepUpCaption, stepUpKey, layout.stepUpX); };
    const auto addStepDown = [&] { addStep (layout.stepDownCaption, stepDownKey, layout.stepDownX); };

    // Only the order in the array changes, not the places on screen. By default index 12 is step
    // up and 13 is step down, which matters to code that picks keys by index.
    if (layout.stepDownFirst)
    {
        addStepDown();
        addStepUp();
    }
    else
    {
        addStepUp();
        addStepDown();
    }
}

void SelectorButtons::InitBankButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& banks, const Layout& layout,
                                       nrvbutListener* listener)
{
    struct BankSpec
    {
        const char* caption;
        int id;
        int row;  // ALL stands on top, FACTORY and USER below it
    };
    // Array order and screen order differ: with origin y 250 and pitch 50, ALL lies at 250,
    // FACTORY at 300 and USER at 350, yet FACTORY is index 0.
    constexpr BankSpec bankButtons[] = { { "FACTORY", factoryBank, 1 }, { "USER", userBank, 2 }, { "ALL", allBanks, 0 } };

    for (const auto& bank : bankButtons)
        addButton (owner, banks, bank.caption, bank.id, 11.0f,
                   { layout.bankOrigin.x, layout.bankOrigin.y + layout.bankPitch * bank.row, layout.bankWidth,
                     groupButtonHeight },
                   listener, layout.buttonStyle);
}

void SelectorButtons::InitCategoryButtons (juce::Component& owner, juce::OwnedArray<NrvBut>& categories,
                                           const Layout& layout, nrvbutListener* listener)
{
    // Added first so that, in an array that starts empty, the index equals the category number.
    // addButton makes every button visible, hence the explicit visibility afterwards.
    addButton (owner, categories, "- - - - -", firstCategory, 11.0f,
               { layout.parkedCategory.x, layout.parkedCategory.y, groupButtonWidth, groupButtonHeight }, listener,
               layout.buttonStyle)
        ->setVisible (! layout.parkedCategoryHidden);

    for (int category = 1; category <= 10; ++category)
    {
        // Categories 1-9 fill three rows of three; 10 sits alone under the middle column.
        const auto place = category == 10 ? 10 : category - 1;
        // With origin 486, 250, category 5 has place 4 and lands at 576, 300. Category 10 skips
        // place 9 and lands at 576, 400.
        const auto x = layout.categoryOrigin.x + categoryColumnPitch * (place % categoryColumns);
        const auto y = layout.categoryOrigin.y + categoryRowPitch * (place / categoryColumns);
        auto* button = addButton (owner, categories, DataMBHolderClass::CategoryPrg_M (category), firstCategory + category,
                                  11.0f, { x, y, groupButtonWidth, groupButtonHeight }, listener, layout.buttonStyle);
        if (button->id == blueCategory)
            button->textColour = blueCaption;
    }
}

void SelectorButtons::lightFilter (std::initializer_list<juce::OwnedArray<NrvBut>*> groups, int mode, int argument)
{
    struct FilterButton
    {
        int mode, firstId;
        bool byArgument;
    };
    static constexpr FilterButton filterButtons[]{
        {BLM_BANK, factoryBank, true}, {BLM_CATEGORY, firstCategory, true}, {BLM_EXISTING, allBanks, false}};

    // Stays -1 for a mode outside the table, which matches none of the ids built here, so every
    // lamp goes out.
    int litId = -1;
    for (const auto& filter : filterButtons)
        if (filter.mode == mode)
            litId = filter.firstId + (filter.byArgument ? argument : 0);

    for (auto* group : groups)
        for (auto* button : *group)
            button->SetValue (button->id == litId);
}

void SelectorButtons::ManualEntry (int id, LCD_Comp& display, ScrollingRowList& list, const std::function<void()>& listAll)
{
    switch (id)
    {
        case enterKey:
            // The full list must come first, since the typed number may be filtered out of the
            // current one. The number is read only afterwards, so listAll must not change it; an
            // empty listAll would throw.
            listAll();
            list.SelectItem (display.insertNum, true);
            return;

        case clearKey:
            // The fields are set directly here, so the repaint has to be requested as well.
            display.insertNum = 0;
            display.insertMode = false;
            display.repaint();
            return;

        case stepDownKey: list.Increment (-1); return;
        case stepUpKey: list.Increment (1); return;
        default: break;
    }

    // Only 0 to 9 are digits; other ids that reach this point are ignored.
    if (! juce::isPositiveAndBelow (id, 10))
        return;

    const auto typed = display.insertNum;
    // Zero counts as nothing typed, so a first 0 has no effect and a first 7 starts the number at
    // 7.
    if (typed < 1)
    {
        if (id != 0)
            display.Set_Insert_Num (id);
    }
    else if (typed < 1000)
    {
        // Shifts the number one decimal place: 12 followed by 5 gives 125. The limit lets 999 grow
        // to at most 9999, and from 1000 on further digits are dropped.
        display.Set_Insert_Num (typed * 10 + id);
    }
}
