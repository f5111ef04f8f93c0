/*
 * Builds the real main window, lets the message loop run, and checks its properties, its start
 * against a simulated instrument, and what its end leaves on disk. Tests that need the instrument
 * create the simulator first, write its port numbers (or zeros) to the settings, and only then
 * build the window, which starts from those settings. Results that come through the message loop
 * are awaited with a time limit instead of being read at once. The application object is checked
 * on its own, without a window.
 */
#include "HelloWorldWindow.h"
#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "JUCEHelloWorldApplication.h"
#include "MainComp.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "SettingsSlot.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

namespace
{
    // Counts the edits the simulator has received that set parameter 11 of domain 12 to 1. It
    // rescans the whole list on every call, so it can be polled from waitFor.
    int modeEdits (const testsupport::InstrumentSimulator& simulator)
    {
        int count = 0;
        for (const auto& edit : simulator.edits())
            count += edit.domain == 12 && edit.param == 11 && edit.value == 1 ? 1 : 0;
        return count;
    }

    // Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
    class HelloWorldWindowTest : public testsupport::TempHomeTest
    {
    };
}

TEST_F (HelloWorldWindowTest, OpensWithTheProgramsWindowProperties)
{
    ZQ8_REQUIRE_DISPLAY();

    HelloWorldWindow window;
    testsupport::dispatchPending();

    EXPECT_EQ (window.getName(), "Quintrel ZQ8");
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff191919));
    EXPECT_EQ (window.getTitleBarHeight(), 0);
    EXPECT_TRUE (window.isResizable());
    ASSERT_NE (window.getConstrainer(), nullptr);
    EXPECT_EQ (window.getConstrainer()->getMinimumWidth(), HelloWorldWindow::minimumWidth);
    EXPECT_EQ (window.getConstrainer()->getMinimumHeight(), HelloWorldWindow::minimumHeight);
    EXPECT_EQ (window.getCloseButton(), nullptr);
    EXPECT_EQ (window.getMinimiseButton(), nullptr);
    EXPECT_EQ (window.getMaximiseButton(), nullptr);
    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    ASSERT_NE (dynamic_cast<MainComp*> (window.getContentComponent()), nullptr);
    // The content is 8 pixels smaller than the window each way: 1024 - 8 = 1016 and 768 - 8 = 760.
    EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 1016);
    EXPECT_EQ (window.getContentComponent()->getBounds().getHeight(), 760);

    window.closeButtonPressed(); // does nothing
    EXPECT_TRUE (window.isVisible());
}

TEST_F (HelloWorldWindowTest, TheWholeStartFindsTheSimulatorEntersProgramModeAndTheEndWritesTheFiles)
{
    ZQ8_REQUIRE_DISPLAY();
    VirtualMidi::clear();
    testsupport::InstrumentSimulator simulator;
    testsupport::writeSettingsWithPorts (simulator.programInputPort(), simulator.programOutputPort());

    {
        // The window lives in an inner scope so that its destructor has run before the files are
        // read below. The simulator is declared outside and outlives it.
        HelloWorldWindow window;
        auto* view = dynamic_cast<MainComp*> (window.getContentComponent());
        ASSERT_NE (view, nullptr);
        EXPECT_EQ (view->window, &window);
        ASSERT_NE (view->aboutPanel, nullptr);
        EXPECT_EQ (view->aboutPanel->versionLabel.getText(), "Version: 1.0.4");
        EXPECT_EQ (view->topBar->buttons.size(), 7);

        ASSERT_TRUE (testsupport::waitFor ([&] { return view->footer->statusText.endsWith (": ON-LINE"); }));
        // Being on-line comes before the mode edits have all arrived, so they get a wait of their
        // own. Exactly two are expected; a third arriving before the check would make the wait
        // fail.
        ASSERT_TRUE (testsupport::waitFor ([&] { return modeEdits (simulator) == 2; }, 5000));
        EXPECT_EQ (view->aboutPanel, nullptr);
        EXPECT_TRUE (view->topBar->button (AppBar::PROGRAM)->value);
        testsupport::saveRender (testsupport::renderComponent (window), "HelloWorldWindow_started");
    }

    // The view went first, then the processor wrote the bank; the engine the settings.
    const auto settings = MidiCntrState::StringToArray (FileMan::SettingsFile().loadFileAsString());
    // The stored size is that of the content, not of the 1024 x 768 window.
    EXPECT_EQ (settings[SettingsSlot::ViewWidth], "1016");
    EXPECT_EQ (settings[SettingsSlot::ViewHeight], "760");
    EXPECT_EQ (FileMan::Arrangement_FXP_BANK().getSize(), 19226);
    EXPECT_TRUE (FileMan::DataFileProgram().existsAsFile());
    VirtualMidi::clear();
}

TEST_F (HelloWorldWindowTest, WithEmptySettingsTheScanFindsTheSimulatorDuringTheSplash)
{
    ZQ8_REQUIRE_DISPLAY();
    VirtualMidi::clear();
    testsupport::InstrumentSimulator simulator;
    // Zero for both ports leaves the start without a chosen instrument, so the scan panel is
    // already there when the window's constructor returns.
    testsupport::writeSettingsWithPorts (0, 0);

    HelloWorldWindow window;
    auto* view = dynamic_cast<MainComp*> (window.getContentComponent());
    ASSERT_NE (view, nullptr);
    ASSERT_NE (view->scanPanel, nullptr);
    ASSERT_NE (view->aboutPanel, nullptr);

    // The splash is held up, so the scan's own success closes it however slow the machine is.
    view->aboutPanel->stopTimer();
    ASSERT_TRUE (testsupport::waitFor ([&] { return view->scanPanel == nullptr; }, 20000));
    EXPECT_TRUE (view->aboutShown);
    auto& engine = window.processor->engine;
    // The scan has replaced the two zeros written above with the ports it found.
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiInPort), simulator.programInputPort());
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiOutPort), simulator.programOutputPort());
    VirtualMidi::clear();
}

TEST_F (HelloWorldWindowTest, TheTopBarDragMovesTheWindowAndTheStripSwitchesFullScreen)
{
    ZQ8_REQUIRE_DISPLAY();
    HelloWorldWindow window;
    auto* view = dynamic_cast<MainComp*> (window.getContentComponent());
    ASSERT_NE (view, nullptr);
    // Calls the splash's timer callback by hand instead of waiting for the timer.
    view->aboutPanel->timerCallback();
    testsupport::dispatchPending();

    // The drag is the difference of the two positions, (30, 10). Added to the opening position
    // (100, 0) it gives (130, 10).
    view->topBar->pressPosition = { 900, 30 };
    view->topBar->dragPosition = { 930, 40 };
    view->WIN_Action (123);
    EXPECT_EQ (window.getPosition(), juce::Point<int> (130, 10));

    // The same code switches full screen on and, sent again, off.
    view->WIN_Action (121);
    EXPECT_TRUE (window.isFullScreen());
    view->WIN_Action (121);
    EXPECT_FALSE (window.isFullScreen());
}

TEST (JUCEHelloWorldApplication, NamesTheProgram)
{
    JUCEHelloWorldApplication application;
    EXPECT_EQ (application.getApplicationName(), "Quintrel ZQ8");
    EXPECT_EQ (application.getApplicationVersion(), "1.0.9");
    EXPECT_TRUE (application.moreThanOneInstanceAllowed());
}
