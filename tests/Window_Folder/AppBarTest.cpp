/*
 * Drives the application bar through clicks, settings releases and background drags, and checks
 * the integer code and the pointer positions it reports for each. The fixture builds a fresh bar
 * on the engine of its base fixture and registers a counter for the bar's change messages. Reports
 * travel through the message loop, so a test dispatches pending messages before it reads the code
 * or the count. Codes that pile up within one loop turn are collected through handOver instead,
 * which gives each one out once with the positions that belong to it.
 */
#include "AppBar.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include "../MIDI_Engine/EngineTestSupport.h"

namespace
{
    // Counts callbacks, not codes. JUCE merges asynchronous change messages sent before the loop
    // runs into one callback, so a test that wants one count per event has to dispatch after each
    // event.
    struct AppBarChangeCount : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    class AppBarTest : public EngineHomeTest
    {
    protected:
        void SetUp() override
        {
            // The base set-up comes first because the next line dereferences the engine.
            EngineHomeTest::SetUp();
            bar = std::make_unique<AppBar> (*engine);
            bar->addChangeListener (&changes);
        }
        void TearDown() override
        {
            // The bar was built on the engine, so it goes before the base fixture's own tear-down.
            // It also goes before the counter, which is still registered with it.
            bar.reset();
            EngineHomeTest::TearDown();
        }

        std::unique_ptr<AppBar> bar;
        AppBarChangeCount changes;
    };
}

TEST_F (AppBarTest, SevenButtonsStandAtTheirPlacesWithTheirCodes)
{
    struct Case { AppBar::Role role; const char* caption; int id; int x; int width; };
    // Neighbours in a group stand 5 pixels apart and groups 25: PROGRAM ends at 50 + 96 = 146 and
    // MULTI starts at 151, while MULTI ends at 247 and MIXER starts at 272.
    const std::vector<Case> cases {
        { AppBar::PROGRAM, "PROGRAM", 301, 50, 96 }, { AppBar::MULTI, "MULTI", 302, 151, 96 },
        { AppBar::MIXER, "MIXER", 816, 272, 96 },    { AppBar::CONTROLS, "CONTROLS", 817, 373, 96 },
        { AppBar::MIDI, "MIDI", 77, 494, 66 },       { AppBar::KEYS, "KEYS", 967, 565, 66 },
        { AppBar::ABOUT, "ABOUT", 888, 636, 66 },
    };

    ASSERT_EQ (bar->buttons.size(), 7);
    for (const auto& c : cases)
    {
        auto* b = bar->button (c.role);
        EXPECT_EQ (b->caption, c.caption);
        EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (c.x, 12, c.width, 40)) << c.caption;
        EXPECT_EQ (b->style, 10);

        b->Action();
        // One dispatch per click gives each button its own callback, which is what the count of 7
        // after the loop relies on.
        testsupport::dispatchPending();
        EXPECT_EQ (bar->code, c.id) << c.caption;
    }
    EXPECT_EQ (changes.count, 7);
    EXPECT_EQ (bar->getBounds().getWidth(), 1024);
    EXPECT_EQ (bar->settingsButton.getBounds(), juce::Rectangle<int> (8, 18, 36, 36));
    EXPECT_EQ (bar->windowButtons.getBounds(), juce::Rectangle<int> (2, 1, 54, 22));
}

TEST_F (AppBarTest, SettingsReleaseAndBackgroundDragReportTheirCodes)
{
    // The first point is the release and the second the press. The release at 300, 300 lies far
    // outside the 36 by 36 button and still reports 128, unlike a mode button, which drops such a
    // press.
    bar->settingsButton.mouseUp (testsupport::mouseEventAt (bar->settingsButton, { 300, 300 }, { 5, 5 }));
    testsupport::dispatchPending();
    EXPECT_EQ (bar->code, 128);

    bar->mouseDown (testsupport::mouseEventAt (*bar, { 900, 30 }, { 900, 30 }));
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 1);  // a press alone reports nothing
    EXPECT_EQ (bar->pressPosition, juce::Point<int> (900, 30));

    // The last argument repeats the press position, since a drag event carries both. Each drag
    // gets its own loop turn, so the count rises from 1 to 3.
    bar->mouseDrag (testsupport::mouseEventAt (*bar, { 910, 35 }, { 900, 30 }));
    testsupport::dispatchPending();
    bar->mouseDrag (testsupport::mouseEventAt (*bar, { 920, 38 }, { 900, 30 }));
    testsupport::dispatchPending();
    EXPECT_EQ (bar->code, 123);
    EXPECT_EQ (bar->dragPosition, juce::Point<int> (920, 38));
    EXPECT_EQ (changes.count, 3);

    bar->button (AppBar::MULTI)->SetValue (true);
    testsupport::saveRender (testsupport::renderComponent (*bar), "AppBar_multi_lit");
}

TEST_F (AppBarTest, APressReleasedOffTheButtonDoesNothing)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window (1100, 100);
    // The window is a local and goes before the fixture's bar does. That is fine because a JUCE
    // parent detaches its children when it is destroyed and does not delete them.
    window.addAndMakeVisible (*bar);
    auto* program = bar->button (AppBar::PROGRAM);

    testsupport::mousePress (*program, { 10, 10 });
    // A y of 80 is below the 40 pixel high button, so press and release do not both land on it.
    testsupport::mouseRelease (*program, { 10, 80 });
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 0);

    testsupport::mouseClick (*program, { 10, 10 });
    testsupport::dispatchPending();
    EXPECT_EQ (bar->code, 301);
}

TEST_F (AppBarTest, EveryCodeOfOneLoopTurnIsHandedOverWithItsPositions)
{
    // A mode button, two settings releases and a background drag, all before the loop runs.
    bar->button (AppBar::MULTI)->Action();
    bar->settingsButton.mouseUp (testsupport::mouseEventAt (bar->settingsButton, {5, 5}, {5, 5}));
    bar->settingsButton.mouseUp (testsupport::mouseEventAt (bar->settingsButton, {5, 5}, {5, 5}));
    bar->mouseDown (testsupport::mouseEventAt (*bar, {900, 30}, {900, 30}));
    bar->mouseDrag (testsupport::mouseEventAt (*bar, {910, 35}, {900, 30}));
    bar->mouseDown (testsupport::mouseEventAt (*bar, {700, 20}, {700, 20}));
    bar->mouseDrag (testsupport::mouseEventAt (*bar, {720, 25}, {700, 20}));
    testsupport::dispatchPending();

    // Holds a code together with the positions the bar showed while that code was handed over.
    struct Taken
    {
        int code;
        juce::Point<int> drag, press;
        bool operator== (const Taken& other) const { return code == other.code && drag == other.drag && press == other.press; }
    };
    std::vector<Taken> taken;
    // The positions are read inside the callback because handOver sets them anew for the codes it
    // gives out. Read afterwards, both drags would show the last position.
    bar->handOver ([&] (int code) { taken.push_back ({code, bar->dragPosition, bar->pressPosition}); });

    // The mode button comes with empty points because no press came before it. The settings codes
    // come after the drags although the releases were made first, and they show the positions of
    // the last drag.
    const std::vector<Taken> expected{{302, {}, {}},
                                      {123, {910, 35}, {900, 30}},
                                      {123, {720, 25}, {700, 20}},
                                      {128, {720, 25}, {700, 20}},
                                      {128, {720, 25}, {700, 20}}};
    ASSERT_EQ (taken.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE (taken[i] == expected[i]) << i << ": code " << taken[i].code;

    taken.clear();
    bar->handOver ([&] (int code) { taken.push_back ({code, {}, {}}); });
    EXPECT_TRUE (taken.empty()) << "each code is handed over once";
}
