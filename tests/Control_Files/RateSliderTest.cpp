/*
 * Checks the value range, drawing, notifications and mouse handling of RateSlider. The first tests
 * work without a window: they set values or flags directly and read the result from the fields or
 * a rendered image. The RateGestures tests put the slider into a real window and press it at
 * chosen points, where the x position decides between the left arrow, the track and the right
 * arrow. Change messages arrive asynchronously, so the tests call dispatchPending before they look
 * at the listener's count.
 */
#include "RateSlider.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    // Counts delivered messages, not changes: a ChangeBroadcaster merges the changes made before
    // its message is delivered.
    struct RateSliderCountingListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    };

    bool black (const juce::Image& image, int x, int y)
    {
        return testsupport::pixelNear (image, x, y, juce::Colours::black, 2);
    }
} // namespace

TEST (RateSlider, ValuesStayWithinTheRangeAndTheTrackShowsThem)
{
    struct Case
    {
        int set, value;
        // Whether x = 25, 160 and 175 lie under the cover. A value of 900 puts its start at 18 +
        // 147 = 165, so 160 is clear and 175 covered; 100 puts it at 34, so only 25 is clear.
        bool coveredAt25, coveredAt160, coveredAt175;
    };

    // the black cover starts at 18 + trunc(value x 0.164)
    for (const auto& c : { Case { -5, 0, true, true, true }, Case { 900, 900, false, false, true },
                           Case { 5000, 1000, false, false, false }, Case { 100, 100, false, true, true } })
    {
        RateSlider slider;
        slider.SetValue (c.set);
        EXPECT_EQ ((int) slider.value, c.value) << c.set;

        const auto image = testsupport::renderComponent (slider);
        EXPECT_EQ (black (image, 25, 9), c.coveredAt25) << c.set;
        EXPECT_EQ (black (image, 160, 9), c.coveredAt160) << c.set;
        EXPECT_EQ (black (image, 175, 9), c.coveredAt175) << c.set;
    }

    RateSlider slider;
    EXPECT_EQ (slider.getWidth(), 200);
    EXPECT_EQ (slider.getHeight(), 18);
}

TEST (RateSlider, OnlyChangesFromTheUserNotify)
{
    RateSlider slider;
    RateSliderCountingListener listener;
    slider.addChangeListener (&listener);

    slider.SetValue (300);
    // Without this the count would be zero even if SetValue had queued a message.
    testsupport::dispatchPending();
    EXPECT_EQ (listener.messages, 0);

    slider.ValueChanging (-20);
    testsupport::dispatchPending();
    EXPECT_EQ ((int) slider.value, 0);
    EXPECT_EQ (listener.messages, 1);
    slider.removeChangeListener (&listener);
}

TEST (RateSlider, RendersItsLooks)
{
    RateSlider slider;
    testsupport::saveRender (testsupport::renderComponent (slider), "RateSlider_0");

    slider.SetValue (500);
    // Setting the flag directly gives the held look without a mouse press, so no display is
    // needed.
    slider.rightHeld = true;
    const auto image = testsupport::renderComponent (slider);
    testsupport::saveRender (image, "RateSlider_500_rightHeld");

    const auto pressed = juce::ImageCache::getFromMemory (RateSlider::rateSlider_dn_png, RateSlider::rateSlider_dn_pngSize);
    // All three points lie in the right arrow, and the image must match the pressed picture at the
    // same coordinates.
    for (auto [x, y] : { std::pair { 185, 5 }, std::pair { 190, 9 }, std::pair { 197, 14 } })
        EXPECT_TRUE (testsupport::pixelNear (image, x, y, pressed.getPixelAt (x, y), 2)) << x << "," << y;
}

// ---- gestures (need a display) ----

namespace
{
    struct RateGestures : public ::testing::Test
    {
        void SetUp() override
        {
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow> (400, 100);
            slider.setTopLeftPosition (50, 40);
            slider.addChangeListener (&listener);
            window->addAndMakeVisible (slider);
        }

        // The listener is declared after the slider and so destroyed before it; removing it here
        // keeps the slider from holding a dangling pointer.
        void TearDown() override { slider.removeChangeListener (&listener); }

        std::unique_ptr<testsupport::TestWindow> window;
        RateSlider slider;
        RateSliderCountingListener listener;
    };
} // namespace

TEST_F (RateGestures, HeldArrowStepsOnEachTick)
{
    slider.SetValue (100);
    testsupport::mouseMove (slider, { 190, 9 });
    testsupport::mousePress (slider, { 190, 9 });
    EXPECT_TRUE (slider.rightHeld);
    EXPECT_EQ (slider.getTimerInterval(), 100);
    EXPECT_EQ ((int) slider.value, 100); // the first step comes with the first tick

    // The ticks are called by hand, so the test need not wait 100 ms for each; ten of them take
    // 100 to 110.
    for (int i = 0; i < 10; ++i)
        slider.timerCallback();
    EXPECT_EQ ((int) slider.value, 110);

    testsupport::mouseRelease (slider, { 190, 9 });
    EXPECT_FALSE (slider.rightHeld);
    EXPECT_FALSE (slider.isTimerRunning());

    testsupport::mouseMove (slider, { 5, 9 });
    testsupport::mousePress (slider, { 5, 9 });
    EXPECT_TRUE (slider.leftHeld);
    slider.timerCallback();
    EXPECT_EQ ((int) slider.value, 109);
    testsupport::mouseRelease (slider, { 5, 9 });
    testsupport::dispatchPending();
    // Eleven steps were made, but merging leaves the number of messages open, so only a lower
    // bound is checked.
    EXPECT_GE (listener.messages, 1);
}

TEST_F (RateGestures, DragSetsTheValueFromThePointer)
{
    testsupport::mouseMove (slider, { 100, 9 });
    testsupport::mousePress (slider, { 100, 9 });
    EXPECT_TRUE (slider.dragging);
    EXPECT_FALSE (slider.isTimerRunning());

    // The value is (x - 18) x 1000 / 164, cut to a whole number: 101 gives 83000 / 164 = 506. Left
    // of the track it stops at 0, right of it at 1000.
    for (auto [x, value] : { std::pair { 101, 506 }, std::pair { 181, 993 }, std::pair { 10, 0 }, std::pair { 300, 1000 } })
    {
        testsupport::mousePress (slider, { x, 9 });
        EXPECT_EQ ((int) slider.value, value) << x;
    }

    testsupport::mouseRelease (slider, { 300, 9 });
    testsupport::dispatchPending();
    EXPECT_EQ (listener.messages, 1); // merged while the loop did not run
}
