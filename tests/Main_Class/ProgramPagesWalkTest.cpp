// The program view, the virtual parameter table and the CONTROLS page tried as a new user would:
// the whole program in its window, linked to the instrument simulator, driven by mouse gestures.

#include "HelloWorldWindow.h"
#include "InstrumentSimulator.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "ProcessorOnSimulator.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "VirtualMidi.h"
#include "kontrols.h"

using namespace testsupport;

namespace
{
    /** The program started in its window on the simulator, past its splash, in program mode. */
    class ProgramPagesWalk : public TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            if (!haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            VirtualMidi::clear();
            simulator = std::make_unique<InstrumentSimulator>();
            writeSettingsWithPorts (simulator->programInputPort(), simulator->programOutputPort());
            window = std::make_unique<HelloWorldWindow>();
            view = dynamic_cast<MainComp*> (window->getContentComponent());
            ASSERT_NE (view, nullptr);
            ASSERT_TRUE (waitFor ([this] { return view->footer->statusText.endsWith (": ON-LINE"); }));
            ASSERT_TRUE (
                waitFor ([this] { return view->aboutPanel == nullptr && view->topBar->button (AppBar::PROGRAM)->value; }));
            // Entering program mode ignores the instrument for two seconds.
            ASSERT_TRUE (waitFor ([this] { return !window->processor->engine.InputBlockFlag; }));
            dispatchPending (100);
        }

        void TearDown() override
        {
            window.reset();
            simulator.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        /** The messages the simulator heard after the first `from`, once `count` of them have come. */
        std::vector<std::vector<int>> heardAfter (size_t from, size_t count)
        {
            return ProcessorOnSimulator::heardSince (*simulator, from, count);
        }

        /** A click in the middle of a component. */
        static void clickOn (juce::Component& target)
        {
            mouseClick (target, target.getLocalBounds().getCentre());
            dispatchPending();
        }

        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<HelloWorldWindow> window;
        MainComp* view = nullptr;
    };
} // namespace

TEST_F (ProgramPagesWalk, ControlsFromTheTopBar)
{
    clickOn (*view->topBar->button (AppBar::CONTROLS));
    auto* panel = view->kontrols.as<kontrols>();
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (panel->isShowing());
    EXPECT_EQ (panel->channel, 0);
    EXPECT_TRUE (panel->channelButtons[0]->value);

    // Channel 3, ATTACK dragged up to 100 (two pixels a step): controller 22 on MIDI channel 3.
    clickOn (*panel->channelButtons[2]);
    EXPECT_EQ (panel->channel, 2);
    auto& attack = *panel->fields[6];
    const auto start = attack.value;
    ASSERT_LT (start, 100);
    auto before = simulator->heard().size();
    GestureSteps drag (attack);
    drag.press ({37, 40});
    drag.dragTo ({37, 40 - 2 * (100 - start)});
    drag.release ({37, 40 - 2 * (100 - start)});
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xB2, 22, 100}}));
    EXPECT_EQ (attack.value, 100);
    EXPECT_EQ (panel->strips[2]->values[6], 100);

    // The pitch wheel 10 pixels up, then let go.
    before = simulator->heard().size();
    GestureSteps pitch (*panel->pitchWheel);
    pitch.press ({16, 60});
    pitch.dragTo ({16, 50});
    EXPECT_EQ (heardAfter (before, 1), (std::vector<std::vector<int>>{{0xE2, 0, 74}}));
    EXPECT_EQ (simulator->pitchBend (2), 9472);
    pitch.release ({16, 50});
    EXPECT_EQ (heardAfter (before + 1, 1), (std::vector<std::vector<int>>{{0xE2, 0, 64}}));
    EXPECT_EQ (simulator->pitchBend (2), 8192);

    // Controller 71 turned on the instrument on MIDI channel 5 moves only strip 5.
    std::vector<int> firstKnobs;
    for (auto* strip : panel->strips)
        firstKnobs.push_back (strip->values[0]);
    const auto played = firstKnobs[4] == 90 ? 91 : 90;
    simulator->play (juce::MidiMessage::controllerEvent (5, 71, played));
    ASSERT_TRUE (waitFor ([&] { return panel->strips[4]->values[0] == played; }));
    for (int n = 0; n < 16; ++n)
        if (n != 4)
            EXPECT_EQ (panel->strips[n]->values[0], firstKnobs[(size_t)n]) << n;
    EXPECT_NE (panel->fields[0]->value, played);
    saveRender (renderComponent (*view), "Walk_Controls");
}
