/*
 * Runs the setup editor: one page at a time is built from a table of rules, told which zone to
 * show and fed by dump requests sent through the engine. Button presses enter through
 * Action_Button and either choose a zone, swap the page or queue a word for the main view. The
 * answers to requests come back later through changeListenerCallback, which turns the engine's
 * change codes into redraws and also relays the words of the open page upwards. The number of the
 * open page and the page object must always match, because the rules cast the page to its class by
 * that number.
 */
#include "SetupEdit.h"
#include "ControlWords.h"
#include "ControllerPage.h"
#include "Edit_Arp.h"
#include "KitText.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"
#include "Setp_CCPedal.h"
#include "Setp_Common.h"
#include "Setp_DrumPads.h"
#include "Setp_FX.h"
#include "Setp_KeyTrig.h"
#include "Setp_Mix.h"
#include "Setp_PedalSW.h"
#include "Setp_Pressure.h"
#include "Setp_Riff.h"
#include "Setp_Sliders.h"
#include "Setp_Switches.h"
#include "Setp_Wheel.h"
#include "Setp_Zone.h"
#include "SetupTablePage.h"

#include <iterator>
#include <tuple>
#include <utility>

namespace
{
    constexpr int setupKind = 114, setupEditorPanel = 114;
    constexpr int pageX = 110, pageY = 160, editorPageWidth = 840, editorPageHeight = 500;

    /** The tabs in their column, top to bottom: caption and page number. */
    const std::pair<const char*, int> tabTable[] = {
        {"ZONE", SetupEdit::ZonePage},
        {"COMMON", SetupEdit::CommonPage},
        {"MULTI FX", SetupEdit::MultiFXPage},
        {"WHEEL", SetupEdit::WheelPage},
        {"PEDAL SW", SetupEdit::PedalSwitchPage},
        {"CC PEDAL", SetupEdit::CCPedalPage},
        {"SWITCH", SetupEdit::SwitchPage},
        {"KNOB", SetupEdit::KnobPage},
        {"KEYS", SetupEdit::KeysPage},
        {"ARP", SetupEdit::ArpPage},
        {"MIX", SetupEdit::MixPage},
    };

    /** Makes a page and places it where the editor's pages go. */
    template <typename PageClass> std::unique_ptr<juce::Component> build (MidiCntrState& engine)
    {
        auto page = std::make_unique<PageClass> (engine);
        page->SetPosition (1.0f, pageX, pageY, editorPageWidth, editorPageHeight);
        return page;
    }

    /** Pages that show one zone. */
    template <typename PageClass> void showZone (juce::Component& page, int zone)
    {
        // The cast is unchecked, so a rule has to name the same class here and in build.
        static_cast<PageClass&> (page).setZone (zone);
    }

    /** A table or controller page's word queue and the control its last value-entry request came from. */
    struct PageWords
    {
        // Stays null for a page of neither kind, which changeListenerCallback takes as nothing to
        // forward.
        juce::Array<StateMessage64>* messages = nullptr;
        QvtCont* touched = nullptr;
    };

    // Tries the two page families in turn, since the editor holds its page only as a plain
    // Component.
    PageWords wordsOf (juce::Component& page)
    {
        // OwnedArray gives nullptr for an index out of range, so a table page without controls
        // yields no touched control rather than a bad read.
        if (auto* table = dynamic_cast<SetupTablePage*> (&page))
            return {&table->messages, table->controls[table->touchedIndex]};
        if (auto* controller = dynamic_cast<ControllerPage*> (&page))
            return {&controller->messages, controller->touchedControl()};
        return {};
    }
} // namespace

/** What the editor does with one page number: how to build the page, how it shows the editor's
    zone, which dump requests follow its building, and which of its words go up. */
struct SetupEdit::PageRule
{
    enum class Requests
    {
        currentZone,  ///< the zone the editor shows
        baseAndZone0, ///< the base part, then zone 0 (the setup's tempo lives there)
        fx            ///< the FX section
    };
    enum class Forwards
    {
        nothing,
        valueEntry,         ///< 19
        valueEntryAndObject ///< 19 and 18
    };

    int number;
    std::unique_ptr<juce::Component> (*make) (MidiCntrState&);
    // Receives the page that make built. The entries for the common, FX and mix pages ignore the
    // zone number.
    void (*display) (juce::Component&, int);
    // This value decides two things: what SetZoneControls asks for and, through followsZone(),
    // whether a zone change or a zone dump redraws the page.
    Requests requests;
    Forwards forwards;
    /** The page shows the current zone (or the zones of the mix) and follows its dumps. */
    bool followsZone() const { return requests == Requests::currentZone; }
};

// Searches a static table, so the pointer stays valid for the life of the program. ArpPage has no
// row and gives nullptr like an unknown number; buildPage therefore sends it to openArp before
// looking here.
const SetupEdit::PageRule* SetupEdit::ruleOf (int number)
{
    using R = PageRule::Requests;
    using F = PageRule::Forwards;
    // Rows are found by number, so their order carries no meaning. A new page needs a row here
    // and, to be reached by a tab, another in tabTable.
    static const PageRule rules[] = {
        {ZonePage, build<Setp_Zone>, showZone<Setp_Zone>, R::currentZone, F::valueEntryAndObject},
        {CommonPage, build<Setp_Common>, [] (juce::Component& p, int) { static_cast<Setp_Common&> (p).DisplayCommon(); },
         R::baseAndZone0, F::valueEntry},
        {WheelPage, build<Setp_Wheel>, showZone<Setp_Wheel>, R::currentZone, F::valueEntry},
        {KnobPage, build<Setp_Sliders>, showZone<Setp_Sliders>, R::currentZone, F::valueEntry},
        {SwitchPage, build<Setp_Switches>, showZone<Setp_Switches>, R::currentZone, F::valueEntry},
        {RiffPage, build<Setp_Riff>, showZone<Setp_Riff>, R::currentZone, F::valueEntryAndObject},
        {MultiFXPage, build<Setp_FX>, [] (juce::Component& p, int) { static_cast<Setp_FX&> (p).DisplayFXPar(); }, R::fx,
         F::valueEntry},
        {PedalSwitchPage, build<Setp_PedalSW>, showZone<Setp_PedalSW>, R::currentZone, F::valueEntry},
        {DrumPadPage, build<Setp_DrumPads>, showZone<Setp_DrumPads>, R::currentZone, F::nothing},
        {KeysPage, build<Setp_KeyTrig>, showZone<Setp_KeyTrig>, R::currentZone, F::valueEntry},
        {CCPedalPage, build<Setp_CCPedal>, showZone<Setp_CCPedal>, R::currentZone, F::valueEntry},
        {PressurePage, build<Setp_Pressure>, showZone<Setp_Pressure>, R::currentZone, F::valueEntry},
        {MixPage, build<Setp_Mix>, [] (juce::Component& p, int) { static_cast<Setp_Mix&> (p).setZones(); }, R::currentZone,
         F::valueEntryAndObject},
    };

    for (const auto& rule : rules)
        if (rule.number == number)
            return &rule;
    return nullptr;
}

SetupEdit::SetupEdit (MidiCntrState& engineToUse) : engine (engineToUse), display (1, 212, 103)
{
    setOpaque (true);

    // All sixteen buttons are made at once, and a button's index in the array is its zone, which
    // Action_Button relies on.
    for (int zone = 0; zone < numZones; ++zone)
    {
        auto* b = zoneButtons.add (new NrvBut (juce::String (zone + 1), zone, 7, false, 12.0f));
        b->textColour = 0xddffffff;
        // Buttons start 52 pixels apart and are 48 wide, leaving gaps of 4: zone 0 sits at x 114,
        // zone 1 at 166 and zone 15 at 894.
        b->setPosition (114 + 52 * zone, 130, 48, 30);
        addChildComponent (b);
        b->addListener (this);
        // Four buttons show at first; SetZone later passes the setup's real zone count to
        // ResetButtons.
        b->setVisible (zone < 4);
    }

    for (int row = 0; row < (int)std::size (tabTable); ++row)
    {
        // The page number doubles as the button id, so Action_Button can hand the id straight to
        // SetZoneControls.
        auto* tab = tabs.add (new NrvBut (tabTable[row].first, tabTable[row].second, 7, false, 12.0f));
        // A step of 39 for a height of 38 leaves one pixel between tabs; the eleventh, MIX, lands
        // at y 564.
        tab->setPosition (10, 174 + 39 * row, 87, 38);
        tab->addListener (this);
        tab->ledFlag = false;
        tab->textColour = 0xfff0f0f0;
        addAndMakeVisible (tab);
    }

    // CLOSE has to stay first, because the other methods reach it as actionButtons[0].
    const std::tuple<const char*, int, juce::Rectangle<int>> actions[] = {{"CLOSE", closeId, {906, 643, 60, 38}},
                                                                          {"WRITE", writeId, {140, 14, 100, 38}},
                                                                          {"IMPORT ZONE", importZoneId, {140, 74, 100, 38}}};
    for (const auto& [caption, id, bounds] : actions)
    {
        auto* b = actionButtons.add (new NrvBut (caption, id, 7, false, 12.0f));
        b->addListener (this);
        b->textColour = 0xffffffff;
        b->ledFlag = false;
        b->setPosition (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
        addAndMakeVisible (b);
    }

    display.Set_LCD (0, 0, 0, "Nam", "", "", "");
    display.ScaleMe (14, 14, 1.0f);
    addAndMakeVisible (display);

    // Must follow the loop above: SetZoneControls ends by using actionButtons[0].
    SetZoneControls (0, ZonePage);
    engine.setupEditChanges().addChangeListener (this);
}

SetupEdit::~SetupEdit()
{
    // The broadcaster keeps a bare pointer to this listener, so it has to be removed before the
    // editor goes.
    engine.setupEditChanges().removeChangeListener (this);
    // Deleted directly instead of retired, while the members of the editor still exist.
    page.reset();
}

void SetupEdit::ask (const juce::MemoryBlock& request)
{
    engine.SEND_quin_SYSEX (request);
}

Edit_Arp* SetupEdit::arp() const
{
    return pageAs<Edit_Arp>();
}

void SetupEdit::CleanUp()
{
    // The deleter takes ownership because the call may come from inside the page itself: the
    // arpeggiator page's CLOSE runs Action_Button, SetZoneControls, buildPage and then this, with
    // the button's own callback still on the stack.
    retired.retire (std::move (page));
}

void SetupEdit::HideArp()
{
    if (arp() != nullptr)
        CleanUp();
}

// Retires the old page before making the new one, so the editor never shows two. It does not touch
// pageNumber: the caller must set it to the same number afterwards, or a later display call would
// cast the page to the wrong class.
void SetupEdit::buildPage (int zone, int number)
{
    CleanUp();

    if (number == ArpPage)
    {
        openArp (zone);
        return;
    }

    // A number without a rule leaves the editor with no page, for the old one has already gone.
    if (const auto* rule = ruleOf (number))
    {
        page = rule->make (engine);
        addAndMakeVisible (*page);
        rule->display (*page, zone);
        // The cast finds the broadcaster side of the page, if it has one; a page without it is
        // shown but not listened to.
        if (auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*> (page.get()))
            broadcaster->addChangeListener (this);
    }
}

void SetupEdit::openArp (int zone)
{
    // The context is set before the frame is constructed, so it is already in place while Edit_Arp
    // builds itself.
    engine.ArpContextKind = (juce::uint8)Arp_Cont::setupContext;
    engine.ArpContextIndex = (juce::uint8)zone;

    auto frame = std::make_unique<Edit_Arp> (engine);
    addChildComponent (*frame);
    // Both the button and the change messages come from the inner page, not from the frame;
    // Action_Button later recognises this button by its pointer.
    frame->page->closeButton->addListener (this);
    frame->page->addChangeListener (this);
    frame->SetPosition (1.0f, 0, 0, getWidth(), getHeight());
    frame->setVisible (true);
    // Hidden while the inner page offers its own CLOSE; Action_Button and HideMe show it again.
    actionButtons[0]->setVisible (false);
    page = std::move (frame);
}

// Draws the page first from what the engine already holds, then asks for fresh data. The answers
// arrive later as change codes, and refresh() draws the page again.
void SetupEdit::SetZoneControls (int zone, int number)
{
    buildPage (zone, number);

    if (const auto* rule = number != ArpPage ? ruleOf (number) : nullptr)
    {
        auto& fifo = *engine.VQ5.Fifo;
        switch (rule->requests)
        {
        case PageRule::Requests::currentZone:
            // The request names currentZone and not the zone argument; the calls in this class
            // pass the same value for both.
            ask (fifo.ASK_SETUP_ZONE (0, currentZone));
            break;
        // Both answers matter to the common page: refresh() redraws it for a base dump and for a
        // dump of zone 0.
        case PageRule::Requests::baseAndZone0:
            ask (fifo.ASK_SETUP_BASE (0));
            ask (fifo.ASK_SETUP_ZONE (0, 0));
            break;
        case PageRule::Requests::fx:
            ask (fifo.ASK_SETUP_FX (0));
            break;
        }
    }

    pageNumber = number;

    auto& close = *actionButtons[0];
    // JUCE ignores setAlwaysOnTop when the flag does not change, so it is switched off and on
    // again to bring CLOSE in front of the page just added.
    close.setAlwaysOnTop (false);
    close.setAlwaysOnTop (true);
}

// With a count of 4 and zone 2, buttons 0 to 3 are shown, any of these that was lit goes dark, and
// button 2 lights up. A zone outside 0 to 15 lights nothing.
void SetupEdit::ResetButtons (int count, int zone)
{
    for (int i = 0; i < numZones; ++i)
    {
        auto& b = *zoneButtons[i];
        b.setVisible (i < count);
        if (b.isVisible() && b.value)
            b.SetValue (false);
    }
    if (juce::isPositiveAndBelow (zone, numZones))
        zoneButtons[zone]->SetValue (true);
}

// What is asked for depends on the open page: the common page needs the base and the master's MIDI
// data, the FX page the FX section, and the others, or no page, the zone itself.
void SetupEdit::SetZone (int zone)
{
    ResetButtons (engine.setupSnapshot()->read_ZONE_COUNT(), zone);
    // Set before the requests go out, because refresh() compares the code of an arriving zone dump
    // with it.
    currentZone = zone;

    auto& fifo = *engine.VQ5.Fifo;
    if (auto* common = pageAs<Setp_Common>())
    {
        // The master's MIDI section holds the base tempo the clock-source switch sends.
        ask (fifo.ASK_SETUP_BASE (0));
        ask (fifo.ASK_MASTER_MIDI());
        common->DisplayCommon();
        return;
    }

    // Shows what the buffer holds at once, without waiting for the dump requested below. The FX
    // page does not follow zones and is handled next.
    if (const auto* rule = ruleOf (pageNumber); rule != nullptr && page != nullptr && rule->followsZone())
        rule->display (*page, zone);

    if (auto* fx = pageAs<Setp_FX>())
    {
        ask (fifo.ASK_SETUP_FX (0));
        fx->DisplayFXPar();
        return;
    }

    // With the arpeggiator page open this request is what refreshes it.
    ask (fifo.ASK_SETUP_ZONE (0, zone));
    repaint();
}

// Codes 0 to 15 are zone numbers; the base and FX codes are tested first, and anything else is
// dropped by the range test. With zone 3 chosen, a dump of zone 0 redraws the common page but no
// zone page, and a dump of zone 5 redraws nothing.
void SetupEdit::refresh (int code)
{
    if (code == CHG_MLT_BASE)
    {
        if (auto* common = pageAs<Setp_Common>())
            common->DisplayCommon();
        return;
    }

    if (code == CHG_MLT_FX)
    {
        if (auto* fx = pageAs<Setp_FX>())
            fx->DisplayFXPar();
        return;
    }

    if (!juce::isPositiveAndBelow (code, numZones))
        return;

    // The setup's tempo lives in zone 0: COMMON follows zone 0's dumps whatever zone is chosen.
    if (auto* common = pageAs<Setp_Common>())
    {
        if (code == 0 || code == currentZone)
            common->DisplayCommon();
        return;
    }

    if (code != currentZone || page == nullptr)
        return;

    if (auto* frame = arp())
    {
        // The arpeggiator page has no rule and so no display function; it is handed the zone's
        // data directly.
        frame->page->Arrange_Arp (engine.copySetupZoneArp (code));
        return;
    }

    if (const auto* rule = ruleOf (pageNumber); rule != nullptr && rule->followsZone())
        rule->display (*page, code);
}

// The null argument stands where a table page passes its edit handler, as the editor handles no
// edits itself. An object request leaves boundControl as it was, since only a value entry needs a
// control.
void SetupEdit::forward (juce::Array<StateMessage64>& words, QvtCont* touched, bool takesObjectRequests)
{
    if (ControlWords::isValueEntry (ControlWords::relay (words, messages, *this, nullptr, takesObjectRequests)))
        boundControl = touched;
}

void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &engine.setupEditChanges())
    {
        // JUCE merges change messages that are still pending, so one callback can stand for
        // several dumps; the whole list of codes has to be worked through.
        for (const auto code : engine.takeSetupChanges())
            refresh (code);
        return;
    }

    if (page == nullptr)
        return;

    if (auto* frame = arp())
    {
        auto& container = *frame->page;
        // Only the inner page's queue is relayed, and with object requests allowed, as no rule
        // exists to say so.
        if (source == &container)
            forward (container.messages, container.controls[container.requestingControl], true);
        return;
    }

    // Compares broadcaster pointers, which may differ from the Component pointer of the same
    // object. A late message from a page already replaced ends here.
    if (source != dynamic_cast<juce::ChangeBroadcaster*> (page.get()))
        return;

    if (const auto* rule = ruleOf (pageNumber); rule != nullptr && rule->forwards != PageRule::Forwards::nothing)
        if (const auto words = wordsOf (*page); words.messages != nullptr)
            forward (*words.messages, words.touched, rule->forwards == PageRule::Forwards::valueEntryAndObject);
}

// Sorts presses by the array that holds the button and not by id, because the ids overlap: 2 is
// both the third zone button and the WHEEL tab.
void SetupEdit::Action_Button (NrvBut* button, int)
{
    if (const auto zone = zoneButtons.indexOf (button); zone >= 0)
    {
        SetZone (zone);
        return;
    }

    if (tabs.contains (button))
    {
        SetZoneControls (currentZone, button->id);
        return;
    }

    if (actionButtons.contains (button))
    {
        const auto setup = engine.Get_CUR_SETUP();
        // Of the three words only IMPORT ZONE carries the zone; WRITE concerns the setup as a
        // whole, and CLOSE sends zeros.
        if (button->id == importZoneId)
            Format_Message (CallType::CopyPart, setupKind, 0, currentZone, setup);
        else if (button->id == writeId)
            Format_Message (CallType::Write, setupKind, 0, 0, setup);
        else if (button->id == closeId)
            Format_Message (CallType::Close, 0, 0, 0, 0);
        return;
    }

    // The arpeggiator page's CLOSE: back to the ZONE page (the frame goes on the message loop).
    if (auto* frame = arp(); frame != nullptr && button == frame->page->closeButton.get())
    {
        actionButtons[0]->setVisible (true);
        SetZoneControls (currentZone, ZonePage);
    }
}

void SetupEdit::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // makeStateMessage64 takes the index before the edit kind, the reverse of this method's
    // parameters.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

void SetupEdit::ShowMe (int number, int x, int y, int width, int height)
{
    // The layout is 950 wide and centred: a width of 1150 gives an offset of 100, and the display
    // is then moved with x 370.
    offsetX = (width - 950) / 2;
    engine.PreviousPanelCode = engine.CurrentPanelCode;
    engine.CurrentPanelCode = setupEditorPanel;

    // Every showing starts at the first zone, whichever page was left open, and sends that page's
    // requests.
    SetZone (0);

    display.MoveMe (offsetX + 270, 0);
    // Read after the move, since paint() draws the LCD frame at this point.
    displayPosition = display.getPosition();

    const auto setup = engine.setupSnapshot();
    display.Set_LCD (number, setup->getCategory(), 0, setup->GETNAME().trim(), "", "", "");

    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SetupEdit::HideMe()
{
    // Parked with the arpeggiator page open, the editor comes back on the ZONE page with its CLOSE.
    if (arp() != nullptr)
    {
        actionButtons[0]->setVisible (true);
        // Uses buildPage and not SetZoneControls so that parking the editor sends no dump
        // requests; pageNumber must then be set by hand.
        buildPage (currentZone, ZonePage);
        pageNumber = ZonePage;
    }

    // Has to come before the move off screen, as RestoreMe takes its area from here.
    rememberedBounds = getBounds();
    setVisible (false);
    setBounds (-4150, -3000, 50, 50);
}

void SetupEdit::RestoreMe (int number)
{
    setBounds (rememberedBounds);
    ShowMe (number, rememberedBounds.getX(), rememberedBounds.getY(), rememberedBounds.getWidth(), rememberedBounds.getHeight());
}

void SetupEdit::resized()
{
    // Replaces the position given in the constructor: an editor of 950 by 690 puts CLOSE at 883,
    // 644.
    actionButtons[0]->setPosition (getWidth() - 67, getHeight() - 46, 60, 36);
}

void SetupEdit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeLCDFrame (g, displayPosition.x, displayPosition.y, 280, 130, 212, 103);

    // A component is normally clipped to its own bounds, so the parent draws the shadows that fall
    // outside its buttons.
    for (auto* b : zoneButtons)
        b->DropShadow (g, 0, 0, 2.0f, 3.0f);

    const auto& first = *zoneButtons[0];
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    // The label's box ends where the first button begins: with the button at x 114 it spans 54 to
    // 114.
    KitText::draw (g, "ZONE:", first.getX() - 60, first.getY(), 60, first.getHeight(), juce::Justification::centred);

    for (auto* b : tabs)
        b->DropShadow (g, 0, 0, 2.0f, 3.0f);
    for (auto* b : actionButtons)
        b->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void SetupEdit::showPage (const PageCall& call)
{
    const auto& a = call.area;
    ShowMe (call.item, a.getX(), a.getY(), a.getWidth(), a.getHeight());
}
