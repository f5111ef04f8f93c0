#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the value controls (QvtCont, NrvCont) share: their theme colours, the slider groove, the
    copy of the panel under a control and the knob drag. */
namespace ControlPieces
{
    /** A control's caption and value colours. */
    struct Colours
    {
        juce::uint32 caption, value;
    };

    /** The colours a theme gives a control of the type: theme 80 dims the caption and keeps the
        value's colour; any other theme gives the type's own colours. */
    Colours themed (int theme, int type, Colours current);

    /** The part of the panel picture under a control at the bounds (in the panel's pixels), as an
        opaque picture of the control's size (at least 1 x 1). */
    juce::Image backgroundUnder (const juce::Image& panel, juce::Rectangle<int> bounds);

    /** The slider's dark groove, 8 x 124 design pixels from (x, y), drawn at the scale. */
    void paintGroove (juce::Graphics& g, float x, float y, float scale);

    /** The value a knob drag gives: up and to the right raise it, one step per stepPixels of
        pointer travel (each direction counted whole, toward zero), from the value at the press. */
    int knobDragValue (int startValue, juce::Point<int> travel, float stepPixels);
} // namespace ControlPieces
