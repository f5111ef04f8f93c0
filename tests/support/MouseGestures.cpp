#include "MouseGestures.h"

namespace testsupport
{
    namespace
    {
        void sendToPeer (juce::ComponentPeer* peer, juce::Point<float> position, bool buttonDown)
        {
            jassert (peer != nullptr);

            if (peer == nullptr)
                return;

            static juce::int64 lastTime = juce::Time::currentTimeMillis();
            lastTime += 50;

            const auto mods = buttonDown ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
            juce::ModifierKeys::currentModifiers = mods;
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    lastTime);
        }

        void send (juce::Component& target, juce::Point<int> point, bool buttonDown)
        {
            auto* top = target.getTopLevelComponent();
            sendToPeer (top->getPeer(), top->getLocalPoint (&target, point).toFloat(), buttonDown);
        }
    }

    void mouseMove (juce::Component& target, juce::Point<int> point) { send (target, point, false); }
    void mousePress (juce::Component& target, juce::Point<int> point) { send (target, point, true); }
    void mouseRelease (juce::Component& target, juce::Point<int> point) { send (target, point, false); }

    void mouseClick (juce::Component& target, juce::Point<int> point)
    {
        // the press may delete the target: the release goes to the window all the same
        auto* top = target.getTopLevelComponent();
        auto* peer = top->getPeer();
        const auto position = top->getLocalPoint (&target, point).toFloat();
        sendToPeer (peer, position, false);
        sendToPeer (peer, position, true);
        sendToPeer (peer, position, false);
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
        removeFromDesktop();
    }
}
