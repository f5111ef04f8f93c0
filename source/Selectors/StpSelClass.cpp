/*
 * Builds and runs the page on which a setup is chosen. The constructor creates the children and
 * places them, and presses arrive in Action_Button, which turns them into a filter, a typed key, a
 * word or the favourites. Words leave through StpSelMessage to the listeners, and the loaded setup
 * comes back through UpdateMe, which fills the display and the zone preview. SortBank keeps the
 * list and the lit bank button in step, so a filter change goes through it and not straight to the
 * list.
 */
#include "StpSelClass.h"

namespace
{
    const juce::Rectangle<int> stpSelClassListPlace { 24, 24, 240, 544 };
    const juce::Point<int> stpSelClassDisplayPlace { 350, 16 };
    const juce::Rectangle<int> stpSelClassWheelPlace { 653, 17, 120, 120 };
    const juce::Rectangle<int> zonesPlace { 310, 174, 594, 460 };
    constexpr juce::uint32 pageFill = 0xff191919, panelFill = 0xff161616;
}

// Fields not set here, such as those for category buttons, which this page does not build, keep
// the defaults of SelectorButtons::Layout.
const SelectorButtons::Layout StpSelClass::buttonLayout = [] {
    SelectorButtons::Layout layout;
    layout.keypadOrigin = { 779, 17 };
    layout.keyColumnPitch = 64;
    layout.keyWidth = 48;
    layout.stepDownX = 653;
    layout.stepUpX = 709;
    layout.bankOrigin = { 280, 10 };
    layout.bankPitch = 40;
    layout.bankWidth = 60;
    return layout;
}();

StpSelClass::StpSelClass (MidiCntrState& engineToUse)
    : FavouritesSelector (engineToUse, { OBJ_SETUP, editKind, FavoriteCont::setupKind, false, panelCode, { -3800, -3000, 50, 50 }, 1 }),
      zones (engineToUse, false)
{
    // An opaque component promises JUCE to cover its whole area; the fillAll in MakeRackPanel
    // keeps that promise because pageFill has full alpha.
    setOpaque (true);

    InitNumericButtons();
    addAndMakeVisible (wheel);
    wheel.layoutXH = stpSelClassWheelPlace.getX();
    wheel.layoutYH = stpSelClassWheelPlace.getY();
    wheel.setPosition (stpSelClassWheelPlace.getX(), stpSelClassWheelPlace.getY(), stpSelClassWheelPlace.getWidth(), stpSelClassWheelPlace.getHeight());

    InitBankButtons();

    addAndMakeVisible (display);
    display.Set_LCD (0, 0, 0, {}, {}, {}, {});
    display.ScaleMe (stpSelClassDisplayPlace.x, stpSelClassDisplayPlace.y, 1.0f);

    // Added invisible and switched on further down, once the preview has its position.
    addChildComponent (zones);

    addAndMakeVisible (list);
    list.Initialize ({ 40, 160, 0, 0 });
    list.InitializeProp (128, 34, 2);
    list.LoadColorSet (0);
    list.listWidth = 210;
    list.setPosition (stpSelClassListPlace.getX(), stpSelClassListPlace.getY(), stpSelClassListPlace.getWidth(), stpSelClassListPlace.getHeight());

    InitFunctionButtons();

    zones.setPosition (zonesPlace.getX(), zonesPlace.getY(), zonesPlace.getWidth(), zonesPlace.getHeight());
    zones.setVisible (true);
    zones.SetMe();
    MoveEverything();
}

StpSelClass::~StpSelClass()
{
    // The buttons hold this page as their listener. The bank buttons and the keypad belong to the
    // base class and would otherwise be deleted only after this class's own part is gone.
    bankButtons.clear();
    keypad.clear();
    functionButtons.clear();
}

//==================================================================================================
// Building

void StpSelClass::InitNumericButtons()
{
    SelectorButtons::InitNumericButtons (*this, keypad, buttonLayout, this);
}

void StpSelClass::InitBankButtons()
{
    SelectorButtons::InitBankButtons (*this, bankButtons, buttonLayout, this);
}

void StpSelClass::InitFunctionButtons()
{
    SelectorButtons::addButton (*this, functionButtons, "EDIT", 6, 12.0f, { 280, 134, 60, 40 }, this);
    SelectorButtons::addButton (*this, functionButtons, "FAVORITES", 0, 12.0f, { 40, 590, 100, 40 }, this);
}

void StpSelClass::MoveEverything()
{
    // Each frame is read after its child has moved, because paint draws the borders from listFrame
    // and displayFrame; read earlier, they would surround the old places.
    list.MoveMe (0, 0);
    listFrame = list.getBounds();
    display.MoveMe (0, 0);
    displayFrame = display.getBounds();
    wheel.Move_H (0, 0);
    zones.setBounds (zones.position);

    for (auto* group : { &bankButtons, &keypad, &functionButtons })
        for (auto* button : *group)
            button->Move_H (0, 0);
}

//==================================================================================================
// Listeners and words

void StpSelClass::addListener (StpSelListener* listener)
{
    listeners.add (listener);
}

void StpSelClass::StpSelMessage (StateMessage64 word)
{
    listeners.call ([word] (StpSelListener& listener) { listener.StpSelMessage (word); });
}

//==================================================================================================
// Showing

void StpSelClass::StpShowMe (int x, int y, int width, int height)
{
    visibility.showing();
    MoveEverything();
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

//==================================================================================================
// Filters, typed numbers and the display

void StpSelClass::lightBank (int place)
{
    // Puts out the old button before litBank changes, as its place is lost afterwards. Calling it
    // for the place already lit ends with that button lit again. The bank buttons must exist by
    // now, and place must be a valid index, since the array gives null for any other.
    bankButtons[litBank]->SetValue (false);
    litBank = place;
    bankButtons[litBank]->SetValue (true);
}

void StpSelClass::SortBank (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    list.Populate (mode, argument);

    // BLM_EXISTING lights ALL; BLM_BANK lights FACTORY for argument 0 and USER for argument 1.
    // Other combinations leave the lit button as it was.
    if (mode == BLM_EXISTING)
        lightBank (allPlace);
    else if (mode == BLM_BANK && (argument == 0 || argument == 1))
        lightBank (argument == 0 ? factoryPlace : userPlace);
}

void StpSelClass::UpdateMe (int setupId)
{
    const auto& bank = *engine.VQ5.getBank (OBJ_SETUP);
    display.Set_LCD (setupId, bank.GetObjCat_M (setupId), bank.GetObjCat_S (setupId), bank.GetObjName (setupId),
                     bank.GetCategory_M (setupId), "", "");
    // setupId serves the display alone. The zones come from the setup edit buffer, so the setup
    // has to be loaded there before this call for both to show the same one.
    zones.UpdateMe (engine.setupSnapshot().get());
}

void StpSelClass::command_EDIT()
{
    Format_Message (CallType::Edit, editKind, 0, list.channel, 0);
}

//==================================================================================================
// Buttons

void StpSelClass::Action_Button (NrvBut* button, int id)
{
    if (takeBankOrClosePress (button, id))
        return;

    if (keypad.contains (button))
    {
        ManualEntry (id);
        return;
    }

    // Compared by button and not by id, because ids repeat between the button lists.
    if (button == functionButtons[editPlace])
    {
        command_EDIT();
        return;
    }

    if (button == functionButtons[favoritesPlace])
        ShowFavorites();
}

//==================================================================================================
// Painting

void StpSelClass::MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height)
{
    g.fillAll (juce::Colour (pageFill));
    engine.Look.MakeRackPanelSEL (g, x, y, width, height, panelFill);
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    MakeRackPanel (g, 0, 0, getWidth(), getHeight());
    engine.Look.MakeRamka (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    engine.Look.MakeLCDFrame (g, displayFrame.getX(), displayFrame.getY(), displayWidth, displayHeight,
                              displayFrame.getWidth(), displayFrame.getHeight());

    // A component paints before its children, so the shadows drawn here lie beneath the buttons
    // and can reach beyond their bounds.
    for (auto* group : { &bankButtons, &functionButtons, &keypad })
        for (auto* button : *group)
            button->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void StpSelClass::showPage (const PageCall& call)
{
    // A page already up keeps its filter and selection and only takes the new area. Otherwise the
    // list is filled first and the item selected second, because filling starts the selection
    // afresh.
    if (! visibility.shown)
    {
        list.SetParams (editKind, call.channel);
        SortBank (BLM_EXISTING, 0);
        list.SelectItem (call.item, false);
    }
    const auto& a = call.area;
    StpShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
}

void StpSelClass::pickFavourite (int setup)
{
    ShowFavorites();
    // Returns to the full list first, since a setup outside the current filter would have no row
    // to select.
    SortBank (BLM_EXISTING, 0);
    list.SelectItem (setup, true);
}

