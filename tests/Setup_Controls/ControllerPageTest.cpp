/*
 * Checks the setup pages that show a controller's settings as a column of strips, from their
 * layout up to the edits they send. Pages are built through small factories, so one table or loop
 * can run over different page classes. Controls queue their requests and announce them, the page
 * takes them over and passes them on, and pending messages must be dispatched before the result is
 * visible. setZone aims the controls at a zone and loads their values from the setup buffer. Later
 * fixtures add a window for mouse gestures and a simulator that receives the edits.
 */
#include "ControllerZones.h"
#include "EngineOnSimulatorTest.h"
#include "KitText.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "Multi_Key.h"
#include "Multi_Slider.h"
#include "Multi_Switch.h"
#include "RenderSupport.h"
#include "Setp_CCPedal.h"
#include "Setp_KeyTrig.h"
#include "Setp_PedalSW.h"
#include "Setp_Pressure.h"
#include "Setp_Sliders.h"
#include "Setp_Switches.h"
#include "Setp_Wheel.h"

using controllerzones::assignedZone;
using testsupport::dispatchPending;

namespace
{
    using MakePage = std::function<std::unique_ptr<ControllerPage> (MidiCntrState&)>;

    // Wraps a page class in a factory of one common type, so different classes fit in the same
    // table. Each call builds a new page, and no state passes from one case to the next.
    template <typename Page>
    MakePage maker()
    {
        return [] (MidiCntrState& engine) { return std::make_unique<Page> (engine); };
    }

    /** Places a page as the setup edit page does. */
    void place (ControllerPage& page) { page.SetPosition (1.0f, 110, 160, 840, 500); }

    /** Counts the page's change messages. */
    struct Broadcasts : juce::ChangeListener
    {
        // Registers for as long as the object lives. It has to be declared after its page, so that
        // it is destroyed first and can still unregister.
        explicit Broadcasts (ControllerPage& p) : page (p) { page.addChangeListener (this); }
        ~Broadcasts() override { page.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        ControllerPage& page;
        int count = 0;
    };

    // Base for the tests without a simulator. Tests that only look at structure or scrolling work
    // without load().
    class Pages : public testsupport::LinkedEngineTest
    {
    protected:
        // Fills the engine's setup buffer with the assigned setup. It must run before setZone,
        // which reads the values from there.
        void load() { engine->VQ5.SetupEdit->Set_Data (controllerzones::assignedSetup (true)); }
    };
}

// Compares each page with a table of its strips: label, controller index, class, position and the
// state of its drag strip.
TEST_F (Pages, EachPageBuildsTheStripsOfItsMemberTable)
{
    // none means the page has no drag strip at all; hidden means it has one that is not visible,
    // as on the SWITCH page, where the six strips already fit.
    enum class Drag
    {
        none,
        shown,
        hidden
    };
    // One page and what it must contain. The strips are given from top to bottom as label and
    // controller index; maximum and wheelStep count only when the page has a drag strip.
    struct Case
    {
        const char* name;
        MakePage make;
        std::vector<std::pair<juce::String, int>> strips;
        std::function<bool (ControllerStrip*)> isOfClass;
        int stripWidth;
        Drag drag;
        int maximum, wheelStep;
    };
    // The strips are reached through their base class, so a cast tells which kind the page really
    // built.
    const auto slider = [] (ControllerStrip* s) { return dynamic_cast<Multi_Slider*> (s) != nullptr; };
    const auto switches = [] (ControllerStrip* s) { return dynamic_cast<Multi_Switch*> (s) != nullptr; };
    const auto key = [] (ControllerStrip* s) { return dynamic_cast<Multi_Key*> (s) != nullptr; };
    // Strips are 840 wide on pages without a drag strip and 780 on those with one, which leaves
    // room for the drag strip at 795.
    const std::vector<Case> cases {
        { "WHEEL", maker<Setp_Wheel>(), { { "Pitch Up", 0 }, { "Pitch Down", 1 }, { "Mod Wheel", 2 } }, slider, 840, Drag::none, 0, 0 },
        { "KNOB",
          maker<Setp_Sliders>(),
          { { "ZN1 VOL/P1", 4 },
            { "ZN2 VOL/P2", 5 },
            { "ZN3 VOL/P2", 6 },
            { "ZN4 VOL/P4", 7 },
            { "FILTER 1", 14 },
            { "FILTER 2", 19 },
            { "ATTACK", 20 },
            { "RELEASE", 21 },
            { "FX 1", 15 },
            { "FX 2", 16 },
            { "DELAY", 17 },
            { "REVERB", 18 } },
          slider,
          780,
          Drag::shown,
          420,
          20 },
        { "SWITCH",
          maker<Setp_Switches>(),
          { { "Variation Sw.", 4 }, { "Arp Switch", 3 }, { "Zone 1", 8 }, { "Zone 2", 9 }, { "Zone 3", 10 }, { "Zone 4", 11 } },
          switches,
          780,
          Drag::hidden,
          360,
          20 },
        { "PEDAL SW",
          maker<Setp_PedalSW>(),
          { { "Pedal SW 1a", 5 }, { "Pedal SW 1b", 17 }, { "Pedal SW 2a", 6 }, { "Pedal SW 2b", 7 } },
          switches,
          840,
          Drag::none,
          0,
          0 },
        { "CC PEDAL", maker<Setp_CCPedal>(), { { "CC Pedal", 8 } }, slider, 840, Drag::none, 0, 0 },
        { "pressure", maker<Setp_Pressure>(), { { "Pressure", 3 } }, slider, 840, Drag::none, 0, 0 },
        { "KEYS",
          maker<Setp_KeyTrig>(),
          { { "Key 1", 18 },
            { "Key 2", 19 },
            { "Key 3", 20 },
            { "Key 4", 21 },
            { "Key 5", 22 },
            { "Key 6", 23 },
            { "Key 7", 24 },
            { "Key 8", 25 },
            { "Key 9", 26 },
            { "Key 10", 27 },
            { "Key 11", 28 },
            { "Key 12", 29 } },
          key,
          780,
          Drag::shown,
          440,
          1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto page = c.make (*engine);
        place (*page);
        // A scale of 1.0 leaves the given numbers unchanged, so the bounds can be compared
        // exactly.
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
        // Both counts must match before the loop uses the same position in the page and in the
        // table.
        ASSERT_EQ (page->stripCount, (int) c.strips.size());
        ASSERT_EQ (page->strips.size(), (int) c.strips.size());

        for (int i = 0; i < page->strips.size(); ++i)
        {
            auto* strip = page->strips[i];
            EXPECT_EQ (strip->label, c.strips[(size_t) i].first);
            EXPECT_EQ (strip->index, c.strips[(size_t) i].second);
            EXPECT_TRUE (c.isOfClass (strip)) << i;
            // Strips are stacked 76 apart from the top. The sixth ends at 6 x 76 = 456, inside the
            // page, while a seventh would end at 532, past its height of 500.
            EXPECT_EQ (strip->getBounds(), juce::Rectangle<int> (0, 76 * i, c.stripWidth, 76));
            // Six strips fit the 500-pixel page whole; the rest wait below until the column scrolls.
            EXPECT_EQ (strip->isVisible(), i < 6) << i;
            // A control carries its strip's controller index in its address, so an edit made on it
            // goes to that controller.
            for (auto* control : strip->controls)
                EXPECT_EQ ((int) control->address.index, c.strips[(size_t) i].second);
        }

        if (c.drag == Drag::none)
        {
            EXPECT_EQ (page->dragStrip, nullptr);
            // The remaining checks read the drag strip, which this page does not have.
            continue;
        }
        ASSERT_NE (page->dragStrip, nullptr);
        EXPECT_EQ (page->dragStrip->isVisible(), c.drag == Drag::shown);
        EXPECT_EQ (page->dragStrip->getBounds(), juce::Rectangle<int> (795, 10, 44, 460));
        EXPECT_EQ (page->dragStrip->mode, 2);
        EXPECT_EQ (page->dragStrip->maximum, c.maximum);
        EXPECT_EQ (page->dragStrip->wheelStep, c.wheelStep);
    }
}

TEST_F (Pages, RequestsGoUpWithTheirStripAndControlAndEditsAreDropped)
{
    // One page with slider strips and one with key strips, because the two kinds pass requests on
    // differently.
    for (const auto& make : { maker<Setp_Sliders>(), maker<Setp_KeyTrig>() })
    {
        auto page = make (*engine);
        Broadcasts broadcasts (*page);

        // Strip 5 and control 3 are both different from 0, so positions that were never set would
        // be noticed.
        auto& asking = *page->strips[5]->controls[3];
        asking.setiPadCntr();
        // Change messages are delivered later, so before this the page has not yet seen the
        // request.
        dispatchPending();
        ASSERT_EQ (page->messages.size(), 1);
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page->messages[0]), 19);
        EXPECT_EQ (page->stripPosition, 5);
        EXPECT_EQ (page->controlPosition, 3);
        EXPECT_EQ (page->touchedControl(), &asking);
        EXPECT_EQ (broadcasts.count, 1);
        // The page empties the control's queue as it takes the request over; words left there
        // would be handled again at the next change.
        EXPECT_TRUE (asking.messages.isEmpty());
        // A key-trigger strip listens too, but the page was told first and took the words.
        EXPECT_TRUE (page->strips[5]->messages.isEmpty());

        // An object request goes up and leaves the positions.
        page->strips[2]->controls[1]->setPopObject();
        dispatchPending();
        ASSERT_EQ (page->messages.size(), 2);
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page->messages[1]), 18);
        EXPECT_EQ (page->stripPosition, 5);
        EXPECT_EQ (page->controlPosition, 3);
        EXPECT_EQ (broadcasts.count, 2);

        // An edit (17) is dropped with the control's queue and announces nothing.
        auto& edited = *page->strips[1]->controls[2];
        edited.Send_Change (5);
        dispatchPending();
        EXPECT_EQ (page->messages.size(), 2);
        EXPECT_TRUE (edited.messages.isEmpty());
        EXPECT_EQ (broadcasts.count, 2);
    }
}

// After a mode edit the strip must show the controls of the new mode without waiting for the zone
// to be loaded again.
TEST_F (Pages, AModeEditIsAppliedAtOnce)
{
    load();
    Setp_Sliders knobs (*engine);
    place (knobs);
    knobs.setZone (assignedZone);

    auto& filter = *knobs.strips[4];
    // The toggle steps on from the current mode, so the starting mode has to be the expected one.
    ASSERT_EQ (filter.mode, 0);
    filter.controls[Multi_Slider::Mode]->Toggle();  // what a click on Mode does: "MIDI CC" to "OFF"
    dispatchPending();
    EXPECT_EQ (filter.mode, -1);
    // Starts at 1 because the first control, Mode, is the one that was clicked; the others must
    // all be hidden while the strip is off.
    for (int i = 1; i < filter.controls.size(); ++i)
        EXPECT_FALSE (filter.controls[i]->isVisible()) << i;

    Setp_Switches switches (*engine);
    place (switches);
    switches.setZone (assignedZone);
    auto& zone2 = *switches.strips[3];
    ASSERT_EQ (zone2.mode, 0);
    zone2.controls[Multi_Switch::Mode]->Toggle();  // "MIDI CC" to "Chord"
    dispatchPending();
    // Mode 1 replaces the destination by a velocity, so the one control is hidden and the other
    // shown.
    EXPECT_EQ (zone2.mode, 1);
    EXPECT_FALSE (zone2.controls[Multi_Switch::Destination]->isVisible());
    EXPECT_TRUE (zone2.controls[Multi_Switch::Velocity]->isVisible());
}

TEST_F (Pages, SetZoneAimsEveryControlOfEveryStripAtTheZone)
{
    load();
    for (const auto& make : { maker<Setp_Wheel>(), maker<Setp_Sliders>(), maker<Setp_Switches>(), maker<Setp_PedalSW>(),
                              maker<Setp_CCPedal>(), maker<Setp_Pressure>(), maker<Setp_KeyTrig>() })
    {
        auto page = make (*engine);
        // Two zones in turn show that a page already aimed at one zone can be aimed at another
        // without a control staying behind.
        for (const int zone : { assignedZone, 11 })
        {
            page->setZone (zone);
            for (auto* strip : page->strips)
                for (auto* control : strip->controls)
                    ASSERT_EQ ((int) control->address.zone, zone) << strip->label << " " << control->caption;
        }
    }
}

// Sets the drag strip's position and gesture by hand and checks where the column ends up, without
// needing a display.
TEST_F (Pages, TheDragStripScrollsAndAReleaseSnapsToAStrip)
{
    Setp_Sliders knobs (*engine);
    place (knobs);
    auto& drag = *knobs.dragStrip;

    // position is what the drag strip reports, and top is the pixel of the column that must then
    // lie at the page's upper edge.
    struct Case
    {
        int position;
        int gesture;
        int top;
    };
    // A release rounds to whole strips of 76 pixels: 39 / 76 is just over a half and gives 76, 113
    // / 76 is 1.49 and stays at 76, 115 / 76 is 1.51 and gives 152. For 420 the result is 5.53,
    // rounded to six strips, so the column may go further than the drag strip's own maximum.
    const std::vector<Case> cases {
        { 420, LscrollClass::gestureRelease, 456 },  // six strips scrolled: the last one shows whole
        { 38, LscrollClass::gestureRelease, 0 },     // 0.5 of a strip is not more than a half
        { 39, LscrollClass::gestureRelease, 76 },
        { 113, LscrollClass::gestureRelease, 76 },
        { 115, LscrollClass::gestureRelease, 152 },
        { 0, LscrollClass::gestureRelease, 0 },
        { 137, LscrollClass::gestureMove, 137 },     // while it moves, the column follows it exactly
        { 420, LscrollClass::gestureMove, 420 },
    };
    for (const auto& c : cases)
    {
        drag.position = c.position;
        drag.gestureCode = c.gesture;
        drag.Changed();
        dispatchPending();
        EXPECT_EQ (knobs.controlTop, c.top) << c.position;
        // A strip's place is its place in the column less the scrolled part. With top 456 the
        // second strip lies at 76 - 456 = -380.
        EXPECT_EQ (knobs.strips[1]->getBounds(), juce::Rectangle<int> (0, 76 - c.top, 780, 76)) << c.position;
        EXPECT_EQ (drag.position, c.position);  // the drag strip keeps its own position
    }

    // Placing the page again puts the strips back from the top.
    place (knobs);
    // The last case left the column at 420, so this position can only come from placing the page
    // again.
    EXPECT_EQ (knobs.strips[1]->getY(), 76);
}

TEST_F (Pages, OnlyStripsWhollyInsideThePageShowSoNoValueIsCutInHalf)
{
    load();
    for (const auto& make : { maker<Setp_Sliders>(), maker<Setp_KeyTrig>() })
    {
        auto page = make (*engine);
        place (*page);
        page->setZone (assignedZone);

        // Strip i covers 76 x i - top up to 76 more and is shown when that lies within 0 to 500.
        // At 137 strip 1 starts at -61 and is hidden, strip 2 starts at 15, strip 7 ends at 471
        // and strip 8 would end at 547. At 20 the first strip is cut at the top and the seventh
        // ends at 512.
        const struct
        {
            int top, firstShown, lastShown;
        } cases[] = {
            { 0, 0, 5 },     // the seventh strip would show its top 44 pixels
            { 456, 6, 11 },  // scrolled to the end
            { 137, 2, 7 },   // a drag under way: strips cut at the top and at the bottom are hidden
            { 20, 1, 5 },    // one wheel step
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.top);
            page->SetControlTop (c.top);
            for (int i = 0; i < page->strips.size(); ++i)
                EXPECT_EQ (page->strips[i]->isVisible(), i >= c.firstShown && i <= c.lastShown) << i;

            // Every value and caption drawn shows whole: none is cut by the page's lower edge.
            KitText::Recording drawn;
            testsupport::renderComponent (*page);
            // With no text recorded the loop below would check nothing and still pass.
            EXPECT_FALSE (drawn.texts().empty());
            for (const auto& text : drawn.texts())
                EXPECT_TRUE (text.fits()) << "\"" << text.text << "\" at " << text.drawn.toString() << ": "
                                          << text.hiddenPixels << " pixels cut";
        }
    }
}

// Saves a picture of each page and checks the background where strips leave some of it free.
TEST_F (Pages, RendersOfEveryPage)
{
    load();
    const std::vector<std::pair<const char*, MakePage>> pages {
        { "WHEEL", maker<Setp_Wheel>() },       { "KNOB", maker<Setp_Sliders>() },     { "SWITCH", maker<Setp_Switches>() },
        { "PEDAL_SW", maker<Setp_PedalSW>() },  { "CC_PEDAL", maker<Setp_CCPedal>() }, { "pressure", maker<Setp_Pressure>() },
        { "KEYS", maker<Setp_KeyTrig>() },
    };
    for (const auto& [name, make] : pages)
    {
        auto page = make (*engine);
        place (*page);
        page->setZone (assignedZone);
        const auto picture = testsupport::renderComponent (*page);
        // Below the last strip the page is its own dark grey.
        const auto below = std::min (76 * page->stripCount, 499);
        if (below < 499)
            EXPECT_TRUE (testsupport::pixelNear (picture, 400, 499, juce::Colour (0xff191919))) << name;
        testsupport::saveRender (picture, juce::String ("ControllerPage_") + name);

        if (juce::String (name) == "KNOB")
        {
            // Two strips further down, so the saved picture begins with the third strip.
            page->SetControlTop (152);
            testsupport::saveRender (testsupport::renderComponent (*page), "ControllerPage_KNOB_scrolled");
        }
    }
}

//==================================================================================================
// Gestures (need a display)

namespace
{
    // Adds a window to the engine fixture, for tests that send real mouse events to a page.
    class PageGestures : public Pages
    {
    protected:
        void SetUp() override
        {
            Pages::SetUp();
            // Stands before the window is made, because the window needs the display.
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow>();
        }

        void TearDown() override
        {
            window.reset();
            Pages::TearDown();
        }

        // The page stays owned by the test, and the window just shows it. It sits at its usual
        // offset, which does not matter to the gestures, as they are given relative to the
        // component they act on.
        void host (ControllerPage& page)
        {
            place (page);
            window->addAndMakeVisible (page);
        }

        std::unique_ptr<testsupport::TestWindow> window;
    };
}

TEST_F (PageGestures, DraggingTheKnobStripScrollsAndTheReleaseSnaps)
{
    Setp_Sliders knobs (*engine);
    host (knobs);
    auto& drag = *knobs.dragStrip;

    testsupport::GestureSteps steps (drag);
    steps.press ({ 20, 100 });
    // 150 x 420 / 460 is 136.96, cut down to 136.
    steps.dragTo ({ 20, 250 });  // 150 pixels down: 150 x 420 / 460 = 136 steps
    EXPECT_EQ (drag.position, 136);
    // While the button is held the column follows the drag strip pixel by pixel, without snapping.
    EXPECT_EQ (knobs.controlTop, 136);
    steps.release ({ 20, 250 });
    // On release 136 / 76 is 1.79, which rounds to two strips, or 152 pixels.
    EXPECT_EQ (knobs.controlTop, 152);
    EXPECT_EQ (knobs.strips[0]->getY(), -152);
}

// A wheel step must keep its exact position. If it snapped like a release, 20 would fall back to 0
// and 40 would jump to 76.
TEST_F (PageGestures, WheelStepsScrollWithoutSnapping)
{
    Setp_Sliders knobs (*engine);
    host (knobs);
    testsupport::mouseWheel (*knobs.dragStrip, { 20, 200 }, 1.0f);
    dispatchPending();
    EXPECT_EQ (knobs.controlTop, 20);
    testsupport::mouseWheel (*knobs.dragStrip, { 20, 200 }, 1.0f);
    dispatchPending();
    EXPECT_EQ (knobs.controlTop, 40);
    // The next page is placed at the same spot in the same window, so this one is taken out of the
    // way first.
    knobs.setVisible (false);

    Setp_KeyTrig keys (*engine);
    host (keys);
    testsupport::mouseWheel (*keys.dragStrip, { 20, 200 }, 1.0f);
    dispatchPending();
    // The KEYS page has a wheel step of 1, where the knob page has 20.
    EXPECT_EQ (keys.controlTop, 1);
}

TEST_F (PageGestures, ClickingAStripsModeToOffHidesItsOtherControls)
{
    load();
    Setp_Wheel wheels (*engine);
    host (wheels);
    wheels.setZone (assignedZone);

    auto& modWheel = *wheels.strips[2];  // stored mode 3 shows "MIDI CC"
    // Makes sure the click starts from "MIDI CC", since OFF is the mode that follows it.
    ASSERT_EQ (modWheel.mode, 0);
    testsupport::mouseClick (*modWheel.controls[Multi_Slider::Mode], { 30, 12 });
    dispatchPending();
    EXPECT_EQ (modWheel.controls[Multi_Slider::Mode]->ValCap(), "OFF");
    EXPECT_EQ (modWheel.mode, -1);
    EXPECT_FALSE (modWheel.controls[Multi_Slider::Scale]->isVisible());
}

//==================================================================================================
// Against the instrument simulator

namespace
{
    // Runs the pages against a simulated instrument, so a test can follow an edit out to the
    // instrument and back with a zone dump.
    class PagesOnSimulator : public testsupport::EngineOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            EngineOnSimulatorTest::SetUp();
            const auto setup = controllerzones::assignedSetup (true);
            // The simulator and the engine get the same setup. A difference seen later must then
            // come from an edit made in the test.
            simulator->withObjects ([&] (testsupport::SimulatorObjects& objects) { objects.loadSetupEdit (setup); });
            engine->getTransferLink().withBanks ([&] (VQ5Class& model) { model.SetupEdit->Set_Data (setup); });
        }

        /** The simulator's edits from the given one on, once count more have arrived. */
        std::vector<testsupport::InstrumentSimulator::ParameterEdit> editsAfter (size_t from, size_t count)
        {
            // A timeout is reported but does not end the helper, so the range below is kept valid
            // for that case too: with fewer edits than expected, from is limited to the size. More
            // than count edits may be returned if more have arrived.
            EXPECT_TRUE (testsupport::waitFor ([&] { return simulator->edits().size() >= from + count; }));
            const auto all = simulator->edits();
            return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
        }

        /** A value of the simulator's setup edit buffer. */
        int simulatorValue (int dataSection, int zone, int code)
        {
            // The simulator's objects are reached only inside the callback, so the setup is copied
            // there and the value read from the copy afterwards.
            ObjMultiClass copy;
            simulator->withObjects ([&] (testsupport::SimulatorObjects& objects) { copy.Set_Data (objects.setupEdit()); });
            return copy.r_MULTI_PAR_VALUE (dataSection, zone, code);
        }

        /** Asks the instrument for a zone and waits until the engine's buffer holds the value. */
        bool zoneDumpBrings (int zone, int dataSection, int code, int value)
        {
            engine->SEND_quin_SYSEX (engine->VQ5.Fifo->ASK_SETUP_ZONE (0, zone));
            // Returns false if the value does not arrive in time. A buffer that already holds the
            // value meets the condition too, so callers ask for a value that differs from the one
            // loaded at the start.
            return testsupport::waitFor (
                [&] { return engine->setupSnapshot()->r_MULTI_PAR_VALUE (dataSection, zone, code) == value; });
        }
    };
}

TEST_F (PagesOnSimulator, AScaleEditReachesTheInstrumentAndComesBackWithTheZone)
{
    Setp_Sliders knobs (*engine);
    place (knobs);
    knobs.setZone (assignedZone);

    auto& scale = *knobs.strips[4]->controls[Multi_Slider::Scale];  // "FILTER 1"
    ASSERT_EQ (knobs.strips[4]->label, "FILTER 1");
    EXPECT_EQ (scale.value, -250);

    // The simulator's list of edits keeps growing, so the count is taken before sending to find
    // the new ones.
    const auto before = simulator->edits().size();
    scale.Send_Change (150);
    const auto edits = editsAfter (before, 1);
    ASSERT_EQ (edits.size(), 1u);
    // The edit names the controller by its index, 14 for "FILTER 1", and ends with the new value.
    EXPECT_EQ (edits[0], (testsupport::InstrumentSimulator::ParameterEdit { 0, 5, 5, 2, 14, 1, 150 }));
    EXPECT_EQ (simulatorValue (37, assignedZone, 142), 150);

    // The page shows the buffer, not its own edit: the value comes back with the zone's dump.
    scale.ValueChanged (0);
    ASSERT_TRUE (zoneDumpBrings (assignedZone, 37, 142, 150));
    // The arrival of the dump changes the buffer; the controls read it when the zone is set again.
    knobs.setZone (assignedZone);
    EXPECT_EQ (scale.value, 150);
}

TEST_F (PagesOnSimulator, ADestinationEditSendsItsSecondRun)
{
    Setp_Switches switches (*engine);
    place (switches);
    switches.setZone (assignedZone);

    using Edit = testsupport::InstrumentSimulator::ParameterEdit;
    // One change of destination sends two edits. For index 4 they differ in the sixth field, 0 and
    // then 1; for index 9 the second repeats the first exactly.
    const std::vector<std::tuple<int, int, std::vector<Edit>>> cases {
        { 0, 4, { { 0, 5, 5, 3, 4, 0, 33 }, { 0, 5, 5, 3, 4, 1, 33 } } },  // "Variation Sw."
        { 3, 9, { { 0, 5, 5, 3, 9, 0, 33 }, { 0, 5, 5, 3, 9, 0, 33 } } },  // "Zone 2"
    };
    for (const auto& [strip, index, expected] : cases)
    {
        ASSERT_EQ (switches.strips[strip]->index, index);
        const auto before = simulator->edits().size();
        switches.strips[strip]->controls[Multi_Switch::Destination]->Send_Change (33);
        // Compares the whole list, so the order counts and an additional edit that has arrived
        // would fail as well.
        EXPECT_EQ (editsAfter (before, 2), expected) << index;
    }
    EXPECT_EQ (simulatorValue (39, assignedZone, 900), 33);
}

TEST_F (PagesOnSimulator, AKeyTriggerStoredAsOnlySwitchShowsSoAndItsKeyComesBack)
{
    Setp_KeyTrig keys (*engine);
    place (keys);
    keys.setZone (assignedZone);

    auto& trigger = *keys.strips[2];  // "Key 3", index 20
    EXPECT_EQ (trigger.controls[Multi_Key::Do]->ValCap(), "Only SW");
    // The stored key differs from the 72 sent below, so the dump has to bring a real change.
    EXPECT_EQ (trigger.controls[Multi_Key::Key]->value, 60);

    trigger.controls[Multi_Key::Key]->Send_Change (72);
    // Changes a second value of the same strip, so one zone dump has to bring both back.
    trigger.controls[Multi_Key::Do]->Toggle();  // "Only SW" to "Both"
    ASSERT_TRUE (zoneDumpBrings (assignedZone, 111, 2019, 72));
    // The wait above ends when the key has arrived. The other value is waited for separately,
    // without asking for another dump.
    ASSERT_TRUE (
        testsupport::waitFor ([&] { return engine->setupSnapshot()->r_MULTI_PAR_VALUE (111, assignedZone, 2009) == 0; }));
    // Reads both values into the controls, which is why it has to follow the two waits.
    keys.setZone (assignedZone);
    EXPECT_EQ (trigger.controls[Multi_Key::Key]->value, 72);
    EXPECT_EQ (trigger.controls[Multi_Key::Do]->ValCap(), "Both");
}
