/*
 * Checks what NrvCont controls report, compute and paint. A test builds a control, sets its shown
 * value with ValueHasChanged, which plays the owner and sends no word, and then sends gestures by
 * calling the mouse handlers directly. A gesture reports a proposed value to the listeners and
 * leaves the shown one alone, so expected numbers count from the value set before it. Painting is
 * judged on rendered images, by single pixels or by comparing whole pages. The suite shares one
 * processor, built under a temporary HOME, and only the real drag needs a display.
 */
#include "NrvCont.h"
#include "EditrixAudioProcessor.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** Keeps every word its controls report. */
    struct NrvContRecordingListener : NrvContListener
    {
        void Value_Changed (NrvCont* control, StateMessage64 word) override { heard.push_back ({ control, word }); }
        std::vector<std::pair<NrvCont*, StateMessage64>> heard;

        // Drops the sender and the domain fields, so an expected list can say { 1, 6 } for call
        // type 1 with value 6. The complete word is compared in
        // WordsCarryTheDomainAndGoToTheLastRegisteredFirst.
        std::vector<std::pair<int, int>> callTypesAndValues() const
        {
            std::vector<std::pair<int, int>> result;
            for (const auto& h : heard)
                result.push_back ({ MidiCntrState::get_iCALLTYPE (h.second), MidiCntrState::get_iVALUE (h.second) });
            return result;
        }
    };

    // Takes the press point apart from the current point, because a knob's drag is measured from
    // where it began.
    juce::MouseEvent eventAt (NrvCont& control, int x, int y, int pressX, int pressY)
    {
        return testsupport::mouseEventAt (control, { x, y }, { pressX, pressY });
    }

    /** Press at one point, drag to another, release there, as the control receives them. */
    void pressDragRelease (NrvCont& control, juce::Point<int> from, juce::Point<int> to)
    {
        // The press has both points equal, while drag and release keep `from` as the press point.
        // The whole distance arrives in one drag event, so a gesture that changes the value gives
        // one word, not one per pixel.
        control.mouseDown (eventAt (control, from.x, from.y, from.x, from.y));
        control.mouseDrag (eventAt (control, to.x, to.y, from.x, from.y));
        control.mouseUp (eventAt (control, to.x, to.y, from.x, from.y));
    }

    // A click still passes through mouseDrag, with no distance, so it also checks that a drag
    // without movement adds no word of its own.
    void click (NrvCont& control, int x, int y) { pressDragRelease (control, { x, y }, { x, y }); }

    // A picture of one plain colour stands in for a control's image, so that a pixel test can tell
    // exactly where the control drew it.
    juce::Image solid (int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        // The temporary Graphics ends with this statement, so drawing is finished before the image
        // is returned.
        juce::Graphics (image).fillAll (colour);
        return image;
    }

    /** One processor for the whole suite: the controls only read its engine's images. */
    class NrvContTest : public ::testing::Test
    {
    protected:
        // HOME is changed before the processor is built, so that what it looks up through HOME
        // lands in the temporary folder. The change holds for the whole process, hence the saved
        // value that TearDownTestSuite puts back.
        static void SetUpTestSuite()
        {
            previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
            home = juce::File::createTempFile ("zq8home");
            home.createDirectory();
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            // The raw pointer owns the processor from here on; TearDownTestSuite deletes it.
            processor = testsupport::makeProcessorOnPorts (0, 0).release();
        }

        static void TearDownTestSuite()
        {
            // The processor goes while HOME still points at the temporary folder; only then is
            // HOME restored and the folder deleted. In another order its destructor could meet the
            // real home or a missing folder.
            delete processor;
            processor = nullptr;
            setenv ("HOME", previousHome.toRawUTF8(), 1);
            home.deleteRecursively();
        }

        // Takes the type first, although InitializeMe wants it last. The domain 40, 3, 5 is what
        // the full word comparison expects to find again.
        std::unique_ptr<NrvCont> make (int type, int min, int max, int w = 60, int h = 80, juce::String caption = {})
        {
            auto control = std::make_unique<NrvCont> (processor);
            control->InitializeMe (7, caption, 0, 0, w, h, min, max, type);
            control->setDomainParam (40, 3, 5);
            // Registered last, so nothing sent during the setup is recorded. The control is a
            // local of the test and the listener a member of the fixture, so the listener outlives
            // it.
            control->addListener (&listener);
            return control;
        }

        static EditrixAudioProcessor* processor;
        static juce::File home;
        static juce::String previousHome;
        NrvContRecordingListener listener;
    };

    EditrixAudioProcessor* NrvContTest::processor = nullptr;
    juce::File NrvContTest::home;
    juce::String NrvContTest::previousHome;
}

TEST_F (NrvContTest, WordsCarryTheDomainAndGoToTheLastRegisteredFirst)
{
    // The fixture's listener is already registered by make, which makes the second addListener for
    // it below a repeat. It must still hear one word per change.
    auto knob = make (3, 0, 127);
    NrvContRecordingListener second;
    knob->addListener (&second);
    knob->addListener (&listener);  // no duplicates
    knob->ValueHasChanged (10, "10");

    std::vector<std::string> order;
    // The two Tagged listeners write their names into one shared vector, which shows the order of
    // the calls; separate recordings could not.
    struct Tagged : NrvContListener
    {
        Tagged (std::vector<std::string>& o, std::string n) : order (o), name (std::move (n)) {}
        void Value_Changed (NrvCont*, StateMessage64) override { order.push_back (name); }
        std::vector<std::string>& order;
        std::string name;
    } a (order, "a"), b (order, "b");
    knob->addListener (&a);
    knob->addListener (&b);

    // One change of 12 must reach each listener once: call type 1, the domain 40, 3, 5 and the
    // value. Of the tagged pair b answers before a, because b was added later.
    knob->Send_Change (12);
    ASSERT_EQ (listener.heard.size(), 1u);
    EXPECT_EQ (listener.heard[0].first, knob.get());
    EXPECT_EQ (listener.heard[0].second, makeStateMessage64 (1, 40, 3, 5, 12));
    EXPECT_EQ (second.heard.size(), 1u);
    EXPECT_EQ (order, (std::vector<std::string> { "b", "a" }));

    // The control keeps what its owner shows, not what it proposed.
    EXPECT_EQ (knob->value, 10);
    // The proposal waits here, while `value` stays at 10 until the owner calls ValueHasChanged.
    EXPECT_EQ (knob->pendingValue, 12);
}

// A fresh control with range 5 to 20 holds 4, one below its minimum. If it started at 5, a first
// update to 5 would look like no change and might not be drawn.
TEST_F (NrvContTest, AfterInitialisingTheValueIsBelowTheRangeSoTheFirstUpdateRepaints)
{
    auto knob = make (3, 5, 20);
    EXPECT_EQ (knob->value, 4);
    knob->ValueHasChanged (5, "5");
    EXPECT_EQ (knob->value, 5);
    EXPECT_EQ (knob->knobFrame, 0);
    // 99 is limited to the maximum 20, and the maximum maps to frame 54, as the minimum mapped to
    // frame 0.
    knob->ValueHasChanged (99, "20");
    EXPECT_EQ (knob->value, 20);
    EXPECT_EQ (knob->knobFrame, 54);
    EXPECT_TRUE (listener.heard.empty());

    // With repaintOnUpdate off, the update is not lost: the control notes in repaintDue that a
    // repaint is still owed.
    knob->repaintOnUpdate = false;
    knob->ValueHasChanged (6, "6");
    EXPECT_TRUE (knob->repaintDue);
}

TEST_F (NrvContTest, KnobDragsByPixelsAndASmallKnobByFifteenPixelSteps)
{
    // dx and dy are the pointer's way in pixels; up (negative dy) and right both raise the value.
    // Each case starts at 5. With a maximum of 10 a step takes 15 pixels, so 31 to the right gives
    // 31 / 15 = 2 steps and 7. With 127 a step takes 2 pixels, so 20 up gives 10 steps and 15,
    // while 15 to the left would give 5 - 7 and ends at 0.
    struct Case { int max; int dy; int dx; std::vector<std::pair<int, int>> heard; };
    const std::vector<Case> cases {
        { 10, -14, 0, {} },            // 14 pixels up: no step
        { 10, -15, 0, { { 1, 6 } } },  // 15 pixels up: one step
        { 10, 0, 31, { { 1, 7 } } },   // two steps to the right
        { 127, -20, 0, { { 1, 15 } } },  // two pixels per step
        { 127, 0, -15, { { 1, 0 } } },   // clamped at the minimum
        { 10, 0, 0, {} },              // the value already shown: no call
    };

    for (const auto& c : cases)
    {
        auto knob = make (3, 0, c.max);
        knob->ValueHasChanged (5, "5");
        // All cases share the fixture's listener, so the words of the case before must go.
        listener.heard.clear();
        pressDragRelease (*knob, { 30, 40 }, { 30 + c.dx, 40 + c.dy });
        EXPECT_EQ (listener.callTypesAndValues(), c.heard) << c.max << " " << c.dy << " " << c.dx;
        EXPECT_FALSE (knob->dragging);
    }
}

// Each kind of control has its own call type: 6 for switches, 4 for the value box, 7 for a click
// step. The value box reports the value it shows, 42, unchanged, since its click asks for
// something rather than proposing a number.
TEST_F (NrvContTest, SwitchesBoxesAndStepsReportTheirWords)
{
    struct Case
    {
        int type, min, max, shown;
        juce::Point<int> at;
        std::vector<std::pair<int, int>> heard;
    };
    const std::vector<Case> cases {
        { 1, 0, 10, 5, { 5, 5 }, { { 6, 0 } } },     // a lit switch turns off
        { 1, 0, 1, 0, { 5, 5 }, { { 6, 1 } } },
        { 12, 0, 1, 0, { 5, 5 }, { { 6, 1 } } },     // rubber switch: minimum to maximum
        { 12, 0, 1, 1, { 5, 5 }, { { 6, 0 } } },
        { 0, 0, 100, 42, { 5, 5 }, {} },             // value box: the top rows report nothing
        { 0, 0, 100, 42, { 5, 11 }, {} },            // armed, but released above row 13
        { 0, 0, 100, 42, { 5, 20 }, { { 4, 42 } } },
        { 8, 0, 3, 1, { 5, 20 }, { { 7, 2 } } },     // click step
        { 203, 0, 3, 3, { 5, 5 }, { { 7, 0 } } },    // stepping past the maximum wraps
        { 200, 0, 1, 0, { 5, 5 }, {} },              // no press gesture
    };

    for (const auto& c : cases)
    {
        auto control = make (c.type, c.min, c.max, 40, 40);
        control->ValueHasChanged (c.shown, "");
        listener.heard.clear();
        click (*control, c.at.x, c.at.y);
        EXPECT_EQ (listener.callTypesAndValues(), c.heard) << c.type << " at " << c.at.y;
        // Release must disarm the control even when it reported nothing, as in the value box case
        // released at row 11.
        EXPECT_FALSE (control->armed);
    }
}

TEST_F (NrvContTest, WheelStepsAndHoverIsReportedOnlyWhenAsked)
{
    // The knob stands at its maximum, so the first wheel step up has nowhere to go and sends
    // nothing. The step down proposes 10 - 1 = 9.
    auto knob = make (3, 0, 10);
    knob->ValueHasChanged (10, "");
    const auto e = eventAt (*knob, 1, 1, 1, 1);
    juce::MouseWheelDetails up {}, down {};
    up.deltaY = 0.5f;
    down.deltaY = -0.5f;

    knob->mouseWheelMove (e, up);  // already at the maximum
    knob->mouseWheelMove (e, down);
    // hoverReport is still off, so this enter must leave no word. The later enter and exit give
    // call types 2 and 3 with value 0.
    knob->mouseEnter (e);
    knob->hoverReport = true;
    knob->mouseEnter (e);
    knob->mouseExit (e);
    EXPECT_EQ (listener.callTypesAndValues(), (std::vector<std::pair<int, int>> { { 7, 9 }, { 2, 0 }, { 3, 0 } }));
}

TEST_F (NrvContTest, SliderFollowsThePointerAlongItsTrack)
{
    // A span of 109 makes one pixel of track one value: y 20 reads 109 and y 129 reads 0.
    // MoveSlider is the way back, from value to thumb position, with 1 at the top and 110 at the
    // bottom.
    auto slider = make (4, 0, 109, 60, 190);
    slider->ValueHasChanged (0, "");
    EXPECT_EQ (slider->GetValueV (20), 109);
    EXPECT_EQ (slider->GetValueV (129), 0);
    EXPECT_EQ (slider->MoveSlider (109), 1);
    EXPECT_EQ (slider->MoveSlider (0), 110);

    // The slider takes the value under the pointer, not the distance dragged: releasing at y 40
    // gives 129 - 40 = 89, although the pointer moved only 60 pixels.
    pressDragRelease (*slider, { 30, 100 }, { 30, 40 });
    EXPECT_EQ (listener.callTypesAndValues(), (std::vector<std::pair<int, int>> { { 1, 89 } }));

    // With a caption the track lies 14 pixels lower, and so does the pointer's reading.
    auto captioned = make (4, 0, 109, 60, 190, "Level");
    captioned->ValueHasChanged (0, "");
    listener.heard.clear();
    pressDragRelease (*captioned, { 30, 100 }, { 30, 54 });
    EXPECT_EQ (listener.callTypesAndValues(), (std::vector<std::pair<int, int>> { { 1, 89 } }));
}

// With minimum equal to maximum the span is 0, and each value-to-pixel mapping would divide by it.
// They must answer with fixed results instead: thumb at 1, no lit segment, value 5, frame 0.
TEST_F (NrvContTest, EmptyRangesDivideByNothing)
{
    auto slider = make (4, 5, 5);
    slider->ValueHasChanged (5, "");
    EXPECT_EQ (slider->thumbPosition, 1);
    EXPECT_EQ (slider->litSegments (5), 0);
    EXPECT_EQ (slider->GetValueV (80), 5);

    auto knob = make (3, 5, 5);
    knob->ValueHasChanged (5, "");
    EXPECT_EQ (knob->knobFrame, 0);
    // Painting uses the same mappings, so both controls must also render; the images themselves
    // are not looked at.
    testsupport::renderComponent (*slider);
    testsupport::renderComponent (*knob);
}

TEST_F (NrvContTest, LadderLightsOneSegmentAtTheMinimumAndElevenAtTheMaximum)
{
    // The span is 120 and the ladder has eleven places. The value -36 lies 60 above the minimum,
    // half of the span, and lights 1 + 10 x 60 / 120 = 6 of them.
    const auto green = juce::Colour (0xff00ff00);
    for (const auto& [v, expected] : std::vector<std::pair<int, int>> { { -96, 1 }, { 24, 11 }, { -36, 6 } })
    {
        auto slider = make (4, -96, 24, 60, 190);
        slider->images[3] = solid (6, 12, green);
        slider->ValueHasChanged (v, juce::String (v));
        const auto image = testsupport::renderComponent (*slider);

        int lit = 0;
        // The places are 11 pixels apart and are sampled from the bottom up, from y 130 for j = 0
        // to y 20 for j = 10.
        for (int j = 0; j <= 10; ++j)
            lit += testsupport::pixelNear (image, slider->thumbX + 29, 124 - 11 * j + 6, green, 4) ? 1 : 0;
        EXPECT_EQ (lit, expected) << v;
        if (v == 24)
            testsupport::saveRender (image, "NrvCont_slider_full");
    }
}

// The bar's picture is 151 rows high and moves up as a value of 0 to 8 rises. At offset -91 its
// last row is -91 + 150 = 59, at offset -3 it is 147.
TEST_F (NrvContTest, DrawbarIsDrawnUpByItsOffset)
{
    const auto red = juce::Colour (0xffff0000);
    struct Case { int max, v; float offset; };
    for (const auto& c : std::vector<Case> { { 127, 100, -75.0f }, { 8, 0, -3.0f }, { 8, 8, -91.0f } })
    {
        auto bar = make (77, 0, c.max, 40, 170);
        bar->images[0] = solid (32, 151, red);
        bar->ValueHasChanged (c.v, juce::String (c.v));
        EXPECT_FLOAT_EQ (bar->drawbarOffset (c.v), c.offset);

        // The bar's last row is offset + 150; below it lies only the shading.
        const auto image = testsupport::renderComponent (*bar);
        const auto lastRow = (int) c.offset + 150;
        EXPECT_TRUE (testsupport::pixelNear (image, 5, lastRow, red, 4)) << c.v;
        EXPECT_FALSE (testsupport::pixelNear (image, 5, lastRow + 1, red, 60)) << c.v;
    }
}

TEST_F (NrvContTest, EveryLookRendersForAPerson)
{
    struct Look { int type; const char* caption; int w, h, min, max, v; };
    const std::vector<Look> looks {
        { 0, "Volume", 80, 34, 0, 127, 100 }, { 1, "Solo", 80, 20, 0, 1, 1 }, { 101, "Mute", 40, 30, 0, 1, 0 },
        { 3, "", 60, 62, 0, 127, 64 },        { 3, "Pan", 60, 80, -64, 63, 0 }, { 4, "Level", 60, 190, 0, 127, 90 },
        { 12, "Hold", 120, 50, 0, 1, 1 },     { 77, "", 40, 170, 0, 8, 4 },    { 202, "FX", 60, 30, 0, 10, 3 },
        { 203, "", 34, 11, 0, 2, 1 },
    };

    // Each look is painted over a plain dark panel, and the top left pixel must still show that
    // panel. Types 203 and 77 are excused from this check. The images are saved to be looked at.
    for (const auto& look : looks)
    {
        auto control = make (look.type, look.min, look.max, look.w, look.h, look.caption);
        if (look.type == 77)
            control->images[0] = juce::ImageCache::getFromMemory (NrvResor::drawbar_brown_png, NrvResor::drawbar_brown_pngSize);
        control->ValueHasChanged (look.v, juce::String (look.v));

        juce::Image panel (juce::Image::ARGB, look.w, look.h, true);
        juce::Graphics (panel).fillAll (juce::Colour (0xff191919));
        control->SetBackground (panel);

        const auto image = testsupport::renderComponent (*control);
        EXPECT_TRUE (testsupport::pixelNear (image, 0, 0, juce::Colour (0xff191919), 40) || look.type == 203 || look.type == 77)
            << look.type;
        // Type 3 is rendered both with and without a caption; the suffix keeps the two from
        // sharing one file name.
        testsupport::saveRender (image, "NrvCont_type_" + juce::String (look.type) + (juce::String (look.caption).isEmpty() ? "" : "_captioned"));
    }
}

TEST_F (NrvContTest, ARealDragOnAKnobReportsItsSteps)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window (200, 200);
    auto knob = make (3, 0, 127);
    window.addAndMakeVisible (*knob);
    knob->ValueHasChanged (50, "50");

    // The second mousePress moves the pointer while the button is held, which makes it a drag. Ten
    // pixels up at two pixels a step raise 50 to 55. Only the last word is compared, since a real
    // drag may arrive in several events.
    testsupport::mousePress (*knob, { 30, 40 });
    testsupport::mousePress (*knob, { 30, 30 });
    testsupport::mouseRelease (*knob, { 30, 30 });
    ASSERT_FALSE (listener.heard.empty());
    EXPECT_EQ (listener.callTypesAndValues().back(), (std::pair<int, int> { 1, 55 }));
}

TEST_F (NrvContTest, AKnobKeptDrawnOnItsBackgroundPaintsThePixelsOfTheKnobDrawnOnThePanel)
{
    struct Case { const char* caption; int w, h, min, max; bool pan; float scale; };
    const std::vector<Case> cases {
        { "", 54, 60, 0, 120, false, 1.0f },   { "Pan", 54, 76, -64, 64, true, 1.0f }, { "Level", 60, 80, 0, 127, false, 1.0f },
        { "", 46, 62, 0, 15, true, 1.0f },     { "", 70, 64, -10, 10, false, 1.0f },   { "Pan", 54, 76, -64, 64, true, 1.25f },
        { "", 54, 60, 0, 120, false, 0.75f },
    };

    // Every pixel of the panel differs, so a layer drawn a pixel off or blended twice shows.
    juce::Image panel (juce::Image::RGB, 140, 140, false);
    for (int y = 0; y < panel.getHeight(); ++y)
        for (int x = 0; x < panel.getWidth(); ++x)
            panel.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 7), (juce::uint8) (y * 5), (juce::uint8) (x * y)));

    // Both knobs of a comparison are built here, so they differ only in the background that `kept`
    // receives.
    const auto knobAt = [this] (const Case& c)
    {
        auto knob = std::make_unique<NrvCont> (processor);
        knob->panKnob = c.pan;
        knob->InitializeMe (9, c.caption, 9, 6, c.w, c.h, c.min, c.max, 3);
        knob->ScaleMe (c.scale);
        return knob;
    };
    // Paints as a parent would, with the origin at the knob's position and clipped to its bounds.
    // The panel is copied for each paint because JUCE images share their pixels on plain
    // assignment, and one paint would show in the next.
    const auto paintOnPanel = [&panel] (NrvCont& knob)
    {
        auto page = panel.createCopy();
        juce::Graphics g (page);
        g.setOrigin (knob.getPosition());
        g.reduceClipRegion (knob.getLocalBounds());
        knob.paintEntireComponent (g, false);
        return page;
    };

    for (const auto& c : cases)
    {
        // One knob with the panel as its background, turned through the range and painted three
        // times at each value (drawn, then its kept picture made, then copied) ...
        auto kept = knobAt (c);
        kept->SetBackground (panel);
        const auto span = c.max - c.min;
        // For -64 to 64 these are -64, -22, 64, 0, 63 and -64. Coming back to the first value
        // would reveal a kept picture that belongs to another value.
        for (const auto v : { c.min, c.min + span / 3, c.max, c.min + span / 2, c.max - 1, c.min })
        {
            // ... against a knob drawn straight onto the panel.
            auto drawn = knobAt (c);
            drawn->ValueHasChanged (v, juce::String (v));
            const auto expected = paintOnPanel (*drawn);
            kept->ValueHasChanged (v, juce::String (v));
            for (int paint = 0; paint < 3; ++paint)
                EXPECT_TRUE (testsupport::samePixels (paintOnPanel (*kept), expected))
                    << c.caption << " " << c.w << "x" << c.h << " pan " << c.pan << " scale " << c.scale << " value " << v << " paint " << paint;
        }
    }
}
