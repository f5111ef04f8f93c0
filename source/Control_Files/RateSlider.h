#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A horizontal slider of 200 x 18 showing a value of 0..1000 milliseconds as "n ms". Dragging
    over the track sets the value; holding an arrow end steps it every 100 ms. Changes made by the
    user are announced with a change message. */
class RateSlider : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** The arrow ends' width and the track's length in pixels; the repeat tick. */
    static constexpr int arrowWidth = 18, trackLength = 164, repeatMs = 100;

    /** A slider at 0, 200 x 18. */
    RateSlider();
    ~RateSlider() override;

    /** Shows a value, limited to 0..maximum, without notification. */
    void SetValue (int v);
    /** Shows a value, limited to 0..maximum, and notifies. */
    void ValueChanging (int v);
    /** Stores the step of each tick and starts the repeat. */
    void EngageTimer (int step);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** One repeat step while an arrow is held. */
    void timerCallback() override;

    /** Which part the last press took. */
    bool leftHeld = false, rightHeld = false, dragging = false;
    /** The value and its upper limit. */
    float value = 0.0f, maximum = 1000.0f;
    /** Track pixels per unit of value. */
    float pixelsPerUnit = (float) trackLength / 1000.0f;
    /** The step of each repeat tick. */
    int repeatStep = 0;
    /** Pointer x at the press that started a drag. */
    int dragStartX = 0;
    /** The slider picture and its pressed look. */
    juce::Image upImage, downImage;

    /** Built-in pictures. */
    ZQ8_PNG_RESOURCE (rateSlider_up)
    ZQ8_PNG_RESOURCE (rateSlider_dn)

private:
    /** Stores v limited to 0..maximum and repaints. */
    void show (int v);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RateSlider)
};
