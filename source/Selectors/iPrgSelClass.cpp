/*
 * Builds and runs the page on which one channel's program is chosen. Presses arrive in
 * Action_Button and become a filter, a typed key or a command; commands leave as words through
 * PrgSelMessage. The display is filled by DisplayMe, which ignores other channels, so the channel
 * set in ShowMe decides which calls count. SortBank refills the list and lights the matching
 * button among banks and categories. Painting goes through a kept picture of the panel, which is
 * dropped when a button appears or disappears.
 */
#include "iPrgSelClass.h"

#include "DataMBHolderClass.h"

#include <map>


namespace
{
    // One function button. Its position in the table becomes its index in functionButtons, so the
    // order has to match FunctionPlace.
    struct FunctionSpec
    {
        const char* caption;
        int id;
        juce::Rectangle<int> place;
    };

    /** The function buttons in place order (see FunctionPlace); CLOSE is built but never shown. */
    const FunctionSpec functionSpecs[] = { { "EDIT", 6, { 388, 190, 100, 40 } },
                                           { "INFO", 6, { 509, 190, 100, 40 } },
                                           { "CLOSE", 0, { 820, 530, 80, 40 } },
                                           { "FAVORITES", 0, { 388, 530, 100, 40 } },
                                           { "PARAMETERS", 6, { 632, 190, 100, 40 } } };

    const juce::Rectangle<int> iPrgSelClassListPlace { 40, 24, 248, 544 };
    const juce::Point<int> iPrgSelClassDisplayPlace { 376, 22 };
    const juce::Rectangle<int> iPrgSelClassWheelPlace { 680, 28, 120, 120 };
    constexpr int wheelPanelSize = 200;
    constexpr juce::uint32 iPrgSelClassPageFill = 0xff191919, iPrgSelClassPanelFill = 0xff161616;
}

// Key width and key column pitch are not set here and keep the defaults of
// SelectorButtons::Layout.
const SelectorButtons::Layout iPrgSelClass::buttonLayout = [] {
    SelectorButtons::Layout layout;
    layout.keypadOrigin = { 806, 28 };
    layout.stepDownX = 680;
    layout.stepUpX = 736;
    layout.bankOrigin = { 304, 30 };
    layout.bankPitch = 46;
    layout.bankWidth = 60;
    layout.categoryOrigin = { 436, 280 };
    layout.parkedCategory = { -1000, -1000 };
    return layout;
}();

iPrgSelClass::iPrgSelClass (MidiCntrState& engineToUse)
    : FavouritesSelector (engineToUse, { OBJ_PROGRAM, editKind, FavoriteCont::programKind, true, panelCode, { -3600, -3000, 50, 50 }, 0 })
{
    setOpaque (true);
    addAndMakeVisible (list);

    InitFunctionButtons();
    InitBankButtons();
    InitNumericButtons();
    InitCategoryButtons();
    // Comes last because it moves the list, display, wheel and all four button groups, which have
    // to be filled by then.
    PositionHor();
}

iPrgSelClass::~iPrgSelClass()
{
    // The display belongs to the base class and outlives this class's part, so it must let go of
    // this listener first. The bank buttons and the keypad are emptied here for the same reason.
    display.removeChangeListener (this);
    bankButtons.clear();
    functionButtons.clear();
    keypad.clear();
    categoryButtons.clear();
}

//==================================================================================================
// Building

void iPrgSelClass::InitFunctionButtons()
{
    for (const auto& spec : functionSpecs)
        SelectorButtons::addButton (*this, functionButtons, spec.caption, spec.id, 12.0f, spec.place, this);

    // Hidden but left in the list: without it FAVORITES would slip from place 3 to 2 and
    // PARAMETERS from 4 to 3, and presses would run the wrong commands.
    functionButtons[closePlace]->setVisible (false);
}

// Sets up the list and the display as well as the bank buttons. Registering as the display's
// listener is what brings its presses to changeListenerCallback.
void iPrgSelClass::InitBankButtons()
{
    list.Initialize ({ 40, 170, 0, 0 });
    list.InitializeProp (128, 34, 2);
    list.LoadColorSet (0);
    list.listWidth = 218;
    list.setPosition (iPrgSelClassListPlace.getX(), iPrgSelClassListPlace.getY(), iPrgSelClassListPlace.getWidth(), iPrgSelClassListPlace.getHeight());

    SelectorButtons::InitBankButtons (*this, bankButtons, buttonLayout, this);

    addAndMakeVisible (display);
    display.ScaleMe (iPrgSelClassDisplayPlace.x, iPrgSelClassDisplayPlace.y, 1.0f);
    display.addChangeListener (this);
}

void iPrgSelClass::InitNumericButtons()
{
    // The wheel gets its own picture of the panel, drawn once into a 200 by 200 image. The inner
    // block ends the Graphics object before the image is handed over, so the drawing is finished
    // by then.
    juce::Image panel (juce::Image::ARGB, wheelPanelSize, wheelPanelSize, true);
    {
        juce::Graphics g (panel);
        MakeRackPanelForKnob (g, 0, 0, wheelPanelSize, wheelPanelSize);
    }
    wheel.SetBackDrop (panel);
    addAndMakeVisible (wheel);
    wheel.layoutXH = iPrgSelClassWheelPlace.getX();
    wheel.layoutYH = iPrgSelClassWheelPlace.getY();
    wheel.setPosition (iPrgSelClassWheelPlace.getX(), iPrgSelClassWheelPlace.getY(), iPrgSelClassWheelPlace.getWidth(), iPrgSelClassWheelPlace.getHeight());

    SelectorButtons::InitNumericButtons (*this, keypad, buttonLayout, this);
}

void iPrgSelClass::InitCategoryButtons()
{
    SelectorButtons::InitCategoryButtons (*this, categoryButtons, buttonLayout, this);
}

void iPrgSelClass::PositionHor()
{
    display.MoveMe (0, 0);
    list.MoveMe (0, 0);
    // Read after MoveMe, because paintPanel draws the list's border from this rectangle.
    listFrame = list.getBounds();
    wheel.Move_H (0, 0);

    for (auto* group : { &bankButtons, &functionButtons, &keypad, &categoryButtons })
        for (auto* button : *group)
            button->Move_H (0, 0);
}

//==================================================================================================
// Listeners and words

void iPrgSelClass::addListener (iPrgSelListener* listener)
{
    listeners.add (listener);
}

void iPrgSelClass::PrgSelMessage (StateMessage64 word)
{
    listeners.call ([word] (iPrgSelListener& listener) { listener.PrgSelMessage (word); });
}

//==================================================================================================
// Showing

void iPrgSelClass::ShowMe (int channelToShow, int x, int y, int width, int height)
{
    // Stored before anything else, as DisplayMe, Parameter_Change and the commands all work on
    // this channel.
    channel = channelToShow;
    visibility.showing();
    PositionHor();
    setBounds (x, y, width, height);
    setVisible (true);
    repaint();
}

//==================================================================================================
// Filters, typed numbers and the display

void iPrgSelClass::SortBank (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    list.Populate (mode, argument);
    // Both groups are passed together, so that lighting a category puts out the bank button and
    // the other way round.
    SelectorButtons::lightFilter ({&bankButtons, &categoryButtons}, mode, argument);
}

void iPrgSelClass::DisplayMe (int channelShown, int program)
{
    // Program changes on other channels end here; without this test they would overwrite the
    // display of the page's own channel.
    if (channelShown != channel)
        return;

    const auto& programs = *engine.VQ5.ProgramBank;
    const auto category = programs.getCategory_M (program, 0);
    // Channels count from 0 inside the program and from 1 on the display: channel 0 reads "Ch. 1".
    display.Set_LCD (program, category, programs.getCategory_S (program, 0), programs.GETNAME (program, 0),
                     DataMBHolderClass::CategoryPrg_M (category), "Ch. " + juce::String (channel + 1),
                     programs.getZOLTHW7 (program, 0));
}

void iPrgSelClass::UpdateMe (int channelShown, int program)
{
    DisplayMe (channelShown, program);
}

void iPrgSelClass::Parameter_Change (int row, int value)
{
    // The value is a program number only in a row of kind Program, so both the row's channel and
    // its kind are checked before it reaches the display.
    if (engine.Params.channel (row) == channel && engine.Params.kind (row) == ParamKind::Program)
        DisplayMe (channel, value);
}

//==================================================================================================
// Buttons

void iPrgSelClass::Action_Button (NrvBut* button, int id)
{
    if (takeBankOrClosePress (button, id))
        return;

    if (categoryButtons.contains (button))
    {
        // The argument is the category's offset from the first id: firstCategory gives 0,
        // firstCategory + 3 gives 3.
        SortBank (BLM_CATEGORY, id - SelectorButtons::firstCategory);
        return;
    }

    if (keypad.contains (button))
    {
        ManualEntry (id);
        return;
    }

    if (functionButtons.contains (button))
    {
        // Keyed by place, because EDIT, INFO and PARAMETERS share id 6 and CLOSE and FAVORITES
        // share id 0. The table is built at the first function press and then reused. A new button
        // needs its entry here as well as in functionSpecs and FunctionPlace; a place without an
        // entry does nothing.
        static const std::map<int, void (iPrgSelClass::*)()> byPlace {
            { editPlace, &iPrgSelClass::command_EDIT },         { infoPlace, &iPrgSelClass::command_INFO },
            { closePlace, &iPrgSelClass::closeFromButton },     { favoritesPlace, &iPrgSelClass::ShowFavorites },
            { parametersPlace, &iPrgSelClass::ShowControllers }
        };
        const auto action = byPlace.find (functionButtons.indexOf (button));
        if (action != byPlace.end())
            (this->*(action->second)) ();
    }
}

void iPrgSelClass::closeFromButton()
{
    Format_Message (CallType::Close, 0, 0, 0, 0);
}

bool iPrgSelClass::currentProgramExists() const
{
    return engine.VQ5.ProgramBank->exists (engine.Get_CUR_PROGRAM (channel));
}

void iPrgSelClass::ShowControllers()
{
    // Unlike EDIT and INFO, this is sent without checking that the channel's program exists.
    Format_Message (CallType::ProgramView, editKind, 0, channel, 0);
}

void iPrgSelClass::command_EDIT()
{
    if (currentProgramExists())
        Format_Message (CallType::Edit, editKind, 0, channel, 0);
}

void iPrgSelClass::command_INFO()
{
    // INFO names the current program in its word, whereas EDIT leaves that field 0 and passes only
    // the kind and the channel.
    if (currentProgramExists())
        Format_Message (CallType::Info, editKind, engine.Get_CUR_PROGRAM (channel), channel, 0);
}

void iPrgSelClass::command_ARP()
{
    command_EDIT();
}

//==================================================================================================
// Notifications

void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // This class added itself to the display, so it answers the display's messages itself; those
    // of other sources belong to the base class.
    if (source != &display)
    {
        FavouritesSelector::changeListenerCallback (source);
        return;
    }

    // The display reports a press and again a release: one click asks once.
    if (display.mouseCode != 506)
        ShowControllers();
}

//==================================================================================================
// Painting

void iPrgSelClass::MakeRackPanel (juce::Graphics& g, int x, int y, int width, int height)
{
    g.fillAll (juce::Colour (iPrgSelClassPageFill));
    engine.Look.MakeRackPanelSEL (g, x, y, width, height, iPrgSelClassPanelFill);
}

void iPrgSelClass::MakeRackPanelForKnob (juce::Graphics& g, int x, int y, int width, int height)
{
    g.fillAll (juce::Colour (iPrgSelClassPageFill));
    engine.Look.MakeRackPanelSEL (g, x, y, width, height, iPrgSelClassPanelFill);
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    // The kept picture contains the buttons' shadows, so it is stale as soon as a button is shown
    // or hidden. Comparing the flags with those of the last painting finds this without the code
    // that switches buttons having to report it.
    if (auto shown = shownButtons(); shown != keptPanelButtons)
    {
        keptPanel.invalidate();
        keptPanelButtons = std::move (shown);
    }
    keptPanel.draw (g, getLocalBounds(), 1.0f, [this] (juce::Graphics& k) { paintPanel (k); });
}

std::vector<bool> iPrgSelClass::shownButtons() const
{
    std::vector<bool> shown;
    // The groups come in a fixed order, so equal positions in two results mean the same button.
    // isVisible gives the button's own flag, so hiding the whole page does not change the result.
    for (const auto* group : { &bankButtons, &functionButtons, &keypad, &categoryButtons })
        for (const auto* button : *group)
            shown.push_back (button->isVisible());
    return shown;
}

void iPrgSelClass::paintPanel (juce::Graphics& g)
{
    MakeRackPanel (g, 0, 0, getWidth(), getHeight());
    engine.Look.MakeRamka (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    // The category frame hangs on the button at index 1 and is placed 16 left of and 20 above its
    // design position: a button at 436, 280 gives a frame starting at 420, 260. At least two
    // category buttons must exist.
    const auto* first = categoryButtons[1];
    engine.Resor.FrameIt (g, first->designX - 16, first->designY - 20, 284, 226, "CATEGORY");

    for (auto* group : { &bankButtons, &functionButtons, &keypad, &categoryButtons })
        for (auto* button : *group)
            button->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void iPrgSelClass::showPage (const PageCall& call)
{
    const auto& a = call.area;
    // Worked out before ShowMe, which sets both the shown flag and the channel and would make this
    // false. A page up on channel 0 and called for channel 2 is filled anew; called for channel 0
    // again, it is only laid out.
    const bool fresh = ! visibility.shown || channel != call.channel;
    if (fresh)
    {
        list.SetParams (editKind, call.channel);
        SortBank (BLM_EXISTING, 0);
        list.SelectItem (call.item, false);
    }
    ShowMe (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
    // Has to follow ShowMe: until the page has taken over the new channel, DisplayMe would discard
    // the call.
    if (fresh)
        DisplayMe (call.channel, call.item);
}

void iPrgSelClass::pickFavourite (int button)
{
    // Opens the favourites first, since the push goes to the favourites object and not to the
    // list.
    ShowFavorites();
    favorites->PushButton (button);
}

