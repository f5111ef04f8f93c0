/*
 * Calls the mouse handlers of ChBut, SwitchLED and Check_But directly with made-up events, without
 * a window, and counts the change messages each action causes. ChBut announces on release, the
 * other two already on press, and setting a value from code stays silent. Rendered images then
 * show that the states look different. The last test times a drag of iTouchClass.
 */
#include "ChBut.h"
#include "Check_But.h"
#include "RenderSupport.h"
#include "SwitchLED.h"
#include "TestSupport.h"
#include "iTouchClass.h"

namespace
{
    /** A mouse event at (x, y) of the component, for calling its handlers directly. */
    juce::MouseEvent mouseAt (juce::Component& c, int x, int y)
    {
        // The same point serves as current and as mouse-down position, so the event describes a
        // single click without a drag. The component is both the receiver and the origin, so no
        // coordinates are converted.
        const juce::Point<float> point ((float)x, (float)y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), point, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c,
                                 &c, juce::Time::getCurrentTime(), point, juce::Time::getCurrentTime(), 1, false);
    }

    struct ChangeCounter : juce::ChangeListener
    {
        // Several change messages sent before a dispatch can arrive as one, so a count of 1 proves
        // that something was announced, not how often.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    /** Messages the broadcaster delivered while the action ran. */
    int changesDuring (juce::ChangeBroadcaster& source, const std::function<void()>& action)
    {
        ChangeCounter counter;
        source.addChangeListener (&counter);
        action();
        // Change messages are delivered later by the message loop. They must arrive before the
        // listener is removed, or the count would stay 0; the removal must come before the local
        // counter goes away.
        testsupport::dispatchPending();
        source.removeChangeListener (&counter);
        return counter.count;
    }
} // namespace

TEST (ChBut, AReleaseInsideTheInnerAreaAnnounces)
{
    ChBut button (3);
    button.setSize (199, 16);
    button.InitializeMe ("Channel 1", "Arial", 11.0f, 0xffe0e0e0, juce::Font::bold, 7);

    struct Case
    {
        // The accepted area runs from 1 to width - 1 and from 1 to height - 1. For 199 x 16, the
        // points (1, 1) and (198, 15) count, while x 0, y 0, x 199 and y 16 do not.
        int x, y, messages;
    };
    for (const Case c :
         {Case{10, 8, 1}, Case{1, 1, 1}, Case{198, 15, 1}, Case{0, 8, 0}, Case{10, 0, 0}, Case{199, 8, 0}, Case{10, 16, 0}})
    {
        const auto messages = changesDuring (button,
                                             [&]
                                             {
                                                 button.mouseDown (mouseAt (button, c.x, c.y));
                                                 // The press is accepted at every tested point, even
                                                 // outside the inner area; only the place of the
                                                 // release decides about the message.
                                                 EXPECT_TRUE (button.Pressed);
                                                 button.mouseUp (mouseAt (button, c.x, c.y));
                                             });
        EXPECT_EQ (messages, c.messages) << c.x << ", " << c.y;
        EXPECT_FALSE (button.Pressed);
    }

    const auto released = testsupport::renderComponent (button);
    // Sets the field directly, so the sunken look is drawn without a mouse event.
    button.Pressed = true;
    const auto pressed = testsupport::renderComponent (button);
    testsupport::saveRender (released, "ChBut_released");
    testsupport::saveRender (pressed, "ChBut_pressed");
    EXPECT_TRUE (testsupport::pixelNear (pressed, 5, 0, juce::Colours::black)) << "sunken top edge";
    EXPECT_TRUE (testsupport::pixelNear (pressed, 5, 15, juce::Colour (0xffcccccc))) << "light bottom edge";
}

TEST (SwitchLED, OnlyTheLampSwitches)
{
    SwitchLED lamp ("Sustain", 0xffffffff, 12.0f, 10, 20, 160, 18);
    EXPECT_EQ (lamp.getBounds(), juce::Rectangle<int> (10, 20, 160, 18));

    // The lamp ends at x 19. A press at 20 falls on the caption and changes nothing, a press at 19
    // switches.
    EXPECT_EQ (changesDuring (lamp, [&] { lamp.mouseDown (mouseAt (lamp, 20, 5)); }), 0);
    EXPECT_FALSE (lamp.State);
    EXPECT_EQ (changesDuring (lamp, [&] { lamp.mouseDown (mouseAt (lamp, 19, 5)); }), 1);
    EXPECT_TRUE (lamp.State);
    EXPECT_EQ (changesDuring (lamp, [&] { lamp.setValue (false); }), 0);
    EXPECT_FALSE (lamp.State);

    const auto off = testsupport::renderComponent (lamp);
    lamp.setValue (true);
    const auto on = testsupport::renderComponent (lamp);
    testsupport::saveRender (off, "SwitchLED_off");
    testsupport::saveRender (on, "SwitchLED_on");
    bool lampDiffers = false;
    // Only the lamp's own columns and rows are compared, so a change in the caption could not
    // satisfy the check.
    for (int x = 0; x < 13; ++x)
        for (int y = 5; y < 14; ++y)
            lampDiffers = lampDiffers || off.getPixelAt (x, y) != on.getPixelAt (x, y);
    EXPECT_TRUE (lampDiffers) << "the on frame is drawn";
}

TEST (Check_But, APressSwitchesAndAnnouncesAtOnce)
{
    Check_But box;
    EXPECT_EQ (box.getWidth(), 30);
    box.InitializeMe ("Local", 40, 50, 24, 15, 14.0f, 0xffffffff, false);
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (40, 50, 24, 15));

    EXPECT_EQ (changesDuring (box, [&] { box.mouseDown (mouseAt (box, 5, 5)); }), 1);
    EXPECT_TRUE (box.State);
    EXPECT_TRUE (box.Pressed);
    // The three pictures depend on the order of the calls: here the box is on and held, after
    // mouseUp it is on and released, after SetValue it is off.
    const auto pressed = testsupport::renderComponent (box);
    EXPECT_EQ (changesDuring (box, [&] { box.mouseUp (mouseAt (box, 5, 5)); }), 0);
    EXPECT_FALSE (box.Pressed);
    const auto on = testsupport::renderComponent (box);
    EXPECT_EQ (changesDuring (box, [&] { box.SetValue (false); }), 0);
    const auto off = testsupport::renderComponent (box);

    testsupport::saveRender (pressed, "Check_But_pressed");
    testsupport::saveRender (on, "Check_But_on");
    testsupport::saveRender (off, "Check_But_off");
    // Leaves out a border of two pixels of the 24 x 15 box: x runs from 2 to 21 and y from 2 to
    // 12. A different border alone is therefore not enough.
    auto differs = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int x = 2; x < 22; ++x)
            for (int y = 2; y < 13; ++y)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE (differs (on, off));
    EXPECT_TRUE (differs (pressed, on));

    // An outside caption is drawn by the owner, beside the box; an inside one never is.
    juce::Image owner (juce::Image::ARGB, 400, 100, true);
    {
        // The inner scope ends the Graphics object before the pixels of the image are read.
        juce::Graphics g (owner);
        box.PrintOver (g);
    }
    // The box covers x 40 to 63, so anything found from 70 on belongs to the caption beside it.
    EXPECT_FALSE (testsupport::rowsWhere (owner, 70, 120, [] (juce::Colour c) { return c.getAlpha() > 0; }).isEmpty());
    box.InitializeMe ("Local", 40, 50, 24, 15, 14.0f, 0xffffffff, true);
    juce::Image untouched (juce::Image::ARGB, 400, 100, true);
    {
        juce::Graphics g (untouched);
        box.PrintOver (g);
    }
    EXPECT_TRUE (testsupport::rowsWhere (untouched, 0, 399, [] (juce::Colour c) { return c.getAlpha() > 0; }).isEmpty());
}

TEST (iTouchClass, DragTimeIsTheTimeBetweenStartAndEnd)
{
    iTouchClass touch;
    EXPECT_EQ (touch.DragTime, 0.0) << "set before the first drag";
    EXPECT_FALSE (touch.isTimerRunning());

    touch.StartDrag();
    juce::Thread::sleep (60);
    touch.EndDrag();
    // Slightly less than the 60 ms slept, to allow for clock granularity. The upper limit is wide
    // because a busy machine may wake the thread late.
    EXPECT_GE (touch.DragTime, 55.0);
    EXPECT_LT (touch.DragTime, 60000.0);
}
