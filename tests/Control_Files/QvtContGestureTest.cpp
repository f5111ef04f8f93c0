/*
 * Drives QvtCont controls with simulated presses, drags, clicks and wheel turns in a window and
 * checks the value, the posted words and the MIDI runs that follow. The fixture links an engine,
 * opens the window and lets add() place a control at its minimum, with an address where the MIDI
 * output matters. A further mousePress before the release acts as a drag to the new point,
 * measured from the first press. The page listener counts change messages without taking the
 * words, so a control's messages keep the history of the test for callTypes() and values().
 */
#include "QvtCont.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"

using namespace testsupport;

namespace
{
    /** Hears the change messages of its controls, as a page does. */
    struct PageListener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
        int changes = 0;
    };

    class QvtContGestures : public LinkedEngineTest
    {
    protected:
        // The base goes first because controls need its engine. GTEST_SKIP returns from here, so
        // without a display no window is made, yet TearDown still runs.
        void SetUp() override
        {
            LinkedEngineTest::SetUp();
            if (! haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            window = std::make_unique<TestWindow>();
        }

        void TearDown() override
        {
            // The controls are built on the engine and sit in the window, so they go before both.
            // After a skipped set-up there is nothing to clear and the reset does no harm.
            controls.clear();
            window.reset();
            LinkedEngineTest::TearDown();
        }

        /** A visible control in the window, heard by the page listener. */
        QvtCont& add (int type, int min, int max, juce::Rectangle<int> bounds, QpnAddress a = {})
        {
            auto* c = controls.add (new QvtCont (*engine));
            // The id 7 comes back in the second 16 bits of the posted words.
            c->InitParams (7, "Gesture", min, max, 0);
            c->setDomainQPN (a.domain, a.dataSection, a.channel, a.zone, a.section, a.index, a.param);
            c->InitBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), type);
            c->addChangeListener (&page);
            window->addAndMakeVisible (c);
            return *c;
        }

        static std::vector<int> callTypes (const QvtCont& c)
        {
            std::vector<int> types;
            for (auto word : c.messages)
                types.push_back (MidiCntrState::get_iCALLTYPE (word));
            return types;
        }

        static std::vector<int> values (const QvtCont& c)
        {
            std::vector<int> result;
            for (auto word : c.messages)
                result.push_back (MidiCntrState::get_iVALUE (word));
            return result;
        }

        std::unique_ptr<TestWindow> window;
        juce::OwnedArray<QvtCont> controls;
        PageListener page;
    };
}

// With a span of 10 the knob needs 15 pixels a step, and part steps are cut off: 14 pixels give 0,
// 29 give 1 and 30 give 2.
TEST_F (QvtContGestures, ASmallKnobMovesOneStepPerFifteenPixels)
{
    auto& knob = add (3, 0, 10, { 100, 100, 60, 80 });

    mousePress (knob, { 30, 40 });
    mousePress (knob, { 30, 26 });  // 14 up
    EXPECT_EQ (knob.value, 0);
    mousePress (knob, { 30, 11 });  // 29 up
    EXPECT_EQ (knob.value, 1);
    mousePress (knob, { 30, 10 });  // 30 up
    EXPECT_EQ (knob.value, 2);
    mouseRelease (knob, { 30, 10 });
    EXPECT_FALSE (knob.dragging);
    EXPECT_EQ (values (knob), (std::vector<int> { 1, 2 }));

    // To the right raises it too, and the two directions add.
    mousePress (knob, { 5, 70 });
    mousePress (knob, { 35, 70 });
    // The drag starts from the 2 left by the first one, and 30 / 15 adds 2.
    EXPECT_EQ (knob.value, 4);
    // (45 + 15) / 15 is 4 steps above the starting 2.
    mousePress (knob, { 50, 55 });  // 45 right and 15 up from the press
    EXPECT_EQ (knob.value, 6);
    // Counted from the press and its value 2, not from the 6 just reached: 2 - 30 / 15 = 0.
    mousePress (knob, { 5, 100 });  // 30 down: below the start
    EXPECT_EQ (knob.value, 0);
    mouseRelease (knob, { 5, 100 });
}

// A span of 120 drags at 2 pixels a step, so 2, 3 and 4 pixels up give steps 1, 1 and 2. The run
// carries value + 8192 in two 7-bit bytes: 1 becomes 8193, sent as 64 and 1. Channel 2 of the
// address is MIDI channel 3.
TEST_F (QvtContGestures, EachKnobStepSendsOneRunAndOneWord)
{
    auto& knob = add (3, -96, 24, { 100, 100, 60, 80 }, { 1, 122, 2, 0, 1, 0, 20 });
    // Sets the starting value without posting a word, so the lists at the end hold the drag's
    // words alone.
    knob.ValueChanged (0);

    mousePress (knob, { 30, 40 });
    EXPECT_EQ (sentBy ([&] { mousePress (knob, { 30, 38 }); }), runOn (3, { 1, 0, 1, 0, 20 }, 64, 1));
    EXPECT_TRUE (sentBy ([&] { mousePress (knob, { 30, 37 }); }).empty());  // within the same step
    EXPECT_EQ (sentBy ([&] { mousePress (knob, { 30, 36 }); }), runOn (3, { 1, 0, 1, 0, 20 }, 64, 2));
    mouseRelease (knob, { 30, 36 });

    EXPECT_EQ (callTypes (knob), (std::vector<int> { 17, 17 }));
    EXPECT_EQ (values (knob), (std::vector<int> { 1, 2 }));
}

// Unlike a knob, a slider takes its value from where the pointer is, over a travel of 109 pixels.
// The upright one runs from y = 20 (maximum) to y = 129 (minimum), the one lying across from x =
// 70 to x = 179. Points beyond an end give the value of that end.
TEST_F (QvtContGestures, TheSliderFollowsThePointerHeight)
{
    auto& slider = add (4, -96, 24, { 200, 50, 60, 190 });

    mousePress (slider, { 30, 60 });
    EXPECT_TRUE (slider.dragging);
    EXPECT_EQ (slider.value, -96);  // a press alone changes nothing
    mousePress (slider, { 30, 20 });
    EXPECT_EQ (slider.value, 24);
    mousePress (slider, { 30, 140 });
    EXPECT_EQ (slider.value, -96);
    mousePress (slider, { 30, 75 });  // 55 pixels below the top of the travel
    // 55 * 120 / 109 is 60.55, cut to 60, which leaves 24 - 60 = -36.
    EXPECT_EQ (slider.value, 24 - (int) (55 * (120.0f / 109.0f)));
    mouseRelease (slider, { 30, 75 });
    EXPECT_FALSE (slider.dragging);

    auto& across = add (40, 0, 100, { 300, 300, 200, 40 });
    mousePress (across, { 100, 20 });
    mousePress (across, { 125, 20 });  // 55 pixels into the travel
    // 55 * 100 / 109 is 50.46, cut to 50.
    EXPECT_EQ (across.value, 50);
    mousePress (across, { 199, 20 });
    EXPECT_EQ (across.value, 100);
    mouseRelease (across, { 199, 20 });
}

// Only the sign of the wheel movement counts: 0.1 and 3.0 each add 1, and -5.0 takes 1 away.
// Starting at 50 keeps both ends of the range out of play.
TEST_F (QvtContGestures, TheWheelStepsByOneWhateverItsSize)
{
    auto& box = add (0, 0, 100, { 100, 100, 60, 40 });
    box.ValueChanged (50);

    mouseWheel (box, { 30, 10 }, 0.1f);
    EXPECT_EQ (box.value, 51);
    mouseWheel (box, { 30, 10 }, 3.0f);
    EXPECT_EQ (box.value, 52);
    mouseWheel (box, { 30, 10 }, -5.0f);
    EXPECT_EQ (box.value, 51);
    EXPECT_EQ (values (box), (std::vector<int> { 51, 52, 51 }));
}

// A type 0 box with a span of 3 walks one value per press and turns at its ends. With a span of 4
// a press asks for the value entry instead, by a word that leaves the value alone.
TEST_F (QvtContGestures, TouchBoxPressesStepShortRangesAndOpenTheEntryForLongOnes)
{
    auto& shortBox = add (0, 0, 3, { 100, 100, 80, 40 });
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i)
    {
        // alternate the point: two presses at one point in a row would be a double click
        mouseClick (shortBox, { i % 2 == 0 ? 10 : 60, 10 });
        seen.push_back (shortBox.value);
    }
    EXPECT_EQ (seen, (std::vector<int> { 1, 2, 3, 2, 1, 0 }));
    EXPECT_EQ (callTypes (shortBox), std::vector<int> (6, 17));

    auto& longBox = add (0, 0, 4, { 300, 100, 80, 40 });
    mouseClick (longBox, { 20, 10 });
    EXPECT_EQ (longBox.value, 0);
    ASSERT_EQ (longBox.messages.size(), 1);
    // Call type 0x13 (19), id 7, data section and channel 0, value 0.
    EXPECT_EQ (longBox.messages[0], 0x0013'0007'0000'0000ull);

    // A drag box with a long range is dragged instead.
    auto& dragBox = add (50, 0, 127, { 500, 100, 80, 40 });
    mousePress (dragBox, { 20, 20 });
    // 10 pixels up at 2 pixels a step give 5, reached in a single move, so one word is posted.
    mousePress (dragBox, { 20, 10 });
    mouseRelease (dragBox, { 20, 10 });
    EXPECT_EQ (dragBox.value, 5);
    EXPECT_EQ (callTypes (dragBox), (std::vector<int> { 17 }));
}

TEST_F (QvtContGestures, LampsAndSwitchesTogglePerPress)
{
    auto& lamp = add (1, 0, 1, { 100, 100, 100, 20 });
    auto& mainSec = add (51, 0, 1, { 100, 200, 34, 11 });

    mouseClick (lamp, { 5, 10 });
    EXPECT_EQ (lamp.value, 1);
    // Another point than the first press, so that the two do not make a double click.
    mouseClick (lamp, { 50, 10 });
    EXPECT_EQ (lamp.value, 0);

    mouseClick (mainSec, { 5, 5 });
    EXPECT_EQ (mainSec.value, 1);
}

TEST_F (QvtContGestures, ALockedControlTakesNoValueByAnyGesture)
{
    auto& knob = add (3, 0, 127, { 100, 100, 60, 80 }, { 1, 122, 0, 0, 1, 0, 20 });
    knob.locked = true;

    const auto sent = sentBy ([&]
    {
        mousePress (knob, { 30, 40 });
        // 40 pixels up would be 20 steps on an unlocked knob.
        mousePress (knob, { 30, 0 });
        mouseRelease (knob, { 30, 0 });
        mouseWheel (knob, { 30, 40 }, 1.0f);
    });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (knob.value, 0);
    EXPECT_TRUE (knob.messages.isEmpty());

    // Its press still runs the page's change callback, with no word to read.
    dispatchPending();
    // Change messages arrive through the message loop and several may be merged into one, so only
    // a lower bound is checked.
    EXPECT_GE (page.changes, 1);

    // Nor does a double click ask for the value entry; once unlocked, it does.
    mouseClick (knob, { 10, 70 });
    mouseClick (knob, { 10, 70 });
    // The direct call is refused as well while the lock is set.
    knob.setiPadCntr();
    EXPECT_TRUE (callTypes (knob).empty());

    knob.locked = false;
    // A new point, so these two clicks form a double click of their own.
    mouseClick (knob, { 50, 10 });
    mouseClick (knob, { 50, 10 });
    EXPECT_EQ (callTypes (knob), (std::vector<int>{19}));
}

// Answers the menu twice. With 0 items down it is dismissed and the value stays 0; with 2 down the
// second entry is chosen, which is value 1 and goes out as 8193, bytes 64 and 1.
TEST_F (QvtContGestures, TheValueMenuAppliesTheChosenValueAsAnEdit)
{
    auto& lamp = add (1, 0, 1, { 100, 100, 100, 20 }, { 1, 110, 0, 0, 1, 0, 24 });
    lamp.displayId = 778;

    // Tests running side by side on one display can take the focus from this process; the window
    // system then closes the menu before it is answered, and such a menu is shown again.
    const auto showAnswered = [&] (int itemsDown)
    {
        std::vector<std::vector<int>> sent;
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            window->toFront (true);
            testsupport::dispatchPending (100);
            // The answer has to be waiting before setPopUpMenu() is called; answered() then tells
            // whether it reached the menu.
            MenuAnswer answer (itemsDown);
            sent = sentBy ([&] { lamp.setPopUpMenu(); });
            if (answer.answered())
                return std::make_pair (true, sent);
        }
        // Five unanswered tries end in false, which fails the check on the first member of the
        // pair.
        return std::make_pair (false, sent);
    };

    const auto dismissed = showAnswered (0);
    EXPECT_TRUE (dismissed.first);
    EXPECT_TRUE (dismissed.second.empty());
    EXPECT_EQ (lamp.value, 0);

    const auto secondItem = showAnswered (2); // "ON"
    EXPECT_TRUE (secondItem.first);
    EXPECT_EQ (secondItem.second, runOn (1, { 1, 0, 1, 0, 24 }, 64, 1));
    EXPECT_EQ (lamp.value, 1);
    EXPECT_EQ (callTypes (lamp), (std::vector<int> { 17 }));
}
