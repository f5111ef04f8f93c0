#pragma once

#include "LCD_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One slot of the favourites overlay: a 214 x 105 button showing the slot's object on an embedded
    emulated display, telling a short press from a long one. A press reports 501 at once; holding it
    for a second reports 504. The owner reads eventCode from the button that sent the change message.
    The selected slot is framed in cyan. */
class FavBut : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** A 214 x 105 button with its display (a program layout in button mode) at (1, 1). */
    FavBut();
    ~FavBut() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Hears the embedded display: its release (506) and press (507) act as the button's own. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** The long press: reports 504 once, a second after the press. */
    void timerCallback() override;

    /** Stores the position and the scale and sets the bounds to the scaled size. */
    void ScaleMe (int x, int y, float newScale);
    /** Places the button at the design position plus (dx, dy); the design position stays. */
    void MoveMe (int dx, int dy);
    /** Moves the button to its horizontal-layout origin, unscaled. */
    void Move_H();
    /** Moves the button to its vertical-layout origin, unscaled. */
    void Move_V();

    /** Shows the slot's object: a number below 1 hides the display. The display's layout changes
        only among the program, setup and FX-chain layouts (0, 1, 2); other types keep the current one. */
    void Set_LCD (int objectNumberToShow, int mainCategory, juce::String name, juce::String text1, int displayType,
                  juce::String text3);
    /** Frames the button when selected; repaints only on a change. */
    void SetSelected (bool shouldBeSelected);

    /** A press: reports 501 and starts the long-press timer. */
    void mouseDown_ACT();
    /** A release: stops the long-press timer. */
    void mouseUp_ACT();

    float scale = 1.0f;
    int designX = 0, designY = 0;
    /** The favourite's object; 0 or less for an empty slot. Set by the owner. */
    int objectNumber = 0;
    /** The favourite's kind; set by the owner. */
    int kind = 0;
    std::unique_ptr<LCD_Comp> display;
    int layoutXH = 0, layoutXV = 0, layoutYH = 0, layoutYV = 0;
    /** 501 after a press, 504 after a long press. */
    int eventCode = 0;
    bool selected = false;
    /** True while held. */
    bool pressed = false;

private:
    JUCE_LEAK_DETECTOR (FavBut)
};
