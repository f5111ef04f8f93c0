/*
 * Builds the chain browser's controls once and a new list at each opening, and turns input into
 * words for the owner. Opening runs from showPage through MakeBanks, SortBank and the list's
 * selection to FxcShowMe, which sets the origin and lays the children out. Buttons come in through
 * Action_Button, the list and knob through changeListenerCallback; words gather in messages. The
 * list is null until MakeBanks has run, so methods that can be called earlier test for it.
 */
#include "FxcSelClass.h"

#include <map>

namespace
{
    const juce::Point<int> displayPlace { 386, 44 };
    const juce::Point<int> listPlace { 36, 36 };
    const juce::Point<int> wheelPlace { 660, 28 };
    // Type k gets id 100 + k and place k in typeButtons, six to a row: type 7 has id 107 and
    // stands at 370 + 84, 300 + 60, that is 454, 360.
    constexpr int typeCount = 18;
}

const SelectorButtons::Layout FxcSelClass::buttonLayout = [] {
    SelectorButtons::Layout layout;
    layout.keypadOrigin = { 786, 28 };
    layout.keyColumnPitch = 57;
    layout.keyWidth = 45;
    layout.keyHeight = 34;
    layout.stepDownX = 660;
    layout.stepUpX = 716;
    layout.buttonStyle = 6;
    return layout;
}();

FxcSelClass::FxcSelClass (MidiCntrState& engineToUse, bool) : engine (engineToUse)
{
    // A shown page fills its whole area, so nothing beneath it needs painting.
    setOpaque (true);
    addAndMakeVisible (display);
    display.Set_LCD (0, 0, 0, {}, {}, {}, {});
    display.ScaleMe (displayPlace.x, displayPlace.y, 1.0f);

    SelectorButtons::InitNumericButtons (*this, keypad, buttonLayout, this);
    addAndMakeVisible (wheel);
    wheel.addChangeListener (this);
    wheel.setPosition (wheelPlace.x, wheelPlace.y, 120, 120);

    // The order of these two calls must match closePlace and selectNonePlace, by which the buttons
    // are found later.
    SelectorButtons::addButton (*this, functionButtons, "CLOSE", 0, 12.0f, { 790, 500, 60, 20 }, this, 7);
    SelectorButtons::addButton (*this, functionButtons, "SELECT NONE", 0, 12.0f, { 370, 480, 100, 36 }, this, 7);

    // The first type ("------") is shown but not connected.
    for (int k = 0; k < typeCount; ++k)
        SelectorButtons::addButton (*this, typeButtons, DataMBHolderClass::CategoryFXC (k), 100 + k, 12.0f,
                                    { 370 + 84 * (k % 6), 300 + 60 * (k / 6), 72, 36 }, k == 0 ? nullptr : this, 6);
    // Added after the types so that it takes place 18 and a type's number still equals its place,
    // as SortBank needs.
    SelectorButtons::addButton (*this, typeButtons, "ALL", SelectorButtons::allBanks, 12.0f, { 370, 242, 68, 34 }, this, 6);

    MoveEverything();
}

FxcSelClass::~FxcSelClass()
{
    wheel.removeChangeListener (this);
    if (list != nullptr)
        list->removeChangeListener (this);
    keypad.clear();
    functionButtons.clear();
    typeButtons.clear();
}

//==================================================================================================
void FxcSelClass::MakeBanks (int kind)
{
    gridKind = kind;
    if (list != nullptr)
    {
        list->removeChangeListener (this);
        removeChildComponent (list.get());
    }

    list = std::make_unique<NrvGrid> (*engine.VQ5.getBank (OBJ_FXCHAIN));
    list->Initialize ({ 50, 180, 0, 0 });
    list->InitializeProp (128, 34, 2);
    list->LoadColorSet (0);
    addAndMakeVisible (*list);
    // Uses the origin of the last showing; FxcShowMe places the list again when the new origin is
    // known.
    list->setPosition (origin.x + listPlace.x, origin.y + listPlace.y, 274, 544);
    list->addChangeListener (this);
}

void FxcSelClass::SortBank (int mode, int argument)
{
    if (list == nullptr)
        return;

    SelectorButtons::lightFilter ({&typeButtons}, mode, argument);
    const auto isSlot = slotKind == 0 || slotKind == 3 || slotKind == 6;
    if (isSlot && mode == BLM_CATEGORY)
    {
        // The button's caption doubles as the key for the type, so a changed caption changes what
        // is looked up. An argument outside the array gives null, and the list stays as it is.
        if (auto* type = typeButtons[argument])
            list->PopulateArray (engine.VQ5.FXChain->Get_FXBoxType (type->caption));
        return;
    }
    list->Populate (mode, argument);
}

void FxcSelClass::ManualEntry (int id)
{
    if (list != nullptr)
        SelectorButtons::ManualEntry (id, display, *list, [this] { SortBank (BLM_EXISTING, 0); });
}

void FxcSelClass::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    // JUCE delivers the change message later, so several words may wait for one notification and
    // the owner has to empty the whole queue.
    sendChangeMessage();
}

//==================================================================================================
juce::String FxcSelClass::slotText (int channelShown, int kind)
{
    static const std::map<int, const char*> slotNames { { 0, "Insert" }, { 3, "AUX 1" }, { 6, "AUX 2" } };
    const auto name = slotNames.find (kind);
    if (name == slotNames.end())
        return {};
    return "Ch. " + juce::String (channelShown + 1) + "   " + name->second;
}

void FxcSelClass::UpdateMe (int channelShown, int kind, int chain)
{
    chainId = chain;
    if (channelShown != channel || kind != slotKind)
        return;

    const auto& bank = *engine.VQ5.getBank (OBJ_FXCHAIN);
    display.Set_LCD (chain, bank.GetObjCat_M (chain), bank.GetObjCat_S (chain), bank.GetObjName (chain),
                     bank.GetCategory_M (chain), slotText (channel, slotKind), "");
}

void FxcSelClass::FxcShowMe (int channelToShow, int kind, int x, int y, int width, int height, int chain)
{
    channel = channelToShow;
    slotKind = kind;
    chainId = chain;
    visibility.showing();
    // A width of 1200 gives an origin of 95; a width of 900 gives -55, so the layout then starts
    // left of the page. channel and slotKind are set before UpdateMe, which returns early when
    // they differ from its arguments.
    origin = { (width - layoutWidth) / 2, 0 };
    MoveEverything();
    UpdateMe (channel, slotKind, chainId);
    setVisible (true);
    // Comes after MoveEverything, so that on a change of size resized has the last word on where
    // CLOSE goes.
    setBounds (x, y, width, height);
    repaint();
}

void FxcSelClass::HideMe()
{
    visibility.hide();
}

void FxcSelClass::MoveEverything()
{
    display.MoveMe (origin.x, origin.y);
    displayFrame = display.getBounds();
    if (list != nullptr)
    {
        list->setPosition (origin.x + listPlace.x, origin.y + listPlace.y, 274, 544);
        listFrame = list->getBounds();
    }
    wheel.setPosition (origin.x + wheelPlace.x, origin.y + wheelPlace.y, 120, 120);

    for (auto* group : { &typeButtons, &keypad, &functionButtons })
        for (auto* button : *group)
            button->Move_H (origin.x, origin.y);
}

void FxcSelClass::resized()
{
    functionButtons[closePlace]->setBounds (origin.x + 930, getHeight() - 70, 60, 36);
}

//==================================================================================================
void FxcSelClass::Action_Button (NrvBut* button, int id)
{
    if (typeButtons.contains (button))
    {
        // ALL is tested before the range above 99 so that its id is not taken for a type; id 107
        // becomes category 7.
        if (id == SelectorButtons::allBanks)
            SortBank (BLM_EXISTING, 0);
        else if (id > 99)
            SortBank (BLM_CATEGORY, id - 100);
        else
            SortBank (BLM_BANK, id);
        return;
    }

    if (keypad.contains (button))
        ManualEntry (id);
    else if (button == functionButtons[closePlace])
        Format_Message (CallType::Close, 0, 0, 0, 0);
    else if (button == functionButtons[selectNonePlace] && list != nullptr)
        list->SetToNone();
}

void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    SelectorPage::relayListAndWheel (source, list.get(), wheel, messages, *this);
}

//==================================================================================================
void FxcSelClass::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    // The page is opaque and must cover every pixel itself, and the panel is only 1010 by 660.
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelSEL (g, origin.x, origin.y, layoutWidth, layoutHeight, 0xff161616);
    engine.Look.MakeRamka (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    engine.Look.MakeLCDFrame (g, displayFrame.getX(), displayFrame.getY(), 280, 150, displayFrame.getWidth(),
                              displayFrame.getHeight());

    // JUCE paints children after their parent, so these shadows end up beneath the buttons.
    for (auto* group : { &typeButtons, &functionButtons, &keypad })
        for (auto* button : *group)
            button->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void FxcSelClass::showPage (const PageCall& call)
{
    const auto& a = call.area;
    if (visibility.shown)
    {
        FxcShowMe (channel, slotKind, a.getX(), a.getY(), a.getWidth(), a.getHeight(), chainId);
        return;
    }
    // MakeBanks must come first because it creates the list used below. The list is filled before
    // the selection so that the chain has a row to select.
    MakeBanks (call.kind);
    list->SetParams (call.kind, call.channel);
    SortBank (BLM_EXISTING, 0);
    list->SelectItem (call.item, false);
    FxcShowMe (call.channel, call.kind, a.getX(), a.getY(), a.getWidth(), a.getHeight() - 20, call.item);
}
