/*
 * Turns points in a component's coordinates into mouse events on its window's peer, so that the
 * framework does the hit-testing and tracks presses, drags and double clicks itself. Events carry
 * only a position and the buttons held; what they mean follows from the event before. They share
 * one running clock and the global modifier state, which TestWindow resets at its end. MenuAnswer
 * works from a timer instead, because a menu shown synchronously blocks the test's own code.
 */
#include "MouseGestures.h"
#include "TestSupport.h"

namespace testsupport
{
    namespace
    {
        /** Event times 50 ms apart, so that two presses at one point within 400 ms make a double click. */
        juce::int64 nextEventTime()
        {
            // Starts at the real time once and then runs on by itself, however fast the test is.
            // Two mouseClick calls in a row press 150 ms apart (three events each), which is
            // within the double-click time.
            static juce::int64 lastTime = juce::Time::currentTimeMillis();
            lastTime += 50;
            return lastTime;
        }

        void sendToPeer (juce::ComponentPeer* peer, juce::Point<float> position, juce::ModifierKeys::Flags buttons)
        {
            jassert (peer != nullptr);

            if (peer == nullptr)
                return;

            const auto mods = juce::ModifierKeys (buttons);
            // Code that asks for the global modifiers instead of the event's must see the same
            // buttons.
            juce::ModifierKeys::currentModifiers = mods;
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    nextEventTime());
        }

        void send (juce::Component& target, juce::Point<int> point, bool buttonDown)
        {
            auto* top = target.getTopLevelComponent();
            // The peer expects window coordinates: a point (5, 5) in a child placed at (100, 20)
            // in the window is sent as (105, 25).
            sendToPeer (top->getPeer(), top->getLocalPoint (&target, point).toFloat(),
                        buttonDown ? juce::ModifierKeys::leftButtonModifier : juce::ModifierKeys::noModifiers);
        }

        /** Move, press and release at one point with the button. */
        void click (juce::Component& target, juce::Point<int> point, juce::ModifierKeys::Flags button)
        {
            // the press may delete the target: the release goes to the window all the same
            auto* top = target.getTopLevelComponent();
            // Peer and position are worked out before the first event, since the target may be
            // gone after the press.
            auto* peer = top->getPeer();
            const auto position = top->getLocalPoint (&target, point).toFloat();
            // The move comes first with no button held, so that the next event counts as a press
            // at this point and not as a drag to it.
            sendToPeer (peer, position, juce::ModifierKeys::noModifiers);
            sendToPeer (peer, position, button);
            sendToPeer (peer, position, juce::ModifierKeys::noModifiers);
        }
    }

    void mouseMove (juce::Component& target, juce::Point<int> point) { send (target, point, false); }
    void mousePress (juce::Component& target, juce::Point<int> point) { send (target, point, true); }
    // The same event as mouseMove: it is a release only when the button was down in the event
    // before.
    void mouseRelease (juce::Component& target, juce::Point<int> point) { send (target, point, false); }

    void mouseClick (juce::Component& target, juce::Point<int> point)
    {
        click (target, point, juce::ModifierKeys::leftButtonModifier);
    }

    void popUpClick (juce::Component& target, juce::Point<int> point)
    {
        click (target, point, juce::ModifierKeys::rightButtonModifier);
    }

    juce::MouseEvent mouseEventAt (juce::Component& target, juce::Point<int> position, juce::Point<int> pressPosition)
    {
        const auto now = juce::Time::getCurrentTime();
        // The event says one click and no drag, even when the two positions differ; the target is
        // both the event's component and its originator.
        return { juce::Desktop::getInstance().getMainMouseSource(), position.toFloat(), juce::ModifierKeys(),
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &target, &target, now, pressPosition.toFloat(), now, 1, false };
    }

    void mouseWheel (juce::Component& target, juce::Point<int> point, float deltaY)
    {
        auto* top = target.getTopLevelComponent();
        auto* peer = top->getPeer();
        jassert (peer != nullptr);

        if (peer == nullptr)
            return;

        juce::MouseWheelDetails wheel;
        wheel.deltaX = 0.0f;
        wheel.deltaY = deltaY;
        wheel.isReversed = false;
        wheel.isSmooth = false;
        wheel.isInertial = false;
        peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, top->getLocalPoint (&target, point).toFloat(),
                                nextEventTime(), wheel);
    }

    void GestureSteps::press (juce::Point<int> point)
    {
        mouseMove (target, point);
        mousePress (target, point);
        // Move and press are followed by one delivery, so listeners run after the press and not
        // between the two.
        dispatchPending();
    }

    void GestureSteps::dragTo (juce::Point<int> point)
    {
        // With the button already down, another event with the button held is a drag, so press()
        // must come first.
        mousePress (target, point);
        dispatchPending();
    }

    void GestureSteps::release (juce::Point<int> point)
    {
        mouseRelease (target, point);
        dispatchPending();
    }

    MenuAnswer::MenuAnswer (int itemsDown) : steps (itemsDown)
    {
        // The modal loop of a synchronous menu still runs timers, so the check every 20 ms finds
        // the menu while the gesture that opened it has not yet returned.
        startTimer (20);
    }

    MenuAnswer::~MenuAnswer()
    {
        stopTimer();
    }

    void MenuAnswer::timerCallback()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = desktop.getNumComponents(); --i >= 0;)
        {
            auto* window = desktop.getComponent (i);

            if (window == nullptr || window->getName() != "menu" || ! window->isVisible())
                continue;

            // Stopped before any key is sent, so that one answer serves one menu and a later menu
            // stays untouched.
            stopTimer();
            done = true;

            if (steps <= 0)
            {
                window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
                return;
            }

            // With steps = 2 the keys are down, down, return, which picks the second item when
            // nothing is highlighted at first.
            for (int k = 0; k < steps; ++k)
                window->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

            window->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            // The key may have closed the menu, so neither the window nor the rest of the list is
            // looked at again.
            return;
        }
    }

    TestWindow::TestWindow (int width, int height)
    {
        setBounds (0, 0, width, height);
        setOpaque (true);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
    }

    TestWindow::~TestWindow()
    {
        // A button a test left pressed would turn the next window's first press into a drag.
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        // The release needs the peer, so it is sent before the window leaves the desktop.
        if (auto* peer = getPeer();
            peer != nullptr && (source.isDragging() || juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()))
            sendToPeer (peer, peer->globalToLocal (source.getScreenPosition()), juce::ModifierKeys::noModifiers);
        // The modifiers are global and would carry over into the next test.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
        removeFromDesktop();
    }
}
