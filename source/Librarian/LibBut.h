#pragma once

#include "LibButListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The rounded push button of the library manager window and its pages: a caption, an int code and
    a font size. A press reports the code at once to every listener, the last registered first. */
class LibBut : public juce::Component
{
public:
    /** A 60 x 40 button. */
    LibBut (juce::String caption, int code, float fontSize);
    ~LibBut() override;

    /** Registers a listener once; listeners are not owned and outlive the button. */
    void addListener (LibButListener* listener);
    /** Sets the bounds and repaints. */
    void setPosition (int x, int y, int w, int h);
    /** Reports the code to every listener, the last registered first. */
    void Clicked();

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Draws the body, its cap and the caption. */
    void Make_iPadButton (juce::Graphics& g);

    juce::String caption;
    const int code;
    float fontSize;
    /** Never set: the pressed look is not shown. */
    bool pressed = false;
    juce::Image body, cap, pressedBody, pressedCap;

private:
    juce::Array<LibButListener*> listeners;
    juce::CriticalSection listenerLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
