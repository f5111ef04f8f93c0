/*
 * Checks the part that the program and setup selectors share through FavouritesSelector by running
 * the same test bodies against both. A table row holds the numbers in which the two differ and a
 * factory for the page. The fixture's open() writes one user object, builds the page, shows it and
 * drops the opening words; the tests then work slots, buttons and assignments and compare whole
 * words. Every such comparison goes through taken(), which dispatches pending messages first and
 * empties the recorder for the next step.
 */
#include "FavouritesSelector.h"
#include "StpSelClass.h"
#include "iPrgSelClass.h"
#include "SelectorTestSupport.h"
#include "TouchEntrySupport.h"

using selectortest::Word;

namespace
{
    /** Keeps every word either selector hands upward. */
    struct EitherSelectorRecorder : iPrgSelListener, StpSelListener
    {
        // Both listener interfaces feed the same vector, so a test compares words without caring
        // which selector sent them.
        void PrgSelMessage (StateMessage64 word) override { words.push_back (selectortest::fieldsOf (word)); }
        void StpSelMessage (StateMessage64 word) override { words.push_back (selectortest::fieldsOf (word)); }
        std::vector<Word> words;
    };

    /** One of the two bothSelectors, driven only through the part they share. */
    struct SharedPartSelector
    {
        const char* name;
        // Expected in the kEdit field of the words and passed to showPage: 11 or 114.
        int editKind;
        // Kind bytes as the favourites file stores them. A slot of ownKind is chosen in this
        // selector's list; one of otherKind is only handed upward.
        int ownKind, otherKind;
        ObjTypeId listedType;
        // True where assigning a favourite of the own kind also sends the 14 and 7 words. With
        // false the object is only selected in the list and nothing is sent.
        bool assignmentChooses;
        std::function<std::unique_ptr<FavouritesSelector> (MidiCntrState&, EitherSelectorRecorder&)> make;
    };

    const SharedPartSelector bothSelectors[] = {
        {"program selector", 11, FavoriteCont::programKind, FavoriteCont::setupKind, OBJ_PROGRAM, true,
         [] (MidiCntrState& e, EitherSelectorRecorder& r)
         {
             auto page = std::make_unique<iPrgSelClass> (e);
             // The recorder is registered while the pointer still has its concrete type; the tests
             // only see the shared base afterwards.
             page->addListener (&r);
             return std::unique_ptr<FavouritesSelector> (std::move (page));
         }},
        {"setup selector", 114, FavoriteCont::setupKind, FavoriteCont::programKind, OBJ_SETUP, false,
         [] (MidiCntrState& e, EitherSelectorRecorder& r)
         {
             auto page = std::make_unique<StpSelClass> (e);
             page->addListener (&r);
             return std::unique_ptr<FavouritesSelector> (std::move (page));
         }},
    };

    // Not zero, so a word whose channel field was left at 0 fails the comparison.
    constexpr int shownChannel = 3;
    // 1030 is 4 * 256 + 6, so the high and low bytes in the favourites file are both non-zero and
    // differ; swapped bytes would be noticed.
    constexpr int writtenId = 1030;

    class SharedSelectorPart : public selectortest::EngineFixture
    {
    protected:
        /** Builds the selector and shows it on channel 3 as the main view does. */
        FavouritesSelector& open (const SharedPartSelector& s)
        {
            auto& bank = *engine->VQ5.getBank (s.listedType);
            // Object 3 is copied to 1030 before the page exists, so the id is there when a list is
            // filled. Each selector has its own bank, so the second pass of a loop starts without
            // it.
            EXPECT_TRUE (bank.SetItemX (writtenId, bank.GetItem (3)));
            // On a later pass this assignment destroys the previous selector; the recorder stays
            // and serves the new one.
            page = s.make (*engine, recorder);
            page->showPage ({{0, 0, 992, 642}, shownChannel, s.editKind, 1});
            // Drops whatever the opening sent, so a test's first comparison sees only its own
            // gestures.
            taken();
            return *page;
        }

        std::vector<Word> taken()
        {
            testsupport::dispatchPending();
            // Hands out the collected words and leaves an empty vector, so each call covers just
            // the time since the last one.
            return std::exchange (recorder.words, {});
        }

        void TearDown() override
        {
            // The page was built on the engine, so it goes before the base class tears its state
            // down.
            page.reset();
            EngineFixture::TearDown();
        }

        // Declared before page and therefore destroyed after it, because the page is registered
        // with this listener.
        EitherSelectorRecorder recorder;
        std::unique_ptr<FavouritesSelector> page;
    };

    // A short tap: no timerCallback runs between press and release, which is what the tests use to
    // turn a press into a long one.
    void tapSlot (FavBut& slot)
    {
        slot.mouseDown_ACT();
        slot.mouseUp_ACT();
    }
} // namespace

TEST_F (SharedSelectorPart, FavouriteTapsAndLongPressGiveTheSameWordsOnBothSelectors)
{
    for (const auto& s : bothSelectors)
    {
        SCOPED_TRACE (s.name);
        // Slot 0 holds object 12 of the selector's own kind, slot 1 object 40 of the other kind;
        // slot 6, used below, stays empty.
        writeFavourites ({{0, s.ownKind, 12}, {1, s.otherKind, 40}});
        auto& p = open (s);
        EXPECT_EQ (p.requestedControl(), nullptr);

        p.ShowFavorites();
        ASSERT_NE (p.favorites, nullptr);
        EXPECT_EQ (p.favorites->mode, s.ownKind);
        EXPECT_EQ (p.favorites->getBounds(), p.getLocalBounds());
        EXPECT_EQ (p.requestedControl(), &p.favorites->assign);

        // Own kind, while USER is listed: ALL is listed and the id chosen.
        p.Action_Button (p.bankButtons[FavouritesSelector::userPlace], SelectorButtons::userBank);
        // Must hold before the tap, or finding BLM_EXISTING afterwards would prove nothing.
        ASSERT_EQ (p.listMode, BLM_BANK);
        tapSlot (*p.favorites->slots[0]);
        // The 14 word comes before the 7 word, and both carry id 12.
        EXPECT_EQ (taken(), (std::vector<Word>{{14, s.editKind, s.editKind, shownChannel, 12},
                                               {7, s.editKind, s.editKind, shownChannel, 12}}));
        EXPECT_EQ (p.listMode, BLM_EXISTING);

        // The other kind is handed up with its slot; the list stays.
        tapSlot (*p.favorites->slots[1]);
        // Here kIndex carries the slot, 1, instead of the edit kind, and the value is the stored
        // id 40.
        EXPECT_EQ (taken(), (std::vector<Word>{{24, s.editKind, 1, shownChannel, 40}}));
        EXPECT_EQ (p.list.selectedValue, 12);

        // A long press asks for the value entry on the selector's channel.
        auto& empty = *p.favorites->slots[6];
        empty.mouseDown_ACT();
        // Calling the timer by hand replaces the waiting time. The release that follows must not
        // count as a tap as well, so 19 is the only word.
        empty.timerCallback();
        empty.mouseUp_ACT();
        EXPECT_EQ (taken(), (std::vector<Word>{{19, s.editKind, 0, shownChannel, 0}}));

        // CLOSE parks the overlay and says nothing.
        p.Action_Button (&p.favorites->closeButton, p.favorites->closeButton.id);
        EXPECT_FALSE (p.favorites->isVisible());
        EXPECT_TRUE (taken().empty());
    }
}

TEST_F (SharedSelectorPart, AssignmentsAreStoredAndOnlyTheOwnKindReachesTheList)
{
    struct Assignment
    {
        const char* what;
        bool ownKind;
        int id;
    };
    // The order matters: the first two must leave mode and selection alone, so the factory list is
    // still up when the third one switches it.
    const Assignment assignments[] = {
        {"the other kind", false, 77},
        {"an emptied slot", true, 0},
        {"the own kind", true, writtenId},
    };

    for (const auto& s : bothSelectors)
    {
        auto& p = open (s);
        p.ShowFavorites();
        // Lists a bank so that a switch to BLM_EXISTING can be seen. The press itself sends
        // nothing, as the first taken() below confirms.
        p.Action_Button (p.bankButtons[FavouritesSelector::factoryPlace], SelectorButtons::factoryBank);
        for (const auto& a : assignments)
        {
            SCOPED_TRACE (juce::String (s.name) + ", " + a.what);
            const auto kind = a.ownKind ? s.ownKind : s.otherKind;
            const auto modeBefore = p.listMode;
            const auto selectedBefore = p.list.selectedValue;
            p.SetFavorites (9, kind, a.id);

            const auto file = favouritesFileBytes();
            // 96 bytes are 32 slots of three; the assertion also keeps the iterators below in
            // range.
            ASSERT_EQ (file.size(), 96u);
            // Slot 9 starts at byte 9 * 3 = 27: kind, high byte, low byte. Id 1030 gives 4 and 6,
            // id 77 gives 0 and 77.
            EXPECT_EQ (std::vector<int> (file.begin() + 27, file.begin() + 30), (std::vector<int>{kind, a.id / 256, a.id % 256}));

            // Id 0 means an emptied slot: it is stored like the others but there is nothing to
            // select.
            const bool reachesList = a.ownKind && a.id > 0;
            EXPECT_EQ (p.listMode, reachesList ? BLM_EXISTING : modeBefore);
            EXPECT_EQ (p.list.selectedValue, reachesList ? a.id : selectedBefore);
            const std::vector<Word> chosenWords{{14, s.editKind, s.editKind, shownChannel, a.id},
                                                {7, s.editKind, s.editKind, shownChannel, a.id}};
            EXPECT_EQ (taken(), reachesList && s.assignmentChooses ? chosenWords : std::vector<Word>{});
        }
    }
}

TEST_F (SharedSelectorPart, AWrittenObjectIsChosenInTheUserListOnBothSelectors)
{
    for (const auto& s : bothSelectors)
    {
        SCOPED_TRACE (s.name);
        auto& p = open (s);
        p.selectUserItem (writtenId);
        EXPECT_EQ (taken(), (std::vector<Word>{{14, s.editKind, s.editKind, shownChannel, writtenId},
                                               {7, s.editKind, s.editKind, shownChannel, writtenId}}));
        EXPECT_EQ (p.listMode, BLM_BANK);
        EXPECT_EQ (p.listArgument, SelectorButtons::userBank);
        // The engine starts with factory banks only, so the object written in open() is the whole
        // user list.
        EXPECT_EQ (p.list.items, juce::Array<int>{writtenId});
        // No row index is set, although 1030 was sent in both words.
        EXPECT_EQ (p.list.selectedIndex, -1);
        EXPECT_TRUE (p.bankButtons[FavouritesSelector::userPlace]->value);
        EXPECT_FALSE (p.bankButtons[FavouritesSelector::allPlace]->value);
    }
}
