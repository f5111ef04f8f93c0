#pragma once

#include "CellPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The browsers' large data knob: a 120 x 120 knob turned by dragging round its centre or by the
    mouse wheel. It keeps a value of 0 to 35 and, on every change, records whether the value went
    up (+1) or down (-1) and sends a change message; owners step their lists once in that direction
    per change, so the knob works as an endless wheel. */
class BigKnob : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** A knob at value 0, 120 x 120, with its filmstrip loaded. */
    BigKnob();
    ~BigKnob() override;

    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Takes a value of 0 .. maximum that differs from the current one: records the direction,
        sends a change message and repaints. Anything else is ignored. */
    void SetValue (int newValue);
    /** Copies the panel's area (20, 20, 120, 120) as the knob's backdrop and makes the knob opaque. */
    void SetBackDrop (const juce::Image& panel);

    /** Stores the design rectangle and sets the bounds. */
    void setPosition (int x, int y, int w, int h);
    /** Places the knob at the design position plus (dx, dy); the design rectangle stays. */
    void MoveMe (int dx, int dy);
    /** Moves the design position to the horizontal-layout origin plus (dx, dy). */
    void Move_H (int dx, int dy);
    /** Moves the design position to the vertical-layout origin. */
    void Move_V();

    /** The pointer's angle round the knob's centre (50, 50), clockwise from straight below, in
        degrees 0 .. 360; keeps its whole degrees as lastAngle. */
    float KnobImg_Turn (float x, float y);
    /** Paints the knob's shadow and the filmstrip frame of the value. */
    void PaintKnob (juce::Graphics& g);
    /** The filmstrip frame PaintKnob draws for a value. */
    int filmstripFrameFor (int forValue) const;

    /** +1 when the last change raised the value, -1 when it lowered it. */
    int direction = 0;
    int layoutXH = 0, layoutYH = 0, layoutXV = 0, layoutYV = 0;
    juce::Image backdrop;
    bool hasBackdrop = false;
    /** The knob position last painted, 0 .. maximum. */
    int frame = 0;
    int maximum = 35;
    int value = 0;
    int previousValue = 0;
    float maximumF = 35.0f;
    int lastAngle = 0;
    int designX = 0, designY = 0, designW = 120, designH = 120;
    /** Frames decoded one by one, as the knob shows them. */
    CellPicture filmstrip { knob_large_filmstrip_png, knob_large_filmstrip_pngSize };

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (knob_large_filmstrip)

private:
    /** The knob position (0 .. maximum) of a value, as the angle of its pointer picks it. */
    int positionFor (int forValue) const;

    JUCE_LEAK_DETECTOR (BigKnob)
};
