#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The vertical value slider of the touch value entry: 0 at the bottom, the maximum at the top,
    between two cap pictures. A drag sets the value and announces it with a change message. */
class iScrollClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    iScrollClass();
    ~iScrollClass() override = default;

    /** Stores the design rectangle, sets the bounds and takes the cap and thumb heights from the
        pictures. */
    void InitBounds (int x, int y, int w, int h);
    /** Clamps to 0..maximum; a new value is stored and repainted, and announced when notify. */
    void setValue (int newValue, bool notify);
    int getValue() const { return value; }
    /** setValue of value + step. */
    void Increase (int step, bool notify);
    /** The value at a pointer height (the top of the track the maximum, the bottom 0). */
    int valueAt (int y) const;
    /** The thumb's top within the track. */
    int thumbTop() const;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    int value = 0;
    /** The highest value; the lowest is 0. */
    int maximum = 100;
    juce::Rectangle<float> design;
    juce::Image topCap, bottomCap, thumb;
    int capHeight = 16, thumbHeight = 42;

    ZQ8_PNG_RESOURCE (top_ver)
    ZQ8_PNG_RESOURCE (bottom_ver)
    ZQ8_PNG_RESOURCE (thumb_ver)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iScrollClass)
};
