#pragma once

#include "EmbeddedImages.h"
#include "winToolListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The small window buttons of a window without title bar: close (122), minimise (120) and full
    screen (121) side by side, or the close button alone. The button under the pointer is lit; a
    press and a release on the same button report its code to the listeners, the last registered
    first. It acts on no window itself. */
class WinMovCan : public juce::Component
{
public:
    /** (true, true, true): all three buttons; (false, false, true): the close button alone; any
        other combination draws nothing and reports nothing. */
    WinMovCan (bool first, bool second, bool third);
    ~WinMovCan() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void moved() override {}

    /** Registers a listener once; there is no removal. */
    void addListener (winToolListener* listener);
    /** Reports a code to every listener, the last registered first. */
    void WIN_Action (int code);

    static constexpr int closeCode = 122, minimiseCode = 120, fullScreenCode = 121;

    /** The button code under an x of the strip, by the mode; 0 in an inert strip. */
    int codeAt (int x) const;
    bool threeButtons() const noexcept { return enabled[0] && enabled[1] && enabled[2]; }
    bool closeOnly() const noexcept { return ! enabled[0] && ! enabled[1] && enabled[2]; }

    juce::Array<winToolListener*> listeners;
    juce::CriticalSection listenerLock;
    juce::Image idle, lit;
    std::array<bool, 3> enabled;
    std::array<bool, 3> hover { false, false, false };  ///< close, minimise, full screen
    std::array<int, 3> edges { 0, 18, 34 };
    int pressedCode = 0, releasedCode = 0;

    ZQ8_PNG_RESOURCE (buttonsOff_mac)
    ZQ8_PNG_RESOURCE (buttonsOn_mac)
    ZQ8_PNG_RESOURCE (buttons_pc)

private:
    void setHover (int code);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
