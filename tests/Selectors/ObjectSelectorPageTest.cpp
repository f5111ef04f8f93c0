/*
 * Tests the pages that share ObjectSelectorPage: five that list a bank of objects and the
 * algorithm page, which has no list. The fixture repeats the main view's sequence of building the
 * bank buttons, filling the list, selecting and showing, and it reads the words a page has queued.
 * One table sends the five listing pages through the same checks. Typing, wheel, OK and centring
 * are then tried on a single page each, and the last test presses the algorithm page's controls to
 * see that none sends a word.
 */
#include "AlgSelClass.h"
#include "KmpSelClass.h"
#include "PatInSelClass.h"
#include "PatShSelClass.h"
#include "PatVlSelClass.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"
#include "SngSelClass.h"

using selectortest::Word;

namespace
{
    class ObjectSelectors : public selectortest::EngineFixture
    {
    protected:
        /** What the main view would do to show a page for channel 2 and an object. */
        static void showAsTheMainViewWould (ObjectSelectorPage& page, int object, int width = 992)
        {
            // May be called for every show: the button count checked in the first test grows by
            // two the first time and not again.
            page.MakeBanks();
            // The algorithm page has no list, so everything that needs one is skipped and the page
            // is just shown.
            if (page.list != nullptr)
            {
                // The page's kind ends up in kEdit and kIndex of its words, and 2 in their channel
                // field.
                page.list->SetParams (page.member.kind, 2);
                page.SortBank (BLM_EXISTING, 0);
                page.list->SelectItem (object, false);
            }
            page.ShowMe (16, 126, width, 642);
        }

        static std::vector<Word> taken (ObjectSelectorPage& page)
        {
            // Presses only queue their words, so pending messages are dispatched before the queue
            // is read.
            testsupport::dispatchPending();
            std::vector<Word> words;
            for (const auto w : page.messages)
                words.push_back (selectortest::fieldsOf (w));
            page.messages.clear();
            return words;
        }

        static NrvBut* key (ObjectSelectorPage& page, int id)
        {
            // Searches by id because place and id differ: Enter, for instance, has id 100.
            for (auto* b : page.keypad)
                if (b->id == id)
                    return b;
            return nullptr;
        }
    };
}

TEST_F (ObjectSelectors, EachMemberListsItsBankAndRecordsItsPage)
{
    struct Case
    {
        std::unique_ptr<ObjectSelectorPage> page;
        // The count in bankButtons is the one right after construction, before the first show;
        // parkingX is where the hidden page is put.
        int kind, type, panelCode, parkingX, bankButtons;
    };
    std::vector<Case> cases;
    cases.push_back ({ std::make_unique<PatShSelClass> (*engine), 163, OBJ_SHIFTPATTERN, 120, -3900, 24 });
    cases.push_back ({ std::make_unique<PatInSelClass> (*engine), 103, OBJ_INTONATION, 119, -3400, 24 });
    cases.push_back ({ std::make_unique<PatVlSelClass> (*engine), 164, OBJ_VELPATTERN, 121, -3500, 45 });
    cases.push_back ({ std::make_unique<KmpSelClass> (*engine), 133, OBJ_KEYMAP, 118, -3300, 45 });
    cases.push_back ({ std::make_unique<SngSelClass> (*engine), 112, OBJ_SONG, 124, -3700, 24 });

    for (auto& c : cases)
    {
        auto& page = *c.page;
        EXPECT_EQ (page.bankButtons.size(), c.bankButtons) << c.kind;
        showAsTheMainViewWould (page, 3);
        showAsTheMainViewWould (page, 3);  // a second show builds nothing more
        EXPECT_EQ (page.bankButtons.size(), c.bankButtons + 2) << c.kind;
        EXPECT_EQ (page.editKind, c.kind);
        ASSERT_NE (page.list, nullptr);
        // Compares addresses: the list must work on the engine's own bank, not on a copy.
        EXPECT_EQ (&page.list->bank, engine->VQ5.getBank (c.type)) << c.kind;
        EXPECT_EQ (page.list->items, engine->VQ5.getBank (c.type)->PopulateBanks (BLM_EXISTING, 0)) << c.kind;
        EXPECT_EQ (engine->CurrentPanelCode, c.panelCode);

        int visibleAll = 0;
        // Among the bank buttons id 200 is ALL, while on the keypad the same id is a step button.
        // Exactly one may be visible, even after two shows.
        for (auto* b : page.bankButtons)
            visibleAll += b->isVisible() && b->id == 200 ? 1 : 0;
        EXPECT_EQ (visibleAll, 1) << c.kind;

        // Kept before hiding, because HideMe overwrites the bounds with the parking place and
        // RestoreMe has to bring these back.
        const auto bounds = page.getBounds();
        page.HideMe();
        EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (c.parkingX, -3000, 50, 50));
        page.RestoreMe();
        EXPECT_EQ (page.getBounds(), bounds);
        EXPECT_TRUE (page.isVisible());
    }

    // A list is there only while its bank holds objects.
    EXPECT_EQ (cases[4].page->list->count, engine->VQ5.getBank (OBJ_SONG)->PopulateBanks (BLM_EXISTING, 0).size());
}

TEST_F (ObjectSelectors, TypedNumbersBanksKnobAndOk)
{
    PatShSelClass page (*engine);
    showAsTheMainViewWould (page, 3);
    // Showing the page announces object 3 with a 14 word but does not choose it, so there is no 7.
    EXPECT_EQ (taken (page), (std::vector<Word> { { 14, 163, 163, 2, 3 } }));

    for (int k : { 1, 2 })
        key (page, k)->Action();
    // Enter turns the digits 1 and 2 into number 12, announced with 14 and then chosen with 7.
    key (page, 100)->Action();
    EXPECT_EQ (taken (page), (std::vector<Word> { { 14, 163, 163, 2, 12 }, { 7, 163, 163, 2, 12 } }));

    page.wheel.SetValue (1);
    // One wheel step leads from 12 to 13. Only the last word is compared, which is the one that
    // chooses.
    EXPECT_EQ (taken (page).back(), (Word { 7, 163, 163, 2, 13 }));

    // The shown bank button lists the factory range and lights; ALL then takes over.
    auto* factory = page.bankButtons[0];
    factory->Action();
    EXPECT_TRUE (factory->value);
    EXPECT_EQ (page.listMode, BLM_BANK);
    // The factory range ends at 1024; a user object in the list would exceed it.
    for (const auto id : page.list->items)
        EXPECT_LE (id, 1024);
    page.bankButtons.getLast()->Action();
    EXPECT_FALSE (factory->value);
    EXPECT_TRUE (page.bankButtons.getLast()->value);
    EXPECT_EQ (page.listMode, BLM_EXISTING);

    page.okButton->Action();
    // The word is empty but for its call type, 13; closing is left to whoever receives it.
    EXPECT_EQ (taken (page), (std::vector<Word> { { 13, 0, 0, 0, 0 } }));
    EXPECT_TRUE (page.isVisible());  // OK only queues its word
}

TEST_F (ObjectSelectors, ThePanelIsCentredAndMayStartLeftOfThePage)
{
    PatInSelClass page (*engine);
    // The offsets are (width - 950) / 2: 992 gives 21, 950 gives 0 and 900 gives -25. A negative
    // start is kept, not raised to 0.
    const std::pair<int, int> cases[] = { { 992, 21 }, { 950, 0 }, { 900, -25 } };
    for (const auto& [width, x] : cases)
    {
        // The same page is shown again at each width, so the layout has to be worked out anew on
        // every show.
        showAsTheMainViewWould (page, 1, width);
        EXPECT_EQ (page.panel.getX(), x) << width;
        EXPECT_EQ (key (page, 1)->getX(), 784 + x) << width;
        EXPECT_EQ (page.wheel.getX(), 654 + x) << width;
        EXPECT_EQ (page.okButton->getX(), 820 + x) << width;
        EXPECT_EQ (page.list->getPosition(), juce::Point<int> (30 + x, 132)) << width;
        EXPECT_EQ (page.display.getPosition(), juce::Point<int> (160 + x, 44)) << width;
    }
    testsupport::saveRender (testsupport::renderComponent (page), "PatInSelClass");
}

TEST_F (ObjectSelectors, TheAlgorithmPageHasNoListAndSkipsItsSteps)
{
    AlgSelClass page (*engine);
    showAsTheMainViewWould (page, 3);
    EXPECT_EQ (page.list, nullptr);
    EXPECT_EQ (page.editKind, 787);
    EXPECT_EQ (engine->CurrentPanelCode, 116);
    // Still 24 after showing, whereas the listing pages gain two buttons at that point.
    EXPECT_EQ (page.bankButtons.size(), 24);

    // A digit, Enter and both steps: each would normally reach for the list, which is null here.
    for (int id : { 1, 100, 200, 201 })
        key (page, id)->Action();
    page.wheel.SetValue (1);
    page.bankButtons[0]->Action();
    EXPECT_TRUE (taken (page).empty());
    testsupport::saveRender (testsupport::renderComponent (page), "AlgSelClass");
}
