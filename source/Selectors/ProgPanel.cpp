/*
 * Builds a filterable list of the program bank with its buttons and keypad, and leaves the
 * handling of presses to its owner. The constructor creates the widgets once; PrgShowMe then
 * resets the layout origin, lets MoveEverything place the list and buttons, and sets the panel's
 * own bounds. Painting relies on the list frame recorded by that move and on the buttons' design
 * positions, and draws nothing until the panel counts as shown.
 */
#include "ProgPanel.h"

namespace
{
    const juce::Rectangle<int> progPanelListPlace { 30, 26, 274, 544 };
    constexpr int startShift = 17;
}

const SelectorButtons::Layout ProgPanel::buttonLayout = [] {
    SelectorButtons::Layout layout;
    layout.keypadOrigin = { 786, 17 };
    layout.stepDownX = 660;
    layout.stepUpX = 716;
    layout.stepDownCaption = "-";
    layout.stepUpCaption = "+";
    layout.bankOrigin = { 360, 250 };
    layout.bankPitch = 50;
    layout.bankWidth = SelectorButtons::groupButtonWidth;
    layout.categoryOrigin = { 486, 250 };
    layout.parkedCategory = { -1000, 208 };
    layout.parkedCategoryHidden = true;
    return layout;
}();

// The list keeps working on the engine's program bank, so that bank must exist before the panel is
// built.
ProgPanel::ProgPanel (MidiCntrState& engineToUse) : engine (engineToUse), list (*engineToUse.VQ5.getBank (OBJ_PROGRAM))
{
    // Being opaque, the panel is painted without what lies behind it, so MakeRackPanel has to fill
    // the whole area.
    setOpaque (true);
    addAndMakeVisible (list);

    addChildComponent (closeButton);
    closeButton.textColour = 0xffffffff;
    closeButton.ledFlag = false;
    closeButton.setPosition (838, 518, 60, 36);
    closeButton.setVisible (true);

    InitNumericButtons();
    InitBankButtons();
    InitCategoryButtons();

    list.Initialize ({ 50, 180 });
    list.InitializeProp (128, 34, 2);
    list.LoadColorSet (0);
    list.setPosition (progPanelListPlace.getX(), progPanelListPlace.getY(), progPanelListPlace.getWidth(), progPanelListPlace.getHeight());

    // Until the first show lays the panel out, the bank and category buttons stand a little right.
    for (auto* group : { &bankButtons, &categoryButtons })
        for (auto* button : *group)
            button->Move_H (startShift, 0);
}

ProgPanel::~ProgPanel()
{
    bankButtons.clear();
    categoryButtons.clear();
    keypad.clear();
}

void ProgPanel::InitNumericButtons()
{
    // The null listener here and in the two methods below leaves the buttons silent until the
    // owner registers itself on them.
    SelectorButtons::InitNumericButtons (*this, keypad, buttonLayout, nullptr);
}

void ProgPanel::InitBankButtons()
{
    SelectorButtons::InitBankButtons (*this, bankButtons, buttonLayout, nullptr);
}

void ProgPanel::InitCategoryButtons()
{
    SelectorButtons::InitCategoryButtons (*this, categoryButtons, buttonLayout, nullptr);
}

//==================================================================================================
void ProgPanel::SortBank (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    list.Populate (mode, argument);
}

void ProgPanel::MoveEverything()
{
    // Places are computed from the origin and the fixed design positions, not from the current
    // ones, so repeated calls do not add up. CLOSE is not moved and keeps the place the
    // constructor gave it.
    list.setPosition (origin.x + progPanelListPlace.getX(), origin.y + progPanelListPlace.getY(), progPanelListPlace.getWidth(),
                      progPanelListPlace.getHeight());
    for (auto* group : { &bankButtons, &keypad, &categoryButtons })
        for (auto* button : *group)
            button->Move_H (origin.x, origin.y);
    // Taken after the list has moved, because paint draws the frame around these bounds.
    listFrame = list.getBounds();
}

void ProgPanel::PrgShowMe (int channelToShow, int x, int y, int width, int height)
{
    channel = channelToShow;
    visibility.showing();
    list.SetParams (editKind, channel);
    // Children are placed relative to the panel, so the origin is zero and x and y go only to
    // setBounds. This also undoes the constructor's shift: FACTORY returns from 377 to 360.
    origin = {};
    layoutWidth = width;
    MoveEverything();
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void ProgPanel::HideMe()
{
    visibility.hide();
}

void ProgPanel::RestoreMe()
{
    visibility.restore();
}

//==================================================================================================
void ProgPanel::MakeRackPanel (juce::Graphics& g, int, int, int, int)
{
    g.fillAll (juce::Colour (0xff131313));
}

void ProgPanel::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    MakeRackPanel (g, 0, 0, getWidth(), getHeight());
    for (auto* key : keypad)
        key->DropShadow (g, 0, 0, 2.0f, 3.0f);

    engine.Look.MakeRamka (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());

    // Index 0 is the parked category at x -1000, so the first category in view is at index 1.
    const auto* firstCategory = categoryButtons[1];
    // The top edge comes from category 1, level with ALL; bank button 0 is FACTORY, one row lower.
    // With the layout's places the frame starts at 344, 230 and ends at x 454, 16 short of the
    // CATEGORY frame at 470.
    engine.Resor.FrameIt (g, bankButtons[0]->designX - 16, firstCategory->designY - 20, 110, 226, "BANK");
    engine.Resor.FrameIt (g, firstCategory->designX - 16, firstCategory->designY - 20, 286, 226, "CATEGORY");
}
