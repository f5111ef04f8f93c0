/*
 * Runs an object browser whose bank, bank ids and options come from the Member record given to the
 * constructor. The first showPage builds the list through MakeBanks; a showing from hidden refills
 * it, and ShowMe then lays everything out from the panel's corner. Presses arrive in
 * Action_Button, list and wheel changes in changeListenerCallback, and words collect in messages
 * for the owner. With an object type of 0 there is no list, so code that uses it tests for null.
 */
#include "ObjectSelectorPage.h"

#include <utility>

namespace
{
    const juce::Point<int> objectSelectorPageWheelPlace { 620, 30 };
    constexpr int wheelShift = 34;
}

const SelectorButtons::Layout ObjectSelectorPage::buttonLayout = [] {
    SelectorButtons::Layout layout;
    layout.keypadOrigin = { 784, 28 };
    layout.keyColumnPitch = 46;
    layout.keyWidth = 44;
    layout.keyHeight = 34;
    layout.stepWidth = 40;
    layout.stepDownX = 654;
    layout.stepUpX = 714;
    layout.stepDownFirst = true;
    layout.buttonStyle = 6;
    return layout;
}();

// Without categories this gives 23 ids: 0 to 19, 25, 32 and 33. With them it adds 100 to 120,
// which Action_Button reads as categories 0 to 20.
std::vector<int> ObjectSelectorPage::bankIds (bool withCategories)
{
    std::vector<int> ids;
    for (int id = 0; id <= 19; ++id)
        ids.push_back (id);
    ids.insert (ids.end(), { 25, 32, 33 });
    if (withCategories)
        for (int id = 100; id <= 120; ++id)
            ids.push_back (id);
    return ids;
}

ObjectSelectorPage::ObjectSelectorPage (MidiCntrState& engineToUse, Member memberToShow)
    : engine (engineToUse), member (std::move (memberToShow))
{
    setOpaque (true);

    // EDIT and LIBRARY share id 6, so the pointers kept here are what tells them apart in
    // Action_Button.
    editButton = SelectorButtons::addButton (*this, commands, "EDIT", 6, 12.0f, { 36, 44, 60, 20 }, this, 6);
    libraryButton = SelectorButtons::addButton (*this, commands, "LIBRARY", 6, 12.0f, { -1000, 30, 60, 36 }, this, 6);
    okButton = SelectorButtons::addButton (*this, commands, "OK", 0, 12.0f, { 820, 518, 60, 20 }, this, 6);

    addAndMakeVisible (wheel);
    wheel.addChangeListener (this);
    wheel.setPosition (objectSelectorPageWheelPlace.x, objectSelectorPageWheelPlace.y, 120, 120);
    SelectorButtons::InitNumericButtons (*this, keypad, buttonLayout, this);
    // Places 12 and 13 are the step keys, so InitNumericButtons must have filled the keypad before
    // this.
    for (auto* step : { keypad[12], keypad[13] })
        step->ledFlag = member.stepLamps;

    for (const auto id : member.bankIds)
        addBankButton ({}, id);
    addBankButton ("ALL", SelectorButtons::allBanks);

    addChildComponent (display);
}

ObjectSelectorPage::~ObjectSelectorPage()
{
    wheel.removeChangeListener (this);
    if (list != nullptr)
        list->removeChangeListener (this);
    keypad.clear();
    bankButtons.clear();
    commands.clear();
}

NrvBut* ObjectSelectorPage::addBankButton (const juce::String& caption, int id)
{
    // bankButtons owns the button and the returned pointer is only for setting it up. The button
    // stays hidden until setVisible is called, as MakeBanks does for two of them.
    auto* button = bankButtons.add (new NrvBut (caption, id, 6, false, 12.0f));
    addChildComponent (button);
    button->textColour = 0xffffffff;
    button->addListener (this);
    return button;
}

//==================================================================================================
void ObjectSelectorPage::MakeBanks()
{
    // Set before the early return, so every opening starts from the member's kind even when the
    // list already exists.
    editKind = member.kind;
    if (member.objectType == 0 || list != nullptr)
        return;

    // The bank row is built once: a name button for bank 25 (hidden), the first bank button
    // (the factory range) and ALL.
    addBankButton (DataMBHolderClass::ProgramBankNames (25), 25);
    auto* factory = bankButtons[0];
    // Move_H is later given only the panel's offset, so the button has to keep its own design
    // position as well as its current one.
    factory->layoutXH = 426;
    factory->layoutYH = 28;
    factory->setPosition (426, 28, 54, 34);
    factory->setVisible (true);
    auto* all = addBankButton ("ALL", SelectorButtons::allBanks);
    all->layoutXH = 370;
    all->layoutYH = 136;
    all->setPosition (370, 136, 54, 34);
    all->setVisible (true);

    auto* bank = engine.VQ5.getBank (member.objectType);
    list = std::make_unique<NrvGrid> (*bank);
    addAndMakeVisible (*list);
    list->Initialize ({ 50, 180, 0, 0 });
    list->InitializeProp (128, 34, 2);
    list->LoadColorSet (0);
    list->setPosition (0, 0, 274, 476);
    list->addChangeListener (this);

    display.Set_LCD (0, 0, 0, "Nam", bank->GetCategory_M (0), {}, {});
    display.ScaleMe (0, 0, 1.0f);
    display.setVisible (true);
}

void ObjectSelectorPage::SortBank (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    if (list != nullptr)
        list->Populate (mode, argument);
}

void ObjectSelectorPage::ManualEntry (int id)
{
    if (list != nullptr)
        SelectorButtons::ManualEntry (id, display, *list, [this] { SortBank (BLM_EXISTING, 0); });
}

void ObjectSelectorPage::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

//==================================================================================================
void ObjectSelectorPage::Action_Button (NrvBut* button, int id)
{
    if (bankButtons.contains (button))
    {
        // selectedBank is a place in bankButtons, not an id. The old light goes out before the new
        // one comes on, so a second press of the same button leaves it lit.
        bankButtons[selectedBank]->SetValue (false);
        selectedBank = bankButtons.indexOf (button);
        button->SetValue (true);

        // Id 19 lists bank 19 and id 105 category 5; ALL is tested before the categories so that
        // its id is not reduced by 100.
        if (id < 100)
            SortBank (BLM_BANK, id);
        else if (id == SelectorButtons::allBanks)
            SortBank (BLM_EXISTING, 0);
        else
            SortBank (BLM_CATEGORY, id - 100);
        return;
    }

    if (keypad.contains (button))
        ManualEntry (id);
    else if (button == okButton)
        Format_Message (CallType::Close, 0, 0, 0, 0);
    else if (button == editButton)
        command_EDIT();
    else if (button == libraryButton)
        command_LIB();
}

void ObjectSelectorPage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    SelectorPage::relayListAndWheel (source, list.get(), wheel, messages, *this);
}

//==================================================================================================
void ObjectSelectorPage::ShowMe (int x, int y, int width, int height)
{
    visibility.showing();
    setVisible (true);

    // A 950-wide panel centred in the page; in a narrower page it starts left of the page's edge.
    panel = { (width - panelWidth) / 2, 0, panelWidth, panelHeight };
    // For a page 1200 wide the panel starts at 125, so the display is given 285, 44 and the list
    // 155, 132.
    const auto px = panel.getX(), py = panel.getY();

    display.MoveMe (px + 160, py + 44);
    displayPlate = { display.getX(), display.getY(), 320, 84 };
    if (list != nullptr)
    {
        list->MoveMe (px + 30, py + 132);
        // Kept for MakeRackPanel, which draws the frame around the list, so it must be read after
        // the move.
        frameBox = list->getBounds();
    }
    wheel.MoveMe (px + wheelShift, py);

    for (auto* group : { &bankButtons, &keypad, &commands })
        for (auto* button : *group)
            button->Move_H (px, py);

    setBounds (x, y, width, height);
    // Needed when the bounds stay the same, since setBounds then has nothing to redraw.
    repaint();
}

void ObjectSelectorPage::HideMe()
{
    visibility.hide();
}

void ObjectSelectorPage::RestoreMe()
{
    const auto bounds = visibility.savedBounds;
    ShowMe (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

//==================================================================================================
void ObjectSelectorPage::MakeRackPanelForKnob (juce::Graphics& g, int x, int y, int width, int height)
{
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelSEL (g, x, y, width, height, 0xff161616);
}

void ObjectSelectorPage::MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height)
{
    engine.Look.MakeRackPanelSEL (g, x, y, width, height, 0xff161616);
    engine.Look.MakeRamka (g, frameBox.getX(), frameBox.getY(), frameBox.getWidth(), frameBox.getHeight());
    engine.Look.MakeLCDFrame (g, displayPlate.getX(), displayPlate.getY(), displayPlate.getWidth(), displayPlate.getHeight(),
                              display.getWidth(), display.getHeight());

    for (auto* group : { &bankButtons, &commands, &keypad })
        for (auto* button : *group)
            button->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void ObjectSelectorPage::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    // The page is opaque, so the area beside the 950-wide panel has to be filled too.
    g.fillAll (juce::Colour (0xff191919));
    MakeRackPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight());
}

void ObjectSelectorPage::showPage (const PageCall& call)
{
    if (! visibility.shown)
    {
        // MakeBanks resets editKind to the member's kind, so the call's kind has to be set after
        // it.
        MakeBanks();
        if (member.kindFromCall)
            editKind = call.kind;
        // The algorithm page has no list: every list step is left out.
        if (list != nullptr)
        {
            list->SetParams (editKind, call.channel);
            SortBank (BLM_EXISTING, 0);
            list->SelectItem (call.item, false);
        }
    }
    // While the page is already up only the area is taken from the call; filter and selection
    // stay.
    const auto& a = call.area;
    ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
}
