/*
 * Checks WheelCnt, a wheel control that keeps its value within a range and shows it as one frame
 * of a filmstrip. The first tests need no window: they cover limits, frame choice, notification,
 * drawing and scaling. The WheelGestures tests create a wheel in a real window through make, then
 * drag, release or scroll it and compare both its value and the values the listener collected. A
 * drag leaves the button down, so each test releases it itself, and that is the moment when a
 * spring-back wheel returns.
 */
#include "WheelCnt.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    struct WheelCntCountingListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The value is read on delivery, not when the change was made, so merged changes show
            // up as the last value only. The cast is unchecked: attach this listener to a WheelCnt
            // and nothing else.
            values.push_back ((int) static_cast<WheelCnt*> (source)->value);
        }

        std::vector<int> values;
    };
} // namespace

TEST (WheelCnt, ValueLimitsAndFrames)
{
    struct Case
    {
        // The frame is the value's share of the range times 34, cut to a whole number: 64 x 34 /
        // 127 = 17.1 gives 17. Values outside the range are limited first, so 200 ends on frame
        // 34.
        int minimum, maximum, start, set, value, frame;
    };

    for (const auto& c : {
             Case { 0, 127, 0, 64, 64, 17 }, Case { 0, 127, 64, 0, 0, 0 }, Case { 0, 127, 64, 127, 127, 34 },
             Case { 0, 127, 64, 200, 127, 34 }, Case { 0, 127, 64, -3, 0, 0 }, Case { 0, 127, 64, 1, 1, 0 }, // 0.27
             Case { 0, 127, 64, 4, 4, 1 },                                                                   // 1.07
             Case { 0, 0, 0, 9, 0, 0 }, // no range: first frame, no division by 0
         })
    {
        WheelCnt wheel (c.minimum, c.maximum, c.start, false);
        wheel.SetValue (c.set, false);
        EXPECT_EQ ((int) wheel.value, c.value) << c.set;
        EXPECT_EQ (wheel.frame, c.frame) << c.set;
    }

    // The constructor must apply the same limits and frame choice as SetValue: a start of 300
    // becomes 127.
    WheelCnt pitch (0, 127, 64, true), modulation (0, 127, 0, false), high (0, 127, 300, false);
    EXPECT_EQ (pitch.frame, 17);
    EXPECT_EQ (modulation.frame, 0);
    EXPECT_EQ ((int) high.value, 127);
    EXPECT_TRUE (pitch.isOpaque());
}

TEST (WheelCnt, OnlyAChangeAskedToNotifyNotifies)
{
    WheelCnt wheel (0, 127, 64, true);
    WheelCntCountingListener listener;
    wheel.addChangeListener (&listener);

    wheel.SetValue (200, true);
    testsupport::dispatchPending();
    EXPECT_EQ (listener.values, (std::vector<int> { 127 }));
    EXPECT_EQ (wheel.frame, 34);

    // Neither call may notify: the first asks for it but the value is already 127, the second
    // changes the value without asking.
    wheel.SetValue (127, true);
    wheel.SetValue (50, false);
    testsupport::dispatchPending();
    EXPECT_EQ (listener.values.size(), 1u);
    EXPECT_EQ ((int) wheel.value, 50);
    wheel.removeChangeListener (&listener);
}

TEST (WheelCnt, DrawsItsFrameOfTheFilmstrip)
{
    const auto strip = juce::ImageCache::getFromMemory (WheelCnt::modWheelfilmstrip_png, WheelCnt::modWheelfilmstrip_pngSize);
    // Frames lie 68 pixels apart, and the drawn part begins one pixel in. The last one starts at
    // 68 x 34 + 1 = 2313, and its 65 columns end exactly at the strip's width of 2378.
    ASSERT_EQ (strip.getWidth(), 2378);

    for (auto [value, frame] : { std::pair { 0, 0 }, std::pair { 64, 17 }, std::pair { 127, 34 } })
    {
        WheelCnt wheel (0, 127, value, false);
        wheel.setPosition (0, 0, 65, 260);
        const auto image = testsupport::renderComponent (wheel);
        testsupport::saveRender (image, "WheelCnt_" + juce::String (value));

        for (auto [x, y] : { std::pair { 5, 20 }, std::pair { 32, 130 }, std::pair { 60, 240 }, std::pair { 20, 70 } })
            EXPECT_TRUE (testsupport::pixelNear (image, x, y, strip.getPixelAt (68 * frame + 1 + x, y), 2))
                << value << " at " << x << "," << y;
    }
}

TEST (WheelCnt, ScaleMeScalesTheDesignRectangle)
{
    WheelCnt wheel (0, 127, 0, false);
    wheel.setPosition (10, 20, 40, 160);
    wheel.ScaleMe (1.5f);
    // Position and size are both scaled: 10, 20, 40, 160 times 1.5.
    EXPECT_EQ (wheel.getBounds(), juce::Rectangle<int> (15, 30, 60, 240));
}

// ---- gestures (need a display) ----

namespace
{
    struct WheelGestures : public ::testing::Test
    {
        void SetUp() override
        {
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow> (300, 400);
        }

        void TearDown() override
        {
            // The wheel exists only once a test has called make. It outlives the listener, which
            // is declared last and destroyed first, so the listener has to be removed here.
            if (wheel != nullptr)
                wheel->removeChangeListener (&listener);
        }

        void make (int start, bool springBack)
        {
            wheel = std::make_unique<WheelCnt> (0, 127, start, springBack);
            wheel->setPosition (50, 50, 40, 160);
            wheel->addChangeListener (&listener);
            window->addAndMakeVisible (*wheel);
        }

        // Presses and moves without letting go, so that a test can check the value while the wheel
        // is still held.
        void drag (juce::Point<int> from, juce::Point<int> to)
        {
            testsupport::GestureSteps steps (*wheel);
            steps.press (from);
            steps.dragTo (to);
        }

        std::unique_ptr<testsupport::TestWindow> window;
        std::unique_ptr<WheelCnt> wheel;
        WheelCntCountingListener listener;
    };
} // namespace

TEST_F (WheelGestures, SpringBackWheelReturnsToItsCentreOnRelease)
{
    make (64, true);
    // One pixel is one step and upwards raises the value: 10 pixels up take 64 to 74.
    drag ({ 20, 80 }, { 20, 70 });
    EXPECT_EQ ((int) wheel->value, 74);
    EXPECT_EQ (listener.values, (std::vector<int> { 74 }));

    listener.values.clear();
    testsupport::mouseRelease (*wheel, { 20, 70 });
    testsupport::dispatchPending();
    EXPECT_EQ ((int) wheel->value, 64);
    EXPECT_EQ (listener.values, (std::vector<int> { 64 }));
}

TEST_F (WheelGestures, WheelWithoutSpringBackStaysWhereLetGo)
{
    make (0, false);
    drag ({ 20, 150 }, { 20, 60 });
    EXPECT_EQ ((int) wheel->value, 90);

    // Drops the messages of the drag, so that whatever arrives from here on comes from the
    // release.
    listener.values.clear();
    testsupport::mouseRelease (*wheel, { 20, 60 });
    testsupport::dispatchPending();
    EXPECT_EQ ((int) wheel->value, 90);
    EXPECT_TRUE (listener.values.empty());

    // dragging down past the bottom stops at the minimum
    drag ({ 20, 10 }, { 20, 150 });
    // The drag covers 140 pixels downwards from a value of 90, which would give -50 without the
    // limit.
    EXPECT_EQ ((int) wheel->value, 0);
    testsupport::mouseRelease (*wheel, { 20, 150 });
}

TEST_F (WheelGestures, MouseWheelStepsByOne)
{
    make (10, false);
    // A turn of 0.3 still counts as a whole step, and its sign gives the direction. Dispatching
    // here, before the downward turns, keeps this step's message separate from theirs.
    testsupport::mouseWheel (*wheel, { 20, 80 }, 0.3f);
    testsupport::dispatchPending();
    EXPECT_EQ ((int) wheel->value, 11);
    testsupport::mouseWheel (*wheel, { 20, 80 }, -0.3f);
    testsupport::mouseWheel (*wheel, { 20, 80 }, -0.3f);
    testsupport::dispatchPending();
    EXPECT_EQ ((int) wheel->value, 9);
    EXPECT_EQ (listener.values.size(), 2u); // the two downward steps merged into one message
}
