/*
 * Tests the setup selector from gesture to outgoing word. The fixture opens the page on channel 0
 * with setup 1 selected, confirms it and drops the opening words; tests then press buttons by id
 * and compare what the recorder received. A choice shows up as a 14 word followed by a 7 word with
 * the same setup. The main view is absent, so tests call UpdateMe themselves where it would
 * confirm a choice. The remaining tests cover places, bank lights, preview, hiding and the
 * favourites overlay.
 */
#include "StpSelClass.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"
#include "TouchEntrySupport.h"

using selectortest::Word;

namespace
{
    /** Keeps every word the selector hands upward. */
    struct Recorder : StpSelListener
    {
        void StpSelMessage (StateMessage64 word) override { words.push_back (selectortest::fieldsOf (word)); }
        std::vector<Word> words;
    };

    class SetupSelector : public selectortest::EngineFixture
    {
    protected:
        void SetUp() override
        {
            // The base class goes first, since the page is built on the engine it provides.
            EngineFixture::SetUp();
            page = std::make_unique<StpSelClass> (*engine);
            // Registered before the list is filled, so words from the opening land in the recorder
            // and the taken() at the end can remove them.
            page->addListener (&recorder);
            page->list.SetParams (114, 0);
            page->SortBank (BLM_EXISTING, 0);
            page->list.SelectItem (1, false);
            page->StpShowMe (16, 64, 992, 704);
            // Plays the main view's confirmation, after which the display stands on setup 1.
            page->UpdateMe (1);
            taken();
        }

        void TearDown() override
        {
            // The page refers to the engine and therefore goes before the base class tears down.
            page.reset();
            EngineFixture::TearDown();
        }

        std::vector<Word> taken()
        {
            testsupport::dispatchPending();
            // Hands out the words and leaves the recorder empty, so the next call reports only
            // what came after this one.
            return std::exchange (recorder.words, {});
        }

        void press (const juce::OwnedArray<NrvBut>& group, int id)
        {
            // Ids repeat between groups: 200 is ALL among the bank buttons and a step on the
            // keypad. The caller therefore names the group.
            for (auto* b : group)
                if (b->id == id)
                    return b->Action();
            // FAIL() returns from the function it stands in, which is why press has to return
            // void.
            FAIL() << "no button " << id;
        }

        // Returns all lit ids, so a comparison with one id also proves that the other bank buttons
        // are dark.
        std::vector<int> lit() const
        {
            std::vector<int> ids;
            for (auto* b : page->bankButtons)
                if (b->value)
                    ids.push_back (b->id);
            return ids;
        }

        // The setup selector puts its kind, 114, into both kEdit and kIndex. The channel is 0, as
        // given to SetParams in SetUp.
        static Word chosen (int setup) { return { 7, 114, 114, 0, setup }; }
        static Word moved (int setup) { return { 14, 114, 114, 0, setup }; }

        // Declared before page so that it outlives it; the page is registered with this listener.
        Recorder recorder;
        std::unique_ptr<StpSelClass> page;
    };
}

TEST_F (SetupSelector, ButtonsStandWhereTheSetupSelectorPutsThem)
{
    const auto& keys = page->keypad;
    // Guards the indexing below, which goes up to place 13.
    ASSERT_EQ (keys.size(), 14);
    EXPECT_EQ (keys[0]->getBounds(), juce::Rectangle<int> (779, 17, 48, 37));
    // Two columns of 64 and three rows of 36 from the first key: 779 + 128 = 907 and 17 + 108 =
    // 125.
    EXPECT_EQ (keys[11]->getBounds(), juce::Rectangle<int> (907, 125, 48, 37));  // Enter
    EXPECT_EQ (keys[12]->id, 201);
    EXPECT_EQ (keys[12]->getBounds(), juce::Rectangle<int> (709, 125, 48, 37));
    EXPECT_EQ (keys[13]->getBounds(), juce::Rectangle<int> (653, 125, 48, 37));
    // ALL has index 2 in the list but stands on top, above index 0 and index 1.
    EXPECT_EQ (page->bankButtons[2]->getBounds(), juce::Rectangle<int> (280, 10, 60, 40));  // ALL
    EXPECT_EQ (page->bankButtons[0]->getBounds(), juce::Rectangle<int> (280, 50, 60, 40));
    EXPECT_EQ (page->bankButtons[1]->getBounds(), juce::Rectangle<int> (280, 90, 60, 40));
    EXPECT_EQ (page->functionButtons[0]->getBounds(), juce::Rectangle<int> (280, 134, 60, 40));
    EXPECT_EQ (page->functionButtons[1]->getBounds(), juce::Rectangle<int> (40, 590, 100, 40));
    EXPECT_EQ (page->list.getBounds(), juce::Rectangle<int> (24, 24, 240, 544));
    EXPECT_EQ (page->display.getBounds(), juce::Rectangle<int> (350, 16, 280, 150));
    EXPECT_EQ (page->zones.getBounds(), juce::Rectangle<int> (310, 174, 594, 460));
    EXPECT_EQ (page->wheel.getBounds(), juce::Rectangle<int> (653, 17, 120, 120));
}

TEST_F (SetupSelector, TypedNumbersKnobAndStepsChooseSetups)
{
    struct Case
    {
        const char* what;
        std::function<void()> gesture;
        std::vector<Word> words;
        int typedAfter = 0;  // the number the display still shows as typed
    };
    // The cases build on each other: 12 is typed, then the knob goes to 13, a step back to 12 and
    // a step forward to 13 again. Reordering them changes the expected numbers.
    const Case cases[] = {
        { "1, 2, Enter", [this] { for (int k : { 1, 2, 100 }) press (page->keypad, k); }, { moved (12), chosen (12) }, 12 },
        { "knob up", [this] { page->wheel.SetValue (page->wheel.value + 1); }, { moved (13), chosen (13) } },
        { "step back", [this] { press (page->keypad, 200); }, { moved (12), chosen (12) } },
        { "step forward", [this] { press (page->keypad, 201); }, { moved (13), chosen (13) } },
        { "0, Enter: nothing typed", [this] { for (int k : { 0, 100 }) press (page->keypad, k); }, {} },
        { "1, 2, 3, 4, 5: 1234 exists not", [this] { for (int k : { 1, 2, 3, 4, 5, 100 }) press (page->keypad, k); }, {}, 1234 },
    };
    // The last two cases choose nothing. A lone 0 counts as no number, and of 1, 2, 3, 4, 5 the
    // fifth digit is dropped, leaving 1234, which is not in the bank and stays on the display.
    for (const auto& c : cases)
    {
        c.gesture();
        EXPECT_EQ (taken(), c.words) << c.what;
        EXPECT_EQ (page->display.insertNum, c.typedAfter) << c.what;
        // Also clears the typed number: 12 is still shown after the first case, but the knob case
        // that follows expects 0. Where nothing was chosen, setup 1 is confirmed instead.
        page->UpdateMe (c.words.empty() ? 1 : c.words.back().value);  // as the main view confirms a choice
    }
}

TEST_F (SetupSelector, TheLitBankButtonFollowsTheList)
{
    press (page->bankButtons, 0);
    EXPECT_EQ (lit(), std::vector<int> { 0 });
    // The factory bank holds 130 setups; the user bank of a freshly started engine holds none.
    EXPECT_EQ (page->list.count, 130);
    press (page->bankButtons, 1);
    EXPECT_EQ (lit(), std::vector<int> { 1 });
    EXPECT_EQ (page->list.count, 0);

    // Enter lists ALL, and ALL lights.
    press (page->keypad, 5);
    // Pressed while the empty user list is up. Setup 5 can be found because Enter goes back to
    // listing the whole bank.
    press (page->keypad, 100);
    EXPECT_EQ (lit(), std::vector<int> { 200 });
    EXPECT_EQ (page->listMode, BLM_EXISTING);
    EXPECT_EQ (taken(), (std::vector<Word> { moved (5), chosen (5) }));
}

TEST_F (SetupSelector, EditAndTheDisplayAndPreview)
{
    page->functionButtons[StpSelClass::editPlace]->Action();
    // Only the kind is filled in; the word does not say which setup is to be edited.
    EXPECT_EQ (taken(), (std::vector<Word> { { 15, 114, 0, 0, 0 } }));

    // The zones are compared with SetupEdit, while number and name belong to the id given to
    // UpdateMe. Both have to stand for setup 12.
    engine->VQ5.SetupEdit->Set_Data (engine->VQ5.getBank (OBJ_SETUP)->GetItem (12));
    page->UpdateMe (12);
    EXPECT_EQ (page->display.number, 12);
    EXPECT_EQ (page->display.name, engine->VQ5.getBank (OBJ_SETUP)->GetObjName (12));
    EXPECT_FALSE (page->display.insertMode);
    EXPECT_EQ (page->zones.zoneCount, 4);
    EXPECT_TRUE (page->zones.keyZoneLow[3]->isVisible());
    // Four zones use the places 0 to 3, so place 4 is the first that has to be hidden.
    EXPECT_FALSE (page->zones.keyZoneLow[4]->isVisible());
    EXPECT_EQ (page->zones.programAssign[0]->value,
               engine->VQ5.SetupEdit->getZone (0)->read_ZONE_Common_Program());
}

TEST_F (SetupSelector, ShowingRecordsThePageAndHidingParksIt)
{
    // SetUp has already shown the page, so the code is put back to 114; otherwise the second show
    // would have no other page to record as the previous one.
    engine->CurrentPanelCode = 114;
    page->StpShowMe (16, 64, 992, 704);
    EXPECT_EQ (engine->CurrentPanelCode, 123);
    EXPECT_EQ (engine->PreviousPanelCode, 114);
    page->HideMe();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (-3800, -3000, 50, 50));
    EXPECT_FALSE (page->visibility.shown);
    page->RestoreMe();
    // The bounds are those of the last show, not of the parking place.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 992, 704));
    EXPECT_TRUE (page->visibility.shown);
}

TEST_F (SetupSelector, FavouritesInSetupMode)
{
    // Kind 1 is a setup and kind 0 a program, so slot 0 holds setup 7 and slot 1 program 40.
    writeFavourites ({ { 0, 1, 7 }, { 1, 0, 40 } });
    page->ShowFavorites();
    auto& slots = page->favorites->slots;
    EXPECT_EQ (page->favorites->mode, 1);

    slots[0]->mouseDown_ACT();
    slots[0]->mouseUp_ACT();
    EXPECT_EQ (taken(), (std::vector<Word> { moved (7), chosen (7) }));

    slots[1]->mouseDown_ACT();
    slots[1]->mouseUp_ACT();
    // A program cannot be chosen here, so it is handed up with its slot, 1, in kIndex. There is no
    // 14 or 7 word.
    EXPECT_EQ (taken(), (std::vector<Word> { { 24, 114, 1, 0, 40 } }));

    // A long press on slot 5, then the assignment of setup 1030: stored, shown in the list, no word.
    auto& bank = *engine->VQ5.getBank (OBJ_SETUP);
    // Setup 1030 has to exist before it is assigned, or the list would have nothing to select.
    ASSERT_TRUE (bank.SetItemX (1030, bank.GetItem (3)));
    // Lists the factory bank, so the switch to BLM_EXISTING further down comes from the
    // assignment.
    press (page->bankButtons, 0);
    slots[5]->mouseDown_ACT();
    // Stands for the time a finger stays down; the release afterwards adds no tap.
    slots[5]->timerCallback();
    slots[5]->mouseUp_ACT();
    // The word asks for a number but does not name slot 5, so the overlay itself has to remember
    // which slot was held.
    EXPECT_EQ (taken(), (std::vector<Word> { { 19, 114, 0, 0, 0 } }));
    testsupport::typeOnTouchEntry (*engine, page->favorites->assign, 1030);
    EXPECT_TRUE (taken().empty());
    const auto file = favouritesFileBytes();
    ASSERT_EQ (file.size(), 96u);
    // Slot 5 starts at byte 5 * 3 = 15. The bytes are kind 1, then 4 and 6, since 4 * 256 + 6 =
    // 1030.
    EXPECT_EQ (std::vector<int> (file.begin() + 15, file.begin() + 18), (std::vector<int> { 1, 4, 6 }));
    EXPECT_EQ (page->listMode, BLM_EXISTING);
    EXPECT_EQ (page->list.selectedValue, 1030);

    testsupport::saveRender (testsupport::renderComponent (*page), "StpSelClass_favorites");
}

TEST_F (SetupSelector, AWrittenSetupIsChosenInTheUserList)
{
    auto& bank = *engine->VQ5.getBank (OBJ_SETUP);
    ASSERT_TRUE (bank.SetItemX (1030, bank.GetItem (3)));
    page->SelectUserItem (1030);
    EXPECT_EQ (taken(), (std::vector<Word> { moved (1030), chosen (1030) }));
    // USER is lit, not ALL: a written setup is shown in the user list, unlike a typed or assigned
    // one.
    EXPECT_EQ (lit(), std::vector<int> { 1 });
    EXPECT_EQ (page->list.selectedIndex, -1);
}

TEST_F (SetupSelector, Renders)
{
    // Loads the edited setup first, so that the zone preview has the data of setup 2 when UpdateMe
    // runs.
    engine->VQ5.SetupEdit->Set_Data (engine->VQ5.getBank (OBJ_SETUP)->GetItem (2));
    page->list.SelectItem (2, false);
    page->UpdateMe (2);
    const auto image = testsupport::renderComponent (*page);
    testsupport::saveRender (image, "StpSelClass");
    // The point (5, 650) lies left of the list and below the function button, where only the
    // background is painted; each colour may differ slightly.
    EXPECT_TRUE (testsupport::pixelNear (image, 5, 650, juce::Colour (0xff161616), 24));
}
