/*
 * Tests the arpeggiator page from both sides: blocks of bytes going in through Arrange_Arp, and
 * messages coming out when a control is edited or data is requested. Each test builds the page in
 * a context, kind 1 for a program or kind 13 for a setup zone, which decides the channel, the
 * addresses and what is locked. Arrange_Arp fills the controls, chooses the layout and loads the
 * step grid without sending anything. Edits send a run of messages, and some of them also ask the
 * instrument for the block again. Page reactions that travel as change messages need
 * dispatchPending() before they can be checked.
 */
#include "Arp_Cont.h"
#include "ArpBlock.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TouchEntrySupport.h"

#include <set>

using namespace testsupport;
using C = Arp_Cont;

namespace
{
    /** A page built in a context, headless, on an engine whose output is recorded. */
    class ArpPage : public LinkedEngineTest
    {
    protected:
        void TearDown() override
        {
            // The page holds a reference to the engine, so it has to go before the base class
            // takes the engine down.
            page.reset();
            LinkedEngineTest::TearDown();
        }

        void build (int kind, int index)
        {
            // The page reads the context in its constructor and keeps it, so both fields are set
            // first. When a test builds a second page, the new one is constructed before the old
            // one is destroyed.
            engine->ArpContextKind = (juce::uint8)kind;
            engine->ArpContextIndex = (juce::uint8)index;
            page = std::make_unique<Arp_Cont> (*engine);
            page->setBounds (0, 0, 1000, 700);
        }

        int value (int id) const { return page->controls[id]->value; }
        bool shown (int id) const { return page->controls[id]->isVisible(); }

        /** The controls 1-23 that are visible. */
        std::set<int> shownControls() const
        {
            std::set<int> ids;
            for (int id = 1; id < C::controlCount; ++id)
                if (shown (id))
                    ids.insert (id);
            return ids;
        }

        /** A user edit of a control, as its gesture makes it, and the page's reaction to it. */
        void userEdit (int id, int v)
        {
            page->controls[id]->setValue (v, true, true);
            // The page hears of the edit through an asynchronous change message, so without this
            // the layout would still be the old one when the caller checks it.
            dispatchPending();
        }

        std::unique_ptr<Arp_Cont> page;
    };

    // The full SysEx message with which the page asks for a block. A program is asked for with
    // type 0x02, its channel index as the slot and part 6; a setup zone with type 0x0B, slot 0,
    // part 2 and the zone as the index.
    std::vector<int> request (int type, int slot, int part, int index)
    {
        return {0xF0, 0x07, 0x44, 0x03, 0x00, type, 0, 0, slot, part, index, 0, 0xF7};
    }
} // namespace

TEST_F (ArpPage, DecodesEveryFieldOfTheBlock)
{
    build (1, 2);
    ArpBlock block;
    block.keyLow = 30;
    block.keyHigh = 90;
    block.state = 1;
    block.latch = 4;
    block.playOrder = 5;
    block.velocityPattern = 7;
    block.beats = 12;
    block.duration = 33;
    block.tempo = 12345;
    block.velocity = 6;
    block.fixedVelocity = 99;
    // The amount is a signed byte: 0xF4 is 244, and 244 - 256 = -12. The shift pattern of 200
    // further down is read as unsigned and stays 200.
    block.shiftAmount = 0xF4;
    block.shiftLimit = 24;
    block.limitOption = 3;
    block.shiftMode = 1;
    block.durationMode = 1;
    block.durationPattern = 77;
    block.shiftPattern = 200;
    // A value other than 0 is put in first, so that the 0 expected below proves the block was
    // applied and is not just the starting value.
    page->controls[C::SyncType]->ValueChanged (2);

    // Showing a received block must not send its values back to the instrument.
    EXPECT_TRUE (sentBy ([&] { page->Arrange_Arp (block.bytes()); }).empty());

    // The tempo is held in hundredths and split over two controls: 12345 / 100 = 123 for Tempo,
    // and the remainder 45 for Fraction.
    const std::pair<int, int> expected[] = {
        {C::KeyZoneLow, 30},  {C::KeyZoneHigh, 90},     {C::State, 1},       {C::Latch, 4},
        {C::PlayOrder, 5},    {C::VelocityPattern, 7},  {C::Beats, 12},      {C::Duration, 33},
        {C::Tempo, 123},      {C::Fraction, 45},        {C::Velocity, 6},    {C::FixedVelocity, 99},
        {C::Amount, -12},     {C::ShiftLimit, 24},      {C::LimitOption, 3}, {C::ShiftMode, 1},
        {C::DurationMode, 1}, {C::DurationPattern, 77}, {C::Mode, 0},        {C::ShiftPattern, 200},
        {C::SyncType, 0},     {C::ArpPreset, 1},
    };
    for (const auto& [id, v] : expected)
        EXPECT_EQ (value (id), v) << page->controls[id]->caption;
    EXPECT_EQ (page->presetDisplay->value, 1);
    EXPECT_EQ (page->presetDisplay->ValCap(), "Edited Arp");
}

TEST_F (ArpPage, TempoBelowTwentyReadsAsSystem)
{
    build (1, 0);
    struct Case
    {
        int tempoBytes, tempo, fraction;
        bool fractionShown;
    };
    // Both sides of the limit are covered: 2000 is 20.00 and shows the fraction, while 1999 still
    // decodes to 19 and 99 but hides it. A tempo of 0 is raised to the control's minimum of 19.
    const Case cases[] = {{2000, 20, 0, true}, {1999, 19, 99, false}, {0, 19, 0, false}, {32099, 320, 99, true}};
    for (const auto& c : cases)
    {
        ArpBlock block;
        block.tempo = c.tempoBytes;
        page->Arrange_Arp (block.bytes());
        EXPECT_EQ (value (C::Tempo), c.tempo) << c.tempoBytes;
        EXPECT_EQ (value (C::Fraction), c.fraction) << c.tempoBytes;
        EXPECT_EQ (shown (C::Fraction), c.fractionShown) << c.tempoBytes;
    }
}

TEST_F (ArpPage, EachModeHasItsLayout)
{
    build (1, 0);
    EXPECT_EQ (shownControls(), (std::set<int>{C::Mode, C::State})); // before the first block

    struct Case
    {
        const char* what;
        ArpBlock block;
        std::set<int> controls;
        bool strip, grid;
    };
    ArpBlock off;
    off.mode = -1;
    ArpBlock classic; // shift mode 0, velocity 0, duration mode 0
    ArpBlock classicPatterns;
    classicPatterns.shiftMode = 1;
    classicPatterns.velocity = 6;
    classicPatterns.durationMode = 1;
    ArpBlock classicFixed;
    classicFixed.velocity = 5;
    auto modeByte = ArpBlock();
    modeByte.mode = 0x7F; // any mode byte from 1 to 127 counts as a step sequencer

    // The controls that all the classic cases share; each case adds the ones its shift, velocity
    // and duration modes bring in.
    const std::set<int> classicBase{C::Mode,         C::State,    C::Latch,      C::LimitOption, C::Tempo,
                                    C::Fraction,     C::Beats,    C::ShiftLimit, C::ShiftMode,   C::Velocity,
                                    C::DurationMode, C::SyncType, C::KeyZoneLow, C::KeyZoneHigh};
    // The set is taken by value, so adding to it leaves classicBase as it was for the next case.
    auto with = [] (std::set<int> ids, std::initializer_list<int> more)
    {
        ids.insert (more);
        return ids;
    };
    const Case cases[] = {
        {"off", off, {C::Mode}, false, false},
        {"classic", classic, with (classicBase, {C::PlayOrder, C::Amount, C::Duration}), true, false},
        {"classic with patterns", classicPatterns, with (classicBase, {C::ShiftPattern, C::VelocityPattern, C::DurationPattern}),
         true, false},
        {"classic, fixed velocity", classicFixed, with (classicBase, {C::PlayOrder, C::Amount, C::Duration, C::FixedVelocity}),
         true, false},
        {"step sequencer",
         ArpBlock::stepSequencer (8),
         {C::Mode, C::State, C::NumberSteps, C::Latch, C::LimitOption, C::Tempo, C::Fraction, C::SyncType, C::KeyZoneLow,
          C::KeyZoneHigh},
         true,
         true},
        {"mode byte 127",
         modeByte,
         {C::Mode, C::State, C::NumberSteps, C::Latch, C::LimitOption, C::Tempo, C::Fraction, C::SyncType, C::KeyZoneLow,
          C::KeyZoneHigh},
         true,
         true},
    };
    // One page goes through all the cases in turn, so every layout must also hide what the case
    // before it had shown.
    for (const auto& c : cases)
    {
        page->Arrange_Arp (c.block.bytes());
        EXPECT_EQ (shownControls(), c.controls) << c.what;
        EXPECT_EQ (page->keyStrip->isVisible(), c.strip) << c.what;
        EXPECT_EQ (page->grid->isVisible(), c.grid) << c.what;
        EXPECT_TRUE (page->presetDisplay->isVisible()) << c.what;
        EXPECT_TRUE (page->closeButton->isVisible()) << c.what;
        // The case text becomes the file name: "classic, fixed velocity" is saved as
        // Arp_Cont_classic_fixed_velocity.
        saveRender (renderComponent (*page),
                    juce::String ("Arp_Cont_") + juce::String (c.what).replaceCharacter (' ', '_').removeCharacters (","));
    }

    // A user change of Shift Mode to 0 shows Amount and leaves Play Order hidden.
    page->Arrange_Arp (classicPatterns.bytes());
    userEdit (C::ShiftMode, 0);
    EXPECT_TRUE (shown (C::Amount));
    EXPECT_FALSE (shown (C::ShiftPattern));
    EXPECT_FALSE (shown (C::PlayOrder));

    // Velocity 6 shows the pattern, 5 the fixed velocity, any other neither.
    const std::tuple<int, bool, bool> velocities[] = {{6, false, true}, {5, true, false}, {2, false, false}};
    for (const auto& [v, fixedShown, patternShown] : velocities)
    {
        userEdit (C::Velocity, v);
        EXPECT_EQ (shown (C::FixedVelocity), fixedShown) << v;
        EXPECT_EQ (shown (C::VelocityPattern), patternShown) << v;
    }
}

TEST_F (ArpPage, StepBlocksFillTheGridAndItsScrollBar)
{
    build (1, 0);
    page->Arrange_Arp (ArpBlock::stepSequencer (20).bytes());
    EXPECT_EQ (value (C::NumberSteps), 20);
    EXPECT_EQ (page->grid->stepCount, 20);
    EXPECT_EQ (page->grid->getBounds(), juce::Rectangle<int> (14, 130, 864, 490));
    EXPECT_TRUE (page->scrollBar->isVisible());
    EXPECT_EQ (page->scrollBar->getBounds(), juce::Rectangle<int> (14, 630, 864, 30));
    // The grid shows 16 columns, 864 / 54, so 20 steps leave 20 - 16 = 4 positions to scroll.
    EXPECT_EQ (page->scrollBar->maximum, 4);
    // The test block's values follow the step number i: note i - 8, velocity i + 10, duration 2 *
    // i and beat i % 16 + 1. Step 19 therefore has velocity 29, and step 17 has beat 2.
    EXPECT_EQ (page->grid->noteRow->valueAt (0), -8);
    EXPECT_EQ (page->grid->velocityRow->valueAt (19), 29);
    EXPECT_EQ (page->grid->durationRow->valueAt (19), 38);
    EXPECT_EQ (page->grid->beatRow->valueAt (17), 2);

    // The bar moves the grid through a change message, so the scroll is checked only after the
    // queue has run.
    page->scrollBar->SetTouchValue (3);
    dispatchPending();
    EXPECT_EQ (page->grid->scroll, 3);

    // Sixteen steps fit without scrolling. The offset of 3 must return to 0, or the first steps
    // would be out of reach with the bar hidden.
    page->Arrange_Arp (ArpBlock::stepSequencer (16).bytes());
    EXPECT_FALSE (page->scrollBar->isVisible());
    EXPECT_EQ (page->grid->scroll, 0);
}

TEST_F (ArpPage, AClaimOfMoreThanFortyEightStepsShowsFortyEight)
{
    build (1, 0);
    auto block = ArpBlock::stepSequencer (200);
    page->Arrange_Arp (block.bytes());
    EXPECT_EQ (value (C::NumberSteps), 48);
    EXPECT_EQ (page->grid->stepCount, 48);
    for (auto* row : {(ArpSeqRow*)page->grid->noteRow.get(), (ArpSeqRow*)page->grid->beatRow.get()})
        EXPECT_EQ (row->stepCount, 48);
    // The lists are read where the block's own count puts them.
    EXPECT_EQ (page->grid->noteRow->valueAt (47), 39);
    // Were the lists located with the shown count of 48 instead of the block's 200, this would
    // read a byte from among the notes.
    EXPECT_EQ (page->grid->velocityRow->valueAt (47), 57);
    EXPECT_EQ (page->grid->durationRow->valueAt (47), 94);
    EXPECT_EQ (page->grid->beatRow->valueAt (47), 16);
    EXPECT_EQ (page->grid->noteRow->valueAt (48), 0);

    // A block that only claims 200 steps and ends early reads the missing bytes as 0.
    block.notes.resize (10);
    block.stepCountByte = 200;
    auto shortBlock = block.bytes();
    shortBlock.setSize (80);
    page->Arrange_Arp (shortBlock);
    EXPECT_EQ (page->grid->stepCount, 48);
    // The beat byte of step 40 lies beyond the 80 bytes, so it reads as 0, and the row raises that
    // to its minimum of 1.
    EXPECT_EQ (page->grid->beatRow->valueAt (40), 1);
}

TEST_F (ArpPage, ShortBlocksDecodeWhatTheyHold)
{
    build (1, 0);
    page->Arrange_Arp (ArpBlock::stepSequencer (8).bytes());

    // 51 data bytes with a step-sequencer mode: the controls are set, the step count and layout stay.
    auto block = ArpBlock::stepSequencer (30);
    block.latch = 6;
    auto data = block.bytes();
    // The four bytes in front of the data are not counted in the 51. The block claims 30 steps,
    // but it is too short for the count to be taken, so the 8 from the earlier block remain.
    data.setSize (4 + 51);
    page->Arrange_Arp (data);
    EXPECT_EQ (value (C::Latch), 6);
    EXPECT_EQ (value (C::NumberSteps), 8);
    EXPECT_EQ (page->grid->stepCount, 8);

    // Four bytes or fewer: Classic, every control at 0 or its minimum, tempo "System".
    page->Arrange_Arp (bytes ({1, 2, 3}));
    EXPECT_EQ (value (C::Mode), 0);
    EXPECT_EQ (value (C::Beats), 1);
    EXPECT_EQ (value (C::Tempo), 19);
    EXPECT_EQ (page->controls[C::Tempo]->ValCap(), "System");
    EXPECT_FALSE (page->grid->isVisible());
}

TEST_F (ArpPage, RequestsAskForTheContextsArpeggiator)
{
    build (1, 9);
    EXPECT_EQ (sentBy ([&] { page->AskForData(); }), (std::vector<std::vector<int>>{request (0x02, 9, 6, 0)}));
    // A press on the page's background asks again.
    EXPECT_EQ (sentBy ([&] { page->mouseDown (mouseEventAt (*page, {500, 690}, {500, 690})); }).size(), 1u);

    build (13, 3);
    EXPECT_EQ (sentBy ([&] { page->AskForData(); }), (std::vector<std::vector<int>>{request (0x0B, 0, 2, 3)}));

    // The page keeps the context it was built in when another editor sets the engine's later.
    engine->ArpContextKind = (juce::uint8)C::programContext;
    engine->ArpContextIndex = 9;
    EXPECT_EQ (sentBy ([&] { page->AskForData(); }), (std::vector<std::vector<int>>{request (0x0B, 0, 2, 3)}));
}

TEST_F (ArpPage, EditsGoOutOnTheContextsChannel)
{
    build (1, 2);
    EXPECT_EQ (sentBy ([&] { page->controls[C::Latch]->setValue (3, false, true); }), runOn (3, {1, 0, 6, 0, 3}, 64, 3));
    // The preset number is sent in 14 bits around 8192: 8192 + 1025 = 9217 = 72 * 128 + 1.
    EXPECT_EQ (sentBy ([&] { page->controls[C::ArpPreset]->setValue (1025, false, true); }), runOn (3, {1, 0, 10, 0, 2}, 72, 1));

    // A Mode edit asks for the data once; a step-count edit too, after taking the new count.
    auto modeEdit = sentBy ([&] { userEdit (C::Mode, 1); });
    // Seven messages make up the run for the edit and the eighth is the request. The request has
    // to come last, so that the block asked for already reflects the new mode.
    EXPECT_EQ (modeEdit.size(), 8u);
    EXPECT_EQ (modeEdit.back(), request (0x02, 2, 6, 0));
    EXPECT_TRUE (page->grid->isVisible());
    // The step count through the touch value entry that the control's request opens.
    const auto stepEdit = sentBy ([&] { testsupport::typeOnTouchEntry (*engine, *page->controls[C::NumberSteps], 24); });
    EXPECT_EQ (stepEdit.back(), request (0x02, 2, 6, 0));
    // The grid follows the new count at once, without waiting for the requested block, and 24
    // steps are more than the 16 that fit, so the scroll bar appears.
    EXPECT_EQ (page->grid->stepCount, 24);
    EXPECT_TRUE (page->scrollBar->isVisible());

    build (13, 3);
    EXPECT_EQ (sentBy ([&] { page->controls[C::Latch]->setValue (3, false, true); }), runOn (1, {5, 3, 5, 0, 3}, 64, 3));
    // In a setup zone the preset has an address of its own, while Latch uses the zone's
    // arpeggiator part.
    EXPECT_EQ (sentBy ([&] { page->controls[C::ArpPreset]->setValue (1025, false, true); }), runOn (1, {5, 3, 0, 0, 37}, 72, 1));
}

TEST_F (ArpPage, TheKeyStripSendsBothKeyZones)
{
    build (1, 2);
    page->Arrange_Arp (ArpBlock().bytes());
    page->keyStrip->lowKey = 40;
    page->keyStrip->highKey = 100;

    // The low key goes out before the high key, each as a full run, and the comparison depends on
    // that order.
    auto expected = runOn (3, {1, 0, 6, 0, 0}, 64, 40);
    const auto high = runOn (3, {1, 0, 6, 0, 1}, 64, 100);
    expected.insert (expected.end(), high.begin(), high.end());
    // The callback is called directly, as if the strip had announced a change, so nothing has to
    // be dispatched.
    EXPECT_EQ (sentBy ([&] { page->changeListenerCallback (page->keyStrip.get()); }), expected);
    EXPECT_EQ (value (C::KeyZoneLow), 40);
    EXPECT_EQ (value (C::KeyZoneHigh), 100);
}

TEST_F (ArpPage, InASetupZoneModeIsLockedAndWarns)
{
    build (13, 3);
    EXPECT_TRUE (page->controls[C::Mode]->locked);
    EXPECT_TRUE (page->controls[C::NumberSteps]->locked);

    EXPECT_TRUE (sentBy ([&] { page->changeListenerCallback (page->controls[C::Mode]); }).empty());
    // The lines below dereference the warning, so the test stops here if there is none.
    ASSERT_NE (page->warning, nullptr);
    EXPECT_EQ (page->warning->getText(), "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    EXPECT_EQ (page->warning->getBounds(), juce::Rectangle<int> (110, 57, 447, 24));
    EXPECT_TRUE (page->isTimerRunning());
    EXPECT_EQ (page->getTimerInterval(), 2000);

    // A second press within the time leaves one warning on the page.
    page->changeListenerCallback (page->controls[C::Mode]);
    int labels = 0;
    for (auto* child : page->getChildren())
        labels += dynamic_cast<juce::Label*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (labels, 1);
    saveRender (renderComponent (*page), "Arp_Cont_setup_warning");

    // Calling the timer's callback by hand ends the warning without waiting the 2000 ms.
    page->timerCallback();
    EXPECT_EQ (page->warning, nullptr);
    EXPECT_FALSE (page->isTimerRunning());

    // A press on the locked step count asks for the data again; its entry request goes nowhere.
    EXPECT_EQ (sentBy ([&] { page->changeListenerCallback (page->controls[C::NumberSteps]); }),
               (std::vector<std::vector<int>>{request (0x0B, 0, 2, 3)}));
    // A locked control can still raise an entry request, so the page must drop it; passed on, it
    // would open a value entry for a count that cannot be edited here.
    page->controls[C::NumberSteps]->setiPadCntr();
    page->changeListenerCallback (page->controls[C::NumberSteps]);
    EXPECT_TRUE (page->messages.isEmpty());
}

TEST_F (ArpPage, EntryRequestsGoOnToTheOwner)
{
    build (1, 0);
    struct Owner : juce::ChangeListener
    {
        int calls = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    } owner;
    page->addChangeListener (&owner);

    page->controls[C::Beats]->setiPadCntr();
    page->changeListenerCallback (page->controls[C::Beats]);
    dispatchPending();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ (page->messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page->messages[0]), 19);
    EXPECT_EQ (page->requestingControl, C::Beats);
    // The request has moved from the control to the page, so it cannot be handled twice, and
    // requestingControl records which control it came from.
    EXPECT_TRUE (page->controls[C::Beats]->messages.isEmpty());
    EXPECT_EQ (owner.calls, 1);
    page->removeChangeListener (&owner);
}
