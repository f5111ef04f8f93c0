/*
 * Drives the setup editor on a linked engine and compares both what it shows and the exact
 * messages it sends. Choosing a zone or a page sends dump requests; the answering dumps are played
 * by importing blocks straight into the edit buffer, after which dispatchPending lets the editor
 * refresh the open page. Requests are captured with sentBy, and settle runs between steps so that
 * traffic left from one does not count in the next. Refresh checks often give a control a value
 * the buffer does not hold, so that a refresh, or its absence, can be seen.
 */
#include "SetupEdit.h"
#include "Edit_Arp.h"
#include "RenderSupport.h"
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
#include "SetupPageTestData.h"

using namespace testsupport;
using S = SetupEdit;
using Messages = std::vector<std::vector<int>>;

namespace
{
    /** The instrument's dump requests of the edit buffers: setup base, FX and zone; master MIDI. */
    std::vector<int> request (int type, int part, int index)
    {
        // A system exclusive message of thirteen bytes, from F0 to F7. The type selects the kind
        // of object, the part its section and the index the zone: zoneRequest (2) has 0B as its
        // sixth byte and 2 as both its tenth and eleventh.
        return {0xF0, 0x07, 0x44, 0x03, 0x00, type, 0, 0, 0, part, index, 0, 0xF7};
    }
    const auto baseRequest = request (0x0B, 0, 0);
    const auto fxRequest = request (0x0B, 1, 0);
    // Master MIDI is not a section of the setup: its type is 04, where the setup's sections share
    // 0B and differ in the part.
    const auto masterMidiRequest = request (0x04, 0, 0);
    std::vector<int> zoneRequest (int zone)
    {
        return request (0x0B, 2, zone);
    }

    class SetupEditor : public LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base class goes first, because the load below needs its engine.
            LinkedEngineTest::SetUp();
            auto builder = setuppages::zones (true, 4);
            // Tempo is stored in hundredths: 12000 is 120 bpm, and the 9000 used further down is
            // shown as 90.
            builder.zone (0).set (SetupFields::Arp_Tempo, 12000);
            setuppages::load (*engine, builder);
        }

        // The button is looked up by its id, so a test does not depend on the order of the tabs.
        static NrvBut& tab (S& editor, int page) { return setuppages::withId (editor.tabs, page); }
        static NrvBut& action (S& editor, int id) { return setuppages::withId (editor.actionButtons, id); }

        // Calls the editor's handler directly with the button's own id, so no mouse event is
        // involved.
        static void press (S& editor, NrvBut& button) { editor.Action_Button (&button, button.id); }

        /** Lets what earlier steps sent reach the wire, so that the next check sees only its own. */
        void settle()
        {
            sentBy ([] {});
        }

        /** A zone dump of the loaded setup with one field changed, imported as the input thread does. */
        void zoneDump (int zone, const SetupField& field, int value)
        {
            // Starts again from the setup that SetUp loads, so the dump differs from it in one
            // field alone. The two must be kept alike; otherwise a dump of zone 0 would change the
            // tempo as well.
            auto builder = setuppages::zones (true, 4);
            builder.zone (0).set (SetupFields::Arp_Tempo, 12000);
            builder.zone (zone).set (field, value);
            const auto& bytes = builder.zoneBytes (zone);
            // The memory block takes its own copy of the bytes. The import fills the buffer at
            // once, but the open page follows only when messages are dispatched, so callers go on
            // with dispatchPending.
            engine->VQ5.SetupEdit->importZONE (juce::MemoryBlock (bytes.data(), bytes.size()), zone, true);
        }
    };
} // namespace

TEST_F (SetupEditor, StartsOnTheZonePageOfZoneOneAndAsksForIt)
{
    std::unique_ptr<S> editor;
    // Exactly one request: the constructor already opens a page and must not ask for its zone
    // twice.
    EXPECT_EQ (sentBy ([&] { editor = std::make_unique<S> (*engine); }), (Messages{zoneRequest (0)}));
    ASSERT_NE (editor->pageAs<Setp_Zone>(), nullptr);
    EXPECT_EQ (editor->pageAs<Setp_Zone>()->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ (editor->zoneButtons[z]->isVisible(), z < 4) << z;

    // A code other than the editor's own, so that it can be seen moving to PreviousPanelCode when
    // ShowMe puts 114 in its place.
    engine->CurrentPanelCode = 123;
    // Showing the editor asks for zone 0 once more; the first argument, 37, does not pick the
    // zone.
    EXPECT_EQ (sentBy ([&] { editor->ShowMe (37, 16, 64, 992, 684); }), (Messages{zoneRequest (0)}));
    EXPECT_EQ (engine->CurrentPanelCode, 114);
    EXPECT_EQ (engine->PreviousPanelCode, 123);
    EXPECT_TRUE (editor->zoneButtons[0]->value);
    EXPECT_EQ (editor->display.name, "Page Setup");
    // The x comes from a block 950 wide, centred in the editor: (992 - 950) / 2 = 21, plus 284
    // gives 305.
    EXPECT_EQ (editor->display.getPosition(), juce::Point<int> ((992 - 950) / 2 + 284, 14));
    // The button keeps to the bottom right corner: x 925 and y 638 leave 7 pixels to its right and
    // 10 below it.
    EXPECT_EQ (editor->actionButtons[0]->getBounds(), juce::Rectangle<int> (992 - 67, 684 - 46, 60, 36));
    saveRender (renderComponent (*editor), "SetupEdit_zone");
}

TEST_F (SetupEditor, EachPageNumberBuildsItsPageAndSendsExactlyItsRequests)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    // Zone 2 rather than 0, so that a request for the current zone can be told from COMMON's fixed
    // request for zone 0.
    press (editor, *editor.zoneButtons[2]);
    settle();

    struct Case
    {
        int page;
        std::function<bool (S&)> built;
        Messages requests;
    };
    // The null pointer only carries a type: decltype reads it and nothing dereferences it. The
    // result is a predicate that holds when the editor's open page is of that type.
    auto is = [] (auto* typed) { return [] (S& e) { return e.pageAs<std::remove_pointer_t<decltype (typed)>>() != nullptr; }; };
    const Case cases[] = {
        {S::ZonePage, is ((Setp_Zone*)nullptr), {zoneRequest (2)}},
        {S::CommonPage, is ((Setp_Common*)nullptr), {baseRequest, zoneRequest (0)}},
        {S::MultiFXPage, is ((Setp_FX*)nullptr), {fxRequest}},
        {S::WheelPage, is ((Setp_Wheel*)nullptr), {zoneRequest (2)}},
        {S::PedalSwitchPage, is ((Setp_PedalSW*)nullptr), {zoneRequest (2)}},
        {S::CCPedalPage, is ((Setp_CCPedal*)nullptr), {zoneRequest (2)}},
        {S::SwitchPage, is ((Setp_Switches*)nullptr), {zoneRequest (2)}},
        {S::KnobPage, is ((Setp_Sliders*)nullptr), {zoneRequest (2)}},
        {S::KeysPage, is ((Setp_KeyTrig*)nullptr), {zoneRequest (2)}},
        {S::MixPage, is ((Setp_Mix*)nullptr), {zoneRequest (2)}},
        // The arpeggiator page asks for its zone itself.
        {S::ArpPage, is ((Edit_Arp*)nullptr), {zoneRequest (2)}},
    };
    for (const auto& c : cases)
    {
        auto& t = tab (editor, c.page);
        // Whole lists are compared, so an extra, a missing or a reordered request fails.
        EXPECT_EQ (sentBy ([&] { press (editor, t); }), c.requests) << t.caption;
        EXPECT_TRUE (c.built (editor)) << t.caption;
        EXPECT_EQ (editor.pageNumber, c.page);
        saveRender (renderComponent (editor), "SetupEdit_tab_" + t.caption.replaceCharacter (' ', '_'));
        // The arpeggiator page lies over the whole editor. Its close button brings back ZONE, and
        // the settle below takes away the request this sends before the pages without a tab are
        // tried.
        if (c.page == S::ArpPage)
            press (editor, *editor.pageAs<Edit_Arp>()->page->closeButton);
        settle();
    }

    // Pages without a tab are built when asked for; 7, 10 and numbers above 15 build nothing.
    const Case hidden[] = {
        {S::RiffPage, is ((Setp_Riff*)nullptr), {zoneRequest (2)}},
        {S::DrumPadPage, is ((Setp_DrumPads*)nullptr), {zoneRequest (2)}},
        {S::PressurePage, is ((Setp_Pressure*)nullptr), {zoneRequest (2)}},
        {7, [] (S& e) { return e.page == nullptr; }, {}},
        {10, [] (S& e) { return e.page == nullptr; }, {}},
        {16, [] (S& e) { return e.page == nullptr; }, {}},
    };
    for (const auto& c : hidden)
    {
        EXPECT_EQ (sentBy ([&] { editor.SetZoneControls (2, c.page); }), c.requests) << c.page;
        EXPECT_TRUE (c.built (editor)) << c.page;
        // The number is taken over even where no page is built, so pageNumber alone does not tell
        // that editor.page is set.
        EXPECT_EQ (editor.pageNumber, c.page);
    }
}

TEST_F (SetupEditor, AZoneChoiceLightsItsButtonAndAsksForWhatThePageNeeds)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    settle();

    EXPECT_EQ (sentBy ([&] { press (editor, *editor.zoneButtons[2]); }), (Messages{zoneRequest (2)}));
    EXPECT_TRUE (editor.zoneButtons[2]->value);
    EXPECT_FALSE (editor.zoneButtons[0]->value);
    EXPECT_EQ (editor.pageAs<Setp_Zone>()->shownZone, 2);

    // COMMON asks for zone 0 whatever zone is chosen, and a choice there asks for base and master MIDI.
    press (editor, *editor.zoneButtons[3]);
    settle();
    EXPECT_EQ (sentBy ([&] { press (editor, tab (editor, S::CommonPage)); }), (Messages{baseRequest, zoneRequest (0)}));
    // With COMMON open, the chosen zone itself is not asked for at all.
    EXPECT_EQ (sentBy ([&] { press (editor, *editor.zoneButtons[1]); }), (Messages{baseRequest, masterMidiRequest}));
    press (editor, tab (editor, S::MultiFXPage));
    settle();
    EXPECT_EQ (sentBy ([&] { press (editor, *editor.zoneButtons[0]); }), (Messages{fxRequest}));
    press (editor, tab (editor, S::WheelPage));
    settle();
    // Back on a page that shows a single zone, the choice asks for that zone again.
    EXPECT_EQ (sentBy ([&] { press (editor, *editor.zoneButtons[3]); }), (Messages{zoneRequest (3)}));

    // A setup of two zones shows two buttons at the next choice; of them only the chosen one is lit.
    setuppages::load (*engine, setuppages::zones (true, 2));
    // Zone 3 was current and has no place in a setup of two, so the next choice is a zone that
    // both setups have.
    editor.SetZone (1);
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ (editor.zoneButtons[z]->isVisible(), z < 2) << z;
    EXPECT_FALSE (editor.zoneButtons[0]->value);
    EXPECT_TRUE (editor.zoneButtons[1]->value);
}

TEST_F (SetupEditor, EveryDumpThatArrivedRefreshesThePagesOfItsSection)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    editor.SetZone (2);
    auto& keyLow = *editor.pageAs<Setp_Zone>()->controls[Setp_Zone::KeyLow];

    zoneDump (3, SetupFields::ZoneCommon_Key_Zone_Low, 33); // another zone: nothing
    // Written straight into the buffer, with no dump to announce it. If the dump of zone 3
    // refreshed the page, the control would pick up this 44, so any other value shows that the
    // page was left alone.
    engine->VQ5.SetupEdit->getZone (2)->write_ZONE_Common_Key_Zone_Low (44);
    dispatchPending();
    EXPECT_NE (keyLow.value, 44);
    // This dump replaces zone 2 in the buffer, so its 45 wins over the 44 written above.
    zoneDump (2, SetupFields::ZoneCommon_Key_Zone_Low, 45);
    dispatchPending();
    EXPECT_EQ (keyLow.value, 45);

    // A base code with the ZONE page open changes nothing on it.
    keyLow.ValueChanged (50);
    juce::MemoryBlock name ("Renamed Setup       ", 20);
    // The true makes JUCE clear the 45 bytes, so the byte written next, at index 46 - 23 = 23, is
    // the only one that is not zero.
    juce::MemoryBlock base (45, true);
    base[46 - 23] = 7; // AUX FX channel
    engine->VQ5.SetupEdit->importBASE (name, base, true);
    dispatchPending();
    EXPECT_EQ (keyLow.value, 50);

    // A base dump and a zone-0 dump in a row (one change message) both reach COMMON, with zone 2 current.
    editor.SetZoneControls (2, S::CommonPage);
    auto* common = editor.pageAs<Setp_Common>();
    // 9 differs from the 7 of the earlier base dump, so the page can only have it from this one.
    base[46 - 23] = 9;
    // Both imports come before a single dispatch, so the editor has to remember each of them. If
    // one were lost, its control would keep the old value: channel 7 or tempo 120.
    engine->VQ5.SetupEdit->importBASE (name, base, true);
    zoneDump (0, SetupFields::Arp_Tempo, 9000);
    dispatchPending();
    EXPECT_EQ (common->controls[Setp_Common::AuxFxChannel]->value, 9);
    EXPECT_EQ (common->controls[Setp_Common::Tempo]->value, 90);
    // An FX code with COMMON open changes nothing.
    common->controls[Setp_Common::AuxFxChannel]->ValueChanged (3);
    juce::MemoryBlock fxSection;
    // The section is read out and imported again unchanged: what matters here is that its arrival
    // is announced, not what it holds.
    engine->VQ5.SetupEdit->GetSFX (fxSection);
    engine->VQ5.SetupEdit->importFX (fxSection, true);
    dispatchPending();
    EXPECT_EQ (common->controls[Setp_Common::AuxFxChannel]->value, 3);

    // The FX section refreshes MULTI FX; a base dump does not.
    editor.SetZoneControls (2, S::MultiFXPage);
    auto* fx = editor.pageAs<Setp_FX>();
    // The section holds 0 for this control, as the last check shows, so the 1 survives only while
    // nothing refreshes the page.
    fx->controls[Setp_FX::override1]->ValueChanged (1);
    engine->VQ5.SetupEdit->importBASE (name, base, true);
    dispatchPending();
    EXPECT_EQ (fx->controls[Setp_FX::override1]->value, 1);
    engine->VQ5.SetupEdit->importFX (fxSection, true);
    dispatchPending();
    EXPECT_EQ (fx->controls[Setp_FX::override1]->value, 0);
}

TEST_F (SetupEditor, RequestsGoUpWithTheirFieldsAndTheControlOfEveryKindOfPage)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    editor.SetZone (3);

    struct Case
    {
        int page;
        // A function rather than a control, since the page that owns the control is built only
        // when its case runs.
        std::function<QvtCont&(S&)> control;
    };
    auto tableControl = [] (int index)
    {
        // The cast to a reference throws std::bad_cast if the open page is of another kind, so a
        // wrong entry in the table cannot pass unnoticed.
        return [index] (S& e) -> QvtCont& { return *dynamic_cast<SetupTablePage&> (*e.page).controls[index]; };
    };
    auto stripControl = [] (int strip, int index)
    {
        // Controller pages group their controls in strips, so a control takes two indices: the
        // strip, then its place in that strip.
        return
            [strip, index] (S& e) -> QvtCont& { return *dynamic_cast<ControllerPage&> (*e.page).strips[strip]->controls[index]; };
    };
    const Case cases[] = {
        {S::ZonePage, tableControl (Setp_Zone::ProgramAssign)},
        {S::CommonPage, tableControl (Setp_Common::ClockSource)},
        {S::MultiFXPage, tableControl (Setp_FX::aux1LevelFirst + 2)},
        {S::MixPage, tableControl (Setp_Mix::Volume)},
        {S::RiffPage, tableControl (Setp_Riff::Active)},
        {S::WheelPage, stripControl (1, 0)},
        {S::KnobPage, stripControl (2, 0)},
        {S::CCPedalPage, stripControl (0, 0)},
        {S::PressurePage, stripControl (0, 0)},
        {S::SwitchPage, stripControl (3, 0)},
        {S::PedalSwitchPage, stripControl (1, 0)},
        {S::KeysPage, stripControl (2, 0)},
        {S::ArpPage, [] (S& e) -> QvtCont& { return *e.pageAs<Edit_Arp>()->page->controls[Arp_Cont::Tempo]; }},
    };
    for (const auto& c : cases)
    {
        editor.SetZoneControls (3, c.page);
        // Both are cleared after the page change, so the message and the bound control found below
        // can only come from this control's request.
        editor.messages.clear();
        editor.boundControl = nullptr;
        auto& control = c.control (editor);
        control.setiPadCntr();
        // The request reaches the editor through queued messages, so nothing can be counted before
        // they are dispatched.
        dispatchPending();
        ASSERT_EQ (editor.messages.size(), 1) << c.page;
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (editor.messages[0]), 19) << c.page;
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (editor.messages[0]), control.controlId) << c.page;
        EXPECT_EQ (editor.boundControl, &control) << c.page;
        if (c.page == S::ArpPage)
            editor.SetZoneControls (3, S::ZonePage);
    }

    // An edit word of a page goes nowhere; an object request (18) goes up from ZONE but not from COMMON.
    editor.SetZoneControls (3, S::ZonePage);
    editor.messages.clear();
    auto& assign = *editor.pageAs<Setp_Zone>()->controls[Setp_Zone::ProgramAssign];
    assign.Send_Change (100);
    dispatchPending();
    EXPECT_TRUE (editor.messages.isEmpty());
    assign.setPopObject();
    dispatchPending();
    ASSERT_EQ (editor.messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (editor.messages[0]), 18);
    editor.SetZoneControls (3, S::CommonPage);
    editor.messages.clear();
    editor.pageAs<Setp_Common>()->controls[Setp_Common::ClockSource]->setPopObject();
    dispatchPending();
    EXPECT_TRUE (editor.messages.isEmpty());

    // IMPORT ZONE, WRITE and CLOSE.
    const auto setup = engine->Get_CUR_SETUP();
    // COMMON is open, but zone 3 is still the current one: IMPORT ZONE carries it in the fourth
    // field, where WRITE has 0. Both also carry the editor's panel code 114 and the current setup,
    // while CLOSE has nothing but its code 13.
    const std::pair<int, StateMessage64> buttons[] = {
        {S::importZoneId, makeStateMessage64 (22, 0, 114, 3, setup)},
        {S::writeId, makeStateMessage64 (20, 0, 114, 0, setup)},
        {S::closeId, makeStateMessage64 (13, 0, 0, 0, 0)},
    };
    for (const auto& [id, word] : buttons)
    {
        editor.messages.clear();
        press (editor, action (editor, id));
        ASSERT_EQ (editor.messages.size(), 1) << id;
        EXPECT_EQ (editor.messages[0], word) << id;
    }
}

TEST_F (SetupEditor, TheArpeggiatorPageCoversTheEditorAndItsCloseReturnsToZone)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    editor.SetZone (2);

    press (editor, tab (editor, S::ArpPage));
    auto* frame = editor.pageAs<Edit_Arp>();
    ASSERT_NE (frame, nullptr);
    // The page covers the editor's own CLOSE as well, which is why that button is hidden until the
    // page is closed.
    EXPECT_EQ (frame->getBounds(), editor.getLocalBounds());
    // The engine holds what the arpeggiator page is editing: here a setup, and within it zone 2.
    EXPECT_EQ (engine->ArpContextKind, Arp_Cont::setupContext);
    EXPECT_EQ (engine->ArpContextIndex, 2);
    EXPECT_FALSE (editor.actionButtons[0]->isVisible());

    // A dump of the current zone hands its arpeggiator block to the page.
    frame->page->controls[Arp_Cont::Tempo]->ValueChanged (333);
    zoneDump (2, SetupFields::Arp_Tempo, 14000);
    dispatchPending();
    EXPECT_EQ (frame->page->controls[Arp_Cont::Tempo]->value, 140);

    settle();
    // Its CLOSE brings back the ZONE page for zone 2 and the editor's CLOSE.
    EXPECT_EQ (sentBy ([&] { press (editor, *frame->page->closeButton); }), (Messages{zoneRequest (2)}));
    EXPECT_NE (editor.pageAs<Setp_Zone>(), nullptr);
    EXPECT_EQ (editor.pageAs<Setp_Zone>()->shownZone, 2);
    EXPECT_TRUE (editor.actionButtons[0]->isVisible());
    EXPECT_EQ (editor.pageNumber, S::ZonePage);
}

TEST_F (SetupEditor, HideMeParksAndRestoreMeComesBackAtZoneOneEvenFromTheArpeggiatorPage)
{
    S editor (*engine);
    editor.ShowMe (0, 16, 64, 992, 684);
    editor.SetZone (2);
    editor.HideMe();
    EXPECT_FALSE (editor.isVisible());
    // Hiding also moves the editor far off the screen and shrinks it, so its working bounds are no
    // longer the current ones.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    settle();

    // RestoreMe is given no bounds, so the editor has to bring back those of the last ShowMe. The
    // earlier choice of zone 2 is given up: only zone 0 is asked for.
    EXPECT_EQ (sentBy ([&] { editor.RestoreMe (0); }), (Messages{zoneRequest (0)}));
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (16, 64, 992, 684));
    EXPECT_EQ (editor.currentZone, 0);
    EXPECT_TRUE (editor.isVisible());

    // Parked with the arpeggiator page open: back on the ZONE page, with CLOSE.
    press (editor, tab (editor, S::ArpPage));
    editor.HideMe();
    // The arpeggiator page is dropped on hiding already, not on the way back, so ShowMe does not
    // meet a page that covers the editor.
    EXPECT_EQ (editor.pageAs<Edit_Arp>(), nullptr);
    editor.ShowMe (0, 16, 64, 992, 684);
    EXPECT_NE (editor.pageAs<Setp_Zone>(), nullptr);
    EXPECT_EQ (editor.pageNumber, S::ZonePage);
    EXPECT_TRUE (editor.actionButtons[0]->isVisible());
}
