/*
 * Checks a view that stores controller values and shows them as eight knobs and two wheel thumbs.
 * Stored values are read directly, while drawing is checked by comparing a rendering of the new
 * view with one taken after several changes, inside small rectangles around each knob or thumb.
 * This needs no reference picture, but both renderings must come from the same view at the same
 * scale.
 */
#include "ChannelCntrClass.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    struct CountingListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    };

    /** True when the two pictures differ somewhere in the rectangle. */
    bool differIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        // Right and bottom edges are exclusive and the match is exact, alpha included. An empty
        // rectangle counts as no difference.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;
        return false;
    }
} // namespace

TEST (ChannelCntrClass, PlacesItselfAtHalfTheFactor)
{
    ChannelCntrClass view (0);
    // The view measures 460 x 160 at scale 1, so factor 1 gives scale 0.5 and 230 x 80. The
    // position is not scaled.
    view.SetPosition (1.0f, 10, 20);
    EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (10, 20, 230, 80));
    EXPECT_FLOAT_EQ (view.scale, 0.5f);

    view.SetPosition (2.0f, 0, 0);
    EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (0, 0, 460, 160));
    EXPECT_TRUE (view.isOpaque());
}

TEST (ChannelCntrClass, ControlsKeepSignedBytesAndKnobsShowTheirFrames)
{
    ChannelCntrClass fresh (3);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (fresh.GetValueK (k), 0);
    // The pitch wheel, place 11, rests in the middle at 64; the modulation wheel, place 12, rests
    // at 0.
    EXPECT_EQ (fresh.values[11], 64);
    EXPECT_EQ (fresh.values[12], 0);

    struct Case
    {
        int control, value, place, stored, frame;
    };

    // Only the low byte is kept, read as signed: 200 becomes 200 - 256 = -56 and 0x1FF becomes -1.
    // Negative values show frame 0. The other frames agree with trunc (value x 54 / 127): 126
    // gives 53.57, so 53. Frame -1 marks the wheels, which have no knob to ask.
    for (const auto& c :
         { Case { 3, 127, 3, 127, 54 }, Case { 0, 200, 0, -56, 0 }, Case { 5, 64, 5, 64, 27 }, Case { 7, 126, 7, 126, 53 },
           Case { 2, 0x1FF, 2, -1, 0 }, Case { 11, 100, 11, 100, -1 }, Case { 12, 127, 12, 127, -1 } })
    {
        ChannelCntrClass view (0);
        view.ChanCnt_Change (c.control, c.value);
        EXPECT_EQ (view.values[(size_t) c.place], c.stored) << c.control << " " << c.value;
        if (c.frame >= 0)
        {
            EXPECT_EQ (view.GetValueK (c.control), c.frame) << c.control << " " << c.value;
        }
    }

    // controls without a place on the view change nothing
    for (int control : { 8, 9, 10, 13, -1 })
    {
        ChannelCntrClass view (0);
        const auto before = view.values;
        view.ChanCnt_Change (control, 5);
        EXPECT_EQ (view.values, before) << control;
    }
}

TEST (ChannelCntrClass, DrawsKnobsAndWheelThumbsWhereTheirValuesPutThem)
{
    ChannelCntrClass view (4);
    view.SetPosition (1.0f, 0, 0);
    const auto fresh = testsupport::renderComponent (view);
    testsupport::saveRender (fresh, "ChannelCntrClass_new");

    view.ChanCnt_Change (3, 127);
    view.ChanCnt_Change (0, 200);
    view.ChanCnt_Change (5, 64);
    view.ChanCnt_Change (11, 127);
    view.ChanCnt_Change (12, 127);
    const auto changed = testsupport::renderComponent (view);
    testsupport::saveRender (changed, "ChannelCntrClass_changed");

    // knob 3 sits at (168, 15) upper row, knob 5 at (104, 45) lower row; knob 1 and 0 (-56) stay
    EXPECT_TRUE (differIn (fresh, changed, { 168, 15, 18, 18 }));
    // Knobs stand four to a row, 32 pixels apart from x = 72, so knob 5 is second in the lower row
    // at 72 + 32 = 104.
    EXPECT_TRUE (differIn (fresh, changed, { 104, 45, 18, 18 }));
    EXPECT_FALSE (differIn (fresh, changed, { 104, 15, 18, 18 }));
    // Knob 0 did receive a value, but -56 shows the same frame 0 as the new view.
    EXPECT_FALSE (differIn (fresh, changed, { 72, 15, 18, 14 }));

    // the pitch thumb moves from 45 (64) to the top of its travel at 30; the modulation thumb
    // from the bottom at 60 to 30
    EXPECT_TRUE (differIn (fresh, changed, { 15, 30, 6, 8 }));
    // A moved thumb must change both places: the one it left and the one it reached.
    EXPECT_TRUE (differIn (fresh, changed, { 15, 45, 6, 8 }));
    EXPECT_TRUE (differIn (fresh, changed, { 30, 60, 6, 8 }));
    EXPECT_TRUE (differIn (fresh, changed, { 30, 30, 6, 8 }));
    // The middle of the modulation track stays as it was, so only the thumb is drawn there, with
    // no bar trailing it.
    EXPECT_FALSE (differIn (fresh, changed, { 30, 45, 6, 8 }));
}

TEST (ChannelCntrClass, PressSendsOneChangeMessage)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window (400, 200);
    ChannelCntrClass view (2);
    view.SetPosition (1.0f, 50, 60);
    CountingListener listener;
    view.addChangeListener (&listener);
    window.addAndMakeVisible (view);

    testsupport::mouseClick (view, { 200, 70 });
    testsupport::dispatchPending();
    EXPECT_EQ (listener.messages, 1);
    // The listener is destroyed before the view, so it has to be taken off the view's list first.
    view.removeChangeListener (&listener);
}
