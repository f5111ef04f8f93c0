#pragma once

#include "EmbeddedImages.h"
#include "LazyPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A pitch or modulation wheel drawn from a filmstrip and turned by dragging (one step per pixel,
    upward increases) or by the mouse wheel. Every change made by a gesture is announced with a
    change message; listeners read the value. A spring-back wheel returns to the middle of its
    range when released. */
class WheelCnt : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Frames in the filmstrip, their pitch and the first frame's x. */
    static constexpr int frameCount = 35, framePitch = 68, frameOffset = 1, frameWidth = 65, frameHeight = 260;

    /** A wheel over minimum..maximum showing start (silently); the pitch wheel is
        (0, 127, 64, true), the modulation wheel (0, 127, 0, false). */
    WheelCnt (int minimum, int maximum, int start, bool springBack);
    ~WheelCnt() override;

    /** Shows v, limited to the range; notifies when asked and the value changed. */
    void SetValue (int v, bool notify);
    /** Places the wheel; the filmstrip frame is drawn over the whole rectangle. */
    void setPosition (int x, int y, int w, int h);
    /** Places the wheel at the design rectangle times scale. */
    void ScaleMe (float newScale);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The drawing scale. */
    float scale = 1.0f;
    /** The current value, a whole number within the range. */
    float value = 0.0f;
    /** Frames per unit of value. */
    float frameStep = 0.0f;
    /** The filmstrip frame shown, 0..34. */
    int frame = 0;
    /** The range. */
    float min = 0.0f, max = 0.0f;
    /** The wheel returns to its centre when released. */
    bool springBack = false;
    /** The rectangle given to setPosition. */
    float designX = 0, designY = 0, designW = 0, designH = 0;
    /** The filmstrip, decoded when the wheel is first painted. */
    LazyPicture filmstrip{modWheelfilmstrip_png, modWheelfilmstrip_pngSize};
    /** The size the frame is drawn at. */
    int drawnWidth = 0, drawnHeight = 0;
    /** Pointer y and value at the last press. */
    int dragStartY = 0, dragStartValue = 0;

    /** Built-in pictures; the bump and the well are drawn by the wheels' owners. */
    ZQ8_PNG_RESOURCE (modWheelfilmstrip)
    ZQ8_PNG_RESOURCE (wheelBump)
    ZQ8_PNG_RESOURCE (wheelShadow_bevel)

private:
    /** Stores v (already limited) and its frame. */
    void show (int v);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
