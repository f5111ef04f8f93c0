#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
    /** Real mouse gestures through a component's window, as the window system delivers them: the
        event goes through hit-testing, so it reaches whatever child lies under the point. The
        component must be showing on the desktop (tests that use these need a display). Points are
        in the target's own coordinates and may lie outside it. */
    void mouseMove (juce::Component& target, juce::Point<int> point);
    void mousePress (juce::Component& target, juce::Point<int> point);
    void mouseRelease (juce::Component& target, juce::Point<int> point);
    /** Move, press and release at one point. */
    void mouseClick (juce::Component& target, juce::Point<int> point);
    /** Move, press and release at one point with the right button: a pop-up-menu click. */
    void popUpClick (juce::Component& target, juce::Point<int> point);
    /** One notch of the mouse wheel at a point; a positive deltaY turns it away from the user. */
    void mouseWheel (juce::Component& target, juce::Point<int> point, float deltaY);

    /** The steps of one gesture on a component, each followed by the delivery of pending change
        messages, so that listeners have seen a step before the next one is made. */
    class GestureSteps
    {
    public:
        explicit GestureSteps (juce::Component& gestureTarget) : target (gestureTarget) {}

        /** Moves to the point and presses there. */
        void press (juce::Point<int> point);
        /** Moves to the point with the button held: a drag. */
        void dragTo (juce::Point<int> point);
        /** Releases the button at the point. */
        void release (juce::Point<int> point);

    private:
        juce::Component& target;
    };

    /** A mouse event for calling a component's handlers directly, headless: the pointer at position,
        the press at pressPosition, both in the target's coordinates. */
    juce::MouseEvent mouseEventAt (juce::Component& target, juce::Point<int> position, juce::Point<int> pressPosition);

    /** Answers the next pop-up menu that opens (while it lives): moves down the given number of
        items and picks that item, or dismisses the menu when the number is 0. For code that shows
        a menu synchronously: make the answer first, then make the gesture that opens the menu. */
    class MenuAnswer : private juce::Timer
    {
    public:
        explicit MenuAnswer (int itemsDown);
        ~MenuAnswer() override;

        /** True once a menu was seen and answered. */
        bool answered() const { return done; }

    private:
        void timerCallback() override;

        int steps;
        bool done = false;
    };

    /** A plain window on the desktop that hosts the components of a gesture test; closing it
        releases a mouse button the test left pressed. */
    class TestWindow : public juce::Component
    {
    public:
        TestWindow (int width = 1024, int height = 768);
        ~TestWindow() override;
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    };
}
