/*
 * Drives FavoriteCont, an overlay of 32 favourite slots, against an engine from the shared
 * fixture. Slot entries come from a favourites file, pass through the engine's FavoritesBlock and
 * end up in each slot's display, which the tests read back as one line of text. Assignments go the
 * other way and must reach the file before the display changes. Other tests set a slot's event
 * code by hand and check the action reported to the owner, or check layout, the timed tap and the
 * rendered title.
 */
#include "FavoriteCont.h"
#include "FileMan.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"

using selectortest::EngineFixture;
using Event = FavoriteCont::SlotEvent;

namespace
{
    class Favourites : public EngineFixture
    {
    protected:
        /** The display a slot shows: hidden, or its number, name and the texts of lines 2 and 4. */
        static juce::String shown (const FavBut& slot)
        {
            // The display can be hidden while the slot itself is visible, as with an empty slot
            // among the first twenty.
            const auto& d = *slot.display;
            if (! d.isVisible())
                return "hidden";
            return juce::String (d.number) + "|" + d.name.trimEnd() + "|" + d.line2 + "|" + d.line4 + "|type "
                 + juce::String (d.type);
        }

        static juce::String programShown (MidiCntrState& e, int id)
        {
            // The expected text is read from the program bank, so a test needs to name just the
            // program id.
            const auto& bank = *e.VQ5.ProgramBank;
            return juce::String (id) + "|" + bank.GETNAME (id, 0).trimEnd() + "|"
                 + DataMBHolderClass::CategoryPrg_M (bank.getCategory_M (id, 0)) + "|" + bank.getZOLTHW7 (id, 0) + "|type 0";
        }
    };
}

TEST_F (Favourites, WithoutAFileEverySlotIsEmptyAndOnlyTheFirstTwentyShow)
{
    FavoriteCont overlay (*engine, FavoriteCont::programKind);
    ASSERT_EQ (overlay.slots.size(), 32);
    for (int s = 0; s < 32; ++s)
    {
        EXPECT_EQ (shown (*overlay.slots[s]), "hidden") << s;
        // Slots 20 to 31 exist and can hold entries, but are not visible.
        EXPECT_EQ (overlay.slots[s]->isVisible(), s < 20) << s;
        EXPECT_EQ (overlay.slots[s]->objectNumber, 0) << s;
    }
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (overlay.assign.isVisible());
    EXPECT_EQ (overlay.assign.caption, "Program Assign");
    EXPECT_EQ (overlay.assign.address.domain, 0);
    EXPECT_TRUE (favouritesFileBytes().empty());
}

TEST_F (Favourites, AnAssignmentWritesTheWholeBlockAndShowsTheSlot)
{
    FavoriteCont overlay (*engine, FavoriteCont::programKind);
    EXPECT_TRUE (overlay.SetOneFavorite (7, 0, 300));

    // A slot takes three bytes, its kind and then its id with the high byte first, so 32 slots
    // make 96. Slot 7 starts at byte 21: kind 0 stays there, and id 300 = 1 * 256 + 44 becomes
    // 0x01, 0x2C.
    std::vector<int> expected (96, 0);
    expected[22] = 0x01;
    expected[23] = 0x2C;
    EXPECT_EQ (favouritesFileBytes(), expected);
    EXPECT_EQ (shown (*overlay.slots[7]), programShown (*engine, 300));
    EXPECT_EQ (engine->VQ5.ProgramBank->getCategory_M (300, 0), 9);  // so the text is "GUITAR / BASS"

    // 0 empties the slot again.
    EXPECT_TRUE (overlay.SetOneFavorite (7, 0, 0));
    EXPECT_EQ (favouritesFileBytes(), std::vector<int> (96, 0));
    EXPECT_EQ (shown (*overlay.slots[7]), "hidden");
}

TEST_F (Favourites, SlotsOutsideTheBlockAreRefused)
{
    // The setup-mode assign control starts with id 93: an assignment before a long press names no slot.
    FavoriteCont overlay (*engine, FavoriteCont::setupKind);
    EXPECT_EQ (overlay.assign.controlId, 93);
    for (const auto slot : { -1, 32, 93 })
    {
        EXPECT_FALSE (overlay.SetOneFavorite (slot, 1, 12)) << slot;
        // Valid slots run from 0 to 31; a refused one must not lengthen the block either.
        EXPECT_EQ (engine->FavoritesBlock.getSize(), 96u) << slot;
    }
    EXPECT_TRUE (favouritesFileBytes().empty());
}

TEST_F (Favourites, KindsShowAsProgramSetupOrEmpty)
{
    // Each triple is slot, kind, id. Kinds 2 and 255 are unknown, and id 0 means empty even with a
    // known kind, so slots 2 to 5 all count as empty.
    writeFavourites ({ { 0, 0, 12 }, { 1, 1, 5 }, { 2, 2, 12 }, { 3, 255, 12 }, { 4, 0, 0 }, { 5, 1, 0 } });
    FavoriteCont overlay (*engine, FavoriteCont::programKind);

    EXPECT_EQ (shown (*overlay.slots[0]), programShown (*engine, 12));
    EXPECT_EQ (shown (*overlay.slots[1]),
               "5|" + engine->VQ5.SetupBank->GETNAME (5).trimEnd() + "|||type 1");  // the multi look
    for (const auto s : { 2, 3, 4, 5 })
    {
        EXPECT_EQ (shown (*overlay.slots[s]), "hidden") << s;
        EXPECT_EQ (overlay.slots[s]->objectNumber, 0) << s;
    }
}

TEST_F (Favourites, APaintDoesNotRereadTheFileButShowingDoes)
{
    // The overlay is built before the file is written, so it starts out with slot 2 empty.
    FavoriteCont overlay (*engine, FavoriteCont::programKind);
    writeFavourites ({ { 2, 0, 40 } });  // another overlay saved meanwhile

    overlay.setSize (992, 700);
    testsupport::renderComponent (overlay);
    EXPECT_EQ (shown (*overlay.slots[2]), "hidden");

    overlay.ShowMe (0, 0, 992, 700, false);
    EXPECT_EQ (shown (*overlay.slots[2]), programShown (*engine, 40));
}

TEST_F (Favourites, AFailedSaveIsReportedAndNotShownAsDone)
{
    writeFavourites ({ { 7, 0, 12 } });
    FavoriteCont overlay (*engine, FavoriteCont::programKind);

    // The file cannot be replaced: a folder with something in it stands in its place.
    const auto file = FileMan::FavoiritiesFile();
    ASSERT_TRUE (file.deleteFile());
    // Creating the child also creates its parent folder under the file's own name.
    ASSERT_TRUE (file.getChildFile ("blocker").create().wasOk());
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    // Events already waiting are drained first, so a Refresh found later must come from the failed
    // save.
    engine->takePendingEvents (words32, words64);
    const auto saved = overlay.SetOneFavorite (7, 0, 300);
    file.deleteRecursively();

    EXPECT_FALSE (saved);
    EXPECT_EQ (shown (*overlay.slots[7]), programShown (*engine, 12));
    // The block in memory has to fall back to 12 too, or a later save would write the refused 300.
    EXPECT_EQ (FavoriteSlot::read (engine->FavoritesBlock, 7).id(), 12);
    EXPECT_TRUE (engine->takeFileReports().contains ("Favorites could not be saved"));

    // The view is woken to show the report.
    words32.clear();
    engine->takePendingEvents (words32, words64);
    EXPECT_TRUE (words32.contains (StateCode::Refresh));
}

TEST_F (Favourites, SlotsAndCloseStandWhereTheirModePutsThem)
{
    struct Case
    {
        int mode;
        juce::Point<int> slot0, slot19, close;
    };
    // Mode 1 places everything 62 pixels lower than mode 0, the same amount that titleTop()
    // reports.
    for (const auto& c : { Case { 0, { 12, 40 }, { 684, 480 }, { 916, 560 } },
                           Case { 1, { 12, 102 }, { 684, 542 }, { 916, 622 } } })
    {
        FavoriteCont overlay (*engine, c.mode);
        overlay.SetHoriz();
        EXPECT_EQ (overlay.slots[0]->getPosition(), c.slot0) << c.mode;
        EXPECT_EQ (overlay.slots[19]->getPosition(), c.slot19) << c.mode;
        EXPECT_EQ (overlay.closeButton.getBounds(), juce::Rectangle<int> (c.close.x, c.close.y, 60, 36)) << c.mode;
        EXPECT_EQ (overlay.titleTop(), c.mode == 0 ? 0 : 62);

        // A show that changes the size puts CLOSE in the bottom-right corner.
        overlay.ShowMe (0, 0, 1000, 720, false);
        // CLOSE keeps 7 pixels from the right edge and 10 from the bottom: 1000 - 60 - 7 = 933 and
        // 720 - 36 - 10 = 674, in both modes.
        EXPECT_EQ (overlay.closeButton.getBounds(), juce::Rectangle<int> (933, 674, 60, 36)) << c.mode;
        EXPECT_TRUE (overlay.isVisible());

        overlay.HideMe();
        EXPECT_FALSE (overlay.isVisible());
        EXPECT_EQ (overlay.getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
    }
}

TEST_F (Favourites, NotificationsTellTheOwnerWhatToDo)
{
    writeFavourites ({ { 0, 0, 12 }, { 1, 1, 3 }, { 2, 7, 12 } });
    FavoriteCont overlay (*engine, FavoriteCont::programKind);
    auto& slots = overlay.slots;

    struct Case
    {
        const char* what;
        int slot;
        int code;
        Event::Action action;
        int id;
        std::vector<int> selectedAfter;
    };
    // The cases run in order on one overlay, and the frames carry over: the setup in slot 1 leaves
    // slot 0 framed from the case before. Reordering them changes the expected selections.
    const Case cases[] = {
        { "a program of the overlay's kind", 0, 501, Event::recallOwn, 12, { 0 } },
        { "a setup: frames stay", 1, 501, Event::recallOther, 3, { 0 } },
        { "an empty slot", 5, 501, Event::selectOnly, 0, { 5 } },
        { "an unknown kind counts as empty", 2, 501, Event::selectOnly, 0, { 2 } },
        { "a long press unframes the slot", 2, 504, Event::longPress, 0, {} },
    };

    for (const auto& c : cases)
    {
        // Setting the code by hand stands in for the mouse: 501 is a tap, 504 a long press.
        slots[c.slot]->eventCode = c.code;
        const auto event = overlay.takeSlotEvent (slots[c.slot]);
        EXPECT_EQ (event.action, c.action) << c.what;
        EXPECT_EQ (event.slot, c.slot) << c.what;
        EXPECT_EQ (event.id, c.id) << c.what;

        std::vector<int> selected;
        for (int s = 0; s < 32; ++s)
            if (slots[s]->selected)
                selected.push_back (s);
        EXPECT_EQ (selected, c.selectedAfter) << c.what;
    }
    EXPECT_EQ (overlay.assign.controlId, 2);  // the long press chose the slot to reassign
    EXPECT_EQ (overlay.takeSlotEvent (&overlay.assign).action, Event::none);

    // In setup mode the same setup slot is the overlay's own kind.
    FavoriteCont setups (*engine, FavoriteCont::setupKind);
    setups.slots[1]->eventCode = 501;
    EXPECT_EQ (setups.takeSlotEvent (setups.slots[1]).action, Event::recallOwn);
    setups.slots[0]->eventCode = 501;
    EXPECT_EQ (setups.takeSlotEvent (setups.slots[0]).action, Event::recallOther);
}

TEST_F (Favourites, TheAssignControlGivesTheValueItWasSetTo)
{
    FavoriteCont overlay (*engine, FavoriteCont::programKind);

    overlay.assign.setiPadCntr();  // the request for the value entry (19) comes first
    overlay.assign.setValue (40, true, true);
    // With the request at the head of the queue no value is returned, and the 40 behind it is
    // discarded along with it.
    EXPECT_FALSE (overlay.takeAssignment().has_value());
    EXPECT_TRUE (overlay.assign.messages.isEmpty());

    overlay.assign.setValue (40, true, true);
    EXPECT_EQ (overlay.takeAssignment(), std::optional<int> (40));
    EXPECT_TRUE (overlay.assign.messages.isEmpty());
    // An assignment is handed out once; asking again gives nothing.
    EXPECT_FALSE (overlay.takeAssignment().has_value());
}

TEST_F (Favourites, APushedSlotIsTappedOnTheTimer)
{
    struct Taps : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The cast holds because this listener is registered with a FavBut alone.
            codes.push_back (static_cast<FavBut*> (source)->eventCode);
        }
        std::vector<int> codes;
    } taps;

    FavoriteCont overlay (*engine, FavoriteCont::programKind);
    overlay.slots[3]->addChangeListener (&taps);
    overlay.PushButton (3);
    EXPECT_TRUE (overlay.isTimerRunning());
    EXPECT_EQ (overlay.getTimerInterval(), 100);
    // The callback is called directly instead of waiting 100 ms; pending messages are then
    // dispatched so that the listener hears of the tap.
    overlay.timerCallback();
    testsupport::dispatchPending();

    EXPECT_FALSE (overlay.isTimerRunning());
    EXPECT_FALSE (overlay.slots[3]->pressed);
    EXPECT_FALSE (overlay.slots[3]->isTimerRunning());  // released: no long press follows
    EXPECT_EQ (taps.codes, std::vector<int> { 501 });
    overlay.slots[3]->removeChangeListener (&taps);

    // There is no slot 40, so no timer may start.
    overlay.PushButton (40);
    EXPECT_FALSE (overlay.isTimerRunning());
}

TEST_F (Favourites, RendersBothModes)
{
    writeFavourites ({ { 0, 0, 1 }, { 1, 0, 300 }, { 2, 1, 5 }, { 5, 0, 700 } });
    for (const auto mode : { 0, 1 })
    {
        FavoriteCont overlay (*engine, mode);
        overlay.ShowMe (0, 0, 992, 704, false);
        overlay.selectOnly (1);
        const auto image = testsupport::renderComponent (overlay);
        testsupport::saveRender (image, mode == 0 ? "FavoriteCont_programs" : "FavoriteCont_setups");

        // The title's light text stands in the band of its mode, above the first row of slots.
        const auto band = image.getClippedImage ({ 28, 0, 150, overlay.titleTop() + 40 });
        const auto titleRows = testsupport::rowsWhere (band, 0, 149, [] (juce::Colour c) { return c.getBrightness() > 0.8f; });
        // An empty range has no meaningful start or end, so the test stops here if no title was
        // found.
        ASSERT_FALSE (titleRows.isEmpty()) << mode;
        EXPECT_GE (titleRows.getStart(), overlay.titleTop() + 12) << mode;
        EXPECT_LE (titleRows.getEnd(), overlay.titleTop() + 42) << mode;
    }
}
