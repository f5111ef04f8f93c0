/*
 * Checks a scroll control in its three modes, passed as the fifth argument of InitBounds: 0 is the
 * image bar, 1 the velocity window and 2 the touch strip. The first group sets values directly,
 * calls the control's own methods and compares the fields, the number of change messages and
 * rendered pixels. The second group drives the same control with simulated mouse gestures inside a
 * real window and needs a display. Both groups hear the control through a ScrollListener, and
 * pending messages have to be dispatched before the recorded codes are compared.
 */
#include "LscrollClass.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** Counts change messages and keeps the gesture code each one saw. */
    struct ScrollListener : public juce::ChangeListener
    {
        // The gesture code is read from the control when the message arrives, not when the change
        // happened. The cast is unchecked, so this listener may be registered with LscrollClass
        // objects only.
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            codes.push_back (static_cast<LscrollClass*> (source)->gestureCode);
        }

        std::vector<int> codes;
    };

    /** A vertical image bar of the given height and maximum at a position. */
    std::unique_ptr<LscrollClass> verticalBar (int height, int maximum, int position)
    {
        // The fields are written directly and after InitBounds, because InitBounds can replace
        // maximum, as the mode 1 test shows. No clamping happens on this path, which lets a test
        // start from a position outside the range, such as 40 with maximum 0.
        auto bar = std::make_unique<LscrollClass>();
        bar->InitBounds (0, 0, 16, height, 0, 0);
        bar->maximum = maximum;
        bar->position = position;
        return bar;
    }

    /** Rows of a column whose pixels differ from the track's fill (where the thumb is drawn). */
    juce::Range<int> thumbRows (const juce::Image& image, int x, juce::Colour track, int firstRow, int lastRow)
    {
        // -1 means that no differing row was found yet. The result is half-open and spans from the
        // first to the last differing row, so a track-coloured gap inside the thumb would not
        // split it. An empty range means that no thumb was seen.
        int first = -1, last = -1;
        for (int y = firstRow; y <= lastRow; ++y)
            if (! testsupport::pixelNear (image, x, y, track, 3))
            {
                if (first < 0)
                    first = y;
                last = y;
            }
        return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
    }
} // namespace

TEST (LscrollClass, ImageBarLoadsThePicturesOfItsOrientation)
{
    LscrollClass vertical, horizontal;
    vertical.InitBounds (5, 6, 16, 300, 0, 0);
    horizontal.InitBounds (0, 0, 300, 16, 0, 1);

    EXPECT_EQ (vertical.getBounds(), juce::Rectangle<int> (5, 6, 16, 300));
    EXPECT_EQ (vertical.capLength, 16);
    EXPECT_EQ (vertical.thumbLength, 42);
    EXPECT_EQ (vertical.thumb.getHeight(), 42);
    EXPECT_EQ (horizontal.capLength, 16);
    EXPECT_EQ (horizontal.thumbLength, 42);
    EXPECT_EQ (horizontal.thumb.getWidth(), 42);
    EXPECT_TRUE (vertical.isOpaque());

    // The velocity window uses the fixed scale 0 to 127: InitBounds overwrites the 50 set before
    // it. It has no end caps either, hence capLength 0 and a null picture.
    LscrollClass window;
    window.maximum = 50;
    window.InitBounds (0, 0, 20, 127, 1, 0);
    EXPECT_EQ (window.maximum, 127);
    EXPECT_EQ (window.capLength, 0);
    EXPECT_TRUE (window.capA.isNull());
}

TEST (LscrollClass, ThumbStandsAtItsPlaceOnTheTrack)
{
    // The division truncates. With height 600 the thumb travels 600 - 42 - 32 = 526 px, so
    // position 50 of 100 gives 263. With height 300 it travels 226 px, and 3 x 226 / 7 = 96.9
    // becomes 96.
    struct Case
    {
        int height, maximum, position, top;
    };

    // top = position x (height - 42 - 32) / maximum + 16; a bar without range keeps the thumb at
    // the track's start
    for (const auto& c : { Case { 600, 100, 50, 16 + 263 }, Case { 600, 100, 0, 16 }, Case { 600, 100, 100, 16 + 526 },
                           Case { 300, 7, 3, 16 + 96 }, Case { 600, 0, 0, 16 }, Case { 600, 0, 40, 16 } })
    {
        auto bar = verticalBar (c.height, c.maximum, c.position);
        EXPECT_EQ (bar->CalculateTop(), c.top) << c.height << " " << c.maximum << " " << c.position;

        // the thumb picture is opaque in its middle column from its second to its 41st row
        const auto image = testsupport::renderComponent (*bar);
        // The track colour is sampled where the thumb cannot be: at row 20 when the thumb starts
        // below row 100, otherwise 30 rows above the bottom. Both rows lie between the two 16 px
        // caps.
        const auto trackRow = c.top > 100 ? 20 : c.height - 30;
        // The scan runs from row 17 to height - 18, which keeps the caps out of the result. At
        // position 100 of a 600 px bar the thumb's top is 542, and both limits of the expected end
        // are 583.
        const auto rows = thumbRows (image, 8, image.getPixelAt (8, trackRow), 17, c.height - 18);
        EXPECT_EQ (rows, juce::Range<int> (c.top + 1, juce::jmin (c.top + 41, c.height - 17))) << c.position;
    }
}

TEST (LscrollClass, PositionStaysWithinItsRangeAndOnlyAChangeNotifies)
{
    struct Case
    {
        int maximum, position;
        bool increase;
        int argument, expected, messages;
    };

    // Increase adds its argument, which may be negative, while SetPosition takes an absolute
    // value. Both clamp to 0..maximum, and a message is expected only if the clamped value differs
    // from the old one: 95 + 10 stops at 100 and notifies, 100 + 10 stays at 100 and is silent.
    for (const auto& c : {
             Case { 100, 50, true, 10, 60, 1 },
             Case { 100, 95, true, 10, 100, 1 },
             Case { 100, 100, true, 10, 100, 0 }, // already at the end
             Case { 100, 3, true, -10, 0, 1 },
             Case { 100, 0, true, -1, 0, 0 },
             Case { 100, 40, false, 250, 100, 1 },
             Case { 100, 40, false, -7, 0, 1 },
             Case { 100, 40, false, 40, 40, 0 },
             Case { 0, 0, false, 5, 0, 0 }, // a bar without range holds 0
             Case { 0, 0, true, 1, 0, 0 },
         })
    {
        auto bar = verticalBar (300, c.maximum, c.position);
        ScrollListener listener;
        bar->addChangeListener (&listener);

        if (c.increase)
            bar->Increase (c.argument);
        else
            bar->SetPosition (c.argument);

        // Messages have to be dispatched before they are counted, and the listener must still be
        // registered at that moment.
        testsupport::dispatchPending();
        EXPECT_EQ (bar->position, c.expected) << c.position << " " << c.argument;
        EXPECT_EQ ((int) listener.codes.size(), c.messages) << c.position << " " << c.argument;
        bar->removeChangeListener (&listener);
    }
}

TEST (LscrollClass, VelocityWindowKeepsItsWidthWithinTheRange)
{
    struct Case
    {
        int low, high, newHigh, expectedLow, expectedHigh, messages;
    };

    // The argument is the wanted upper end, and the lower end follows at the old distance. From
    // 20..100 the width is 80, so 400 stops at 127 with low 47, and -50 stops at low 0 with high
    // 80. A window of width 0 stays one value wide.
    for (const auto& c : {
             Case { 20, 100, 110, 30, 110, 1 },
             Case { 20, 100, 400, 47, 127, 1 }, // past the top
             Case { 20, 100, -50, 0, 80, 1 },   // past the bottom
             Case { 20, 100, 100, 20, 100, 0 },
             Case { 64, 64, 0, 0, 0, 1 },
         })
    {
        LscrollClass bar;
        bar.InitBounds (0, 0, 20, 127, 1, 0);
        // The starting window is set before the listener joins, so that the count covers
        // SetVelScrollPosition alone.
        bar.setVelScroll (c.low, c.high);
        ScrollListener listener;
        bar.addChangeListener (&listener);

        bar.SetVelScrollPosition (c.newHigh);
        testsupport::dispatchPending();

        EXPECT_EQ (bar.low, c.expectedLow) << c.newHigh;
        EXPECT_EQ (bar.high, c.expectedHigh) << c.newHigh;
        EXPECT_EQ ((int) listener.codes.size(), c.messages) << c.newHigh;
        bar.removeChangeListener (&listener);
    }
}

TEST (LscrollClass, TouchValueStaysWithinMinimumAndMaximum)
{
    LscrollClass strip;
    strip.InitBounds (0, 0, 40, 200, 2, 0);
    strip.minimum = 10;
    strip.maximum = 50;
    strip.position = 20;

    // The lower limit here is minimum and not 0: with the range 10..50, a value of 5 becomes 10
    // and 99 becomes 50.
    for (auto [value, expected] : { std::pair { 30, 30 }, std::pair { 5, 10 }, std::pair { 99, 50 } })
    {
        strip.SetTouchValue (value);
        EXPECT_EQ (strip.position, expected) << value;
    }
}

TEST (LscrollClass, VelocityBandCoversItsRowsOfTheBox)
{
    LscrollClass bar;
    bar.InitBounds (0, 0, 20, 127, 1, 0);
    bar.setVelScroll (20, 100);

    const auto image = testsupport::renderComponent (bar);
    testsupport::saveRender (image, "LscrollClass_velocityWindow");

    // the band is lighter than the black box; the frame rows (0, 1, 125, 126) are left out
    const auto band = testsupport::rowsWhere (image, 10, 10, [] (juce::Colour c) { return c.getRed() > 0x30; });
    // Rows count downwards while velocities count upwards, one row per unit. High 100 begins at
    // row 127 - 100 = 27, and low 20 ends before row 127 - 20 = 107.
    EXPECT_EQ (band, juce::Range<int> (27, 107));
    EXPECT_TRUE (testsupport::pixelNear (image, 10, 26, juce::Colours::black, 2));
    EXPECT_TRUE (testsupport::pixelNear (image, 10, 107, juce::Colours::black, 2));
}

TEST (LscrollClass, RendersEveryLook)
{
    auto vertical = verticalBar (300, 100, 30);
    testsupport::saveRender (testsupport::renderComponent (*vertical), "LscrollClass_vertical");

    LscrollClass horizontal;
    horizontal.InitBounds (0, 0, 300, 16, 0, 1);
    // The maximum is left at its default of 100, on which the expected thumb place below depends.
    horizontal.position = 70;
    const auto image = testsupport::renderComponent (horizontal);
    testsupport::saveRender (image, "LscrollClass_horizontal");
    // the grey track and the thumb at 16 + 70 x (268 - 42) / 100 = 174
    EXPECT_TRUE (testsupport::pixelNear (image, 100, 8, juce::Colour (0xff808080), 2));
    // The sample is taken 21 px into the 42 px thumb, which is its middle. The pixel at 100 above
    // lies between the left cap and the thumb.
    EXPECT_FALSE (testsupport::pixelNear (image, 174 + 21, 8, juce::Colour (0xff808080), 2));

    LscrollClass strip;
    strip.InitBounds (0, 0, 60, 200, 2, 0);
    testsupport::saveRender (testsupport::renderComponent (strip), "LscrollClass_touchStrip");
}

// ---- gestures (need a display) ----

namespace
{
    // Owns a window, one bar and the listener for a gesture test. Members are destroyed in reverse
    // order, so the listener goes first, then the bar, then the window that shows it. This is why
    // TearDown unregisters the listener while both still exist.
    struct ScrollGestures : public ::testing::Test
    {
        void SetUp() override
        {
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow> (400, 700);
        }

        void TearDown() override
        {
            // There is no bar if the test ended before place() was called.
            if (bar != nullptr)
                bar->removeChangeListener (&listener);
        }

        void place (int x, int y, int w, int h, int mode, int horizontal)
        {
            bar = std::make_unique<LscrollClass>();
            bar->InitBounds (x, y, w, h, mode, horizontal);
            bar->addChangeListener (&listener);
            window->addAndMakeVisible (*bar);
        }

        // Each step is a separate call, so a test can look at the bar between press, drag and
        // release. A press needs its release, since the mouse state is shared by the whole
        // process.
        void press (juce::Point<int> p) { testsupport::GestureSteps (*bar).press (p); }
        void dragTo (juce::Point<int> p) { testsupport::GestureSteps (*bar).dragTo (p); }
        void release (juce::Point<int> p) { testsupport::GestureSteps (*bar).release (p); }

        std::unique_ptr<testsupport::TestWindow> window;
        std::unique_ptr<LscrollClass> bar;
        ScrollListener listener;
    };
} // namespace

TEST_F (ScrollGestures, ImageBarReportsMovesThenTheRelease)
{
    place (10, 10, 16, 600, 0, 0);

    // on the thumb (top 16): a drag follows the pointer
    press ({ 8, 30 });
    EXPECT_TRUE (bar->dragging);
    EXPECT_EQ (bar->gestureCode, LscrollClass::gestureMove);

    // (247 - 21 - 16) / 5.26 = 39.9
    dragTo ({ 8, 247 });
    EXPECT_EQ (bar->position, 39);
    release ({ 8, 247 });
    EXPECT_EQ (listener.codes, (std::vector<int> { 7, 6 }));

    // below the thumb: a page down; the release still reports
    listener.codes.clear();
    // The thumb now covers rows 221 to 262 (16 + 39 x 5.26 = 221), so row 500 lies below it. A
    // page is 10 steps here, which takes 39 to 49.
    press ({ 8, 500 });
    EXPECT_EQ (bar->position, 49);
    EXPECT_FALSE (bar->dragging);
    release ({ 8, 500 });
    EXPECT_EQ (listener.codes, (std::vector<int> { 7, 6 }));

    // the top cap pages up
    listener.codes.clear();
    press ({ 8, 3 });
    EXPECT_EQ (bar->position, 39);
    release ({ 8, 3 });
    EXPECT_EQ (listener.codes, (std::vector<int> { 7, 6 }));

    // at the start a press on the cap changes nothing, yet the release still reports
    listener.codes.clear();
    bar->SetPosition (0);
    testsupport::dispatchPending();
    // SetPosition has notified as well. Its code is cleared after dispatching, so that only the
    // codes of the following press and release remain.
    listener.codes.clear();
    press ({ 8, 3 });
    release ({ 8, 3 });
    EXPECT_EQ (bar->position, 0);
    EXPECT_EQ (listener.codes, (std::vector<int> { 6 }));
}

TEST_F (ScrollGestures, WheelTurnsStepThePosition)
{
    place (10, 10, 16, 300, 0, 0);
    bar->wheelStep = 20;

    testsupport::mouseWheel (*bar, { 8, 150 }, 0.5f);
    testsupport::dispatchPending();
    EXPECT_EQ (bar->position, 20);
    EXPECT_EQ (listener.codes, (std::vector<int> { 7 }));

    testsupport::mouseWheel (*bar, { 8, 150 }, -0.5f);
    // The second turn finds the position already at 0 and must not take it below.
    testsupport::mouseWheel (*bar, { 8, 150 }, -0.5f);
    testsupport::dispatchPending();
    EXPECT_EQ (bar->position, 0);
}

TEST_F (ScrollGestures, HorizontalCapsStepByOne)
{
    place (10, 10, 300, 16, 0, 1);
    bar->position = 50;

    // The caps of a horizontal bar move by 1, where the vertical cap above moves by 10: left gives
    // 49, then right twice gives 51.
    press ({ 5, 8 });
    release ({ 5, 8 });
    EXPECT_EQ (bar->position, 49);
    press ({ 295, 8 });
    release ({ 295, 8 });
    press ({ 295, 8 });
    release ({ 295, 8 });
    EXPECT_EQ (bar->position, 51);
}

TEST_F (ScrollGestures, BarWithoutRangeHoldsItsPositionWhenDragged)
{
    place (10, 10, 16, 300, 0, 0);
    // Without a range the thumb rests at row 16, so the press at row 30 still starts a drag. The
    // drags change nothing, and the release is the only message.
    bar->maximum = 0;

    press ({ 8, 30 });
    ASSERT_TRUE (bar->dragging);
    dragTo ({ 8, 200 });
    dragTo ({ 8, 290 });
    release ({ 8, 290 });
    EXPECT_EQ (bar->position, 0);
    EXPECT_EQ (listener.codes, (std::vector<int> { 6 }));
}

TEST_F (ScrollGestures, VelocityWindowDraggedPastTheEndsKeepsItsWidth)
{
    // The bar sits 200 px down, so that the drags to -150 and 400 still fall inside the 700 px
    // window, at rows 50 and 600.
    place (10, 200, 20, 127, 1, 0);
    bar->setVelScroll (20, 100);

    // Row 60 stands for velocity 127 - 60 = 67, inside the band 20..100. Moving 10 px up raises
    // both ends by 10.
    press ({ 10, 60 });
    dragTo ({ 10, 50 });
    EXPECT_EQ (bar->high, 110);
    EXPECT_EQ (bar->low, 30);

    dragTo ({ 10, -150 });
    EXPECT_EQ (bar->high, 127);
    EXPECT_EQ (bar->low, 47);

    dragTo ({ 10, 400 });
    EXPECT_EQ (bar->high, 80);
    EXPECT_EQ (bar->low, 0);
    release ({ 10, 400 });
    EXPECT_EQ (listener.codes.back(), LscrollClass::gestureRelease);
}

TEST_F (ScrollGestures, TouchStripFollowsTheDragFromThePressPoint)
{
    place (10, 10, 40, 200, 2, 0);
    bar->position = 50;

    press ({ 20, 100 });
    // In this mode the press stores the current position in high, and the drags below are measured
    // from it.
    EXPECT_EQ (bar->high, 50);

    // 2 px per unit: 20 px up lowers the value by 10, 20 px down raises it by 10
    dragTo ({ 20, 80 });
    EXPECT_EQ (bar->position, 40);
    dragTo ({ 20, 120 });
    EXPECT_EQ (bar->position, 60);
    // 99 px below the press point is 49 whole units, so 50 becomes 99. At row 300 the sum would be
    // 150 and is clamped to 100.
    dragTo ({ 20, 199 });
    EXPECT_EQ (bar->position, 99);
    dragTo ({ 20, 300 });
    EXPECT_EQ (bar->position, 100);

    // above the strip it falls back one step per event
    dragTo ({ 20, -5 });
    EXPECT_EQ (bar->position, 99);
    dragTo ({ 20, -6 });
    EXPECT_EQ (bar->position, 98);
    release ({20, -6});
    EXPECT_FALSE (juce::Desktop::getInstance().getMainMouseSource().isDragging());
}

TEST_F (ScrollGestures, AWindowClosedDuringAGestureLeavesTheMouseReleased)
{
    place (10, 10, 16, 300, 0, 0);
    press ({8, 30});
    ASSERT_TRUE (bar->dragging);

    // The bar is destroyed in the middle of its drag, before its window. The mouse source and the
    // modifier keys outlive both, so a button still held there would spoil the next gesture.
    bar.reset();
    window.reset();
    EXPECT_FALSE (juce::Desktop::getInstance().getMainMouseSource().isDragging());
    EXPECT_FALSE (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown());

    // The next window's first press is a press: below the thumb it pages down and the release reports.
    window = std::make_unique<testsupport::TestWindow> (400, 700);
    place (10, 10, 16, 300, 0, 0);
    press ({8, 200});
    release ({8, 200});
    EXPECT_GT (bar->position, 0);
    EXPECT_EQ (listener.codes.back(), LscrollClass::gestureRelease);
}
