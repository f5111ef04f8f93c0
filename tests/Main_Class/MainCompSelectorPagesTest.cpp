/*
 * Drives the program, setup, FX-chain and object selectors inside the real main view, with a
 * simulated instrument on the other end. A choice made by keypad, wheel, list row or favourite
 * travels from the page through the view and engine to the simulator, and the tests compare what
 * the simulator then holds, and often the exact message, with the choice. Display texts and lists
 * are checked against the engine's own banks. View and engine work through pending messages, so
 * results are read after dispatchPending or waitFor. Pages opened from a selector are replaced by
 * logging ones where only the call matters.
 */
#include "ViewOnSimulatorFixture.h"

#include "AppBar.h"
#include "DataMBHolderClass.h"
#include "FxcSelClass.h"
#include "ObjMultiClass.h"
#include "ObjectSelectorPage.h"
#include "StpSelClass.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "StandInPages.h"
#include "i_Control.h"
#include "iPrgSelClass.h"

namespace
{
    using Bytes = std::vector<int>;

    /** The program-select message for a channel (0-15) and a program id. */
    Bytes programSelect (int channel, int id) { return { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x20, channel, id >> 7, id & 127, 0xF7 }; }

    /** The setup-number message. */
    Bytes setupSelect (int id) { return { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x11, id >> 7, id & 127, 0xF7 }; }

    // Ids are looked up within one group only. The result is null when the group has no such
    // button, and callers press the button without a check, so the id must exist there.
    NrvBut* buttonWithId (const juce::OwnedArray<NrvBut>& group, int id)
    {
        for (auto* b : group)
            if (b->id == id)
                return b;
        return nullptr;
    }

    /** The simulator comes to hold the id (as the reader tells) and heard exactly the message. */
    ::testing::AssertionResult instrumentTook (const testsupport::InstrumentSimulator& simulator, const std::function<int()>& held, int id,
                                               const Bytes& message)
    {
        // The state is polled first, because the message travels asynchronously. Once the
        // simulator holds the id, the message that set it must already be among those heard.
        if (! testsupport::waitFor ([&] { return held() == id; }))
            return ::testing::AssertionFailure() << "the simulator holds " << held() << ", not " << id;
        const auto heard = simulator.heard();
        // The message may stand anywhere in the record, since other traffic can come before or
        // after it, but it must match byte for byte.
        if (std::find (heard.begin(), heard.end(), message) == heard.end())
            return ::testing::AssertionFailure() << "the message choosing " << id << " was not heard";
        return ::testing::AssertionSuccess();
    }

    /** Types a number and Enter on a keypad, as taps do, and lets the view take what follows. */
    void typeNumber (const juce::OwnedArray<NrvBut>& keypad, int number)
    {
        // Digit keys carry their own digit as id, so 12 presses the buttons 1 and 2, and then 100,
        // the Enter key.
        for (const auto digit : juce::String (number))
            buttonWithId (keypad, digit - '0')->Action();
        buttonWithId (keypad, 100)->Action();
        testsupport::dispatchPending();
    }

    /** The main view on the simulator with the program selector it shows after the splash. */
    class ProgramSelectorInTheView : public ViewOnSimulatorTest
    {
    protected:
        // The page is fetched from its slot only after the simulator has started, when the view
        // exists and is past its splash. Tests check the pointer first, since a fatal failure here
        // would be less clear.
        void SetUp() override
        {
            ViewOnSimulatorTest::SetUp();
            startOnSimulator();
            page = view->prgSel.as<iPrgSelClass>();
        }

        MidiCntrState& engine() { return processor->engine; }
        ObjProgramBankClass& programs() { return *engine().VQ5.ProgramBank; }

        /** The simulator's channel holds the program, selected by exactly its program-select message. */
        ::testing::AssertionResult instrumentHolds (int channel, int id)
        {
            // The reader is passed as a function, not as a value, because instrumentTook calls it
            // again and again until the id matches.
            return instrumentTook (*simulator, [&] { return simulator->selectedProgram (channel); }, id, programSelect (channel, id));
        }

        /** The display's texts, after the view has taken the engine's events. */
        std::vector<juce::String> displayTexts()
        {
            // The display changes only when the view handles the engine's events, so reading it
            // without this dispatch could return the texts of the previous program.
            testsupport::dispatchPending();
            const auto& d = page->display;
            return { d.numberText, d.name, d.line2, d.line3, d.line4 };
        }

        /** The display's texts as they must be for a program on a channel. */
        std::vector<juce::String> expectedTexts (int id, int channel)
        {
            // The order must match that of displayTexts. All but the number and channel come from
            // the bank, and channel index 0 is written as "Ch. 1".
            return { juce::String (id), programs().GETNAME (id, 0), DataMBHolderClass::CategoryPrg_M (programs().getCategory_M (id, 0)),
                     "Ch. " + juce::String (channel + 1), programs().getZOLTHW7 (id, 0) };
        }

        // Borrowed from the view's slot, which keeps the page.
        iPrgSelClass* page = nullptr;
    };
}

// Covers the state after start-up, then a resize, then an organ program. The resize part compares
// counts of heard messages, so a layout that chose a program again would be noticed.
TEST_F (ProgramSelectorInTheView, AfterTheSplashTheSelectorShowsChannel1WithItsProgram)
{
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->isVisible());
    EXPECT_TRUE (view->prgSel.shown);
    EXPECT_EQ (engine().CurrentPanelCode, 122);
    EXPECT_EQ (page->getBounds(), view->Get_CompDefaultPosition().withTrimmedTop (62));
    EXPECT_EQ (page->channel, 0);
    EXPECT_EQ (displayTexts(), expectedTexts (engine().Get_CUR_PROGRAM (0), 0));

    // A resize lays the shown page out again and chooses nothing.
    const auto heard = simulator->heard().size();
    view->setSize (1100, 800);
    testsupport::dispatchPending();
    // The main area is 1068 by 716 at (16, 64). Taking 62 off the top for the selector head leaves
    // 1068 by 654 at (16, 126).
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 1100 - 32, 800 - 84).withTrimmedTop (62));
    EXPECT_EQ (simulator->heard().size(), heard);
    view->setSize (1024, 798);

    // An organ program shows "HW7", any other "ZOLT".
    int organ = 0;
    // The search stops at the first organ program, and 0 stands for none found. The limit checked
    // below keeps the number to four digits for the keypad.
    for (int id = 1; id <= 2304 && organ == 0; ++id)
        if (programs().exists (id) && programs().getZOLTHW7 (id, 0) == "HW7")
            organ = id;
    ASSERT_GT (organ, 0);
    ASSERT_LT (organ, 10000);
    typeNumber (page->keypad, organ);
    ASSERT_TRUE (instrumentHolds (0, organ));
    EXPECT_EQ (displayTexts(), expectedTexts (organ, 0));
    EXPECT_EQ (page->display.line4, "HW7");
}

TEST_F (ProgramSelectorInTheView, EveryWayOfChoosingSelectsTheProgramOnTheInstrument)
{
    ASSERT_NE (page, nullptr);
    // An id is sent as two 7-bit halves. 1024 becomes 8 and 0, so this number fails if only the
    // low half is sent.
    typeNumber (page->keypad, 1024);
    ASSERT_TRUE (instrumentHolds (0, 1024));
    EXPECT_EQ (engine().Get_CUR_PROGRAM (0), 1024);
    EXPECT_EQ (displayTexts(), expectedTexts (1024, 0));

    // The data wheel, then the step keys, move by one listed program and send each step.
    typeNumber (page->keypad, 500);
    ASSERT_TRUE (instrumentHolds (0, 500));
    // The neighbour is taken from the list, not by adding 1 to the id, because the bank may have
    // gaps. The id must be listed and must not sit at the end towards which the step goes.
    const auto next = [&] (int id, int step)
    {
        const auto row = page->list.items.indexOf (id);
        return page->list.items[row + step];
    };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        int direction;
    };
    // The order matters: the wheel goes to 1 and back to 0, then the keys go up and down. Each
    // pair therefore returns to program 500, and each single step is a real change.
    const Step steps[] {
        { "wheel up", [&] { page->wheel.SetValue (1); }, 1 },
        { "wheel down", [&] { page->wheel.SetValue (0); }, -1 },
        { "step up", [&] { buttonWithId (page->keypad, 201)->Action(); }, 1 },
        { "step down", [&] { buttonWithId (page->keypad, 200)->Action(); }, -1 },
    };
    auto current = 500;
    for (const auto& step : steps)
    {
        // The expected program is worked out before the step is made, while the list and the
        // current program are still those the step starts from.
        const auto expected = next (current, step.direction);
        step.act();
        ASSERT_TRUE (instrumentHolds (0, expected)) << step.what;
        EXPECT_EQ (displayTexts(), expectedTexts (expected, 0)) << step.what;
        current = expected;
    }

    // On another channel the selector shows that channel and chooses there.
    view->Change_CHANNEL (4);
    testsupport::dispatchPending();
    EXPECT_EQ (page->channel, 4);
    typeNumber (page->keypad, 33);
    // The message must now carry channel byte 4, followed by 0 and 33, which shows that the choice
    // no longer goes to channel index 0.
    ASSERT_TRUE (instrumentHolds (4, 33));
    EXPECT_EQ (displayTexts(), expectedTexts (33, 4));
}

TEST_F (ProgramSelectorInTheView, EachFilterListsItsProgramsAndLightsExactlyItsButton)
{
    ASSERT_NE (page, nullptr);
    // The filter for ids from 1025 up needs programs in that range, as an empty expected list
    // counts as a failure below.
    addUserObjects (OBJ_PROGRAM, 1025, 1030);
    struct Filter
    {
        const juce::OwnedArray<NrvBut>* group;
        int id;
        std::function<bool (int)> belongs;
    };
    std::vector<Filter> filters {
        { &page->bankButtons, 0, [] (int id) { return id <= 1024; } },
        { &page->bankButtons, 1, [] (int id) { return id >= 1025; } },
        { &page->bankButtons, 200, [] (int) { return true; } },
    };
    // The category is captured by value because the function is called after this loop has ended.
    // Categories 1 to 10 belong to the buttons 101 to 110.
    for (int category = 1; category <= 10; ++category)
        filters.push_back ({ &page->categoryButtons, 100 + category,
                             [this, category] (int id) { return programs().getCategory_M (id, 0) == category; } });

    for (const auto& filter : filters)
    {
        buttonWithId (*filter.group, filter.id)->Action();
        // Ids are gathered in ascending order, so the comparison checks the order of the page's
        // list as well as its content.
        juce::Array<int> expected;
        for (int id = 1; id <= 2304; ++id)
            if (programs().exists (id) && filter.belongs (id))
                expected.add (id);
        EXPECT_FALSE (expected.isEmpty()) << filter.id;
        EXPECT_EQ (page->list.items, expected) << filter.id;

        // Lit buttons are collected over both groups. A single id in the result shows that
        // choosing a category puts out the bank button, and the other way round.
        std::vector<int> lit;
        for (auto* group : { &page->bankButtons, &page->categoryButtons })
            for (auto* b : *group)
                if (b->value)
                    lit.push_back (b->id);
        EXPECT_EQ (lit, std::vector<int> { filter.id });
    }
}

TEST_F (ProgramSelectorInTheView, AFavouriteAssignedThroughTheTouchEntryIsSavedShownAndRecalled)
{
    ASSERT_NE (page, nullptr);
    page->functionButtons[iPrgSelClass::favoritesPlace]->Action();
    ASSERT_NE (page->favorites, nullptr);
    EXPECT_TRUE (page->favorites->isVisible());
    EXPECT_EQ (page->favorites->getBounds(), page->getLocalBounds());

    // Hold slot 7: the view opens the touch entry on the overlay's assign control; 3, 0, 0, Enter.
    auto& slot = *page->favorites->slots[7];
    // Calling the timer's callback by hand between press and release makes this a hold without
    // waiting. A press and release without it is a tap, which recalls the slot.
    slot.mouseDown_ACT();
    slot.timerCallback();
    slot.mouseUp_ACT();
    testsupport::dispatchPending();
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->shown);
    EXPECT_EQ (entry->control.getComponent(), &page->favorites->assign);
    for (const auto key : { 3, 0, 0, 100 })
        entry->ManualEntry (key);
    testsupport::dispatchPending();

    // Each slot takes three bytes, so slot 7 starts at byte 21. That byte stays 0 for a program,
    // and 300 is 0x012C, stored as 0x01 in byte 22 and 0x2C in byte 23.
    juce::MemoryBlock file;
    ASSERT_TRUE (FileMan::FavoiritiesFile().loadFileAsData (file));
    ASSERT_EQ (file.getSize(), 96u);
    EXPECT_EQ (testsupport::toVector (file), [] {
        std::vector<int> expected (96, 0);
        expected[22] = 0x01;
        expected[23] = 0x2C;
        return expected;
    }());
    EXPECT_EQ (slot.objectNumber, 300);
    EXPECT_EQ (slot.display->name, programs().GETNAME (300, 0));
    ASSERT_TRUE (instrumentHolds (0, 300));

    // Another program, then a tap on the slot recalls 300 on the instrument.
    view->i_show_Control (false, nullptr);
    // Choosing program 5 in between makes the recall a real change. Otherwise the simulator would
    // already hold 300 before the tap.
    typeNumber (page->keypad, 5);
    ASSERT_TRUE (instrumentHolds (0, 5));
    slot.mouseDown_ACT();
    slot.mouseUp_ACT();
    ASSERT_TRUE (instrumentHolds (0, 300));
    EXPECT_EQ (displayTexts(), expectedTexts (300, 0));
}

TEST_F (ProgramSelectorInTheView, AFavouriteThatCannotBeSavedIsReportedInTheFooterAndNotShown)
{
    ASSERT_NE (page, nullptr);
    page->ShowFavorites();
    // A folder where the file belongs: no save can succeed.
    ASSERT_TRUE (FileMan::FavoiritiesFile().deleteFile());
    ASSERT_TRUE (FileMan::FavoiritiesFile().createDirectory());

    auto& slot = *page->favorites->slots[2];
    slot.mouseDown_ACT();
    slot.timerCallback();
    slot.mouseUp_ACT();
    testsupport::dispatchPending();
    // The assign control is set directly with notification and sending, the same path a finished
    // touch entry takes, so the keypad is not needed here.
    page->favorites->assign.setValue (44, true, true);
    testsupport::dispatchPending();

    // Both the slot on screen and the engine's block must still hold 0. If either kept 44, a
    // favourite that is missing from the file would seem to be assigned.
    EXPECT_EQ (slot.objectNumber, 0);
    EXPECT_EQ (FavoriteSlot::read (engine().FavoritesBlock, 2).id(), 0);
    EXPECT_TRUE (view->footer->statusText.contains ("Favorites could not be saved")) << view->footer->statusText;
}

TEST_F (ProgramSelectorInTheView, EditInfoAndParametersOpenTheirPagesThroughTheView)
{
    ASSERT_NE (page, nullptr);
    // These pages only write their calls to the log, so the test sees which page was asked for and
    // with which channel and program, without opening the real ones.
    testsupport::plugStandIn (*view, view->programEdit, "programEdit", 115, log);
    testsupport::plugStandIn (*view, view->vinfoP, "vinfoP", 0, log);
    testsupport::plugStandIn (*view, view->prgView, "prgView", 122, log);
    view->Change_CHANNEL (2);
    testsupport::dispatchPending();

    struct Case
    {
        int place;
        std::string opened;
    };
    const auto program = engine().Get_CUR_PROGRAM (2);
    const Case cases[] { { iPrgSelClass::editPlace, "programEdit restore 2" },
                         { iPrgSelClass::infoPlace, "vinfoP show 2 0 0" },
                         { iPrgSelClass::parametersPlace, "prgView show 2 11 " + std::to_string (program) } };
    for (const auto& c : cases)
    {
        // Clearing the log for each case keeps an earlier call from satisfying a later one.
        log.clear();
        page->functionButtons[c.place]->Action();
        EXPECT_NE (std::find (log.begin(), log.end(), c.opened), log.end()) << c.opened;
        // The opened page may have taken the selector's place, so the selector is shown again
        // before the next button is pressed.
        view->DISPLAY_ProgSel (true);
    }

    // Without a program on the channel EDIT and INFO ask for nothing.
    engine().VQ5.ProgramBank->Holder.RemoveItem (program);
    log.clear();
    page->functionButtons[iPrgSelClass::editPlace]->Action();
    page->functionButtons[iPrgSelClass::infoPlace]->Action();
    EXPECT_TRUE (log.empty());
}

TEST_F (ProgramSelectorInTheView, RowsKeysAndFavouritesByMouseAndItsRenders)
{
    ZQ8_REQUIRE_DISPLAY();
    ASSERT_NE (page, nullptr);
    testsupport::TestWindow window (1024, 798);
    // Real mouse clicks are aimed at positions on the page, so the view is put into a window at
    // its top left corner first.
    window.addAndMakeVisible (*view);
    view->setTopLeftPosition (0, 0);
    testsupport::dispatchPending();

    // The third row of the list.
    const auto third = page->list.items[2];
    // Rows are 34 high and start at (40, 24). Row index 2 starts at 24 + 68 = 92, so the click at
    // (140, 102) lands 10 below its top edge.
    testsupport::mouseClick (*page, { 40 + 100, 24 + 2 * 34 + 10 });
    ASSERT_TRUE (instrumentHolds (0, third));
    EXPECT_EQ (displayTexts(), expectedTexts (third, 0));

    // The keys 1, 2 and Enter are clicked at their centres, which chooses program 12 through real
    // hit testing instead of a direct call of Action.
    for (const auto key : { 1, 2, 100 })
        testsupport::mouseClick (*page, buttonWithId (page->keypad, key)->getBounds().getCentre());
    ASSERT_TRUE (instrumentHolds (0, 12));
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_program_selector");

    testsupport::mouseClick (*page, page->functionButtons[iPrgSelClass::favoritesPlace]->getBounds().getCentre());
    ASSERT_NE (page->favorites, nullptr);
    EXPECT_TRUE (page->favorites->isShowing());
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_program_favorites");

    // The window is local to this test and is destroyed before the fixture lets go of the view, so
    // the view is taken out of it first.
    window.removeChildComponent (view.get());
}

//==================================================================================================
// Setup selector, FX-chain selector and the object selectors

namespace
{
    // Starts in multi mode, so that the setup selector is the page shown. Expected names, lists
    // and zones are read from the engine's setup bank, while choices are confirmed on the
    // simulator.
    class SetupSelectorInTheView : public ViewOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            ViewOnSimulatorTest::SetUp();
            startOnSimulator();
            view->Action_AppBar (302);  // MULTI
            testsupport::dispatchPending();
            page = view->stpSel.as<StpSelClass>();
        }

        MidiCntrState& engine() { return processor->engine; }
        DataMBHolderClass& setups() { return engine().VQ5.SetupBank->getBank(); }

        ::testing::AssertionResult instrumentHoldsSetup (int id)
        {
            return instrumentTook (*simulator, [&] { return simulator->selectedSetup(); }, id, setupSelect (id));
        }

        /** The preview shows the zones of the bank's setup: count, and each zone's key range. */
        ::testing::AssertionResult previewShows (int id)
        {
            // The setup is parsed afresh from the bank's data, so the preview is not compared with
            // itself. The offsets are calculated once the data is set and before any zone is read.
            ObjMultiClass expected;
            expected.Set_Data (setups().GetItem (id));
            expected.Calculate_Offsets();
            const auto& zones = page->zones;
            // The counts are compared first, so that the loop below asks only for zones that both
            // the preview and the setup have.
            if (zones.zoneCount != expected.read_ZONE_COUNT())
                return ::testing::AssertionFailure() << "zone count " << zones.zoneCount;
            for (int row = 0; row < zones.zoneCount; ++row)
            {
                const auto* zone = expected.getZone (row);
                if (zones.keyZoneLow[row]->value != zone->read_ZONE_Common_Key_Zone_Low()
                    || zones.keyZoneHigh[row]->value != zone->read_ZONE_Common_Key_Zone_High() || ! zones.keyStrips[row]->isVisible())
                    return ::testing::AssertionFailure() << "zone " << row + 1;
            }
            return ::testing::AssertionSuccess();
        }

        StpSelClass* page = nullptr;
    };
}

TEST_F (SetupSelectorInTheView, MultiModeShowsTheSelectorAndATypedSetupReachesTheInstrument)
{
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->isVisible());
    EXPECT_TRUE (page->visibility.shown);
    EXPECT_EQ (engine().CurrentPanelCode, 123);
    EXPECT_EQ (page->getBounds(), view->Get_CompDefaultPosition());
    const auto current = engine().Get_CUR_SETUP();
    EXPECT_EQ (page->display.numberText, juce::String (current));
    EXPECT_EQ (page->display.name, setups().GetObjName (current));
    // The selector must open unfiltered: its list has to be as long as the number of setups that
    // exist in the whole range of ids.
    int existing = 0;
    for (int id = 1; id <= 2304; ++id)
        existing += setups().ItemExists (id) ? 1 : 0;
    EXPECT_EQ (page->list.items.size(), existing);
    EXPECT_TRUE (previewShows (current));

    typeNumber (page->keypad, 12);
    ASSERT_TRUE (instrumentHoldsSetup (12));
    testsupport::dispatchPending();
    EXPECT_EQ (page->display.numberText, "12");
    EXPECT_EQ (page->display.name, setups().GetObjName (12));
    EXPECT_TRUE (previewShows (12));

    // The filters, each lighting its own button.
    addUserObjects (OBJ_SETUP, 1025, 1027);
    struct Filter
    {
        int id;
        std::function<bool (int)> belongs;
    };
    const Filter filters[] { { 0, [] (int id) { return id <= 1024; } }, { 1, [] (int id) { return id >= 1025; } },
                             { 200, [] (int) { return true; } } };
    for (const auto& filter : filters)
    {
        buttonWithId (page->bankButtons, filter.id)->Action();
        juce::Array<int> expected;
        for (int id = 1; id <= 2304; ++id)
            if (setups().ItemExists (id) && filter.belongs (id))
                expected.add (id);
        EXPECT_FALSE (expected.isEmpty());
        EXPECT_EQ (page->list.items, expected) << filter.id;
        // Every bank button is compared, not only the pressed one, so a button left lit by the
        // previous filter fails here.
        for (auto* b : page->bankButtons)
            EXPECT_EQ (b->value, b == buttonWithId (page->bankButtons, filter.id)) << filter.id << " " << b->id;
    }
}

TEST_F (SetupSelectorInTheView, AFavouriteAssignmentIsStoredWithoutSendingAndEditOpensTheSetupEditorSlot)
{
    ASSERT_NE (page, nullptr);
    // Favourite 1030 lies beyond the first 1024 setups, so setups in that range have to be added
    // before it can be assigned and recalled.
    addUserObjects (OBJ_SETUP, 1025, 1030);
    page->functionButtons[StpSelClass::favoritesPlace]->Action();
    ASSERT_NE (page->favorites, nullptr);
    auto& slot = *page->favorites->slots[5];
    slot.mouseDown_ACT();
    slot.timerCallback();
    slot.mouseUp_ACT();
    testsupport::dispatchPending();
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->control.getComponent(), &page->favorites->assign);

    // Messages still on their way from opening the page are given time to arrive before the count
    // is taken. Otherwise they would look as if the assignment had sent them.
    testsupport::dispatchPending (100);
    const auto heard = simulator->heard().size();
    for (const auto key : { 1, 0, 3, 0, 100 })
        entry->ManualEntry (key);
    testsupport::dispatchPending (200);

    juce::MemoryBlock file;
    ASSERT_TRUE (FileMan::FavoiritiesFile().loadFileAsData (file));
    ASSERT_EQ (file.getSize(), 96u);
    const auto bytes = testsupport::toVector (file);
    // Slot 5 starts at byte 15. Its first byte is 1 for a setup, where a program has 0, and 1030
    // is 0x0406, stored as 0x04 and 0x06.
    EXPECT_EQ (std::vector<int> (bytes.begin() + 15, bytes.begin() + 18), (std::vector<int> { 0x01, 0x04, 0x06 }));
    // Nothing may be sent by assigning a setup, whereas a program favourite is chosen at once. The
    // longer dispatch before this gives an unwanted message time to show up.
    EXPECT_EQ (simulator->heard().size(), heard);
    EXPECT_NE (engine().Get_CUR_SETUP(), 1030);

    // A tap on the slot recalls setup 1030 on the instrument.
    view->i_show_Control (false, nullptr);
    slot.mouseDown_ACT();
    slot.mouseUp_ACT();
    ASSERT_TRUE (instrumentHoldsSetup (1030));

    // EDIT asks the view for the setup editor, which hides the selector.
    testsupport::plugStandIn (*view, view->setupEdit, "setupEdit", 114, log);
    // The favourites overlay is closed before EDIT is pressed on the selector beneath it.
    page->favorites->closeButton.Action();
    page->functionButtons[StpSelClass::editPlace]->Action();
    EXPECT_NE (std::find (log.begin(), log.end(), "setupEdit show 0 114 0"), log.end());
    EXPECT_FALSE (page->visibility.shown);
}

TEST_F (SetupSelectorInTheView, ASetupFavouriteOfTheProgramSelectorSwitchesToMultiModeAndChoosesIt)
{
    ASSERT_NE (page, nullptr);
    view->Action_AppBar (301);  // PROGRAM
    testsupport::dispatchPending();
    auto* programs = view->prgSel.as<iPrgSelClass>();
    ASSERT_NE (programs, nullptr);
    programs->ShowFavorites();
    // The favourite is written directly as a setup, in the overlay that belongs to the program
    // selector. The tap must therefore change the mode as well as choose an object.
    ASSERT_TRUE (programs->favorites->SetOneFavorite (3, FavoriteCont::setupKind, 7));
    auto& slot = *programs->favorites->slots[3];
    slot.mouseDown_ACT();
    slot.mouseUp_ACT();
    testsupport::dispatchPending();

    EXPECT_TRUE (page->visibility.shown);
    EXPECT_TRUE (view->topBar->button (AppBar::MULTI)->value);
    // The favourites stay open across the change of mode, now as the overlay of the setup
    // selector.
    EXPECT_TRUE (page->favorites != nullptr && page->favorites->isVisible());
    ASSERT_TRUE (instrumentHoldsSetup (7));
    testsupport::dispatchPending();
    EXPECT_EQ (page->display.numberText, "7");
}

TEST_F (SetupSelectorInTheView, DraggingAPreviewZonesKeysSendsBothEndsAndItRenders)
{
    ZQ8_REQUIRE_DISPLAY();
    ASSERT_NE (page, nullptr);
    testsupport::TestWindow window (1024, 798);
    window.addAndMakeVisible (*view);
    view->setTopLeftPosition (0, 0);
    testsupport::dispatchPending();
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_setup_selector");

    auto& keys = *page->zones.keyStrips[0];
    // Edits are counted before the drag, so that only those made by the drag are examined below.
    const auto before = simulator->edits().size();
    testsupport::GestureSteps drag (keys);
    // The centre is taken once. Drag and release then use the same fixed target, 40 to the right,
    // even if the strip changes while it is dragged.
    const auto middle = keys.getLocalBounds().getCentre();
    drag.press (middle);
    drag.dragTo (middle.translated (40, 0));
    drag.release (middle.translated (40, 0));
    // The number of edits depends on how many steps the drag makes, so at least one pair is
    // awaited, not an exact count.
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->edits().size() >= before + 2; }));
    const auto edits = simulator->edits();
    std::vector<std::pair<int, int>> sent;
    for (auto i = before; i < edits.size(); ++i)
    {
        EXPECT_EQ (edits[i].domain, 5);
        EXPECT_EQ (edits[i].zone, 0);
        sent.push_back ({ edits[i].param, edits[i].value });
    }
    ASSERT_GE (sent.size(), 2u);
    // The last run of the drag carries both ends, as the preview now shows them.
    const auto n = sent.size();
    // Each end is sent as a parameter of its own, 15 for the low key and then 16 for the high key.
    // Only the last pair has to agree with the final position.
    EXPECT_EQ (sent[n - 2], std::make_pair (15, keys.lowKey));
    EXPECT_EQ (sent[n - 1], std::make_pair (16, keys.highKey));
    EXPECT_EQ (page->zones.keyZoneLow[0]->value, keys.lowKey);
    EXPECT_EQ (page->zones.keyZoneHigh[0]->value, keys.highKey);

    window.removeChildComponent (view.get());
}

namespace
{
    // Opens the chain selector as an editor's AUX 2 control does, with chain 5 already chosen for
    // channel index 3. A logging page takes the program editor's slot, so its return can be
    // checked.
    class ChainSelectorInTheView : public ViewOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            ViewOnSimulatorTest::SetUp();
            startOnSimulator();
            // The program editor of channel 4 is up, as when its AUX 2 control asks for a chain.
            testsupport::plugStandIn (*view, view->programEdit, "programEdit", 115, log);
            view->DISPLAY_ProgEdit (true, 3);
            // Forgets the calls made by opening the editor, so that a later "restore" can come
            // only from the selector giving it back.
            log.clear();
            view->DISPLAY_FxSel_ForEdit (true, 6, 3, 5, true);
            page = view->fxcSel.as<FxcSelClass>();
        }

        /** The AUX 2 chain in the simulator's program edit buffer of channel 4. */
        int instrumentsAux2Chain() const
        {
            const auto program = simulator->programEdit (3);
            const auto* bytes = static_cast<const juce::uint8*> (program.getData());
            // The chain number lies in two bytes, high byte first, so 1 and 44 would read as 300.
            // A buffer too short to hold it gives -1, which matches no chain awaited here.
            return program.getSize() > 134 ? bytes[133] * 256 + bytes[134] : -1;
        }

        FxcSelClass* page = nullptr;
    };
}

TEST_F (ChainSelectorInTheView, OpenedForAnEditorsAux2ItFiltersChoosesSendsAndGivesTheEditorBack)
{
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->visibility.shown);
    EXPECT_EQ (processor->engine.CurrentPanelCode, 117);
    EXPECT_EQ (page->list->selectedValue, 5);
    EXPECT_EQ (page->display.numberText, "5");
    EXPECT_EQ (page->display.line3, "Ch. 4   AUX 2");
    EXPECT_FALSE (view->programEdit.page->isVisible());

    // "Reverb" lists only the chains filed under Reverb, and lights that button alone.
    NrvBut* reverb = nullptr;
    // The button is found by its caption, the same text that the engine is asked for below, so the
    // two filters are sure to mean the same type.
    for (auto* b : page->typeButtons)
        if (b->caption == "Reverb")
            reverb = b;
    ASSERT_NE (reverb, nullptr);
    reverb->Action();
    const auto filed = processor->engine.VQ5.FXChain->Get_FXBoxType ("Reverb");
    ASSERT_FALSE (filed.isEmpty());
    EXPECT_EQ (page->list->items, filed);
    for (auto* b : page->typeButtons)
        EXPECT_EQ (b->value, b == reverb) << b->caption;

    // A chosen chain reaches the AUX 2 chain of channel 4 on the instrument.
    const auto chosen = filed[filed.size() > 1 ? 1 : 0];
    typeNumber (page->keypad, chosen);
    ASSERT_TRUE (testsupport::waitFor ([&] { return instrumentsAux2Chain() == chosen; })) << instrumentsAux2Chain();
    EXPECT_EQ (processor->engine.Get_CUR_AUX_2 (3), chosen);
    EXPECT_EQ (page->display.numberText, juce::String (chosen));

    // SELECT NONE gives chain 0; CLOSE (the same id) gives the editor back.
    page->functionButtons[FxcSelClass::selectNonePlace]->Action();
    testsupport::dispatchPending();
    // Chain 0 has to arrive as a real value in the edit buffer. The selector stays open after this
    // choice, so its slot must still hold the page.
    ASSERT_TRUE (testsupport::waitFor ([&] { return instrumentsAux2Chain() == 0; })) << instrumentsAux2Chain();
    ASSERT_NE (view->fxcSel.page, nullptr);

    page->functionButtons[FxcSelClass::closePlace]->Action();
    testsupport::dispatchPending();
    // Closing empties the slot, so page is not used after this point. The log then shows that the
    // editor was restored for channel index 3.
    EXPECT_EQ (view->fxcSel.page, nullptr);
    EXPECT_TRUE (logged ("programEdit restore 3"));
    EXPECT_TRUE (view->programEdit.page->isVisible());
}

TEST_F (ChainSelectorInTheView, ItRenders)
{
    ASSERT_NE (page, nullptr);
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_chain_selector");
}

TEST_F (ViewOnSimulatorTest, TheObjectSelectorsShowTheirListsBelowTheHeadAndCloseBackToThePreviousPage)
{
    startOnSimulator();
    // The kind is the code that makes SHOW_PANEL choose a slot, and panelCode is what the engine
    // must report afterwards. A selector without a list must leave its list pointer null.
    struct Case
    {
        int kind;
        PageSlot MainComp::*slot;
        int panelCode;
        bool hasList;
    };
    const Case cases[] { { 163, &MainComp::patShSel, 120, true }, { 164, &MainComp::patVlSel, 121, true },
                         { 103, &MainComp::patInSel, 119, true }, { 133, &MainComp::kmpSel, 118, true },
                         { 112, &MainComp::sngSel, 124, true },   { 787, &MainComp::algSel, 116, false } };
    for (const auto& c : cases)
    {
        // One call serves all six selectors. The 2 is the channel, which the list must take over
        // where there is one.
        view->SHOW_PANEL (0, true, c.kind, 2, 1);
        auto* page = ((*view).*c.slot).as<ObjectSelectorPage>();
        ASSERT_NE (page, nullptr) << c.kind;
        EXPECT_TRUE (page->visibility.shown) << c.kind;
        EXPECT_EQ (page->getBounds(), view->belowSelectorHead()) << c.kind;
        EXPECT_EQ (processor->engine.CurrentPanelCode, c.panelCode) << c.kind;
        EXPECT_EQ (page->list != nullptr, c.hasList) << c.kind;
        if (page->list != nullptr)
        {
            EXPECT_EQ (page->list->kind, c.kind);
            EXPECT_EQ (page->list->channel, 2);
        }
        // Shown a second time, the bank row is not built again.
        const auto buttons = page->bankButtons.size();
        // A second opening goes through the same page object, so buttons added again would show as
        // a larger count.
        view->SHOW_PANEL (0, true, c.kind, 2, 1);
        EXPECT_EQ (page->bankButtons.size(), buttons) << c.kind;
        testsupport::saveRender (testsupport::renderComponent (*page), "MainComp_object_selector_" + juce::String (c.kind));

        // OK queues 13; the view empties the queue and the page stays.
        page->okButton->Action();
        // OK only puts a word into the page's queue. The dispatch lets the view take it out, and
        // page remains valid for the check that follows.
        testsupport::dispatchPending();
        EXPECT_TRUE (page->messages.isEmpty()) << c.kind;
    }

    // Closing a pop-up selector brings back the page shown before it.
    view->DISPLAY_ProgSel (true);
    view->SHOW_PANEL (0, true, 163, 0, 1);
    view->show_PATSHSEL (false, 0, 0);
    EXPECT_TRUE (view->prgSel.as<iPrgSelClass>()->visibility.shown);
    EXPECT_EQ (processor->engine.CurrentPanelCode, 122);
}
