#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program's scroll bar. It keeps an integer position, changes it on presses, drags and the
    mouse wheel, and announces every change with a change message; the owner reads the position
    and the gesture code in its callback. Three looks:
    mode 0, an image bar with end caps and a thumb (vertical or horizontal);
    mode 1, a velocity window: a band low..high over 0..127, 127 at the top, moved by dragging;
    mode 2, a translucent touch strip whose value follows a drag relative to the press point.
    A bar whose maximum is 0 shows its thumb at the track's start and keeps position 0. */
class LscrollClass : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Gesture codes: a mode-0 press, a drag or a wheel turn; a release. */
    static constexpr int gestureMove = 7, gestureRelease = 6;

    /** The defaults below, no pictures, opaque. */
    LscrollClass();
    ~LscrollClass() override;

    /** Stores the mode, the orientation (1 horizontal) and the design rectangle and sets the bounds;
        mode 0 loads the pictures of its orientation, mode 1 sets its colours and the range 0..127. */
    void InitBounds (int x, int y, int w, int h, int newMode, int isHorizontal);
    /** Sets the velocity window; repaints unless in mode 2. */
    void setVelScroll (int newLow, int newHigh);
    /** Moves to value, limited to 0..maximum; a change repaints (not in mode 2) and notifies. */
    void SetPosition (int value);
    /** Moves by step, within 0..maximum. */
    void Increase (int step);
    /** Sets the touch strip's value, limited to minimum..maximum, and notifies (no repaint). */
    void SetTouchValue (int value);
    /** Moves the velocity window so that its top is newHigh, keeping its width and staying in
        0..maximum; notifies unless the top stays. */
    void SetVelScrollPosition (int newHigh);
    /** The thumb's top in pixels along the bar, in mode 0. */
    int CalculateTop() const;
    /** Sends the change message. */
    void Changed();

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** The bar listens to nothing it reacts to. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** Move of a press on the track (and, vertically, on an end cap). */
    int pageStep = 10;
    /** Move of one wheel notch. */
    int wheelStep = 1;
    /** Lower limit of the touch strip's value. */
    int minimum = 0;
    /** Upper limit of the position; 127 in mode 1. */
    int maximum = 100;
    /** 1 for a horizontal bar. */
    int horizontal = 0;
    /** A press started a drag. */
    bool dragging = false;
    /** The value. */
    int position = 0;
    /** The velocity window (mode 1); high is also the touch strip's value at the press (mode 2). */
    int low = 0, high = 127;
    /** gestureMove after a mode-0 press, a drag or a wheel turn; gestureRelease after a release. */
    int gestureCode = 0;
    /** Mode-1 colours. */
    juce::uint32 fillColour = 0, frameColour = 0, bandColour = 0;
    /** 0 image bar, 1 velocity window, 2 touch strip. */
    int mode = 0;
    /** Vertical: top, bottom, thumb; horizontal: right, left, thumb. */
    juce::Image capA, capB, thumb;
    /** The end caps' and the thumb's lengths along the bar. */
    int capLength = 0, thumbLength = 0;
    /** Where the bar was placed. */
    float designX = 0, designY = 0, designW = 0, designH = 0;
    /** Where the last press was. */
    int pressX = 0, pressY = 0;

    /** Built-in pictures. */
    ZQ8_PNG_RESOURCE (top_ver)
    ZQ8_PNG_RESOURCE (bottom_ver)
    ZQ8_PNG_RESOURCE (left_hor)
    ZQ8_PNG_RESOURCE (right_hor)
    ZQ8_PNG_RESOURCE (thumb_ver)
    ZQ8_PNG_RESOURCE (thumb_hor)

private:
    /** The bar's length and the track's free travel in pixels, mode 0. */
    float barLength() const;
    float travel() const;
    void paintImageBar (juce::Graphics& g);
    void paintVelocityWindow (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LscrollClass)
};
